/*
 * Restores a bitmap-font label's record to its defaults, the generic part first.
 */
#include "config/CBMTextCfg.h"

void CBMTextCfg::Reset() {
  CCfg::Reset();
  m_nLineLimit = 512;
  m_strText.clear();
  m_bEndEllipsis = FALSE;
  m_dwTextColor = 0xFFFFFFFFu;
  m_dwBorderColor = 0xFF000000u;
  m_nFontSize = 24;
  m_dwStyle = 0;
  m_nHorLayout = -1;
}
