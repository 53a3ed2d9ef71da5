/*
 * Sets the record's defaults, the generic ones first, then its own.
 */
#include "table/CShowingMahUICfg.h"

#include "table/MahCodes.h"

void CShowingMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nGatherID = MahCodes::kGatherOwnLying;
  m_bVerArr = 0;
  m_bBackOrder = 0;
}
