/*
 * Turns the configured text into the shown number.
 */
#include "config/CCfgNumber.h"

#include <cstdlib>

void CCfgNumber::ApplyOwnAttributes(CNumberCfg& cfg) {
  // atoi reads leading digits only: "12x" shows 12, "abc" shows 0.
  if (!cfg.m_strText.empty()) SetNumber(std::atoi(cfg.m_strText.c_str()), FALSE);
}

bool CCfgNumber::OnUpdateAttribute(const std::string& name, signed char) {
  if (CNumberCfg* cfg = GetRecord(); cfg && name == "Text") ApplyOwnAttributes(*cfg);
  return true;
}
