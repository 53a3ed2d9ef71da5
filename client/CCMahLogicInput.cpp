// CCMahLogic: the local player's input: the table screen's child commands
// turned into requests and redraws (action buttons and their previews, the
// discard, the meld list, trusteeship and the robot level).

#include "client/CCMahLogic.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/HandleRegistry.h"
#include "GUI/Source/WidgetCodes.h"
#include "client/IClientServices.h"
#include "client/TableCodes.h"
#include "rules/ActionPower.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"

#include <algorithm>
#include <cstdio>

using namespace tablecode;

namespace {

// The local player sits at local index 1, so this key names the same view that ShowPlayerMahs(1,
// ...) redraws.
constexpr const char* kLocalView = "KW_PLAYER_MAH_1";
// Levels run from 1 to this number; OnRobotScroll uses it both as the scale and as the upper cap.
constexpr int kRobotLevels = 10;

// One row of the dispatch: a command, a key (null for any key) and what it
// does with w and l.
struct InputRow {
  unsigned command;
  // A null key matches whatever widget sent the command, so such a row must stand after any keyed
  // row for the same command or it would hide it.
  const char* key;
  // This is a plain function pointer, so the lambdas in the table can capture nothing and get the
  // logic object as an argument.
  void (*act)(CCMahLogic& logic, unsigned w, std::uintptr_t l);
};

// OnNotifyMessage searches from the top and runs the first match only. The meaning of w and l
// changes with the command, so each row unpacks its own.
const InputRow kInputRows[] = {
    {GUICMD_ENTER, "KW_ACT_BTN_CHOW", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnChowEnter(); }},
    {GUICMD_ENTER, "KW_ACT_BTN_PUNG", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnPungEnter(); }},
    {GUICMD_ENTER, "KW_ACT_BTN_KONG", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnKongEnter(); }},
    {GUICMD_ENTER, "KW_ACT_BTN_HU", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnHuEnter(); }},
    {GUICMD_ENTER, "KW_ACT_BTN_WAIT", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnWaitEnter(); }},
    {GUICMD_LEAVE, "KW_ACT_BTN_CHOW", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnChowLeave(); }},
    {GUICMD_LEAVE, "KW_ACT_BTN_PUNG", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnPungLeave(); }},
    {GUICMD_LEAVE, "KW_ACT_BTN_KONG", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnKongLeave(); }},
    {GUICMD_LEAVE, "KW_ACT_BTN_HU", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnHuLeave(); }},
    {GUICMD_LEAVE, "KW_ACT_BTN_WAIT", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnWaitLeave(); }},
    {GUICMD_BUTTON, "KW_TRUST_PANEL", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.SendTrust(0); }},
    {GUICMD_BUTTON, "KW_ROBOT_PANEL",
     [](CCMahLogic& g, unsigned w, std::uintptr_t) {
       // Other button codes in w leave the panel open.
       if (w == BUTTON_PRESSED) g.SetRender("KW_ROBOT_PANEL", 0);
     }},
    {CMD_TRUST_PANEL, "KW_TRUST_PANEL", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.SendTrust(0); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_CHOW", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnChowClick(); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_PUNG", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnPungClick(); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_KONG", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnKongClick(); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_HU", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnHuClick(); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_WAIT", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnWaitClick(); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_REPLACE", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnReplaceClick(); }},
    {WidgetCodes::kClick, "KW_ACT_BTN_CANCEL", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnCancelClick(); }},
    {WidgetCodes::kClick, "KW_BTN_TRUST", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.SendTrust(1); }},
    {WidgetCodes::kClick, "KW_BTN_NOT_TRUST", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.SendTrust(0); }},
    {WidgetCodes::kClick, "KW_BTN_SPECF_HAND", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnSpecfHand(); }},
    {WidgetCodes::kClick, "KW_BTN_SPECF_DF", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnSpecfDF(); }},
    {WidgetCodes::kClick, "KW_BTN_SPECF_END", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnSpecfEnd(); }},
    {WidgetCodes::kClick, "KW_BTN_SPECF_REQ", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnSpecfReq(); }},
    {WidgetCodes::kClick, "KW_BTN_SPECF_WALL", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnSpecfWall(); }},
    {WidgetCodes::kClick, "KW_BTN_ROBOT", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnRobot(); }},
    {WidgetCodes::kClick, "KW_BTN_COMB_LIST_CANCEL", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnCombCancel(); }},
    {WidgetCodes::kClick, "KW_BTN_OUT", [](CCMahLogic& g, unsigned, std::uintptr_t) { g.OnBtnOut(); }},
    {WidgetCodes::kHorzScroll, "KW_ROBOT_SCROLL_BAR",
     [](CCMahLogic& g, unsigned w, std::uintptr_t) { g.OnRobotScroll(static_cast<int>(w)); }},
    {CMD_COMB_ITEM, "KW_COMB_LIST",
     [](CCMahLogic& g, unsigned w, std::uintptr_t l) {
       // The list passes a handle in l, not a pointer. A handle the registry does not know gives
       // null and the command is dropped; otherwise the low byte of w is the list command that
       // OnCombListCommand switches on.
       if (const TCOMB_C* item = HandleRegistry::Find<TCOMB_C>(static_cast<UINT>(l)))
         g.OnCombListCommand(static_cast<unsigned char>(w & 0xFF), *item);
     }},
    {CMD_OUT_MAH, kLocalView,
     [](CCMahLogic& g, unsigned w, std::uintptr_t l) {
       // The tile is in l and the gesture in w, the reverse of the order the method takes them in.
       g.OnSelfMahClick(static_cast<unsigned char>(l & 0xFF), static_cast<unsigned char>(w & 0xFF));
     }},
    {CMD_OUT_MAH, "KW_TO_SPECF_MAH",
     [](CCMahLogic& g, unsigned, std::uintptr_t l) { g.OnToSpecfMahClick(static_cast<unsigned char>(l & 0xFF)); }},
    {CMD_OUT_MAH, "KW_SPECF_MAH",
     [](CCMahLogic& g, unsigned, std::uintptr_t l) { g.OnSpecfMahClick(static_cast<unsigned char>(l & 0xFF)); }},
    {CMD_DEAL_SHOWN, kLocalView,
     [](CCMahLogic& g, unsigned, std::uintptr_t) {
       // The hand is ordered in the game data first, so that the sorted redraw has the new order
       // to show. The wait is not ended here but in the CMD_SORTED_SHOWN row.
       if (!g.check()) return;
       g.getmj()->orderhand(g.GetMySeatNo());
       g.ShowPlayerMahs(1, 1, PLAYER_SORTED);
     }},
    {CMD_SORTED_SHOWN, kLocalView,
     [](CCMahLogic& g, unsigned, std::uintptr_t) {
       g.SendEndWait();
       g.SetTVKeyFocus(kLocalView);
     }},
    {CMD_MAH_CHOSEN, nullptr,
     [](CCMahLogic& g, unsigned w, std::uintptr_t l) {
       // Any w other than 1 asks to hide the hint. OnHintMahExist ignores that request unless the
       // tile is the one hinted now, so a late message for an earlier tile cannot clear a newer
       // hint.
       g.OnHintMahExist(w == 1 ? 1 : 0, static_cast<unsigned char>(l & 0xFF));
     }},
};

}  // namespace

