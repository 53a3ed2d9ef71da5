/*
 * Restores the generic defaults, then font size 16 and speed 1.
 */
#include "config/CZoumadengCfg.h"

void CZoumadengCfg::Reset() {
  CCfg::Reset();
  m_nFontSize = 16;
  m_fMoveSpeed = 1.0f;
}
