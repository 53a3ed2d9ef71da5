/*
 * Restores the defaults: not vertical, page step 10, line step 1.
 */
#include "config/CScrollBarCfg.h"

void CScrollBarCfg::Reset() {
  CCfg::Reset();
  m_nScrollPage = 10;
  m_nScrollLine = 1;
  m_bVertical = FALSE;
}
