/*
 * Restores the defaults: enabled, unchecked, in no radio group, without sound.
 */
#include "config/CPushButtonCfg.h"

void CPushButtonCfg::Reset() {
  CCfg::Reset();
  m_bEnable = TRUE;
  m_bCheck = FALSE;
  m_nRadio = 0xFFFFFFFFu;
  m_strEffect.clear();
}
