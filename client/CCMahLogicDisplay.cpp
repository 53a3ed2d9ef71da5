// CCMahLogic: the table display, the conversions to the views' forms and
// the tile-specifying tool's hiding.

#include "client/CCMahLogic.h"

#include "client/TableCodes.h"
#include "server/GameSteps.h"

#include "rules/CMahData.h"

#include <cstdio>
#include <string>

using namespace tablecode;

namespace {

// "%s%d" of a prefix and a local seat.
std::string SeatKey(const char* prefix, int local) { return prefix + std::to_string(local); }

}  // namespace

// Does nothing without a frame window, so the display methods that run without check() may call it
// freely.
void CCMahLogic::Relayout(const std::string& view, const std::string& key) {
  if (m_pFrame != nullptr) m_pFrame->ArrangeCfgGui(view, key);
}

void CCMahLogic::RelayoutEx(const std::string& view, const std::string& key) {
  if (m_pFrame != nullptr) m_pFrame->ArrangeCfgGuiEx(view, key);
}

// Hands back null both without a frame window and when the window itself answers null, so a caller
// has one test to make.
GUI* CCMahLogic::FindGui(const std::string& view, const std::string& key) {
  return m_pFrame != nullptr ? m_pFrame->GetCfgGui(view, key) : nullptr;
}

// Seat displays.

// A seat's name plate or ready mark; a seat without a playing player
// keeps it as it was.
void CCMahLogic::ShowSeatMark(const char* prefix, short local, signed char show, bool named) {
  // The frame window is used below without a test, so callers must have passed check() first, as
  // ShowPlayerName and ShowPlayerReady do.
  const std::string key = SeatKey(prefix, local);
  // Hiding comes before the player lookup, so the mark of a seat whose player has already left can
  // still be taken off.
  if (show == 0) {
    SetRender(key, 0);
    return;
  }
  GCFW::IPLAYER* player = nullptr;
  if (!m_pFrame->GetPlayingPlayerBySeat(GetSeatByLocal(local), player) || player == nullptr) return;
  if (named) SetText(key, player->getNickName());
  SetRender(key, 1);
  Relayout("", key);
}

void CCMahLogic::ShowPlayerName(short local, signed char show) {
  // The seat count as local makes FanOut call this method again for each seat: with four seats,
  // local 4 runs 0, 1, 2 and 3 and the outer call returns. In those inner calls local is below the
  // count, so FanOut answers false and the body runs. check() stands first because
  // get_max_player() answers 4 even when it fails. The other seat displays open the same way.
  if (!check() || FanOut(local, [&](short each) { ShowPlayerName(each, show); })) return;
  ShowSeatMark("KW_PLAYER_NAME_", local, show, true);
}

void CCMahLogic::ShowPlayerReady(short local, signed char show) {
  if (!check() || FanOut(local, [&](short each) { ShowPlayerReady(each, show); })) return;
  ShowSeatMark("KW_PLAYER_READY_", local, show, false);
}

void CCMahLogic::ShowWaitSign(short local, signed char show) {
  if (!check() || FanOut(local, [&](short each) { ShowWaitSign(each, show); })) return;
  const std::string key = SeatKey("KW_WAIT_SIGN_", local);
  if (show == 0) {
    SetRender(key, 0);
    return;
  }
  const short seat = GetSeatByLocal(local);
  // The sign is only ever switched on here. A seat that is not waiting keeps the state it had, so
  // taking a sign away needs a call with show 0.
  if (getmd()->iswaiting(seat) || getmd()->is_just_waiting(seat)) SetRender(key, 1);
  Relayout("GV", key);
}

void CCMahLogic::ShowClock(short local, short seconds) {
  if (!check()) return;
  SetClock("KW_MAH_CLOCK", local, 0, static_cast<unsigned>(seconds));
  SetRender("KW_MAH_CLOCK", 1);
  Relayout("", "KW_MAH_CLOCK");
}

