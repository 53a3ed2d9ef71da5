/*
 * Hands a standing row's record to its widget, whole or one named attribute at a time.
 */
#include "table/CCfgHandMahUI.h"

void CCfgHandMahUI::ApplyOwnAttributes(CHandMahUICfg& cfg) { cfg.ApplyParam(*this); }

bool CCfgHandMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  if (const CHandMahUICfg* cfg = GetRecord()) cfg->ApplyParam(*this, name);
  return true;
}