int CCMahLogic::OnNotifyMessage(unsigned command, unsigned w, std::uintptr_t l,
                                const std::string& key) {
  // The end of an animation never reaches the table of rows. Only the key being waited for, such
  // as the one OnMsgThrowChip sets, reports the end of the wait; other animations end silently.
  if (command == GUICMD_FRAMES_END) {
    if (TestWaitAniKey(key)) SendEndWait();
    return 0;
  }
  const auto row = std::find_if(std::begin(kInputRows), std::end(kInputRows), [&](const InputRow& r) {
    return r.command == command && (r.key == nullptr || key == r.key);
  });
  // A command with no row is ignored, and the result is 0 either way.
  if (row != std::end(kInputRows)) row->act(*this, w, l);
  return 0;
}

// Previews.

namespace {

using MeldTest = int (CCMahJudge::*)(short, COMBS&);

// The judge's test fills the list through a member pointer, so one helper serves chow, pung and
// kong. Its return value is not used: callers go by the number of melds, which is zero when
// check() fails.
COMBS Candidates(CCMahLogic& logic, MeldTest test) {
  COMBS melds;
  if (logic.check()) (logic.getmj()->*test)(logic.GetMySeatNo(), melds);
  return melds;
}

}  // namespace

void CCMahLogic::OnBtnChowEnter() {
  if (IsGameing()) TestCombs(Candidates(*this, &CCMahJudge::testchow));
}
void CCMahLogic::OnBtnPungEnter() {
  if (IsGameing()) TestCombs(Candidates(*this, &CCMahJudge::testpung));
}
void CCMahLogic::OnBtnKongEnter() {
  if (IsGameing()) TestCombs(Candidates(*this, &CCMahJudge::testkong));
}
// The leave handlers redraw the local hand in the same mode TestComb used for the preview, which
// replaces the dimmed tiles with the usual marks.
void CCMahLogic::OnBtnChowLeave() { ShowPlayerMahs(1, 1, PLAYER_MARKS); }
void CCMahLogic::OnBtnPungLeave() { ShowPlayerMahs(1, 1, PLAYER_MARKS); }
void CCMahLogic::OnBtnKongLeave() { ShowPlayerMahs(1, 1, PLAYER_MARKS); }
void CCMahLogic::OnBtnWaitEnter() {}
void CCMahLogic::OnBtnWaitLeave() {}
void CCMahLogic::OnBtnHuEnter() {}
void CCMahLogic::OnBtnHuLeave() {}

