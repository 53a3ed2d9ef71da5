/*
 * Resets a wall side's record to group 1 and the bottom seat.
 */
#include "table/tiles/CWallMahUICfg.h"

void CWallMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nLocal = 1;
}
