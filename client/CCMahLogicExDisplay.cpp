// CCMahLogicEx: the ruleset's table display: name plates with scores, the
// dealer-repeat strip instead of seat winds, the wall strip, the action
// buttons in a row and the end panel's fan list.

#include "client/CCMahLogicEx.h"

#include "client/IClientServices.h"
#include "client/IMahViews.h"
#include "client/TableCodes.h"
#include "server/GameSteps.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"

#include <cstdio>
#include <string>

using namespace tablecode;

namespace {

std::string SeatKey(const char* prefix, int local) { return prefix + std::to_string(local); }

constexpr short kStripSeats = 4;

}  // namespace

void CCMahLogicEx::ShowClock(short local, short seconds) {
  if (!check()) return;
  const int step = getmd()->get_game_step_id();
  // Both ends of the range count: in these opening steps the call is dropped and the base class
  // never sees it.
  if (step >= STEP_START_GAME && step <= STEP_FIRST_REPLACE) return;
  CCMahLogic::ShowClock(local, seconds);
}

void CCMahLogicEx::ShowPlayerName(short local, signed char show) {
  if (!check()) return;
  const std::string key = SeatKey("KW_PLAYER_NAME_", local);
  if (show == 0) {
    SetRender(key, 0);
    return;
  }
  const short seat = GetSeatByLocal(local);
  GCFW::IPLAYER* player = nullptr;
  if (!getfw()->GetPlayingPlayerBySeat(seat, player) || player == nullptr) return;
  // Built whole: a nickname is outside input of any length.
  std::string text;
  IClientServices& services = IClientServices::Get();
  if (services.GetRoomMode() == IClientServices::ROOM_PERIODIC_MATCH) {
    long long score = 0;
    // Without a score the method leaves before touching the plate, which keeps its earlier text
    // and visibility.
    if (!services.GetMatchUserInfo(player->getBrandID(), player->getNumberID(), score)) return;
    text = "比赛玩家" + std::to_string(seat) + "号  (积分" + std::to_string(score) + ")";
  } else if (!getfw()->IsOnlineGame() && seat >= 0 && seat < 4 && m_lpConsoleInfo[seat]) {
    // Offline the coins come from the seat's console record. A seat without a record takes the
    // branch below and shows the player's own score.
    text = std::string(player->getNickName()) + "  (开心豆" +
           std::to_string(m_lpConsoleInfo[seat]->llCoin) + ")";
  } else {
    text = std::string(player->getNickName()) + "  (开心豆" +
           std::to_string(player->getPlayTypeScore()) + ")";
  }
  SetText(key, text);
  SetRender(key, 1);
  Relayout("", key);
}

// Picks the one face-up tile of the strip: the first joker if there is one, else the first opened
// wall tile, else a hidden tile like its neighbours. It stands fourth in the strip.
TMAHS_C CCMahLogicEx::WallStrip() {
  MAHS jokers;
  std::vector<TWALLMAH> opens;
  getmd()->getjokers(jokers);
  getmd()->getopens(opens);
  unsigned char shown = MAH_HIDDEN;
  if (!jokers.empty())
    shown = jokers.front();
  else if (!opens.empty())
    shown = opens.front().mah;
  TMAHS_C strip;
  MAHS_MAHCS({MAH_HIDDEN, MAH_HIDDEN, MAH_HIDDEN, shown, MAH_HIDDEN, MAH_NONE}, strip);
  return strip;
}

void CCMahLogicEx::ShowWall(signed char show) {
  // Up to and including this step the call does nothing at all, not even hide the wall.
  if (getmd() == nullptr || getmd()->get_game_step_id() <= STEP_THROW_CHIP2) return;
  GUI* wall = FindGui("GV", "GAME_WALL_MAH");
  if (wall == nullptr) return;
  if (show == 0) {
    wall->SetRender(0);
    return;
  }
  IMahViews& views = IMahViews::Get();
  views.ShowWallStrip(wall, WallStrip());
  wall->SetRender(1);
  if (GUI* number = FindGui("", "WALL_MAH_NUM")) {
    views.SetNumber(number, getmd()->countwalls(), false);
    number->SetRender(1);
    SetRender("GAME_WALL_X", 1);
    SetRender("GAME_WALL_MAH_NUM", 1);
  }
  for (const char* key : {"GAME_WALL_MAH", "WALL_MAH_NUM", "GAME_WALL_X", "GAME_WALL_MAH_NUM"})
    Relayout("", key);
}