// A single meld is previewed at once. With several, the list opens and each item previews its own
// meld through OnCombListCommand; with none, the hand stays as it is.
void CCMahLogic::TestCombs(const COMBS& melds) {
  if (melds.size() == 1)
    TestComb(melds.front());
  else if (melds.size() > 1)
    ShowCombList(melds);
}

// Lights the hand tiles a meld would use and dims the rest. It works on the tiles the view
// reports, not on the game data. For a meld 3 4 5 that claims 4, the needed tiles are 3 and 5, so
// a hand of 3 3 5 7 keeps the first 3 and the 5 lit.
void CCMahLogic::TestComb(const TCOMB& meld) {
  EventRequestPlayerMahsData record{};
  // Without a good answer from the view there is nothing to redraw, so the hand is left untouched.
  if (!RequestPlayerMahsData(kLocalView, record) || record.result != 1) return;
  MAHS needed = meld.mahs;
  // The claimed tile does not come from the hand, so it must not light a tile there.
  delmahs(needed, meld.outmahs);
  TMAHS_C danfang, hand;
  // Both counts are capped at HAND_TILES before the tiles are parsed, whatever the record says.
  ParseEventTMahs(record.danfang.mahs,
                  std::min<std::uint8_t>(record.danfang.count, uievent::HAND_TILES), danfang);
  ParseEventTMahs(record.hands, std::min<std::uint8_t>(record.count, uievent::HAND_TILES), hand);
  // The tile set apart is served first. If the meld needs it, delmah takes it off the list, so a
  // pung needing 5 5 with a 5 set apart lights only one more 5 in the hand.
  if (danfang.size() == 1) {
    const auto aside = static_cast<unsigned char>(danfang.front().mah);
    danfang.front().disable = delmah(needed, aside) ? 0 : 1;
  }
  // Every tile starts dimmed, and the search below accepts only dimmed ones. That is how a need of
  // 5 5 lights two different tiles instead of finding the same one twice.
  for (TMAH_C& tile : hand) tile.disable = 1;
  for (unsigned char mah : needed) {
    const auto lit = std::find_if(hand.begin(), hand.end(), [mah](const TMAH_C& tile) {
      return tile.disable == 1 && static_cast<unsigned char>(tile.mah) == mah;
    });
    if (lit != hand.end()) lit->disable = 0;
  }
  SetPlayerMahs(kLocalView, {}, hand, danfang, PLAYER_MARKS);
}

// Action buttons.

namespace {

// The panel goes first, then the number of melds decides: one is sent straight away, several open
// the list and the choice is sent from there.
void ClickMeld(CCMahLogic& logic, MeldTest test) {
  logic.ShowActionPanel(0);
  const COMBS melds = Candidates(logic, test);
  if (melds.size() == 1)
    logic.SendAction(melds.front());
  else if (melds.size() > 1)
    logic.ShowCombList(melds);
}

// The meld list and the action panel offer the same decision, so both close before an answer is
// sent.
void HideChoices(CCMahLogic& logic) {
  logic.SetRender("KW_COMB_LIST", 0);
  logic.ShowActionPanel(0);
}

}  // namespace

void CCMahLogic::OnBtnChowClick() {
  if (IsGameing()) ClickMeld(*this, &CCMahJudge::testchow);
}
void CCMahLogic::OnBtnPungClick() { ClickMeld(*this, &CCMahJudge::testpung); }
void CCMahLogic::OnBtnKongClick() { ClickMeld(*this, &CCMahJudge::testkong); }

