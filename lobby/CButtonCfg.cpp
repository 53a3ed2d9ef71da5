/*
 * Restores a button record's defaults, the generic part's first.
 */
#include "lobby/CButtonCfg.h"

void CButtonCfg::Reset() {
  CCfg::Reset();
  m_bEnable = TRUE;
  m_fPushScale = 0.95f;
  m_dwPushColor = 0xFFC0C0C0;
  m_strEffect.clear();
}
