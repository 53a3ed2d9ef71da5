/*
 * Passes the shared row parameters to a standing row, all at creation and one by name live.
 */
#include "table/tiles/CCfgHandMahUI.h"

#include "table/tiles/MahRowParam.h"

void CCfgHandMahUI::ApplyOwnAttributes(CHandMahUICfg& cfg) { ApplyRowParam(*this, cfg); }

bool CCfgHandMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  if (const CHandMahUICfg* cfg = GetRecord()) ApplyRowParam(*this, *cfg, name);
  return true;
}
