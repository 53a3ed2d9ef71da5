/*
 * Copies a changed font size or speed from the record into the live marquee.
 */
#include "config/CCfgZoumadeng.h"

bool CCfgZoumadeng::OnUpdateAttribute(const std::string& name, signed char) {
  const CZoumadengCfg* cfg = GetRecord();
  if (cfg && name == "FontSize") SetFontSize(cfg->m_nFontSize);
  if (cfg && name == "MoveSpeed") SetMoveSpeed(cfg->m_fMoveSpeed);
  return true;
}
