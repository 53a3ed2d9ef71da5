/*
 * Restores the generic defaults, then a panel time of 1.5 seconds.
 */
#include "config/CPlayerFaceCfg.h"

void CPlayerFaceCfg::Reset() {
  CCfg::Reset();
  m_dwElapseTime = 1500;
}
