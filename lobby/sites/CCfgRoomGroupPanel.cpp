/*
 * Connects a configured layout to the room-group panel and lets the remote control choose a group.
 * The binder builds the children first, since the templates are then looked up among them and
 * handed to the panel type by type. After an update of the group type the focus frame is set
 * again, and OK taps the focused item before reporting its index.
 */
#include "lobby/sites/CCfgRoomGroupPanel.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "GUI/Source/WidgetCodes.h"

#include "rules/GetFormatString.h"

namespace {

// The template sets a layout may key.
constexpr unsigned kTypes = 10;
// What OK reports as the first value of its 544.
constexpr UINT kChosenByKey = 2;

}  // namespace

bool CCfgRoomGroupPanel::UpdateRoomGroupType(unsigned group, unsigned type) {
  const bool rebuilt = uiRoomGroupPanel::UpdateRoomGroupType(group, type);
  RefreshTVFocus();
  return rebuilt;
}

bool CCfgRoomGroupPanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  const auto keyed = [this](const char* format, unsigned t) {
    return FindGuiFromChild(GetFormatString(format, t));
  };
  for (unsigned t = 0; t < kTypes; ++t) {
    std::vector<CCfgGUI*> signs;
    // Signs must be numbered without a gap: with signs 0, 1 and 3 the search ends at 2, and sign 3
    // is not found.
    for (unsigned j = 0;; ++j) {
      auto* sign = dynamic_cast<CCfgGUI*>(FindGuiFromChild(GetFormatString("KW_ROOM_GROUP_ACTIVITY_SIGN_%u_%u", t, j)));
      if (!sign) break;
      signs.push_back(sign);
    }
    // The Add calls carry no type number, so their order alone tells the types apart. A missing
    // template is therefore handed on as null and not skipped.
    AddLPRoomGroupBtn(dynamic_cast<CCfgButton*>(keyed("KW_ROOM_GROUP_BTN_%u", t)));
    AddActivitySign(signs);
    AddLPCaptionText(dynamic_cast<CCfgBMText*>(keyed("KW_ROOM_GROUP_CAPTION_TEXT_%u", t)));
    AddLPNameText(dynamic_cast<CCfgBMText*>(keyed("KW_ROOM_GROUP_NAME_TEXT_%u", t)));
    AddLPInfoText(dynamic_cast<CCfgBMText*>(keyed("KW_ROOM_GROUP_INFO_TEXT_%u", t)));
    AddLPMaxLogo(dynamic_cast<CCfgGUI*>(keyed("KW_ROOM_GROUP_MAX_LOGO_%u", t)));
    AddLPLimitText(dynamic_cast<CCfgBMText*>(keyed("KW_ROOM_GROUP_LIMIT_TEXT_%u", t)));
    AddLPBaseText(dynamic_cast<CCfgBMText*>(keyed("KW_ROOM_GROUP_BASE_TEXT_%u", t)));
    AddLPOnLineCntText(dynamic_cast<CCfgBMText*>(keyed("KW_ROOM_GROUP_ONLINE_CNT_TEXT_%u", t)));
  }
  SetLPPanelSign(FindGuiFromChild("KW_PANEL_SIGN"));
  return built;
}

void CCfgRoomGroupPanel::OnKeyOK() {
  GUI* item = GetFocusGui();
  if (!item) return;
  TapItem(item);
  SendChildCommand(WidgetCodes::kClick, kChosenByKey, GetTVFocusIndex());
}
