/*
 * Passes a live change of "Vertical" on to the picture.
 */
#include "config/CCfgStyleCtrl.h"

bool CCfgStyleCtrl::OnUpdateAttribute(const std::string& name, signed char) {
  if (CStyleCtrlCfg* cfg = GetRecord(); cfg && name == "Vertical") SetVertical(cfg->m_bVertical);
  return true;
}
