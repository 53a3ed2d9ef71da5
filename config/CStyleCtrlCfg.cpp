/*
 * Restores the generic defaults, then turns the vertical mode off.
 */
#include "config/CStyleCtrlCfg.h"

void CStyleCtrlCfg::Reset() {
  CCfg::Reset();
  m_bVertical = FALSE;
}
