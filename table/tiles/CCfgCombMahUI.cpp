/*
 * Applies the shared row parameters to a meld; a live name those do not take is then tried as its
 * mark's offset.
 */
#include "table/tiles/CCfgCombMahUI.h"

#include "table/tiles/MahRowParam.h"

void CCfgCombMahUI::ApplyOwnAttributes(CCombMahUICfg& cfg) {
  ApplyRowParam(*this, cfg);
  SetFromOffset(cfg.m_ptFromOffset);
}

bool CCfgCombMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CCombMahUICfg* cfg = GetRecord();
  if (cfg && !ApplyRowParam(*this, *cfg, name) && name == "FromOffset") SetFromOffset(cfg->m_ptFromOffset);
  return true;
}