void CCMahLogic::OnBtnWaitClick() {
  HideChoices(*this);
  // The choices are closed even when the power is gone; only the request depends on it.
  if (HaveActionPower(POWER_TWAIT)) SendTWait();
}

void CCMahLogic::OnBtnHuClick() {
  HideChoices(*this);
  SendHu();
}

void CCMahLogic::OnBtnCancelClick() {
  HideChoices(*this);
  SendCancel();
}

void CCMahLogic::OnBtnReplaceClick() {
  HideChoices(*this);
  if (!check()) return;
  MAHS stands, flowers;
  getmd()->getstands(GetMySeatNo(), stands);
  getmr()->findhuas(stands, flowers);
  // One request carries one flower, so a hand holding two of them needs two requests.
  if (!flowers.empty()) SendReplace(flowers.front());
}

void CCMahLogic::OnSelfMahClick(unsigned char mah, unsigned char how) {
  IClientServices& services = IClientServices::Get();
  // The flower test picks only the label that is counted. Either kind of tile then goes through
  // SendPlay.
  const bool flower = check() && getmr()->ishua(mah);
  if (flower)
    services.PushTimes(how == OUT_TOUCHED_AGAIN ? "双击补花" : "拖拽补花");
  else
    services.PushTimes(how == OUT_TOUCHED_AGAIN ? "双击出牌" : "拖拽出牌0");
  // This is the start of a timed pair that OnMsgPlay closes when the server's answer arrives, in
  // online games only.
  if (getfw() != nullptr && getfw()->IsOnlineGame()) services.PushTimePoint("出牌");
  // Discarding is switched off before the request leaves and comes back in OnMsgPower, when the
  // local seat is given POWER_PLAY again.
  SetEnableOut(kLocalView, 0);
  SendPlay(mah);
}

void CCMahLogic::OnBtnOut() { OutChosenMahs(kLocalView); }

// The meld list.

void CCMahLogic::OnCombListCommand(unsigned char command, const TCOMB_C& item) {
  // The list's items are TCOMB_C, while SendAction and TestComb take TCOMB, hence the conversion
  // in both branches.
  if (!IsGameing()) return;
  TCOMB meld;
  switch (command) {
    case GUICMD_BUTTON:
      HideChoices(*this);
      COMBC_COMB(item, meld);
      SendAction(meld);
      break;
    case GUICMD_ENTER:
      COMBC_COMB(item, meld);
      TestComb(meld);
      break;
    case GUICMD_LEAVE:
      ShowPlayerMahs(1, 1, PLAYER_REDRAW);
      break;
    default:
      break;
  }
}

void CCMahLogic::OnBtnCombCancel() {
  // The cast picks the overload that takes a show flag instead of the one that takes melds.
  ShowCombList(static_cast<signed char>(0));
  // The action is still undecided, so the panel hidden by ClickMeld returns.
  ShowActionPanel(1);
}

// The robot level of single-player mode.

void CCMahLogic::OnBtnRobot() {
  // Offline games only; with no framework object the button does nothing.
  if (getfw() != nullptr && !getfw()->IsOnlineGame()) SetRender("KW_ROBOT_PANEL", 1);
}

// Turns a scroll position into a level. With a range of 100, position 55 gives 5.5, cut to 5, plus
// 1: level 6.
int CCMahLogic::OnRobotScroll(int pos) {
  const int range = GetScrollBarRange("KW_ROBOT_SCROLL_BAR");
  // An empty range would make the divisions below divide by zero.
  if (range <= 0) return 0;
  pos = std::clamp(pos, 0, range);
  const float share = static_cast<float>(pos) / static_cast<float>(range);
  // At the far end the share is 1, which would give level 11 without the cap.
  const int level = std::min(static_cast<int>(share * kRobotLevels) + 1, kRobotLevels);
  SendRobotLevel(static_cast<unsigned char>(level));
  char text[32];
  std::snprintf(text, sizeof text, "Level  %d", level);
  SetText("KW_ROBOT_TEXT", text, 0);
  float width = 0, height = 0;
  GetSize("KW_ROBOT_SCROLL_BACK", width, height);
  // The filled part follows the exact position, not the level: at 55 of 100, a back 200 wide is
  // cropped to 110.
  SetSize("KW_ROBOT_CROP", width * static_cast<float>(pos) / static_cast<float>(range), height);
  SetRender("KW_ROBOT_SCROLL_BACK", pos != 0 ? 1 : 0);
  return 0;
}