void CCMahLogic::KillClock(short) {
  // This two-argument call reaches the base's KillClock, which the using declaration in the class
  // keeps visible; without it the one-argument form would hide the base's name.
  if (check()) KillClock("KW_MAH_CLOCK", 0);
}

void CCMahLogic::SetTrust(signed char on) {
  if (!check() || IsSelfLooker()) return;
  // The table data takes the flag before the step is looked at, so it is recorded even when no
  // game is running and the widgets below are all switched off.
  getmd()->settrust(GetMySeatNo(), on != 0);
  if (getmd()->get_game_step_id() == STEP_NONE) {
    SetRender("KW_TRUST_PANEL", 0);
    SetRender("KW_BTN_NOT_TRUST", 0);
    SetEnabled("KW_BTN_TRUST", 0);
    return;
  }
  // With on 1 the panel and KW_BTN_NOT_TRUST appear and KW_BTN_TRUST is disabled; with on 0 it is
  // the other way round.
  SetRender("KW_TRUST_PANEL", on);
  SetRender("KW_BTN_NOT_TRUST", on);
  SetEnabled("KW_BTN_TRUST", on == 0 ? 1 : 0);
}

void CCMahLogic::PushMovingMsg(const std::string& text) {
  SetMovingText("KW_MATCH_MOVING_TEXT", text);
}

void CCMahLogic::GetNickName(short seat, std::string& name) {
  // Cleared first, so a name left in the caller's string cannot pass for this seat's when the
  // lookup finds no player.
  name.clear();
  GCFW::IPLAYER* player = nullptr;
  if (m_pFrame != nullptr && m_pFrame->GetPlayingPlayerBySeat(seat, player) && player != nullptr)
    name = player->getNickName();
}

// Tiles.

COMBS CCMahLogic::MaskConcealedKongs(COMBS combs) {
  // The melds are taken by value, so the table data and the caller's lists keep their real tiles.
  // The last tile of each list stays face up: with four tiles, places 0, 1 and 2 turn into
  // MAH_HIDDEN and place 3 is kept. Writing the bound as i + 1 < size also keeps an empty list
  // from wrapping below zero.
  for (TCOMB& comb : combs) {
    if (comb.kind != TCOMB::KIND_CKONG) continue;
    for (MAHS* list : {&comb.mahs, &comb.valmahs})
      for (std::size_t i = 0; i + 1 < list->size(); ++i) (*list)[i] = MAH_HIDDEN;
  }
  return combs;
}

// The view must have been made from the same tiles, since DISABLE_MAHCS marks nothing at all if
// one common tile has no view. As the common tiles leave the limits, the order of calls matters:
// what the hand has used up is not marked again among the set-aside tiles.
void CCMahLogic::MarkLimits(const MAHS& mahs, TMAHS_C& view, MAHS& limits) {
  MAHS common;
  intermahs(mahs, limits, common);
  DISABLE_MAHCS(view, common);
  delmahs(limits, common);
}

void CCMahLogic::ShowPlayerMahs(short local, signed char show, unsigned char mode) {
  if (!check() || FanOut(local, [&](short each) { ShowPlayerMahs(each, show, mode); })) return;
  const short seat = GetSeatByLocal(local);
  const std::string key = SeatKey("KW_PLAYER_MAH_", local);
  CMahData* md = getmd();
  COMBS combs;
  MAHS hands, danfang, limits;
  md->getcombs(seat, combs);
  md->gethands(seat, hands);
  md->getdanfang(seat, danfang);
  md->get_play_lmts(seat, limits);
  TCOMBS_C combViews;
  TMAHS_C handViews, danfangViews;
  // Reference -1 makes each meld's from-seat relative to the local player, whichever seat is being
  // drawn.
  COMBS_COMBCS(MaskConcealedKongs(std::move(combs)), combViews, -1);
  MAHS_MAHCS(hands, handViews);
  MAHS_MAHCS(danfang, danfangViews);
  if (!limits.empty()) {
    MarkLimits(hands, handViews, limits);
    MarkLimits(danfang, danfangViews, limits);
  }
  // The tiles go to the widget even when show is 0, because the mode must still reach it:
  // ClearTable hides the seats with PLAYER_CLEARED this way. Only the layout is skipped for a
  // hidden widget.
  SetPlayerMahs(key, combViews, handViews, danfangViews, mode);
  SetRender(key, show);
  if (show != 0) Relayout("GV", key);
}

