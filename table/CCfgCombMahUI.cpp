/*
 * Applies a meld's record to its widget, whole or one named attribute at a time.
 */
#include "table/CCfgCombMahUI.h"

void CCfgCombMahUI::ApplyOwnAttributes(CCombMahUICfg& cfg) {
  cfg.ApplyParam(*this);
  SetFromOffset(cfg.m_ptFromOffset);
}

bool CCfgCombMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CCombMahUICfg* cfg = GetRecord();
  // FromOffset is not one of ApplyParam's names, so it is tried once that answers false.
  if (cfg && !cfg->ApplyParam(*this, name) && name == "FromOffset") SetFromOffset(cfg->m_ptFromOffset);
  return true;
}
