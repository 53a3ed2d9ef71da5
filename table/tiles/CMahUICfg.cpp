/*
 * Resets one tile's record to group 1 and gather 1.
 */
#include "table/tiles/CMahUICfg.h"

void CMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nGatherID = 1;
}
