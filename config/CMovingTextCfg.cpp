/*
 * Restores the moving text's defaults: the generic ones first, then its font, timing, movement and
 * fades.
 */
#include "config/CMovingTextCfg.h"

void CMovingTextCfg::Reset() {
  CCfg::Reset();
  m_nLineLimit = 512;
  m_dwTextColor = 0xFF0000FFu;
  m_strFontName = "宋体";
  m_nFontSize = 16;
  m_dwDelay = 500;
  m_fMoveWidth = 0;
  m_fMoveHeight = -400;
  m_nMoveFrame = 400;
  m_nFadeInFrame = 0;
  m_nFadeOutFrame = 100;
  m_fDisX = 0;
  m_fDisY = 0;
  m_byDisType = 1;
}
