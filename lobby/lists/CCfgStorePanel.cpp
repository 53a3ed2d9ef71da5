/*
 * Fetches the store's templates from the children the base has created, and turns the remote's OK
 * key into a tap on the focused product followed by a click report.
 */
#include "lobby/lists/CCfgStorePanel.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "GUI/Source/WidgetCodes.h"

namespace {

// The first value of the click an OK on a product reports.
constexpr UINT kTVClick = 2;

}  // namespace

bool CCfgStorePanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPPanelBtn(TemplateOf<uiButton>("KW_PANEL_BTN"));
  SetLPPanelSign(FindGuiFromChild("KW_PANEL_SIGN"));
  SetLPNameText(TemplateOf<CCfgBMText>("KW_SITE_NAME_TEXT"));
  SetLPInfoText(TemplateOf<CCfgBMText>("KW_SITE_INFO_TEXT"));
  SetLPStoreDisLine(TemplateOf<CCfgGUI>("KW_STORE_DIS_LINE"));
  SetLPStoreGoodsPic(TemplateOf<CCfgGUI>("KW_STORE_GOODS"));
  SetLPStoreGoodsBack(TemplateOf<CCfgGUI>("KW_STORE_GOODS_BACK"));
  SetLPStoreGoodsSign(TemplateOf<CCfgGUI>("KW_STORE_GOODS_SIGN"));
  SetLPStoreBtn(TemplateOf<CCfgButton>("KW_PANEL_BTN"));
  SetLPStorePriceText(TemplateOf<CCfgBMText>("KW_STORE_GOODS_PRICE"));
  return built;
}

// Without a focused item nothing is tapped or reported. The tap runs to its end before the index
// is read, so the report comes last.
void CCfgStorePanel::OnKeyOK() {
  GUI* item = GetFocusGui();
  if (!item) return;
  TapItem(item);
  SendChildCommand(WidgetCodes::kClick, kTVClick, GetTVFocusIndex());
}
