/*
 * Resets the shown tile's record to a lying, unreversed row tile.
 */
#include "table/tiles/CShowingMahUICfg.h"

#include "table/tiles/MahCodes.h"

void CShowingMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nGatherID = MahCodes::kGatherOwnLying;
  m_bVerArr = 0;
  m_bBackOrder = 0;
}
