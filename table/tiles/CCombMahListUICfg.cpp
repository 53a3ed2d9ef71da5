/*
 * Returns the claim list's record to its defaults, the inherited part first, then its own fields.
 */
#include "table/tiles/CCombMahListUICfg.h"

#include "table/tiles/MahCodes.h"

void CCombMahListUICfg::Reset() {
  CStyleCtrlCfg::Reset();
  m_nGroupID = 1;
  m_nGatherID = MahCodes::kGatherOwnLying;
  m_fDisX = 10;
  m_fDisY = 0;
  m_fStartXHor = 10;
  m_fStartYVer = 20;
  m_fEndXHor = 10;
  m_fEndYVer = 20;
  m_strSelEffect.clear();
}
