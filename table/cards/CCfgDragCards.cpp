/*
 * Passes the column spacing and card group from the record to the drag group, both together or
 * just the attribute named.
 */
#include "table/cards/CCfgDragCards.h"

#include <algorithm>

namespace {

// A negative spacing from the layout counts as none.
UINT Spacing(LONG s) { return static_cast<UINT>(std::max<LONG>(0, s)); }

}  // namespace

void CCfgDragCards::ApplyOwnAttributes(CDragCardsCfg& cfg) {
  // A spacing of -5 becomes 0; cast straight to UINT it would wrap to a huge gap.
  SetColsSpacing(Spacing(cfg.m_nColsSpacing));
  SetGroupID(cfg.m_nDefGroupID, FALSE);
}

bool CCfgDragCards::OnUpdateAttribute(const std::string& name, signed char) {
  CDragCardsCfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "ColsSpacing") SetColsSpacing(Spacing(cfg->m_nColsSpacing));
  if (name == "DefGroupID") SetGroupID(cfg->m_nDefGroupID, FALSE);
  return true;
}
