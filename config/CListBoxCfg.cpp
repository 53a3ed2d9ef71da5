/*
 * Restores a list without item backgrounds and with zero offsets.
 */
#include "config/CListBoxCfg.h"

void CListBoxCfg::Reset() {
  CCfg::Reset();
  m_strResTop.clear();
  m_strResCenter.clear();
  m_strResBottom.clear();
  m_fDisX = 0;
  m_fDisY = 0;
}
