/*
 * Routes records between callers and per-row free lists, with a set of the free records to catch a
 * double return. Both public calls turn their argument into a row, then go through TakeFrom or
 * GiveTo, which keep set and lists in step.
 */
#include "config/CCfgRecycMng.h"

#include "config/CCfg.h"
#include "config/GuiTypeTable.h"

#include "GUI/Source/GuiHelpers.h"

CCfgRecycMng::CCfgRecycMng() {
  m_lstRecyc.reserve(kGuiBaseTypeCount);
  // Rows are added in order, so a list's index is its row number.
  for (std::size_t row = 0; row < kGuiBaseTypeCount; ++row) m_lstRecyc.emplace_back(row);
}

CCfg* CCfgRecycMng::GetObject(const std::string& type) {
  const int row = GuiTypeIndex(type);
  if (row < 0 || static_cast<std::size_t>(row) >= kGuiBaseTypeCount) return nullptr;
  return TakeFrom(m_lstRecyc[static_cast<std::size_t>(row)]);
}

signed char CCfgRecycMng::ReleaseObject(CCfg* cfg) {
  if (!cfg) return 0;
  const int row = GuiCfgRowOf(*cfg);
  if (row < 0 || static_cast<std::size_t>(row) >= kGuiBaseTypeCount) return 0;
  return GiveTo(m_lstRecyc[static_cast<std::size_t>(row)], cfg);
}

CCfg* CCfgRecycMng::TakeFrom(CCfgRecyc& list) {
  CCfg* cfg = list.GetObject();
  // A record left in the set would be refused at its next return.
  m_setFree.erase(cfg);
  return cfg;
}

signed char CCfgRecycMng::GiveTo(CCfgRecyc& list, CCfg* cfg) {
  if (!m_setFree.insert(cfg).second) {
    WriteLog(0, "[RECYC_LOG]%s record given back twice, refused ", GuiTypeAt(list.GetRow()).name);
    return 0;
  }
  // Children go before the record becomes available to another taker.
  cfg->ReleaseChildren();
  list.Append(cfg);
  return 1;
}

void CCfgRecycMng::ReleaseCfgRecycMng(CCfgRecycMng* mng) { delete mng; }
