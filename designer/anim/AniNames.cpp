/*
 * Answers lookups over two constant tables, one of easings and one of animated properties. The
 * easing table is indexed by type number, while names and properties are found by a scan. The
 * returned texts belong to the tables, so they stay valid for the whole run and must not be freed.
 */
#include "designer/anim/AniNames.h"

#include <cstring>
#include <iterator>

namespace {

struct EasingRow {
  const char* name;
  const char* option;
};

// A row's index is its easing type, so the order must match EASEING_TYPE: index 6 is ELASTICOUT.
// Inserting or moving a row shifts the types of the rows after it.
constexpr EasingRow kEasings[] = {
    {"INSTANT", "0.0"},    {"LINERA", "0.0"},       {"CUBICIN", "1.0"},   {"CUBICOUT", "1.0"},
    {"CUBICINOUT", "1.0"}, {"ELASTICIN", "1.0"},    {"ELASTICOUT", "1.0"}, {"ELASTICINOUT", "1.0"},
    {"BOUNCEIN", "0.0"},   {"BOUNCEOUT", "0.0"},    {"BOUNCEINOUT", "0.0"}, {"BACKIN", "0.0"},
    {"BACKOUT", "0.0"},    {"BACKINOUT", "0.0"},
};

struct PropertyRow {
  GUISequenceType type;
  const char* name;
  const char* proposed;
};

constexpr PropertyRow kProperties[] = {
    {GUISequenceType::Pos, "Pos", "0,0"},
    {GUISequenceType::DeltaPos, "DeltaPos", "0,0"},
    {GUISequenceType::Scale, "Scale", "0.0,0.0"},
    {GUISequenceType::Rotation, "Rotation", "0.0"},
    {GUISequenceType::Frame, "Frame", "0"},
    {GUISequenceType::Alpha, "Alpha", "0"},
    {GUISequenceType::AlphaWithChild, "AlphaWithChild", "0"},
    {GUISequenceType::Color, "Color", "0xFFFFFFFF"},
    {GUISequenceType::Sound, "Sound", ""},
};

// A null on either side is no match, which sends null names to the fallbacks of the lookups
// instead of into strcmp.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

const PropertyRow* PropertyOf(const char* name) {
  for (const PropertyRow& row : kProperties)
    if (Same(row.name, name)) return &row;
  return nullptr;
}

}  // namespace

const char* EasingName(int type) {
  return type >= 0 && type < static_cast<int>(std::size(kEasings)) ? kEasings[type].name : nullptr;
}

EASEING_TYPE EasingTypeOf(const char* name) {
  for (int type = 0; type < static_cast<int>(std::size(kEasings)); ++type)
    if (Same(kEasings[type].name, name)) return static_cast<EASEING_TYPE>(type);
  return EASEING_LINEAR;
}

const char* EasingDefaultOption(int type) {
  return type >= 0 && type < static_cast<int>(std::size(kEasings)) ? kEasings[type].option : "0.0";
}

std::vector<std::string> EasingNames() {
  std::vector<std::string> names;
  for (const EasingRow& row : kEasings) names.emplace_back(row.name);
  return names;
}

const char* PropertyName(GUISequenceType type) {
  for (const PropertyRow& row : kProperties)
    if (row.type == type) return row.name;
  return nullptr;
}

GUISequenceType PropertyTypeOf(const char* name) {
  const PropertyRow* row = PropertyOf(name);
  // An unknown name looks like Pos here; the null from ProposedValue tells the two apart.
  return row ? row->type : GUISequenceType::Pos;
}

const char* ProposedValue(const char* name) {
  const PropertyRow* row = PropertyOf(name);
  return row ? row->proposed : nullptr;
}
