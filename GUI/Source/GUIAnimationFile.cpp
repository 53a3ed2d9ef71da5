// GUIAnimation, its catalogue: handles, the animation map, the animation
// file and the keyframe sequences read from it.

#include "GUI/Source/GUIAnimation.h"

#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/NumberFields.h"

#include "platform/engine/core/Files.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/core/XmlInput.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Pairs an ID with a key string, so that built-ins are made by the same parser as keys passed in
// at run time.
struct BuiltIn {
  UINT id;
  const char* key;
};

// For example, 13 repeats for ever: the scale grows from 80 to 100 percent by frame 20 and is back
// at 80 by frame 60, a cycle of one second.
constexpr BuiltIn kBuiltIns[] = {
    {1, "GA1_A0Tm0_A255Tm10"},
    {2, "GA1_A255Tm0_A0Tm10"},
    {3, "GA1_S0Tm0_S100Tm10"},
    {4, "GA1_S100Tm0_S0Tm10"},
    {5, "GA1_A0Tm0_A255Tm10_S0Tm0_S100Tm10"},
    {6, "GA1_A255Tm0_A0Tm10_S100Tm0_S0Tm10"},
    {7, "GA1_W0Tm0_W255Tm10_S0Tm0_S105Tm8_S100Tm10"},
    {8, "GA1_W255Tm0_W0Tm10_S100Tm0_S105Tm2_S100Tm10"},
    {11, "GAN_A0Tm0_A255Tm50_A0Tm100"},
    {12, "GAN_W0Tm0_W255Tm50_W0Tm100"},
    {13, "GAN_S80Tm0_S100Tm20_S80Tm60"},
};

// The attributes of a file keyframe, in the order they are imported.
struct FileProperty {
  const char* name;
  GUISequenceType type;
};

// Both badNumber and LoadFile walk this table, so a property added here is checked and imported
// alike. Its order also decides which bad attribute is named first in the log.
constexpr FileProperty kFileProperties[] = {
    {"DeltaPos", GUISequenceType::DeltaPos}, {"Pos", GUISequenceType::Pos},
    {"Alpha", GUISequenceType::Alpha},       {"AlphaWithChild", GUISequenceType::AlphaWithChild},
    {"Scale", GUISequenceType::Scale},       {"Rotation", GUISequenceType::Rotation},
    {"Frame", GUISequenceType::Frame},       {"Color", GUISequenceType::Color},
    {"Sound", GUISequenceType::Sound},
};

// The x and y parts of a position token are bounded like the layout's
// point texts.
constexpr std::size_t kPartLength = 31;

