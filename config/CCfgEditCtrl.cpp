/*
 * Builds a text input from its record and links it to the next field once its children exist. Live
 * changes are read back from the record by attribute name. On a TV box it takes keys while it
 * holds the focus and hands them back on up or down.
 */
#include "config/CCfgEditCtrl.h"

#include "config/TVKeys.h"

#include "GUI/Source/Saturate.h"

bool CCfgEditCtrl::CreateWidget(const CCfg& node, GUI* parent) {
  const std::string caption = node.GetCaption();
  const std::string res = node.GetRes();
  const auto w = TruncateToLong(node.GetSizeCX());
  const auto h = TruncateToLong(node.GetSizeCY());
  if (!res.empty()) return FromAnimate(caption.c_str(), res.c_str(), w, h, parent, nullptr);
  return Create(caption.c_str(), w, h, parent, nullptr);
}

void CCfgEditCtrl::ApplyOwnAttributes(CEditCtrlCfg& cfg) {
  SetFont(cfg.m_strFontName.c_str(), cfg.m_nFontSize);
  SetLineLimit(cfg.m_nLineLimit);
  SetEncryption(cfg.m_bEncrypt);
  SetTextColor(cfg.m_dwTextColor);
  SetHolderTextColor(cfg.m_dwHolderColor);
  SetText(cfg.m_strText.c_str(), 0);
  SetHolderText(cfg.m_strHolderText.c_str());
}

void CCfgEditCtrl::LinkNext(const std::string& key) {
  // A key that finds no edit control leaves the earlier link in place.
  if (auto* next = dynamic_cast<uiEditCtrl*>(FindGuiFromRoot(key))) SetNextEditCtrl(next);
}

bool CCfgEditCtrl::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  if (const CEditCtrlCfg* cfg = GetRecord()) LinkNext(cfg->m_strNext);
  return built;
}

bool CCfgEditCtrl::OnUpdateAttribute(const std::string& name, signed char arrange) {
  CEditCtrlCfg* cfg = GetRecord();
  if (!cfg) return true;
  if (name == "Text") SetText(cfg->m_strText.c_str(), 0);
  if (name == "HolderText") SetHolderText(cfg->m_strHolderText.c_str());
  if (name == "LineLimit") SetLineLimit(cfg->m_nLineLimit);
  if (name == "Encrypt") SetEncryption(cfg->m_bEncrypt);
  if (name == "TextColor") SetTextColor(cfg->m_dwTextColor);
  if (name == "HolderColor") SetHolderTextColor(cfg->m_dwHolderColor);
  if (name == "Next") LinkNext(cfg->m_strNext);
  if (name == "FontName" || name == "FontSize") {
    if (name == "FontName") SetFontName(cfg->m_strFontName.c_str());
    if (name == "FontSize") SetFontSize(cfg->m_nFontSize);
    // Setting the text again applies the new font to it; the copy keeps the characters valid while
    // SetText replaces the widget's own.
    if (arrange) SetText(std::string(GetText()).c_str(), 0);
  }
  return true;
}

void CCfgEditCtrl::OnKeyDown(UINT key, UINT) {
  if (!IsRender() || !IsKeyEnable()) return;
  // Must come before the OK keys: it has already switched the widget's keys off when it answers
  // true.
  if (LeaveByTVKey(key)) return;
  if (key == TVKeys::kCenter || key == TVKeys::kEnter) SetFocus();
}

UINT CCfgEditCtrl::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  // The focus command is consumed here with 0, and the widget's own handling never sees it.
  if (cmd != TVKeys::kFocusCommand) return uiEditCtrl::OnCommand(from, cmd, w, l);
  OnTVFocus(l);
  return 0;
}
