/*
 * Restores a box that neither recentres nor closes itself.
 */
#include "config/CMessageBoxCfg.h"

void CMessageBoxCfg::Reset() {
  CCfg::Reset();
  m_bReverseCenter = FALSE;
  m_nOutTime = 0;
}
