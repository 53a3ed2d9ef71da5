/*
 * Restores the generic defaults, then clears the press sound.
 */
#include "config/CGUICfg.h"

void CGUICfg::Reset() {
  CCfg::Reset();
  m_strEffect.clear();
}
