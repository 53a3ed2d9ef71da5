/*
 * Lets the base create the configured children first, then picks four of them by name as
 * templates; the result is the base's alone.
 */
#include "lobby/lists/CCfgActivityPanel.h"

#include "config/CCfgBMText.h"
#include "config/CCfgStyleCtrl.h"

#include "table/widgets/uiButton.h"

bool CCfgActivityPanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPPanelBtn(TemplateOf<uiButton>("KW_ACTPANEL_BTN"));
  SetLPNameText(TemplateOf<CCfgBMText>("KW_ACT_NAME_TEXT"));
  SetLPTimeText(TemplateOf<CCfgBMText>("KW_ACT_TIME_TEXT"));
  SetLPDisLine(TemplateOf<CCfgStyleCtrl>("KW_ACT_DISLINE"));
  return built;
}