void CCMahLogic::ShowPlayerMahs(const std::string& key, const COMBS& combs, const MAHS& hands,
                                const MAHS& danfang, const MAHS& limits, short reference) {
  if (!check()) return;
  TCOMBS_C combViews;
  TMAHS_C handViews, danfangViews;
  COMBS_COMBCS(MaskConcealedKongs(combs), combViews, reference);
  MAHS_MAHCS(hands, handViews);
  MAHS_MAHCS(danfang, danfangViews);
  // MarkLimits takes tiles out of the list it is given, so it works on a copy and the caller's
  // limits stay whole.
  MAHS left = limits;
  if (!left.empty()) {
    MarkLimits(hands, handViews, left);
    MarkLimits(danfang, danfangViews, left);
  }
  SetPlayerMahs(key, combViews, handViews, danfangViews, 0);
  SetRender(key, 1);
  Relayout("", key);
}

void CCMahLogic::ShowOutMahs(short local, signed char show, unsigned char mode) {
  if (!check() || FanOut(local, [&](short each) { ShowOutMahs(each, show, mode); })) return;
  const std::string key = SeatKey("KW_OUT_MAH_", local);
  MAHS outs;
  getmd()->getouts(GetSeatByLocal(local), outs);
  TMAHS_C views;
  MAHS_MAHCS(outs, views);
  // Runs for show 0 too, so that OUTS_CLEAR reaches the widget before it is hidden.
  SetOutMahs(key, views, mode);
  SetRender(key, show);
  if (show != 0) Relayout("GV", key);
}

void CCMahLogic::ShowFlowers(short local, signed char show) {
  if (!check() || FanOut(local, [&](short each) { ShowFlowers(each, show); })) return;
  const std::string key = SeatKey("KW_FLOWER_", local);
  if (show == 0) {
    SetRender(key, 0);
    return;
  }
  MAHS flowers;
  getmd()->getflowers(GetSeatByLocal(local), flowers);
  TMAHS_C views;
  MAHS_MAHCS(flowers, views);
  // Flowers are drawn through the same event as discards, on their own widget and always with the
  // plain set mode.
  SetOutMahs(key, views, OUTS_SET);
  SetRender(key, 1);
  Relayout("GV", key);
}

void CCMahLogic::ShowShowingMah(signed char show, unsigned char mode, short seat) {
  if (getmd() == nullptr) return;
  // The tile lies on the widget of the seat that discarded last, taken from the table data. The
  // seat argument matters only as the target of a flight to a claimer or winner, so ClearTable can
  // pass -1 with SHOWING_STAYS.
  const short discarder = GetLocalBySeat(getmd()->get_just_seat());
  const short target = GetLocalBySeat(seat);
  const std::string key = SeatKey("KW_SHOWING_MAH_", discarder);
  if (show != 0) {
    TMAH_C mah;
    MAH_MAHC(getmd()->get_just_played(), mah);
    SetShowingMah(key, mah);
    SetRender(key, show);
    Relayout("GV", key);
  }
  if (mode == SHOWING_STAYS) {
    SetRender(key, show);
    return;
  }
  // With the discarder at local 2 and the claimer at local 1, the tile flies from KW_SHOWING_MAH_2
  // to KW_PLAYER_MAH_1; sent to the discards it goes to KW_OUT_MAH_2. An unlisted mode leaves the
  // target name empty.
  std::string to;
  if (mode == SHOWING_TO_CLAIMER || mode == SHOWING_TO_WINNER)
    to = SeatKey("KW_PLAYER_MAH_", target);
  else if (mode == SHOWING_TO_DISCARDS)
    to = SeatKey("KW_OUT_MAH_", discarder);
  FlyShowingMah(key, to, mode);
}

