/*
 * Restores the clock's defaults; its constructor relies on this for EffectTime.
 */
#include "config/CClockCfg.h"

void CClockCfg::Reset() {
  CCfg::Reset();
  m_nEffectTime = 5;
  m_strEffect.clear();
}
