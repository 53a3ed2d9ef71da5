/*
 * Adds one more free list beside the base ones and makes this pool the one the factory creates.
 */
#include "config/CCfgRecycMngEx.h"

#include "config/GuiTypeTable.h"

namespace {

const char* const kSitePanelEx = "SitePanelEx";

}  // namespace

CCfgRecycMngEx::CCfgRecycMngEx()
    : m_SitePanelEx(static_cast<std::size_t>(GuiTypeIndex(kSitePanelEx))) {}

CCfg* CCfgRecycMngEx::GetObject(const std::string& type) {
  if (type == kSitePanelEx) return TakeFrom(m_SitePanelEx);
  return CCfgRecycMng::GetObject(type);
}

signed char CCfgRecycMngEx::ReleaseObject(CCfg* cfg) {
  // Compares the row of the record's class, as the base does; everything else, null included,
  // falls through to it.
  if (cfg && GuiCfgRowOf(*cfg) == static_cast<int>(m_SitePanelEx.GetRow()))
    return GiveTo(m_SitePanelEx, cfg);
  return CCfgRecycMng::ReleaseObject(cfg);
}

CCfgRecycMng* CCfgRecycMng::CreateCfgRecycMng() { return new CCfgRecycMngEx(); }
