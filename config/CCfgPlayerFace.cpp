/*
 * Hands the keyed children to the face widget and, on a click, copies the player's record into a
 * separate information panel. The click handler finds that panel once, looks up its fields, fills
 * them and then opens the face's own info.
 */
#include "config/CCfgPlayerFace.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiStyleCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include <cstdio>
#include <string>

bool CCfgPlayerFace::CreateChildren() {
  // The children must exist before the lookups below can find them by key.
  const bool built = CBinder::CreateChildren();
  SetLPInfo(KeyedChild<uiStyleCtrl>("KW_PF_INFO"));
  SetLPDefFace(KeyedChild<GUI>("KW_PF_DEFFACE"));
  SetLPPanelFace(KeyedChild<GUI>("KW_PF_FACE"));
  SetLPTextName(KeyedChild<uiBMText>("KW_PF_TEXT_NAME"));
  SetLPTextID(KeyedChild<uiBMText>("KW_PINFO_TEXT_ID"));
  SetLPTextScore(KeyedChild<uiBMText>("KW_PF_TEXT_SCORE"));
  SetLPTextRank(KeyedChild<uiBMText>("KW_PF_TEXT_RANK"));
  SetLPTextBlog(KeyedChild<uiBMText>("KW_PF_TEXT_BLOG"));
  SetLPTextWinlost(KeyedChild<uiBMText>("KW_PF_TEXT_WINLOST"));
  SetLPTextEscape(KeyedChild<uiBMText>("KW_PF_TEXT_ESCAPE"));
  SetLPTextAllRound(KeyedChild<uiBMText>("KW_PINFO_TEXT_ALLROUNG"));
  SetLPTextCity(KeyedChild<uiBMText>("KW_PINFO_TEXT_CITY"));
  return built;
}

bool CCfgPlayerFace::OnUpdateAttribute(const std::string& name, signed char) {
  if (CPlayerFaceCfg* cfg = GetRecord(); cfg && name == "ElapseTime") ApplyOwnAttributes(*cfg);
  return true;
}

namespace {

// The text of a label of either kind; nothing for another widget.
void SetTextOf(GUI* widget, const std::string& text) {
  // A dynamic_cast of null gives null, so a null widget is passed over as well.
  if (auto* label = dynamic_cast<uiBMText*>(widget)) label->SetText(text.c_str(), 0);
  if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) label->SetText(text.c_str(), 0);
}

std::string Format(const char* format, auto... values) {
  char buffer[128];
  // snprintf cuts a longer text to 127 characters plus the terminator, so the buffer cannot
  // overflow.
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The info panel's own field of the key, else the screen's: the faces hold
// fields of the same keys, which a search from the root finds first.
GUI* PanelField(GUI* panel, CBinder& from, const char* key) {
  // A panel that is null or no CBinder goes straight to the search from the root.
  if (auto* binder = dynamic_cast<CBinder*>(panel))
    if (GUI* field = binder->FindGuiFromChild(key)) return field;
  return from.FindGuiFromRoot(key);
}

}  // namespace

void CCfgPlayerFace::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  uiPlayerFace::OnMouseLButton(x, y, state);
  // The base class has handled the event by now, whatever its state; only a finished click goes on
  // to the panel.
  if (state != BUTTON_CLICKED) return;
  // The panel found is kept through SetLPInfo2, so later clicks skip the search; while none is
  // found, the next click searches again.
  if (!GetLPInfo2()) SetLPInfo2(FindGuiFromRoot("KW_PLAYER_INFO"));
  GUI* panel = GetLPInfo2();
  if (!panel || panel->IsRender()) return;
  GUI* face = PanelField(panel, *this, "KW_PINFO_FACE");
  GUI* name = PanelField(panel, *this, "KW_PF_TEXT_NAME");
  GUI* id = PanelField(panel, *this, "KW_PINFO_TEXT_ID");
  GUI* score = PanelField(panel, *this, "KW_PF_TEXT_SCORE");
  GUI* rate = PanelField(panel, *this, "KW_PF_TEXT_WINLOST");
  GUI* record = PanelField(panel, *this, "KW_PINFO_TEXT_ALLROUNG");
  GUI* city = PanelField(panel, *this, "KW_PINFO_TEXT_CITY");
  // Checked before the first write, so a panel lacking a required field is left wholly unchanged.
  // The city is optional and tested on its own below.
  if (!name || !face || !score || !id || !rate || !record) return;
  const PlayerInfo& info = GetPlayerInfo();
  const int total = info.nWin + info.nLost + info.nDraw + info.nEscape;
  SetTextOf(name, info.strNickName);
  SetTextOf(id, info.strID);
  SetTextOf(score, info.strScore);
  // Integer division drops the fraction: 1 win in 3 games gives 100 / 3 = 33. With no games the
  // divisor is 1, which gives 0 rather than a division by zero.
  SetTextOf(rate, Format("%d％", info.nWin * 100 / (total == 0 ? 1 : total)));
  SetTextOf(record, Format("总%d 胜%d 负%d 平%d 逃%d", total, info.nWin, info.nLost, info.nDraw,
                           info.nEscape));
  // The sex value is used directly as the frame number of the face picture.
  face->GoAniFrame(info.nSex, FALSE, FALSE);
  if (city) SetTextOf(city, info.strCity);
  OpenInfo();
}