// The "_" added at the end flushes the last token, so "GA1_A0Tm0" gives "GA1" and "A0Tm0". An
// empty key still gives one empty token, which is why GetAnimationByKey may read tokens[0]
// unchecked. Two "_" in a row give an empty token between them.
std::vector<std::string> splitTokens(const std::string& key) {
  std::vector<std::string> tokens;
  std::string token;
  for (const char c : key + "_") {
    if (c == '_') {
      tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  return tokens;
}

// "X<x>Y<y>" as "x,y".
std::string positionValue(const std::string& raw) {
  // "X10Y20" becomes "10,20". Without an X the first part starts at the beginning of the text;
  // without a Y the second part is empty, so "X5" becomes "5,".
  const std::size_t x = raw.find('X');
  const std::size_t xStart = x == std::string::npos ? 0 : x + 1;
  const std::size_t y = raw.find('Y', xStart);
  const std::string xPart = raw.substr(xStart, y == std::string::npos ? std::string::npos : y - xStart);
  const std::string yPart = y == std::string::npos ? std::string() : raw.substr(y + 1);
  return xPart.substr(0, kPartLength) + "," + yPart.substr(0, kPartLength);
}

// Empty when the scale is not finite or beyond what a float holds.
std::string scaleValue(const std::string& raw) {
  // Percent to factor, the same for both axes: "80" becomes "0.800000,0.800000".
  const double scale = std::atof(raw.c_str()) / 100;
  if (!std::isfinite(scale) || std::fabs(scale) > std::numeric_limits<float>::max()) return {};
  // Just large enough: the largest float prints as 39 digits, a point and 6 decimals, with a sign
  // 47 characters. Two of these, the comma and the closing zero make 96, so the range check has to
  // stay ahead of the print.
  char text[96];
  std::snprintf(text, sizeof text, "%f,%f", scale, scale);
  return text;
}

// At 60 frames a second this is about 4.6 hours. It also bounds Repeat, EasingType and EasingOpt
// in badNumber.
constexpr long long kLargestFrame = 1000000;

// Whether every number of a property's value text is finite and in range: a
// colour is a 32-bit value, any other number at most `largest` either way.
// Sounds and frames name things and are not numbers.
bool valueInRange(GUISequenceType type, const char* value, double largest) {
  if (type == GUISequenceType::Sound || type == GUISequenceType::Frame) return true;
  // Replaces the caller's bound, as a colour with its high byte set is far above the 1e6 allowed
  // to other numbers in a file.
  if (type == GUISequenceType::Color) largest = 4294967295.0;
  for (const double number : gui_detail::ReadNumberFields(value, 4))
    if (!std::isfinite(number) || std::fabs(number) > largest) return false;
  return true;
}

// The numbers of an animation entry, checked before any is used: the first
// attribute found bad, or null when all are finite and in range.
const char* badNumber(const TiXmlElement* element) {
  // A missing attribute counts as good, because LoadFile has a default for it.
  const auto wholeOk = [](const TiXmlElement* e, const char* name, long long low, long long high) {
    const char* text = e->Attribute(name);
    return !text || engine::wholeNumberIn(text, low, high).has_value();
  };
  // -1 is the one negative repeat a file can give, and it means for ever.
  if (!wholeOk(element, "Repeat", -1, kLargestFrame)) return "Repeat";
  for (const TiXmlElement* moment = element->FirstChildElement(); moment; moment = moment->NextSiblingElement()) {
    if (!wholeOk(moment, "Time", 0, kLargestFrame)) return "Time";
    if (!wholeOk(moment, "EasingType", 0, kLargestFrame)) return "EasingType";
    const char* opt = moment->Attribute("EasingOpt");
    if (opt && !engine::numberIn(opt, -kLargestFrame, kLargestFrame)) return "EasingOpt";
    for (const FileProperty& property : kFileProperties) {
      const char* value = moment->Attribute(property.name);
      if (value && !valueInRange(property.type, value, 1e6)) return property.name;
    }
  }
  return nullptr;
}

// Animations stay alive for the whole process (widgets keep pointers to
// them); a file entry that replaces another keeps the old one here.
std::vector<GUIAnimation*>& allAnimations() {
  // Made with new and not deleted, so the list is still there while other static objects are
  // destroyed at exit. The map in ms_mAnimationMap is made in the same way.
  static auto* all = new std::vector<GUIAnimation*>();
  return *all;
}

// Set by InitAnimationMap alone. ReloadAnimationFile leaves it as it is, so a reload that comes
// first does not keep InitAnimationMap from registering the built-ins.
bool s_bLoaded = false;

}  // namespace

GUIAnimation::GUIAnimation() : m_nHandle(HandleRegistry::Register(this)) {}

GUIAnimation::~GUIAnimation() { HandleRegistry::Unregister(m_nHandle); }

GUIAnimation* GUIAnimation::FromHandle(UINT handle) { return HandleRegistry::Find<GUIAnimation>(handle); }

GUIAnimation::AnimationMap& GUIAnimation::ms_mAnimationMap() {
  static auto* map = new AnimationMap();
  return *map;
}

void GUIAnimation::Register(const std::string& key, GUIAnimation* animation) {
  // Replaces only the pointer under this key. A built-in sits under its key string and its ID, so
  // a file entry with the ID 1 takes over the ID while the key string still leads to the built-in.
  // The search below keeps an animation with two keys from being listed twice.
  ms_mAnimationMap()[key] = animation;
  std::vector<GUIAnimation*>& all = allAnimations();
  if (std::find(all.begin(), all.end(), animation) == all.end()) all.push_back(animation);
}

void GUIAnimation::InitAnimationMap(LPCSTR file) {
  if (s_bLoaded) return;
  // Built-ins go in before the file, so that a file entry with the same ID wins. After a failed
  // load the next call comes through here again and finds the animations already made by their key
  // strings.
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (GUIAnimation* animation = GetAnimationByKey(builtIn.key))
      Register(std::to_string(builtIn.id), animation);
  }
  s_bLoaded = LoadFile(file);
}

