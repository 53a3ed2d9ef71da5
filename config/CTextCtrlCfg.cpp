/*
 * Restores the defaults; both layouts start at -1, the value of "LEFT" and "TOP".
 */
#include "config/CTextCtrlCfg.h"

void CTextCtrlCfg::Reset() {
  CCfg::Reset();
  m_nLineLimit = 512;
  m_strText.clear();
  m_bEndEllipsis = FALSE;
  m_dwTextColor = 0xFFFFFFFFu;
  m_strFontName = "Thonburi";
  m_nFontSize = 16;
  m_nHorLayout = -1;
  m_nVerLayout = -1;
}