void CCMahLogicEx::ShowActionPanel(signed char show) {
  // The base class goes first because the row below is built from the buttons that are visible
  // after its work.
  CCMahLogic::ShowActionPanel(show);
  if (!check()) return;
  if (show != 0) SetRender("KW_FAN_TIP", 0);
  GUI* panel = FindGui("", "KW_ACT_PANEL");
  GUI* cancel = FindGui("", "KW_ACT_BTN_CANCEL");
  // The row is laid out only when all four action buttons, the panel and the pass button exist;
  // otherwise the base layout stays.
  for (const char* key : {"KW_ACT_BTN_CHOW", "KW_ACT_BTN_PUNG", "KW_ACT_BTN_KONG", "KW_ACT_BTN_HU"})
    if (FindGui("", key) == nullptr) return;
  if (panel == nullptr || cancel == nullptr) return;
  // The shown buttons in one row, 6 apart, with room after the pass button.
  int x = 0;
  // Follows the right edge of the row, while x is where the next button starts. Three buttons 80,
  // 80 and 60 wide, the last being the pass button, start at 0, 86 and 172; the width grows 80,
  // 166, 232 and ends at 272 with the extra 40.
  int width = 0;
  for (GUI* child = panel->GetNextChild(nullptr); child != nullptr;
       child = panel->GetNextChild(child)) {
    // Hidden buttons take no room, so the row closes up without gaps.
    if (!child->IsRender()) continue;
    child->SetStartPos(static_cast<FLOAT>(x), 40);
    const float w = child->GetGuiW();
    width = width == 0 ? static_cast<int>(w) : static_cast<int>(width + w + 6);
    x = static_cast<int>(x + w + 6);
    if (child == cancel) {
      width += 40;
      x += 40;
    }
  }
  panel->SetSize(width, 182);
  Relayout("", "KW_ACT_PANEL");
}

void CCMahLogicEx::ShowMenFeng(signed char show) {
  if (!check()) return;
  // All strips go off first, since the dealer may have changed seat since the last call; then just
  // the dealer's strip is set.
  for (short local = 0; local < kStripSeats; ++local) SetLaoZhuangNum(0, local, 0);
  SetLaoZhuangNum(getmd()->get_lao_zhuang(), GetLocalBySeat(getmd()->getbanker()), show);
  // When hiding, the value 0 makes SetCurrentBase hide the widget, so the second argument plays no
  // part then.
  SetCurrentBase(show != 0 ? getmd()->get_base_score() : 0, 1);
}

void CCMahLogicEx::SetLaoZhuangNum(int count, short local, signed char show) {
  // The seat comes from a lookup, and only 0 to 3 have a strip to name.
  if (local < 0 || local >= kStripSeats) return;
  const std::string key = SeatKey("GAME_LAOZHUANG_", local);
  if (show == 0 || count <= 0) {
    SetRender(key, 0);
    return;
  }
  GUI* strip = FindGui("", key);
  if (strip == nullptr) return;
  // Frames start at 0 and the last one serves all higher counts: 1 gives frame 0, 2 gives 1, 3 and
  // above give 2.
  const int frame = count <= 3 ? count - 1 : 2;
  strip->GoAniFrame(frame, FALSE, FALSE);
  strip->SetRender(show);
  Relayout("", key);
  if (GUI* text = FindGui("", "GAME_LAOZHUANG_TEXT")) {
    text->GoAniFrame(frame, FALSE, FALSE);
    text->SetRender(1);
    Relayout("", "GAME_LAOZHUANG_TEXT");
  }
  // The dealer plays first: its strip names the playing seat.
  if (getmd() != nullptr) getmd()->set_who_play(GetSeatByLocal(local));
}

// A value of 0 or less hides the widget. A positive one is shown as it is online, while an offline
// table shows the fixed 100 whatever the value.
void CCMahLogicEx::SetCurrentBase(int value, signed char show) {
  GUI* base = FindGui("", "KW_BASE_SCORE");
  if (base == nullptr) return;
  if (value <= 0) {
    SetRender("KW_BASE_SCORE", 0);
    return;
  }
  SetWidgetText(base, getfw()->IsOnlineGame() ? std::to_string(value) : "100");
  base->SetRender(show);
  Relayout("", "KW_BASE_SCORE");
}

