/*
 * Turns a type name or a binder into a row number and works on the free list of that row. Taking
 * and giving both go through one shared set of waiting binders, which must always match the lists.
 */
#include "config/CBinderRecycMng.h"

#include "config/CBinder.h"
#include "config/GuiTypeTable.h"

#include "GUI/Source/GuiHelpers.h"

CBinderRecycMng::CBinderRecycMng() {
  m_lstRecyc.reserve(kGuiBaseTypeCount);
  for (std::size_t row = 0; row < kGuiBaseTypeCount; ++row) m_lstRecyc.emplace_back(row);
}

CBinder* CBinderRecycMng::GetObject(const std::string& type) {
  const int row = GuiTypeIndex(type);
  if (row < 0 || static_cast<std::size_t>(row) >= kGuiBaseTypeCount) return nullptr;
  return TakeFrom(m_lstRecyc[static_cast<std::size_t>(row)]);
}

signed char CBinderRecycMng::ReleaseObject(CBinder* binder) {
  if (!binder || !binder->GetCfg()) return 0;
  const int row = GuiBinderRowOf(*binder);
  if (row < 0 || static_cast<std::size_t>(row) >= kGuiBaseTypeCount) return 0;
  return GiveTo(m_lstRecyc[static_cast<std::size_t>(row)], binder);
}

CBinder* CBinderRecycMng::TakeFrom(CBinderRecyc& list) {
  CBinder* binder = list.GetObject();
  // For a new binder or null this erases nothing.
  m_setFree.erase(binder);
  return binder;
}

signed char CBinderRecycMng::GiveTo(CBinderRecyc& list, CBinder* binder) {
  // The insert doubles as the test: a binder already waiting fails it and never reaches the list,
  // where a second entry would give it to two takers.
  if (!m_setFree.insert(binder).second) {
    WriteLog(0, "[RECYC_LOG]%s binder given back twice, refused ", GuiTypeAt(list.GetRow()).name);
    return 0;
  }
  list.RecycObject(binder);
  return 1;
}

void CBinderRecycMng::ReleaseBinderRecycMng(CBinderRecycMng* mng) { delete mng; }
