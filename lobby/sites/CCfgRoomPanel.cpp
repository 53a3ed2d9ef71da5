/*
 * Finds the table and seat templates among the configured children, once the binder has built
 * them, and hands them to the room panel.
 */
#include "lobby/sites/CCfgRoomPanel.h"

#include "lobby/CCfgButton.h"

#include "config/CCfgBMText.h"
#include "config/CCfgGUI.h"

#include "rules/GetFormatString.h"

namespace {

// The seats a layout may key.
constexpr unsigned kSeats = 10;

}  // namespace

bool CCfgRoomPanel::CreateChildren() {
  const bool built = CBinder::CreateChildren();
  SetLPTable(TemplateOf<CCfgGUI>("KW_ROOM_TABLE"));
  for (unsigned seat = 0; seat < kSeats; ++seat) {
    const auto keyed = [seat](const char* prefix) { return std::string(GetFormatString("%s%u", prefix, seat)); };
    // The setters take the seat number, so a template missing for one seat is skipped without
    // shifting the others.
    if (auto* tpl = TemplateOf<CCfgButton>(keyed("KW_TABLE_BTN_"))) SetLPTableBtn(seat, tpl);
    if (auto* tpl = TemplateOf<CCfgBMText>(keyed("KW_PLAYER_NAME_TEXT_"))) SetLPNameText(seat, tpl);
    if (auto* tpl = TemplateOf<CCfgGUI>(keyed("KW_PLAYER_FACE_"))) SetLPFace(seat, tpl);
  }
  return built;
}
