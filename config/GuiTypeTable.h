#pragma once
// The widget type table: the 40 type names a layout element's "Type" may
// give, in their fixed order, each row holding the makers of its binder
// class and of its record class. Names compare exactly ("Gui", never
// "GUI"); the first 39 rows are the base pools' (GuiRecyc.h), the last,
// "SitePanelEx", only the ruleset's.
//
// The folder that owns a row's classes fills it, once per process: config/
// its own records (RegisterConfigTypes), later folders theirs, from one
// static registrar per folder that the shared library links whole.
//
//   RegisterGuiBinderType<CCfgButton>("Button");
//   RegisterGUICfgType<CButtonCfg>("Button");
//
// A name outside the table, or a second class for a row already filled, is
// refused with a log line; the same class again changes nothing. A class
// fills at most one row, so that a given-back object finds its row by its
// class alone. Main thread (or static initialisation) only.

#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>

class CBinder;
class CCfg;

inline constexpr std::size_t kGuiTypeCount = 40;
// The rows the base managers serve; the rest only their Ex subclasses.
inline constexpr std::size_t kGuiBaseTypeCount = 39;

struct GuiTypeRow {
  const char* name;
  // Null until the owning folder registers the class.
  CBinder* (*makeBinder)() = nullptr;
  // Builds a pooled binder of the row's class anew where it lies, so that
  // nothing of its last use (widget state, children) is taken again.
  void (*rebuildBinder)(CBinder*) = nullptr;
  const std::type_info* binderClass = nullptr;
  CCfg* (*makeCfg)() = nullptr;
  // Sets a pooled record of the row's class back to its defaults.
  void (*resetCfg)(CCfg*) = nullptr;
  const std::type_info* cfgClass = nullptr;
};

// The row of the name; null for a name outside the table.
const GuiTypeRow* FindGuiType(const std::string& name);
// The row's place in the table; -1 for a name outside it.
int GuiTypeIndex(const std::string& name);
const GuiTypeRow& GuiTypeAt(std::size_t index);
// The row whose binder (record) class is the object's own class; -1 when
// no row has it.
int GuiBinderRowOf(const CBinder& binder);
int GuiCfgRowOf(const CCfg& cfg);

bool RegisterGuiBinderMaker(const std::string& name, const std::type_info& type,
                            CBinder* (*make)(), void (*rebuild)(CBinder*));
bool RegisterGUICfgMaker(const std::string& name, const std::type_info& type, CCfg* (*make)(),
                         void (*reset)(CCfg*));

// Registers T (a widget class with the CBinder mix-in) as the binder of
// the row; false when refused.
template <class T>
bool RegisterGuiBinderType(const std::string& name) {
  return RegisterGuiBinderMaker(
      name, typeid(T), []() -> CBinder* { return new T; },
      [](CBinder* binder) {
        // The pool finds the row by the object's own class: it is a T.
        T* object = static_cast<T*>(binder);
        object->~T();
        ::new (static_cast<void*>(object)) T;
      });
}

// Registers T (a record derived from CCfg, with a Reset that sets its
// defaults) as the record of the row; false when refused.
template <class T>
bool RegisterGUICfgType(const std::string& name) {
  return RegisterGUICfgMaker(
      name, typeid(T), []() -> CCfg* { return new T; },
      [](CCfg* cfg) { static_cast<T*>(cfg)->Reset(); });
}