void CCMahLogicEx::ShowLaoZhuang(signed char show) {
  CCMahLogic::ShowLaoZhuang(show);
  if (!check()) return;
  GUI* text = FindGui("", "GAME_LAOZHUANG_TEXT");
  if (text == nullptr) return;
  const int count = getmd()->get_lao_zhuang();
  // The text has a frame for counts 1 to 3 only, and the check keeps the frame number below within
  // 0 to 2.
  if (count < 1 || count > 3) {
    text->SetRender(0);
    return;
  }
  text->GoAniFrame(count - 1, FALSE, FALSE);
  text->SetRender(1);
  Relayout("", "GAME_LAOZHUANG_TEXT");
}

void CCMahLogicEx::ShowBaseScore(signed char show) {
  CCMahLogic::ShowBaseScore(show);
  // Has to follow the base call, as it replaces the text offline with the same fixed figure that
  // SetCurrentBase uses.
  if (check() && show != 0 && !getfw()->IsOnlineGame()) SetText("KW_BASE_SCORE", "100");
}

void CCMahLogicEx::ShowPlayerMahs(const std::string& key, const COMBS& combs, const MAHS& hands,
                                  const MAHS& danfang, const MAHS& limits, short reference) {
  // The layout below is for a hand that has limits but neither standing nor set-aside tiles; every
  // other hand goes to the base class.
  if (limits.empty() || !hands.empty() || !danfang.empty()) {
    CCMahLogic::ShowPlayerMahs(key, combs, hands, danfang, limits, reference);
    return;
  }
  if (!check()) return;
  // A hand laid out in melds carries its limits in them.
  TCOMBS_C views;
  // Concealed kongs are masked before the views are built, so the views never hold the unmasked
  // melds.
  COMBS_COMBCS(MaskConcealedKongs(combs), views, reference);
  // One working copy is handed through all the melds, rather than the full limits being offered to
  // each meld afresh; the caller's list stays as it was.
  MAHS left = limits;
  for (std::size_t i = 0; i < views.size(); ++i) {
    MAHS mahs;
    MAHCS_MAHS(views[i].mahs, mahs);
    MarkLimits(mahs, views[i].mahs, left);
  }
  SetPlayerMahs(key, views, {}, {}, 0);
  SetRender(key, 1);
  Relayout("", key);
}

void CCMahLogicEx::SetFanInfo(short seat) {
  if (!check()) return;
  std::vector<TFANCNT> fans;
  getmd()->get_hu_fancnts(seat, fans);
  const std::string list = SeatKey("KW_END_FANS_", 0);
  SetRender(list, fans.empty() ? 0 : 1);
  int total = 0;
  for (std::size_t row = 0; row < 8; ++row) {
    const std::string key = "KW_END_FAN_0_" + std::to_string(row);
    // Rows past the end of the list are hidden one by one, so a shorter list leaves no lines of an
    // earlier result.
    if (row >= fans.size()) {
      SetRender(key, 0);
      continue;
    }
    std::string text = getmf()->get_ft_name(fans[row].id);
    // Pads by bytes, not characters, so that the points line up: a name of 6 bytes gets 12 spaces,
    // and one of 18 or more is kept whole with none.
    if (text.size() < 18) text.append(18 - text.size(), ' ');
    const int points = getmf()->get_ft_point(fans[row].id);
    text += "x" + std::to_string(points);
    SetText(key, text);
    SetRender(key, 1);
    total += points;
  }
  char line[64];
  std::snprintf(line, sizeof line, "共计:            %d番", total);
  SetText("KW_END_FANCNT_TOTAL", line);
  SetRender("KW_END_FANCNT_TOTAL", fans.empty() ? 0 : 1);
  RelayoutEx("", list);
}

// Runs on the continue button, on closing the result panel and again after a closing move, so each
// step must bear being repeated. The base class clears its own part last and gives the result.
int CCMahLogicEx::ClearTable() {
  SetRender("KW_ACT_BTN_HU", 0);
  SetRender("GAME_WALL_MAH_NUM", 0);
  SetRender("GAME_WALL_MAH", 0);
  for (short local = 0; local < kStripSeats; ++local)
    SetRender(SeatKey("GAME_LAOZHUANG_", local), 0);
  SetRender("GAME_LAOZHUANG_TEXT", 0);
  SetRender("KW_END_PANEL", 0);
  for (const char* key : {"kw_PLAYMAH1", "kw_PLAYMAH2"}) {
    if (GUI* guide = FindGui("", key)) {
      // The guides are told to play 0 times before they are made invisible, not just hidden while
      // still running.
      guide->PlayAni(0, 1, FALSE, FALSE);
      guide->SetVisible(FALSE);
    }
  }
  m_bEnteredWithFlag = 0;
  return CCMahLogic::ClearTable();
}
