/*
 * Restores an empty bar whose width follows the percentage.
 */
#include "config/CLoadBarCfg.h"

void CLoadBarCfg::Reset() {
  CCfg::Reset();
  m_fLoadPercent = 0;
  m_bVertical = FALSE;
}
