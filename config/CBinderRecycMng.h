#pragma once
// The binder pool: one free list per base row of the widget type table
// (GuiTypeTable.h). GetObject hands out a binder of the type name's class
// with its links reset; ReleaseObject hides, makes opaque and detaches the
// widget and keeps the binder in the list of the class it was made as,
// whatever its node's "Type" says by then. It owns only the binders in its
// lists and deletes them, widgets and all, when it goes.
//
//   CBinder* b = CreateGuiBinder("StyleCtrl");
//   ...
//   ReleaseGuiBinder(b);   // before the record of its node goes back
//
// Refused (0, the binder stays the caller's): null, a binder without a
// node, one of a class no row of this manager has, and, with a log line,
// one given back already. Main thread only.

#include "config/CBinderRecyc.h"

#include <string>
#include <unordered_set>
#include <vector>

class CBinder;

class CBinderRecycMng {
 public:
  CBinderRecycMng();
  CBinderRecycMng(const CBinderRecycMng&) = delete;
  CBinderRecycMng& operator=(const CBinderRecycMng&) = delete;

  virtual ~CBinderRecycMng() = default;
  // A binder of the type's class; null for a name outside the base rows or
  // a row without a binder class.
  virtual CBinder* GetObject(const std::string& type);
  virtual signed char ReleaseObject(CBinder* binder);

  // The ruleset's manager, a CBinderRecycMngEx.
  static CBinderRecycMng* CreateBinderRecycMng();
  // Deletes a manager; null is ignored.
  static void ReleaseBinderRecycMng(CBinderRecycMng* mng);

 protected:
  CBinder* TakeFrom(CBinderRecyc& list);
  signed char GiveTo(CBinderRecyc& list, CBinder* binder);

 private:
  std::vector<CBinderRecyc> m_lstRecyc;
  std::unordered_set<const CBinder*> m_setFree;
};
