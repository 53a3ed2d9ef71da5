/*
 * Copies the text record's values into the label, all of them at creation and one at a time when
 * an overlay changes an attribute live. The update handler receives just the attribute's name, so
 * the record must already hold the new value.
 */
#include "config/CCfgBMText.h"

void CCfgBMText::ApplyOwnAttributes(CBMTextCfg& cfg) {
  SetFontSize(cfg.m_nFontSize);
  SetLineLimit(cfg.m_nLineLimit);
  SetEndEllipsis(cfg.m_bEndEllipsis);
  SetTextColor(cfg.m_dwTextColor);
  SetHorzLayout(cfg.m_nHorLayout);
  SetText(cfg.m_strText.c_str(), 0);
  SetBorderColor(cfg.m_dwBorderColor);
  SetBorderStyle(static_cast<int>(cfg.m_dwStyle));
}

bool CCfgBMText::OnUpdateAttribute(const std::string& name, signed char) {
  CBMTextCfg* cfg = GetRecord();
  // True is also the answer for a missing record or an unknown name.
  if (!cfg) return true;
  if (name == "LineLimit") SetLineLimit(cfg->m_nLineLimit);
  if (name == "Text") SetText(cfg->m_strText.c_str(), 0);
  if (name == "EndEllipsis") SetEndEllipsis(cfg->m_bEndEllipsis);
  if (name == "TextColor") SetTextColor(cfg->m_dwTextColor);
  if (name == "BorderColor") SetBorderColor(cfg->m_dwBorderColor);
  if (name == "FontSize") SetFontSize(cfg->m_nFontSize);
  if (name == "Style") SetBorderStyle(static_cast<int>(cfg->m_dwStyle));
  if (name == "HorLayout") SetHorzLayout(cfg->m_nHorLayout);
  return true;
}
