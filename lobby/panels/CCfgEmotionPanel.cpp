/*
 * Gives the emotion picker its templates once the children exist; the sign may be of whatever
 * widget class.
 */
#include "lobby/panels/CCfgEmotionPanel.h"

#include "config/CCfgGUI.h"

#include "table/widgets/uiButton.h"

bool CCfgEmotionPanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPPanelSign(FindGuiFromChild("KW_PANEL_SIGN"));
  SetLPPanelBtn(TemplateOf<uiButton>("KW_PANEL_BTN"));
  SetLPEmotion(TemplateOf<CCfgGUI>("KW_CHAT_EMOTION"));
  return built;
}