void CCMahLogic::ShowWall(signed char show) {
  if (getmd() == nullptr) return;
  std::vector<MAHS> parts;
  getmd()->get_wall_mahs(parts);
  // The place of a part in the list is its server seat, so it is turned into a local seat before
  // the widget is chosen.
  for (std::size_t i = 0; i < parts.size(); ++i)
    ShowWall(GetLocalBySeat(static_cast<short>(i)), parts[i], show);
}

void CCMahLogic::ShowWall(short local, const MAHS& mahs, signed char show) {
  // Local seats run over the same range as server seats, so checkseat() serves for both. The seat
  // count is refused here, so this form draws one seat per call.
  if (!checkseat(local)) return;
  const std::string key = SeatKey("KW_WALL_MAH_", local);
  if (show == 0) {
    SetRender(key, 0);
    return;
  }
  TMAHS_C views;
  MAHS_MAHCS(mahs, views);
  SetMahWalls(key, views);
  SetRender(key, 1);
  Relayout("GV", key);
}

void CCMahLogic::ThrowChip(const TCHIPGROUP& group) {
  // The place in the group picks the widget and the chip's value picks the picture: chips 3 and 1
  // give KW_CHIP_0 with Game.Chip3 and KW_CHIP_1 with Game.Chip1.
  for (std::size_t i = 0; i < group.chips.size(); ++i) {
    const std::string key = SeatKey("KW_CHIP_", static_cast<int>(i));
    SetChipAni(key, "Game.Chip" + std::to_string(group.chips[i]), 1);
    SetRender(key, 1);
    ReStartAni(key, 1, 1, 0);
    Relayout("", key);
  }
}

void CCMahLogic::ShowHandMahs(const std::string& key, const MAHS& mahs) {
  if (!check()) return;
  TMAHS_C views;
  MAHS_MAHCS(mahs, views);
  SetHandMahs(key, views);
  SetRender(key, 1);
  Relayout("", key);
}

void CCMahLogic::ShowOutMahs(const std::string& key, const MAHS& mahs) {
  if (!check()) return;
  TMAHS_C views;
  MAHS_MAHCS(mahs, views);
  SetOutMahs(key, views, OUTS_SET);
  SetRender(key, 1);
  Relayout("", key);
}

// Table status.

void CCMahLogic::ShowQuanFeng(signed char show) {
  if (!check()) return;
  const unsigned char wind = getmd()->get_quan_feng();
  // Only codes 0x41 to 0x44 have a picture, giving frames 0 to 3 (0x43 gives 2). Any other value
  // hides the widget, so the subtraction below cannot go negative.
  if (show == 0 || wind < 0x41 || wind > 0x44) {
    SetRender("KW_QUAN_FENG", 0);
    return;
  }
  SetGUIFrame("KW_QUAN_FENG", wind - 0x41);
  SetRender("KW_QUAN_FENG", 1);
  Relayout("", "KW_QUAN_FENG");
}

void CCMahLogic::ShowMenFeng(signed char show) {
  if (!check()) return;
  const short n = get_max_player();
  if (show == 0) {
    for (short local = 0; local < n; ++local) SetRender(SeatKey("KW_MEN_FENG_", local), 0);
    return;
  }
  const short dealer = getmd()->getbanker();
  short seat = dealer;
  // The dealer gets frame 0, the seat that nextseat() names after it frame 1, and so on. The seat
  // count bounds the walk, and the break ends it once it is back at the dealer, whose frame would
  // otherwise be overwritten.
  for (short wind = 0; wind < n; ++wind) {
    ShowMenFeng(GetLocalBySeat(seat), static_cast<unsigned char>(wind));
    seat = getmj()->nextseat(seat);
    if (seat == dealer) break;
  }
}

