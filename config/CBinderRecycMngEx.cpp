/*
 * Adds one free list beside the base rows and leaves all other types to the base manager, while
 * sharing its set of waiting binders.
 */
#include "config/CBinderRecycMngEx.h"

#include "config/CBinder.h"
#include "config/GuiTypeTable.h"

namespace {

const char* const kSitePanelEx = "SitePanelEx";

}  // namespace

CBinderRecycMngEx::CBinderRecycMngEx()
    : m_SitePanelEx(static_cast<std::size_t>(GuiTypeIndex(kSitePanelEx))) {}

CBinder* CBinderRecycMngEx::GetObject(const std::string& type) {
  if (type == kSitePanelEx) return TakeFrom(m_SitePanelEx);
  return CBinderRecycMng::GetObject(type);
}

signed char CBinderRecycMngEx::ReleaseObject(CBinder* binder) {
  // Null and binders without a node fall through to the base manager, which refuses them.
  if (binder && binder->GetCfg() &&
      GuiBinderRowOf(*binder) == static_cast<int>(m_SitePanelEx.GetRow()))
    return GiveTo(m_SitePanelEx, binder);
  return CBinderRecycMng::ReleaseObject(binder);
}

CBinderRecycMng* CBinderRecycMng::CreateBinderRecycMng() { return new CBinderRecycMngEx(); }
