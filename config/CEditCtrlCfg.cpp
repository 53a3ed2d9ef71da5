/*
 * Restores the edit box's defaults, including a limit of 18 and font size 16.
 */
#include "config/CEditCtrlCfg.h"

void CEditCtrlCfg::Reset() {
  CCfg::Reset();
  m_strText.clear();
  m_strHolderText.clear();
  m_nLineLimit = 18;
  m_bEncrypt = FALSE;
  m_dwTextColor = 0xFF000000u;
  m_dwHolderColor = 0xFF888888u;
  m_strFontName = "Thonburi";
  m_nFontSize = 16;
  m_strNext.clear();
}
