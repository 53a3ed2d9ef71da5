/*
 * Hands the chat panel its line templates, after the base has created the children among which
 * they are looked up.
 */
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
