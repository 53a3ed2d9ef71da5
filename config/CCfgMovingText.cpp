#include "config/CCfgMovingText.h"

void CCfgMovingText::ApplyOwnAttributes(CMovingTextCfg& cfg) {
  SetFontName(cfg.m_strFontName);
  SetFontSize(cfg.m_nFontSize);
  SetLineLimit(cfg.m_nLineLimit);
  SetTextColor(cfg.m_dwTextColor);
  SetDelay(cfg.m_dwDelay);
  SetMoveFrame(cfg.m_nMoveFrame);
  SetFadeInFrame(cfg.m_nFadeInFrame);
  SetFadeOutFrame(cfg.m_nFadeOutFrame);
  SetDis(cfg.m_fDisX, cfg.m_fDisY);
  SetDisType(cfg.m_byDisType);
  SetMoveSize(cfg.m_fMoveWidth, cfg.m_fMoveHeight);
}

bool CCfgMovingText::OnUpdateAttribute(const std::string&, signed char) {
  // Every value is a plain copy into the widget, so one changed value
  // copies them all again.
  if (CMovingTextCfg* cfg = GetRecord()) ApplyOwnAttributes(*cfg);
  return true;
}