void CCMahLogic::ShowMenFeng(short local, unsigned char frame) {
  if (FanOut(local, [&](short each) { ShowMenFeng(each, frame); })) return;
  const std::string key = SeatKey("KW_MEN_FENG_", local);
  SetGUIFrame(key, frame);
  SetRender(key, 1);
  Relayout("", key);
}

void CCMahLogic::ShowLaoZhuang(signed char show) {
  if (!check()) return;
  if (show == 0) {
    for (short local = 0; local < get_max_player(); ++local)
      SetRender(SeatKey("KW_LAO_ZHUANG_", local), 0);
    return;
  }
  const int count = getmd()->get_lao_zhuang();
  if (count <= 0) return;
  const std::string key = SeatKey("KW_LAO_ZHUANG_", GetLocalBySeat(getmd()->getbanker()));
  // Frames count from 0, so a count of 1 shows frame 0 and 3 shows frame 2; a count of zero or
  // less has already returned and left the widgets as they were.
  SetGUIFrame(key, count - 1);
  SetRender(key, 1);
  Relayout("", key);
}

void CCMahLogic::ShowBaseScore(signed char show) {
  if (!check()) return;
  if (show == 0) {
    SetRender("KW_BASE_SCORE_BACK", 0);
    SetRender("KW_BASE_SCORE", 0);
    return;
  }
  const int base = getmd()->get_base_score();
  SetNumberUI("KW_BASE_SCORE", base, 0, 0);
  SetText("KW_BASE_SCORE", std::to_string(base));
  SetRender("KW_BASE_SCORE_BACK", 1);
  Relayout("", "KW_BASE_SCORE");
}

int CCMahLogic::ShowBtn(const std::string& key, signed char show, signed char enabled) {
  if (!check()) return 0;
  SetRender(key, show);
  SetEnabled(key, enabled);
  return 1;
}

// Action choices.

void CCMahLogic::ShowActionPanel(signed char show) {
  if (!check()) return;
  if (show == 0) {
    SetRender("KW_ACT_PANEL", 0);
    return;
  }
  // Outside the playing step a request to show is ignored and the panel keeps its state; hiding
  // above works in every step.
  if (getmd()->get_game_step_id() != STEP_PLAY_MAH) return;
  static const struct {
    const char* key;
    long bits;
  } buttons[] = {
      {"KW_ACT_BTN_CANCEL", CCMahJudge::POWER_CANCEL},
      {"KW_ACT_BTN_CHOW", CCMahJudge::POWER_CHOW},
      {"KW_ACT_BTN_PUNG", CCMahJudge::POWER_PUNG},
      {"KW_ACT_BTN_HU", CCMahJudge::POWER_HU},
      {"KW_ACT_BTN_KONG", CCMahJudge::POWER_KONG},
      {"KW_ACT_BTN_WAIT",
       CCMahJudge::POWER_TWAIT | CCMahJudge::POWER_CWAIT | CCMahJudge::POWER_PWAIT},
      {"KW_ACT_BTN_REPLACE", CCMahJudge::POWER_REPLACE},
  };
  // The local seat's power word, read once for every button.
  int word = 0;
  getmd()->get_act_power(GetMySeatNo(), word);
  // One matching bit is enough, so the wait button appears for any of its three powers. The
  // buttons are set even if the panel then stays hidden, so none is left over from an earlier
  // power.
  for (const auto& button : buttons) SetRender(button.key, (word & button.bits) != 0 ? 1 : 0);
  // Twelve bits of power, play alone being no choice to make.
  constexpr int kChoices = 0xFFF & ~static_cast<int>(CCMahJudge::POWER_PLAY);
  // A word holding nothing but POWER_PLAY gives 0 here and closes the panel, together with any
  // open meld list, whose choices have lapsed.
  if ((word & kChoices) != 0) {
    SetRender("KW_ACT_PANEL", 1);
    Relayout("GV", "KW_ACT_BUFFER");
    Relayout("GV", "KW_ACT_PANEL");
  } else {
    SetRender("KW_COMB_LIST", 0);
    SetRender("KW_ACT_PANEL", 0);
  }
}

