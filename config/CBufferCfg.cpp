/*
 * Resets the generic fields first, then zeroes both distances.
 */
#include "config/CBufferCfg.h"

void CBufferCfg::Reset() {
  CCfg::Reset();
  m_fDisX = 0;
  m_fDisY = 0;
}
