/*
 * Fills the record with its defaults, the inherited ones first.
 */
#include "table/cards/CCardsListCfg.h"

void CCardsListCfg::Reset() {
  CStyleCtrlCfg::Reset();
  m_nColsSpacing = 20;
  m_nDefGroupID = 0;
  m_fDisX = 0;
  m_fDisY = 150;
  m_fStartXHor = 10;
  m_fStartYVer = 10;
}
