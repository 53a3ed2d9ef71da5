/*
 * Resets a standing row's record to group 1, gather 1, unreversed row.
 */
#include "table/tiles/CHandMahUICfg.h"

void CHandMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nGatherID = 1;
  m_nVerArr = 0;
  m_nBackOrder = 0;
}