void CCMahLogic::ShowCombList(const COMBS& combs) {
  // Emptied first, or the new melds would be added behind those of the previous choice.
  SetClearCombList("KW_COMB_LIST");
  const COMBS masked = MaskConcealedKongs(combs);
  for (std::size_t i = 0; i < masked.size(); ++i) {
    TCOMB_C view;
    COMB_COMBC(masked[i], view, -1);
    // Masking keeps the order, so the item's number is also the meld's place in the caller's list.
    SetAddCombListItem("KW_COMB_LIST", view, static_cast<unsigned>(i));
  }
  SetRender("KW_COMB_LIST", 1);
  Relayout("GV", "KW_COMB_LIST");
}

void CCMahLogic::ShowCombList(signed char show) {
  // Touches only the visibility: the items stay in the list until the other form clears it.
  SetRender("KW_COMB_LIST", show);
  Relayout("GV", "KW_COMB_LIST");
}

// Whole table.

int CCMahLogic::ClearTable() {
  // Passing the seat count makes each seat display below fan out to all seats. Without check()
  // this is still 4, but the guarded displays then return at once.
  const short all = get_max_player();
  ShowPlayerMahs(all, 0, PLAYER_CLEARED);
  ShowOutMahs(all, 0, OUTS_CLEAR);
  ShowFlowers(all, 0);
  ShowWaitSign(all, 0);
  ShowWall(static_cast<signed char>(0));
  ShowShowingMah(0, SHOWING_STAYS, -1);
  ShowCombList(static_cast<signed char>(0));
  ShowActionPanel(0);
  ShowQuanFeng(0);
  ShowMenFeng(static_cast<signed char>(0));
  ShowLaoZhuang(0);
  ShowBaseScore(0);
  ShowEndPanel(0);
  KillClock(all);
  HideToSpecfUIs();
  HideSpecfUIs();
  HideSpecfWallUIs();
  return 1;
}

void CCMahLogic::HideToSpecfUIs() {
  for (const char* key : {"KW_TO_SPECF_PANEL", "KW_TO_SPECF_MAH", "KW_SPECF_MAH"})
    SetRender(key, 0);
}

void CCMahLogic::HideSpecfUIs() {
  // KW_BTN_SPECF_END is also in the list of HideSpecfWallUIs, so either method takes it away
  // alone; ClearTable calls both, and hiding it twice changes nothing.
  for (const char* key : {"KW_BTN_SPECF_HAND", "KW_BTN_SPECF_DF", "KW_BTN_SPECF_END"})
    SetRender(key, 0);
}

void CCMahLogic::HideSpecfWallUIs() {
  for (const char* key : {"KW_BTN_SPECF_REQ", "KW_BTN_SPECF_WALL", "KW_BTN_SPECF_END"})
    SetRender(key, 0);
}

// Conversions.

void CCMahLogic::SetJoker(TMAH_C& mah) {
  // Reset before any return, so a view that is used again cannot keep the joker number of its
  // former tile.
  mah.joker = 0;
  CMahData* md = getmd();
  // Most tiles are no joker: the test spares copying the list for each.
  if (md == nullptr || !md->isjoker(static_cast<unsigned char>(mah.mah))) return;
  MAHS jokers;
  md->getjokers(jokers);
  for (std::size_t i = 0; i < jokers.size(); ++i) {
    // With jokers 0x12 and 0x35, tile 0x35 gets 2; a code listed twice gets the number of its
    // first place. The view holds a signed char, so without the cast a code above 0x7F would
    // compare as negative and never match.
    if (jokers[i] == static_cast<unsigned char>(mah.mah)) {
      mah.joker = static_cast<signed char>(i + 1);
      return;
    }
  }
}

void CCMahLogic::SetJoker(TMAHS_C& mahs) {
  for (TMAH_C& mah : mahs) SetJoker(mah);
}

