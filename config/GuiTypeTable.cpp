/*
 * Maps widget type names to the functions that make and recycle their binders and records.
 * Registration looks up the row by name, checks it in RowToFill and then stores the class with its
 * two functions. Later lookups go by name, by index or by an object's class. All of them share the
 * one table that Rows builds on its first call, so a registrar may run before this file's own
 * statics are set up.
 */
#include "config/GuiTypeTable.h"

#include "config/CBinder.h"
#include "config/CCfg.h"

#include "GUI/Source/GuiHelpers.h"

#include <array>

namespace {

using Table = std::array<GuiTypeRow, kGuiTypeCount>;

// Never destroyed, so that static registrars and exit-time releases may
// reach it in any order.
Table& Rows() {
  static Table& rows = *new Table{{
      {"Gui"},           {"Button"},         {"StyleCtrl"},  {"TextCtrl"},     {"EditCtrl"},
      {"BMText"},        {"ListBox"},        {"Number"},     {"PushButton"},   {"MovingText"},
      {"DragCard"},      {"PlayCard"},       {"Clock"},      {"Mah"},          {"HandMah"},
      {"CombMah"},       {"PlayerMah"},      {"OutMah"},     {"WallMah"},      {"ShowingMah"},
      {"CombMahList"},   {"CardsList"},      {"Buffer"},     {"MessageBox"},   {"PlayerFace"},
      {"ScrollBar"},     {"LoadBar"},        {"Crop"},       {"Panel"},        {"SitePanel"},
      {"RoomPanel"},     {"RoomGroupPanel"}, {"ChatPanel"},  {"EmotionPanel"}, {"AnnouncePanel"},
      {"ActivityPanel"}, {"SetSoundPanel"},  {"StorePanel"}, {"Zoumadeng"},    {"SitePanelEx"},
  }};
  return rows;
}

// Class is a pointer to a member, binderClass or cfgClass, so one search serves both halves of a
// row.
template <const std::type_info* GuiTypeRow::*Class>
int RowOfClass(const std::type_info& type) {
  const Table& rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::type_info* own = rows[i].*Class;
    // Unfilled rows are skipped. The match is on the exact class: an object of a class derived
    // from a registered one finds no row.
    if (own && *own == type) return static_cast<int>(i);
  }
  return -1;
}

// The row to fill, or null (logged) when the name or the class is refused;
// done is set when the row already holds this very class.
template <const std::type_info* GuiTypeRow::*Class>
GuiTypeRow* RowToFill(const char* what, const std::string& name, const std::type_info& type,
                      bool& done) {
  done = false;
  const int index = GuiTypeIndex(name);
  if (index < 0) {
    WriteLog(0, "[GUI_TYPE_LOG]%s: no widget type \"%s\" ", what, name.c_str());
    return nullptr;
  }
  GuiTypeRow& row = Rows()[static_cast<std::size_t>(index)];
  // Null together with done tells the caller that there is nothing to write but the registration
  // still counts as a success.
  if (row.*Class && *(row.*Class) == type) {
    done = true;
    return nullptr;
  }
  // Keeps a class in one row at most. With a class already registered for "Button" (row 1),
  // registering it for "PushButton" (row 8) finds other = 1 and is refused.
  const int other = RowOfClass<Class>(type);
  if (row.*Class || other >= 0) {
    WriteLog(0, "[GUI_TYPE_LOG]%s: \"%s\" refused, %s ", what, name.c_str(),
             row.*Class ? "the type has another class" : "the class serves another type");
    return nullptr;
  }
  return &row;
}

}  // namespace

int GuiTypeIndex(const std::string& name) {
  const Table& rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (name == rows[i].name) return static_cast<int>(i);
  }
  return -1;
}

const GuiTypeRow* FindGuiType(const std::string& name) {
  const int index = GuiTypeIndex(name);
  return index < 0 ? nullptr : &Rows()[static_cast<std::size_t>(index)];
}

// The checked at() throws std::out_of_range for an index of 40 or more.
const GuiTypeRow& GuiTypeAt(std::size_t index) { return Rows().at(index); }

int GuiBinderRowOf(const CBinder& binder) {
  return RowOfClass<&GuiTypeRow::binderClass>(typeid(binder));
}

int GuiCfgRowOf(const CCfg& cfg) { return RowOfClass<&GuiTypeRow::cfgClass>(typeid(cfg)); }

bool RegisterGuiBinderMaker(const std::string& name, const std::type_info& type,
                            CBinder* (*make)(), void (*rebuild)(CBinder*)) {
  bool done = false;
  GuiTypeRow* row = RowToFill<&GuiTypeRow::binderClass>("RegisterGuiBinderType", name, type, done);
  if (!row) return done;
  // Keeping the address is enough, as a type_info object lives until the program ends.
  row->binderClass = &type;
  row->makeBinder = make;
  row->rebuildBinder = rebuild;
  return true;
}

bool RegisterGUICfgMaker(const std::string& name, const std::type_info& type, CCfg* (*make)(),
                         void (*reset)(CCfg*)) {
  bool done = false;
  GuiTypeRow* row = RowToFill<&GuiTypeRow::cfgClass>("RegisterGUICfgType", name, type, done);
  if (!row) return done;
  row->cfgClass = &type;
  row->makeCfg = make;
  row->resetCfg = reset;
  return true;
}
