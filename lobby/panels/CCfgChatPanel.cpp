#include "lobby/panels/CCfgChatPanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "table/widgets/uiButton.h"

bool CCfgChatPanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPPanelBtn(TemplateOf<uiButton>("KW_PANEL_BTN"));
  SetLPChatText(TemplateOf<CCfgBMText>("KW_CHAT_TEXT"));
  SetLPEmotion(TemplateOf<CCfgGUI>("KW_CHAT_EMOTION"));
  return built;
}

void CCfgChatPanel::ApplyPanelAttributes(CChatPanelCfg& cfg) {
  SetResHorLine(cfg.m_strResHor);
  SetResVerLine(cfg.m_strResVer);
}

void CCfgChatPanel::OnUpdateOwnAttribute(const std::string& name, CChatPanelCfg& cfg) {
  if (name == "ResHor") SetResHorLine(cfg.m_strResHor);
  if (name == "ResVer") SetResVerLine(cfg.m_strResVer);
}