void CCMahLogic::MAH_MAHC(unsigned char mah, TMAH_C& out) {
  // Only the tile and its joker number are written. The disable mark stays as it was, so a view
  // that is used again carries its old mark; the display methods here pass new lists.
  out.mah = static_cast<signed char>(mah);
  SetJoker(out);
}

void CCMahLogic::MAHS_MAHCS(const MAHS& mahs, TMAHS_C& out) {
  out.resize(mahs.size());
  for (std::size_t i = 0; i < mahs.size(); ++i) MAH_MAHC(mahs[i], out[i]);
}

void CCMahLogic::MAHC_MAH(const TMAH_C& mah, unsigned char& out) {
  out = static_cast<unsigned char>(mah.mah);
}

void CCMahLogic::MAHCS_MAHS(const TMAHS_C& mahs, MAHS& out) {
  out.resize(mahs.size());
  for (std::size_t i = 0; i < mahs.size(); ++i) MAHC_MAH(mahs[i], out[i]);
}

void CCMahLogic::COMB_COMBC(const TCOMB& comb, TCOMB_C& out, short reference) {
  out.kind = comb.kind;
  out.from = GetLocalBySeat(comb.seat, reference);
  MAHS_MAHCS(comb.mahs, out.mahs);
  MAHS_MAHCS(comb.valmahs, out.mahsCopy);
  MAHS_MAHCS(comb.outmahs, out.outMahs);
}

void CCMahLogic::COMBS_COMBCS(const COMBS& combs, TCOMBS_C& out, short reference) {
  // Sized before the early return, so an empty meld list also empties the output.
  out.resize(combs.size());
  if (combs.empty()) return;
  // The local player's seat is looked up once for every meld.
  const short seat = reference == -1 ? GetMySeatNo() : reference;
  for (std::size_t i = 0; i < combs.size(); ++i) COMB_COMBC(combs[i], out[i], seat);
}

void CCMahLogic::COMBC_COMB(const TCOMB_C& comb, TCOMB& out) {
  out.kind = comb.kind;
  // GetSeatByLocal() counts from the local player, so this undoes COMB_COMBC only for views made
  // relative to that player. A view made with another reference seat would come back with the
  // wrong server seat.
  out.seat = GetSeatByLocal(comb.from);
  MAHCS_MAHS(comb.mahs, out.mahs);
  MAHCS_MAHS(comb.mahsCopy, out.valmahs);
  MAHCS_MAHS(comb.outMahs, out.outmahs);
}

void CCMahLogic::COMBCS_COMBS(const TCOMBS_C& combs, COMBS& out) {
  out.resize(combs.size());
  for (std::size_t i = 0; i < combs.size(); ++i) COMBC_COMB(combs[i], out[i]);
}

bool CCMahLogic::DISABLE_MAHC(TMAHS_C& mahs, unsigned char mah) {
  for (TMAH_C& each : mahs) {
    // Passing over marked views lets repeated calls mark further copies: with tiles 5, 5 and 7,
    // the first call for 5 marks place 0, the second place 1, and the third answers false.
    if (each.disable == 0 && static_cast<unsigned char>(each.mah) == mah) {
      each.disable = 1;
      return true;
    }
  }
  return false;
}

bool CCMahLogic::DISABLE_MAHCS(TMAHS_C& mahs, const MAHS& disabled) {
  // The marks go on a copy that replaces the list only on success. Disabling 5 and 9 in a list of
  // 5 and 7 marks the 5 on the copy, finds no 9 and answers false with the caller's views
  // unchanged.
  TMAHS_C copy = mahs;
  for (const unsigned char mah : disabled)
    if (!DISABLE_MAHC(copy, mah)) return false;
  mahs = std::move(copy);
  return true;
}

// The leading :: in the body picks the free function; the bare name would find this member again
// and recurse without end.
bool CCMahLogic::Comb_Comb(const msgComb& from, TCOMB& to) {
  ::Comb_Comb(from, to);
  return true;
}

bool CCMahLogic::Comb_Comb(const TCOMB& from, msgComb& to) {
  ::Comb_Comb(from, to);
  return true;
}