bool GUIAnimation::LoadFile(LPCSTR file) {
  std::string text;
  if (!file || !engine::Files::instance().readFile(file, text)) return false;
  TiXmlDocument document;
  if (!engine::ParseXml(document, text)) {
    engine::Log::print("GUIAnimation: %s: %s", file, document.ErrorDesc());
    return false;
  }
  // Entries are the top-level elements of the document, read without an enclosing root. The
  // element names play no part.
  for (const TiXmlElement* element = document.FirstChildElement(); element;
       element = element->NextSiblingElement()) {
    const char* id = element->Attribute("ID");
    if (!id) continue;
    // The whole entry is checked before an animation is made, so a bad number cannot leave a
    // half-filled one in the registry. An earlier animation with this ID stays in place, and the
    // load goes on and still returns true.
    if (const char* bad = badNumber(element)) {
      engine::Log::print("GUIAnimation: %s: an entry's \"%s\" is not a number in its range; entry refused", file, bad);
      continue;
    }
    auto* animation = new GUIAnimation();
    int repeat = 1;
    if (element->QueryIntAttribute("Repeat", &repeat) == TIXML_SUCCESS) animation->SetRepeat(repeat);
    for (const TiXmlElement* moment = element->FirstChildElement(); moment;
         moment = moment->NextSiblingElement()) {
      // These defaults stay when the attribute is missing: time 0, no easing. They are set anew
      // for each moment, so nothing carries over from the one before.
      int time = 0;
      int easingType = 1;
      double easingOpt = 0;
      moment->QueryIntAttribute("Time", &time);
      moment->QueryIntAttribute("EasingType", &easingType);
      moment->QueryDoubleAttribute("EasingOpt", &easingOpt);
      // One moment can give several keyframes, one for each property it names, all with the same
      // time and easing. A Time of 30 becomes 0.5 s.
      for (const FileProperty& property : kFileProperties) {
        if (const char* value = moment->Attribute(property.name))
          animation->ImportSequence(property.type, value, static_cast<FLOAT>(time / 60.0), easingType,
                                    static_cast<FLOAT>(easingOpt));
      }
    }
    // The ID is stored as written, while GetAnimationByID searches for the plain decimal form: an
    // entry with the ID "07" is not found by the number 7. An entry without keyframes is
    // registered as well.
    Register(id, animation);
  }
  return true;
}

GUIAnimation* GUIAnimation::GetAnimationByID(UINT id) {
  if (id == 0) return nullptr;
  const AnimationMap& map = ms_mAnimationMap();
  const auto found = map.find(std::to_string(id));
  return found == map.end() ? nullptr : found->second;
}

GUIAnimation* GUIAnimation::GetAnimationByKey(LPCSTR key) {
  if (!key) return nullptr;
  const AnimationMap& map = ms_mAnimationMap();
  // IDs and key strings share this map, so the text "1" finds the animation registered under ID 1.
  if (const auto found = map.find(key); found != map.end()) return found->second;

  const std::vector<std::string> tokens = splitTokens(key);
  auto animation = std::make_unique<GUIAnimation>();
  if (!tokens[0].empty()) {
    const char last = tokens[0].back();
    // Only the last character counts: "GAN" gives -1, "GA1" gives 1 and "GA12" gives 2. Another
    // character gives 0, with which BuildSequence applies the start values and makes no run. An
    // empty first token keeps the default of 1.
    animation->SetRepeat(last == 'N' ? -1 : (last >= '0' && last <= '9' ? last - '0' : 0));
  }
  bool any = false;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    GUISequenceType type = GUISequenceType::None;
    const std::string next = i + 1 < tokens.size() ? tokens[i + 1] : std::string();
    // A token that gives no keyframe is skipped and the others still count.
    if (GUIKeyframe* keyframe = ParseKeyframeStr(tokens[i], next, type)) {
      animation->ImportSequence(type, keyframe);
      any = true;
    }
  }
  // The unique_ptr deletes the empty animation here, and its destructor gives up the handle.
  // Nothing is registered, so the same key is parsed again next time.
  if (!any) return nullptr;
  GUIAnimation* made = animation.release();
  Register(key, made);
  return made;
}

