// CCMahLogicEx: the ruleset's input: the start, change-seat and continue
// buttons, the result panel's buttons, the out-of-coins notice, the kong
// counter and the meld list's sound.

#include "client/CCMahLogicEx.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"
#include "client/TableCodes.h"
#include "rules/CMahDataEx.h"

#include <cstdio>
#include <string>

using namespace tablecode;

namespace {

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

// Looks at the first console record only; without a record the answer is no.
bool CCMahLogicEx::IsOutOfCoins() { return m_lpConsoleInfo[0] && m_lpConsoleInfo[0]->llCoin <= 0; }

// Reads the record without a check, so it may be called only after IsOutOfCoins has said yes, as
// all callers here do.
void CCMahLogicEx::ShowOutOfCoins() {
  const ConsolePlayerInfo& record = *m_lpConsoleInfo[0];
  if (GUI* hint = FindGui("", "KW_CONSOLE_RICH_HINT")) hint->SetRender(1);
  GUI* text = FindGui("", "KW_CONSOLE_RICH_HINTTEXT");
  if (text == nullptr) return;
  char line[512];
  // The lost score is kept as a negative number and turned round for the text: -500 reads as 500.
  std::snprintf(line, sizeof line,
                "很遗憾！您已经输光啦！战绩为:\n总计赢%lld开心豆,输%lld开心豆 \n总计%lld场比赛，胜%lld场，负%lld场",
                record.llWinScore, -record.llLoseScore, record.Games(), record.llWin,
                record.llLose);
  SetWidgetText(text, line);
}

// Handles the ruleset's own part first and then passes the message to the base class. The early
// returns of 0 are the exceptions: there the base class never hears of the message.
int CCMahLogicEx::OnNotifyMessage(unsigned command, unsigned w, std::uintptr_t l,
                                  const std::string& key) {
  GCFW::uiFrameworkInterface* frame = getfw();
  const bool online = frame != nullptr && frame->IsOnlineGame();
  if (command == GUICMD_FRAMES_END && !key.empty() && CloseHuAni(key)) ShowEndPanel(1);
  if (command == GUICMD_MOVE_END && key == "KW_END_PANEL") OnEndPanelMoveFinish();
  if (command == GUICMD_MOVE_END && (key == "GuiderArrowExist" || key == "GuiderArrowAlready4"))
    OnHintGlideEnd(key);
  if (command == CMD_SORTED_SHOWN && key == "KW_PLAYER_MAH_1") {
    GUI* trust = FindGui("", "KW_TRUST_PANEL");
    if (trust != nullptr && trust->IsRender()) {
      // With the trust panel up, the wait is answered at once and the message ends here.
      SendEndWait();
      return 0;
    }
  }
  // Past this point the message is a click and the framework pointer is valid, so the branches use
  // it unchecked.
  if (command != WidgetCodes::kClick || frame == nullptr)
    return CCMahLogic::OnNotifyMessage(command, w, l, key);

  if (key == "KW_BTN_CHANGE_SEAT") {
    for (int i = 0; i < 4; ++i) {
      SetRender(Numbered("KW_PLAYER_READY_", i), 0);
      SetRender(Numbered("KW_PLAYER_NAME_", i), 0);
    }
    if (IsAutoStart()) {
      frame->SetReadyStart();
      SetRender("KW_BTN_START_GAME", 0);
    } else {
      SetRender("KW_BTN_START_GAME", 1);
    }
    SetRender("KW_BTN_CHANGE_SEAT", 1);
  } else if (key == "KW_BTN_CONTINUE_MATCH") {
    ClearTable();
    GUI* widgets[] = {GetCfgGui("KW_BASE_SCORE"), GetCfgGui("GAME_LAOZHUANG_TEXT"),
                      GetCfgGui("KW_MY_SCORE"), GetCfgGui("GAME_TOTAL_NUM")};
    // All four or none: with one widget missing, the others are left as they are.
    if (std::all_of(std::begin(widgets), std::end(widgets), [](GUI* g) { return g != nullptr; }))
      for (GUI* widget : widgets) widget->SetVisible(1);
  } else if (key == "KW_BTN_START_GAME") {
    // Coins hold up a start only offline; the click is then used up by the notice.
    if (!online && IsOutOfCoins()) {
      ShowOutOfCoins();
      return 0;
    }
    if (GUI* guide = FindGui("", "kw_ANI_START_GAME0")) {
      guide->PlayAni(0, 1, 0, 0);
      guide->SetRender(0);
    }
  } else if (key == "KW_END_BTN_START") {
    isOnEndPanel = 0;
    MoveEndPanelII(1);
    // Left for OnEndPanelMoveFinish, which starts the next game on it. It is set after the close
    // so that nothing in the table reset comes between.
    m_bStartRequested = 1;
    if (m_bMatchRoom == 0) SetRender("KW_BTN_CHANGE_SEAT", 1);
    if (online || !IsOutOfCoins())
      frame->SetReadyStart();
    else
      ShowOutOfCoins();
  } else if (key == "BtnChangeSeat") {
    isOnEndPanel = 0;
    MoveEndPanelII(1);
    // Online the player signs up again and may be readied at once; offline just the start button
    // returns, and the coins are checked again when it is pressed.
    if (online) {
      if (IsAutoStart()) {
        frame->SetReadyStart();
        SetRender("KW_BTN_START_GAME", 0);
      } else {
        SetRender("KW_BTN_START_GAME", 1);
      }
      if (m_bMatchRoom == 0) SetRender("KW_BTN_CHANGE_SEAT", 1);
      frame->ReqSignup();
    } else {
      SetRender("KW_BTN_START_GAME", 1);
      SetRender("KW_BTN_CHANGE_SEAT", 0);
      if (IsOutOfCoins()) ShowOutOfCoins();
    }
  }
  return CCMahLogic::OnNotifyMessage(command, w, l, key);
}

void CCMahLogicEx::OnBtnKongClick() {
  const short seat = GetMySeatNo();
  // The count goes up before the base class handles the click. The seat check guards the array, as
  // the player may have no valid seat.
  if (CMahDataEx* data = getmdx(); data != nullptr && seat >= 0 && seat < 4)
    ++data->kong_runs[seat];
  CCMahLogic::OnBtnKongClick();
}

void CCMahLogicEx::OnCombListCommand(unsigned char command, const TCOMB_C& item) {
  // Only the sound depends on the kind of command; the base class receives every one.
  if (command == GUICMD_BUTTON && getfw() != nullptr) getfw()->PlayEffect("Game.snd_CombList", 0);
  CCMahLogic::OnCombListCommand(command, item);
}
