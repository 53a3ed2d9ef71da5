#include "table/tiles/CCombMahUICfg.h"

void CCombMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = 1;
  m_nGatherID = 1;
  m_nVerArr = 0;
  m_nBackOrder = 0;
  m_ptFromOffset = {0, 0};
}