GUISequenceType GUIAnimation::ParseSequenceTypeStr(const std::string& token) {
  if (token.empty()) return GUISequenceType::None;
  // Capital letters only. Sound has no letter, so key strings cannot give sound keyframes; files
  // can.
  switch (token[0]) {
    case 'A': return GUISequenceType::Alpha;
    case 'W': return GUISequenceType::AlphaWithChild;
    case 'S': return GUISequenceType::Scale;
    case 'R': return GUISequenceType::Rotation;
    case 'F': return GUISequenceType::Frame;
    case 'C': return GUISequenceType::Color;
    case 'P': return GUISequenceType::Pos;
    case 'D': return GUISequenceType::DeltaPos;
    default: return GUISequenceType::None;
  }
}

// For "S80Tm20", "Tm" is found at 3, the text between the letter and it is "80", the value becomes
// "0.800000,0.800000" and the time 20/60 s. Easing is not part of a token, so the keyframe keeps
// the settings it was constructed with.
GUIKeyframe* GUIAnimation::ParseKeyframeStr(const std::string& token, const std::string& next,
                                             GUISequenceType& type) {
  type = GUISequenceType::None;
  if (token.empty()) return nullptr;
  const std::size_t tm = token.find("Tm");
  if (tm == std::string::npos) return nullptr;
  std::string value;
  if (tm == 0) {
    // A bare time borrows the property of the token after it: in "Tm20_A255Tm30" it becomes an
    // alpha keyframe with an empty value. As the last token, or before another bare time, it has
    // no property to borrow and is dropped.
    type = ParseSequenceTypeStr(next);
  } else {
    type = ParseSequenceTypeStr(token);
    const std::string raw = token.substr(1, tm - 1);
    switch (type) {
      case GUISequenceType::Scale:
        value = scaleValue(raw);
        if (value.empty()) return nullptr;
        break;
      case GUISequenceType::Pos:
      case GUISequenceType::DeltaPos: value = positionValue(raw); break;
      default: value = raw; break;
    }
  }
  if (type == GUISequenceType::None) return nullptr;
  // A token whose numbers are not finite or out of range is no keyframe.
  // Its parts are up to 31 characters long, so values are bounded only by
  // what a float holds.
  const auto frame = engine::wholeNumberIn(std::string_view(token).substr(tm + 2), 0, kLargestFrame);
  if (!frame || !valueInRange(type, value.c_str(), std::numeric_limits<float>::max())) return nullptr;
  auto* keyframe = new GUIKeyframe();
  keyframe->setValue(value);
  keyframe->setTime(static_cast<FLOAT>(*frame / 60.0));
  return keyframe;
}

GUISequenceProperty* GUIAnimation::GetSequence(GUISequenceType type) const {
  const auto found = m_mapSequences.find(type);
  return found == m_mapSequences.end() ? nullptr : found->second.get();
}

void GUIAnimation::SetSequence(GUISequenceType type, GUISequenceProperty* sequence) {
  // The former sequence of this property is deleted, so pointers got from GetSequence for it must
  // no longer be used. The type inside the sequence is not set here, yet BuildSequence goes by
  // that one, so the caller must make both agree.
  if (sequence) m_mapSequences[type].reset(sequence);
}

void GUIAnimation::ImportSequence(GUISequenceType type, GUIKeyframe* keyframe) {
  std::unique_ptr<GUISequenceProperty>& sequence = m_mapSequences[type];
  if (!sequence) {
    sequence = std::make_unique<GUISequenceProperty>();
    // BuildSequence reads the type from the sequence and not from the map key, so a new sequence
    // has to be told its property.
    sequence->setType(type);
  }
  sequence->insertKeyframe(keyframe);
}

void GUIAnimation::ImportSequence(GUISequenceType type, const std::string& value, FLOAT time,
                                  int easingType, FLOAT easingOpt) {
  auto* keyframe = new GUIKeyframe();
  keyframe->setValue(value);
  keyframe->setTime(time);
  keyframe->setEasingType(easingType);
  keyframe->setEasingOpt(easingOpt);
  ImportSequence(type, keyframe);
}

BOOL GUIAnimation::ClearSequence(GUISequenceType type) {
  return m_mapSequences.erase(type) > 0 ? TRUE : FALSE;
}

FLOAT GUIAnimation::GetDuration() const {
  FLOAT duration = 0;
  for (const auto& [type, sequence] : m_mapSequences) {
    const std::vector<GUIKeyframe*>& keyframes = sequence->keyframes();
    // Takes the last keyframe for the latest, which holds as long as the sequence is in time
    // order. The repeat count is not included.
    if (!keyframes.empty()) duration = std::max(duration, keyframes.back()->getTime());
  }
  return duration;
}
