/*
 * Picks the panel's templates out of the children once the base has created them; a missing one
 * does not change the returned result.
 */
#include "lobby/lists/CCfgSetSoundPanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "table/widgets/uiButton.h"

bool CCfgSetSoundPanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPPanelBtn(TemplateOf<uiButton>("KW_PANEL_BTN"));
  SetLPPanelSign(FindGuiFromChild("KW_PANEL_SIGN"));
  SetLPInfoText(TemplateOf<CCfgBMText>("KW_SOUND_INFO_TEXT"));
  SetLPCheckLogo(TemplateOf<CCfgGUI>("KW_SOUND_CHECK_LOGO"));
  return built;
}
