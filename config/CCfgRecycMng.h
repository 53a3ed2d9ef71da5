#pragma once
// The record pool: one free list per base row of the widget type table
// (GuiTypeTable.h). GetObject hands out a record of the type name's class,
// reset to its defaults; ReleaseObject takes one back into the list of the
// class it was made as, whatever its "Type" says by then, after giving its
// children back. It owns only the records in its lists.
//
//   CCfgRecycMng* pool = CCfgRecycMng::CreateCfgRecycMng();   // the ruleset's Ex
//   CCfg* cfg = pool->GetObject("StyleCtrl");
//   pool->ReleaseObject(cfg);                                 // 1: taken
//   CCfgRecycMng::ReleaseCfgRecycMng(pool);                   // deletes the free records
//
// Refused (0, the object stays the caller's): null, a record of a class no
// row of this manager has, and, with a log line, one given back already.
// Main thread only.

#include "config/CCfgRecyc.h"

#include <string>
#include <unordered_set>
#include <vector>

class CCfg;

class CCfgRecycMng {
 public:
  CCfgRecycMng();
  CCfgRecycMng(const CCfgRecycMng&) = delete;
  CCfgRecycMng& operator=(const CCfgRecycMng&) = delete;

  virtual ~CCfgRecycMng() = default;
  // A record of the type's class; null for a name outside the base rows or
  // a row without a record class.
  virtual CCfg* GetObject(const std::string& type);
  virtual signed char ReleaseObject(CCfg* cfg);

  // The ruleset's manager, a CCfgRecycMngEx.
  static CCfgRecycMng* CreateCfgRecycMng();
  // Deletes a manager; null is ignored.
  static void ReleaseCfgRecycMng(CCfgRecycMng* mng);

 protected:
  CCfg* TakeFrom(CCfgRecyc& list);
  signed char GiveTo(CCfgRecyc& list, CCfg* cfg);

 private:
  std::vector<CCfgRecyc> m_lstRecyc;
  std::unordered_set<const CCfg*> m_setFree;
};
