#include "lobby/lists/CCfgStorePanel.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"
#include "config/TVKeys.h"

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

void CCfgStorePanel::RefreshTVFocus() {
  if (GUI* item = m_tvFocus.Item()) SetTVCircleFocus(item);
}

UINT CCfgStorePanel::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd != TVKeys::kFocusCommand) return uiStorePanel::OnCommand(from, cmd, w, l);
  if (l == TVKeys::kFocusTaken) {
    OnTVFocus(l);
  } else if (GetButtonCount() != 0) {
    m_tvFocus.Reset();
    OnTVFocus(l);
    RefreshTVFocus();
  }
  return 0;
}

void CCfgStorePanel::OnKeyDown(UINT key, UINT) {
  if (!IsRender() || !IsKeyEnable()) return;
  if (key == TVKeys::kCenter || key == TVKeys::kEnter) {
    GUI* item = m_tvFocus.Item();
    if (!item) return;
    BrowseTVFocus::Tap(*item);
    SendChildCommand(WidgetCodes::kClick, kTVClick, m_tvFocus.Index());
    return;
  }
  switch (m_tvFocus.Move(key)) {
    case BrowseTVFocus::Step::Moved:
      RefreshTVFocus();
      break;
    case BrowseTVFocus::Step::Leave:
      LeaveByTVKey(key);
      break;
    case BrowseTVFocus::Step::None:
      break;
  }
}
