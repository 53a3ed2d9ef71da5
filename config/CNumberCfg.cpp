/*
 * Puts the record back to the generic defaults with no text.
 */
#include "config/CNumberCfg.h"

void CNumberCfg::Reset() {
  CCfg::Reset();
  m_strText.clear();
}
