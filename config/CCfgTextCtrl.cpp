#include "config/CCfgTextCtrl.h"

void CCfgTextCtrl::ApplyOwnAttributes(CTextCtrlCfg& cfg) {
  // A label handed back by its pool still shows its last text, which each
  // setter below would lay out again; the text comes last anyway.
  if (GetTextLength() > 0) SetText("", 0);
  SetFontName(cfg.m_strFontName.c_str());
  SetFontSize(cfg.m_nFontSize);
  SetLineLimit(cfg.m_nLineLimit);
  SetEndEllipsis(cfg.m_bEndEllipsis);
  SetTextColor(cfg.m_dwTextColor);
  SetHorzLayout(cfg.m_nHorLayout);
  SetVertLayout(cfg.m_nVerLayout);
  SetDimensions(GetCfg()->GetSize());
  SetText(cfg.m_strText.c_str(), 0);
}

bool CCfgTextCtrl::OnUpdateAttribute(const std::string& name, signed char arrange) {
  CTextCtrlCfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "LineLimit") SetLineLimit(cfg->m_nLineLimit);
  if (name == "Text") SetText(cfg->m_strText.c_str(), 0);
  if (name == "EndEllipsis") SetEndEllipsis(cfg->m_bEndEllipsis);
  if (name == "TextColor") SetTextColor(cfg->m_dwTextColor);
  if (name == "HorLayout") SetHorzLayout(cfg->m_nHorLayout);
  if (name == "VerLayout") SetVertLayout(cfg->m_nVerLayout);
  if (name == "FontName" || name == "FontSize") {
    if (name == "FontName") SetFontName(cfg->m_strFontName.c_str());
    if (name == "FontSize") SetFontSize(cfg->m_nFontSize);
    // Lay the text out again with the new font.
    if (arrange) SetText(std::string(GetText()).c_str(), 0);
  }
  return true;
}
