// The table area's answers to the frame window: packets, seats, player
// events, widget commands, leaving, the start buttons, the turn timer and
// the chat throttle.
#include "table/area/uiGameArea.h"

#include "GUI/Source/GuiCommand.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"
#include "client/CCMahJudgeEx.h"
#include "client/CCMahLogicEx.h"
#include "client/TableCodes.h"
#include "server/MahMessages.h"
#include "table/widgets/uiScrollBar.h"

#include <cstdio>

namespace {

// Also the out-of-range answer: GetSeatByLocal and GetLocalBySeat return 4 for anything past the
// last position, and -1 for anything below 0.
constexpr int kSeats = 4;
constexpr const char* kGameName = "雾港麻将";
constexpr const char* kLeaveTip = "离开房间,即将进入游戏大厅";
constexpr const char* kLeaveWarning = "强制离开会扣分,确定要退出？";
constexpr const char* kTooFast = "【系统提示】您说的太快了，累了吧，请休息会儿！！！";
constexpr const char* kResetQuestion =
    "提示：重开游戏会清除您之前的所有\n游戏记录，并且开心豆恢复到10000，\n是否重新开始游戏？";
// The faces "KW_PLAYER_FACE_0" .. "_3" stand for these seats.
constexpr short kFaceSeats[] = {3, 0, 1, 2};
// Animation frames of "GAMEBAR_SCORE_NAME", chosen on scene entry by whether the table is a
// periodic match.
constexpr int kScoreFramePeriodic = 2;
constexpr int kScoreFrameOther = 1;

// The format must hold exactly one %s and the value must not be null. The result is cut at 511
// bytes, which can fall inside a multi-byte character.
std::string Line(const char* format, const char* value) {
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Brings any int into 0..3. In C++ a negative value leaves a negative remainder, hence the second
// step: -1 % 4 is -1, plus 4 is 3, and 3 % 4 stays 3.
short Wrap(int value) { return static_cast<short>(((value % kSeats) + kSeats) % kSeats); }

}  // namespace

// ---- Packets ----

int uiGameArea::OnReceivePacket(unsigned short type, const char* data, unsigned short length) {
  // The logic gets every packet first, the three types below included, so the area's handlers run
  // on a table the logic has already brought up to date.
  CCMahLogicSwitch::OnReceivePacket(type, data, length);
  switch (type) {
    case msgGameReqJieSan::TYPE:
      OnMsgReqJieSan(data, length);
      break;
    case msgGameWaitLastType::TYPE:
      OnMsgReqWaitLastType(data, length);
      break;
    case msgResult::TYPE:
      OnMsgResult(data, length);
      break;
    default:
      break;
  }
  return 0;
}

int uiGameArea::OnReplayPacket(unsigned short, const char*, unsigned short) { return 0; }

int uiGameArea::OnMsgResult(const char* data, unsigned short length) {
  msgResult record;
  // Only the arrival of a readable result matters here; its fields are not used. One that cannot
  // be decoded leaves the disband dialogs and the request mark as they are, and still answers 1.
  if (!DecodeGameRecord(data, length, record)) return 1;
  HideSanZhuo();
  m_bSanZhuoRequested = 0;
  return 1;
}

int uiGameArea::OnMsgReqWaitLastType(const char* data, unsigned short length) {
  msgGameWaitLastType record;
  // An unreadable record keeps the previous wait type. OnPlayerTimer reads the value and arms the
  // turn vibration only when it is not 0.
  if (DecodeGameRecord(data, length, record))
    m_cWaitLastType = static_cast<signed char>(record.WaitLastReadyType);
  return 1;
}

// ---- Seats ----

short uiGameArea::GetMySeatNo() {
  const GCFW::IPLAYER* self = GetSelfPlayer();
  // The detour through unsigned char keeps the seat within 0..255, so it cannot turn negative. The
  // 0 for an unknown own player looks the same as a real seat 0; a caller that must tell them
  // apart has to ask GetSelfPlayer.
  return self ? static_cast<short>(static_cast<unsigned char>(self->getSeat())) : 0;
}

short uiGameArea::GetSeatByLocal(short local) {
  if (local < 0) return -1;
  if (local >= kSeats) return kSeats;
  // Local position 1 is the own seat, hence the -1. With own seat 2, positions 0, 1, 2, 3 give
  // seats 1, 2, 3 and, as 4 wraps, 0.
  return Wrap(GetMySeatNo() + local - 1);
}

short uiGameArea::GetLocalBySeat(short seat) {
  if (seat < 0) return -1;
  if (seat >= kSeats) return kSeats;
  // The inverse of GetSeatByLocal. With own seat 2, seat 0 gives 0 - 2 + 4 = 2, then 3; seat 1
  // gives 3, then 4, which the outer Wrap turns into 0.
  return Wrap(Wrap(seat - GetMySeatNo() + kSeats) + 1);
}

GCFW::IPLAYER* uiGameArea::GetSelfPlayer() {
  long long id = 0;
  GCFW::IPLAYER* player = nullptr;
  // Two lookups in order: the own user id, then the player of that id. Failure of either, or no
  // frame, gives null.
  if (m_lpFrame == nullptr || !m_lpFrame->GetSelfUserID(id) || !m_lpFrame->GetPlayerData(id, player))
    return nullptr;
  return player;
}

bool uiGameArea::IsSelfUser(unsigned long long user) {
  long long id = 0;
  return m_lpFrame != nullptr && m_lpFrame->GetSelfUserID(id) && static_cast<unsigned long long>(id) == user;
}

GCFW::IPLAYER* uiGameArea::GetPlayerBySeat(short seat) {
  GCFW::IPLAYER* player = nullptr;
  // Filter 0 is the only one OnPlayerFilter can answer with a match, and it passes over lookers,
  // so the player wanted is the one who sits there.
  if (m_lpFrame == nullptr || !m_lpFrame->GetPlayerByFilter(0, seat, 0, player)) return nullptr;
  return player;
}

// A position out of range is passed on as seat -1 or 4, not caught here.
GCFW::IPLAYER* uiGameArea::GetPlayerByLocal(short local) { return GetPlayerBySeat(GetSeatByLocal(local)); }

GCFW::IPLAYER* uiGameArea::KnownPlayer(unsigned long long user) {
  GCFW::IPLAYER* player = nullptr;
  if (m_lpFrame == nullptr || !m_lpFrame->GetPlayerData(static_cast<long long>(user), player)) return nullptr;
  return player;
}

int uiGameArea::OnPlayerFilter(unsigned long filter, unsigned int seat, unsigned long,
                               GCFW::IPLAYER* player) {
  // A looker can carry the same seat number as the player he watches, so the state is tested along
  // with the seat.
  const bool matches = filter == 0 && player != nullptr &&
                       static_cast<unsigned int>(player->getSeat()) == seat &&
                       player->getState() != GameAreaCodes::kStateLooker;
  return matches ? 0 : -1;
}

int uiGameArea::GetClientVersion(unsigned long& version) {
  version = GameAreaCodes::kClientVersion;
  return 1;
}

// ---- Player events ----

int uiGameArea::OnPlayerData(unsigned long long user, unsigned long value) {
  CCMahLogicSwitch::OnPlayerData(user, value);
  return 0;
}

int uiGameArea::OnPlayerEnter(unsigned long long user, signed char relink) {
  CCMahLogicSwitch::OnPlayerEnter(user, relink);
  // Forced, so the clock digits are set even when the minute has not changed and even when the
  // frame does not know the player.
  updateTime(1);
  GCFW::IPLAYER* player = KnownPlayer(user);
  if (player == nullptr) return 0;
  if (IsSelfUser(user)) {
    char text[512];
    std::snprintf(text, sizeof text, "【系统提示】欢迎%s进入%s游戏.", player->getNickName(), kGameName);
    ShowSystemChat(text);
  } else {
    ShowSystemChat(Line("【系统提示】%s 进来了.", player->getNickName()));
  }
  // Single-player only. The handles are taken afresh with each known player who enters.
  if (!IsOnline()) KeepInfoBoxWidgets();
  return 0;
}

int uiGameArea::OnPlayerLeave(unsigned long long user, const std::string& text) {
  CCMahLogicSwitch::OnPlayerLeave(user, text);
  // Looked up after the logic has handled the leaving; if the frame no longer knows the player by
  // then, there is neither a chat line nor a change to the score widgets.
  GCFW::IPLAYER* player = KnownPlayer(user);
  if (player == nullptr) return 0;
  ShowSystemChat(Line("【系统提示】%s 离开了.", player->getNickName()));
  // The score widgets go only when the own player, not a looker, leaves a periodic match.
  if (player->getState() == GameAreaCodes::kStateLooker || !IsSelfUser(user) ||
      !IsPeriodicMatch())
    return 0;
  static constexpr const char* kScoreKeys[] = {"KW_BASE_SCORE", "GAME_LAOZHUANG_TEXT", "KW_MY_SCORE",
                                               "GAME_TOTAL_NUM"};
  GUI* widgets[std::size(kScoreKeys)] = {};
  // All four are found before one is hidden, so a missing widget leaves the whole group as it was
  // instead of half hidden.
  for (std::size_t i = 0; i < std::size(kScoreKeys); ++i)
    if ((widgets[i] = FindWidget(kScoreKeys[i])) == nullptr) return 0;
  for (GUI* widget : widgets) widget->SetRender(FALSE);
  return 0;
}

int uiGameArea::OnPlayerStart(unsigned long long user, unsigned long value) {
  CCMahLogicSwitch::OnPlayerStart(user, value);
  GCFW::IPLAYER* player = KnownPlayer(user);
  if (player == nullptr) return 0;
  if (IsSelfUser(user) && Check()) {
    if (GUI* hint = FindWidget("MessageBoxHint2", "GV")) hint->SetRender(FALSE);
    SetRender("kw_ANI_START_GAME0", false);
    // Disarms the turn vibration; a game timer still running then passes through OnGameTimer
    // without effect.
    m_bVibrateArmed = 0;
  }
  // Played for the start of any player the frame knows, not just the own one.
  if (CCMahLogic* logic = GetLpLogic()) logic->PlayEffect("Game.snd_OK");
  return 0;
}

int uiGameArea::OnPlayerTimer(unsigned long long user, unsigned long value, unsigned int seconds) {
  CCMahLogicSwitch::OnPlayerTimer(user, value, seconds);
  GCFW::IPLAYER* player = KnownPlayer(user);
  if (player == nullptr) return 0;
  const GCFW::IPLAYER* self = GetSelfPlayer();
  // Armed only for the own player's turn, and only while a wait type is set. A self that is not
  // null also proves the frame exists, which is why m_lpFrame is used below without a test.
  if (m_cWaitLastType != 0 && self != nullptr && player->getNumberID() == self->getNumberID()) {
    m_bVibrateArmed = 1;
    m_lpFrame->SetGameTimer(GameAreaCodes::kVibrateTimer, seconds);
  }
  // The clock is shown for every known player's turn, at that player's local position.
  if (CCMahLogic* logic = GetLpLogic())
    logic->ShowClock(GetLocalBySeat(player->getSeat()), static_cast<short>(seconds));
  return 0;
}

int uiGameArea::OnGameTimer(unsigned int id, unsigned int remaining) {
  CCMahLogicSwitch::OnGameTimer(id, remaining);
  // Until the remaining time is down to kVibrateSeconds the mark stays armed and the call does
  // nothing more.
  if (remaining > GameAreaCodes::kVibrateSeconds || m_bVibrateArmed == 0) return 0;
  const GCFW::IPLAYER* self = GetSelfPlayer();
  if (self == nullptr || self->getState() > GameAreaCodes::kStatePlayingMax) return 0;
  // Cleared before the vibration, so the later ticks of the same countdown do not repeat it.
  m_bVibrateArmed = 0;
  SysFunc::QuakeOneTime();
  return 0;
}

// ---- Start of the table ----

int uiGameArea::OnFrameworkCreated() {
  CCMahLogicSwitch::OnFrameworkCreated();
  GUI* crop = FindWidget("CropRobot");
  const GUI* back = FindWidget("RobotScrollBack");
  // The crop first takes the full size of the bar's background and is arranged at that size;
  // ShowRobotScroll then narrows it to the share of the start position.
  if (crop != nullptr && back != nullptr) {
    crop->SetSize(back->GetSize());
    m_lpFrame->ArrangeCfgGui("", "CropRobot");
  }
  // Besides drawing, this sends the matching robot level, so a level goes out before the player
  // touches the bar. It needs the scroll bar to have a range.
  ShowRobotScroll(GameAreaCodes::kRobotStartPosition);
  if (auto* bar = dynamic_cast<uiScrollBar*>(FindWidget("ScrollBarRobot")))
    bar->SetScrollPos(GameAreaCodes::kRobotStartPosition);
  if (m_lpFrame) m_lpFrame->SetChatLimit(GameAreaCodes::kChatWindowMs, GameAreaCodes::kChatCount);
  return 0;
}

int uiGameArea::OnSceneEnter() {
  // OnShowBtn reads both of these; a value left from an earlier hand would hide the start buttons
  // of the new table.
  isOnEndPanel = 0;
  haveSomeOneHu = -1;
  ShowLoading(0, 0, std::string());
  StopBackGroundMusic();
  PlayBackGroundMusic("MainMenu.GameSound", TRUE);
  SetBackgroundMusicVolume(1.0f);
  const bool online = IsOnline();
  GUI* toOnline = FindWidget("KW_CONSOLE_TO_ONLINE");
  GUI* trust = FindWidget("KW_BTN_TRUST");
  // The two buttons are switched as a pair: online shows the trust button, still disabled, and
  // single-player the way to online play. If either is missing, neither is touched.
  if (toOnline != nullptr && trust != nullptr) {
    toOnline->SetRender(!online);
    trust->SetRender(online);
    if (online && GetLpLogic()) GetLpLogic()->SetEnabled("KW_BTN_TRUST", 0);
  }
  SetRender("KW_CONSOLE_RESET", !online);
  SetRender("KW_BTN_CHAT", online);
  GUI* settings = FindWidget("KW_BTN_SET_INGAME");
  // The settings button has two places, marked by reference widgets: the "_M" one online, the "_S"
  // one in single-player.
  const GUI* reference = FindWidget(online ? "KW_BTN_SET_INGAME_REF_M" : "KW_BTN_SET_INGAME_REF_S");
  if (settings != nullptr && reference != nullptr) settings->SetStartPos(reference->GetStartPos());
  GUI* taskPanel = FindWidget("KW_CONSOLETASK_PANEL");
  GUI* taskButton = FindWidget("KW_BTN_CONSOLETASK");
  if (taskPanel != nullptr && taskButton != nullptr) {
    if (online)
      taskButton->SetRender(FALSE);
    else
      ShowConsoleTaskButton();
    // The panel starts hidden in both modes; switchConsoleTaskPanel shows it when it slides out.
    taskPanel->SetRender(FALSE);
  }
  if (FindWidget("GAMEBAR_SCORE_NAME") != nullptr)
    SetFrame("GAMEBAR_SCORE_NAME", IsPeriodicMatch() ? kScoreFramePeriodic : kScoreFrameOther);
  return 0;
}

// ---- Widget commands ----

int uiGameArea::OnNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                                const std::string&, long, const std::string& key) {
  if (command == tablecode::CMD_CLICK) {
    if (key == "KW_BTN_LEAVE" || key == "KW_BTN_LEAVE_MY") {
      // Leaving and the switch to online play return 0 at once, so the logic does not see those
      // clicks. Other clicks are handled in OnClick and then reach the logic as well.
      isOnEndPanel = 0;
      LeaveByButton();
      return 0;
    }
    if (key == "KW_CONSOLE_TO_ONLINE") {
      RequestOnline(false);
      return 0;
    }
    OnClick(key);
  } else if (command == GUICMD_BUTTON && value == BUTTON_PRESSED) {
    if (key == "RobotPanel") SetRender("RobotPanel", false);
    // Only remembers the seat, and only in single-player: a press on face 0 stores seat 3, face 1
    // seat 0.
    for (std::size_t face = 0; face < std::size(kFaceSeats); ++face)
      if (!IsOnline() && key == "KW_PLAYER_FACE_" + std::to_string(face))
        nConsolePlayerFaceTouchSeat = kFaceSeats[face];
  } else if (command == tablecode::CMD_SCROLL && key == "ScrollBarRobot") {
    ShowRobotScroll(static_cast<long>(value));
  }
  return CCMahLogicSwitch::OnNotifyMessage(command, value, lparam, key);
}

void uiGameArea::OnClick(const std::string& key) {
  if (key == "KW_BTN_CHANGE_SEAT") {
    if (CCMahLogic* logic = GetLpLogic()) logic->ClearTable();
  } else if (key == "KW_MESSAGE_BOX_OK_SANZHUO") {
    OnSanZhuoOk();
  } else if (key == "KW_MESSAGE_BOX_OK" || key == "KW_MESSAGE_BOX_CANCEL") {
    // The frame's own message box has buttons of the same keys.
    const GUI* box = FindWidget("GameMessageBox");
    // With the game message box hidden, the click belongs to the frame's box and must not trigger
    // a purpose still stored in the logic.
    if (box == nullptr || !box->IsRender()) return;
    if (key == "KW_MESSAGE_BOX_OK")
      OnMessageBoxOk();
    else
      OnMessageBoxCancel();
  } else if (key == "KW_MESSAGE_BOX_CANCEL_SANZHUO") {
    OnSanZhuoCancel();
  } else if (key == "KW_GAMETOOLS") {
    ShowMenu(1);
  } else if (key == "KW_BTN_SET" || key == "KW_BTN_CHAT" || key == "BtnChat") {
    ShowMenu(0);
  } else if (key == "KW_BTN_SETPANEL_CLOSE") {
    SetRender("KW_GUI_SET_INGAME", false);
  } else if (key == "BtnRobot") {
    ShowMenu(0);
    if (!IsOnline()) SetRender("RobotPanel", true);
  } else if (key == "BtnSanZhuo") {
    ShowSanZhuo(GetMySeatNo(), GameAreaCodes::kJieSanOwnMenu);
    ShowMenu(0);
  } else if (key == "KW_CONSOLE_RESET") {
    // Only asks. The reset itself follows in OnMessageBoxOk, which finds the purpose stored with
    // the box.
    ShowGameMessageBox(kResetQuestion, GameAreaCodes::kMsgBoxReset);
  } else if (key == "KW_BTN_CONSOLETASK") {
    switchConsoleTaskPanel(0);
  } else if (key == "KW_CONSOLE_RICH_HINT_OK") {
    SetRender("KW_CONSOLE_RICH_HINT", false);
    // Resets without a further question, unlike the reset button above.
    ConsoleResetGame();
  }
}

// ---- Leaving and the game message box ----

bool uiGameArea::WarnLeaving() {
  if (!IsHandUnderWay()) return false;
  const GCFW::IPLAYER* self = GetSelfPlayer();
  if (self != nullptr && self->getState() == GameAreaCodes::kStateLooker) return false;
  ShowGameMessageBox(kLeaveWarning, GameAreaCodes::kMsgBoxLeave);
  return true;
}

void uiGameArea::CloseTable(int how) {
  // The frame is asked first; the rest covers the wait. The overlay gets a deadline, so it does
  // not stay up for good if the table is still there afterwards.
  if (m_lpFrame) m_lpFrame->GameClientClose(how);
  StopBackGroundMusic();
  SetRender("kw_ANI_START_GAME0", false);
  ShowLoading(1, GameAreaCodes::kLeaveLoadingSeconds, kLeaveTip);
}

int uiGameArea::OnKeyBackClickedInGame() {
  isOnEndPanel = 0;
  if (!IsOnline()) {
    CloseTable(GameAreaCodes::kCloseToLobby);
  } else if (IsPeriodicMatch()) {
    // Unlike the leave button, the back key closes a periodic match at once, without a warning
    // even in the middle of a hand.
    CloseTable(GameAreaCodes::kCloseNow);
  } else if (!WarnLeaving()) {
    CloseTable(GameAreaCodes::kCloseToLobby);
  }
  return 0;
}

void uiGameArea::LeaveByButton() {
  isOnEndPanel = 0;
  if (!IsOnline()) {
    CloseTable(GameAreaCodes::kCloseToLobby);
  } else if (!WarnLeaving()) {
    // Reached when no warning was needed. When one was shown, nothing closes yet: the box's OK
    // calls CloseTable with kCloseNow.
    CloseTable(IsPeriodicMatch() ? GameAreaCodes::kCloseNow : GameAreaCodes::kCloseToLobby);
  }
}

bool uiGameArea::RequestOnline(bool hideMessageBox) {
  int type = 0, level = 0, maxLevel = 0;
  SysFunc::GetCurNet(type, level, maxLevel);
  // Type 0 means no network. The music plays on and the message box stays up, as nothing has been
  // changed yet.
  if (type == 0) {
    MsgBoxInvoke::SysMessageBox("网络异常", "无法连接网络，请检查你的网络是否正常！", nullptr, nullptr, 0);
    return false;
  }
  StopBackGroundMusic();
  if (hideMessageBox) SetRender("GameMessageBox", false);
  if (m_lpFrame) m_lpFrame->ReqConsoleToOnline();
  return true;
}

void uiGameArea::OnMessageBoxOk() {
  CCMahLogicEx* logic = getmlx();
  if (logic == nullptr) return;
  switch (logic->m_nMsgBoxReason) {
    case GameAreaCodes::kMsgBoxReset:
      ConsoleResetGame();
      break;
    case GameAreaCodes::kMsgBoxToOnline:
      // Without a network the box and its purpose are kept, so the player can press OK again once
      // the connection is back.
      if (!RequestOnline(true)) return;
      break;
    case GameAreaCodes::kMsgBoxLeave:
      CloseTable(GameAreaCodes::kCloseNow);
      break;
    default:
      return;
  }
  // Answered: the box goes with its purpose (the reset and the leave
  // would otherwise leave it standing over the table).
  SetRender("GameMessageBox", false);
  // With the purpose dropped, a further OK ends in the default branch instead of repeating the
  // action.
  logic->m_nMsgBoxReason = GameAreaCodes::kMsgBoxNone;
}

void uiGameArea::OnMessageBoxCancel() {
  SetRender("GameMessageBox", false);
  if (CCMahLogicEx* logic = getmlx()) logic->m_nMsgBoxReason = GameAreaCodes::kMsgBoxNone;
}

// ---- Start buttons ----

int uiGameArea::OnShowBtn(unsigned char show) {
  CCMahLogicEx* logic = getmlx();
  const auto render = [logic](const char* key, signed char visible) {
    if (logic) logic->SetRender(key, visible, 0);
  };
  // Tested before the show bit, so while the end panel is up both buttons are hidden on every
  // call, whatever was asked.
  if (isOnEndPanel != 0) {
    render("KW_BTN_CHANGE_SEAT", 0);
    render("KW_BTN_START_GAME", 0);
    return 1;
  }
  // Only the lowest bit counts: 1 and 3 go on, 0 and 2 return with the buttons untouched.
  if ((show & 1) == 0) return 0;
  // With auto start in single-player no start button is needed; the change-seat button is left as
  // it is.
  if (!IsOnline() && logic != nullptr && logic->IsAutoStart()) {
    logic->SetWillShowBtnStart(false);
    render("KW_BTN_START_GAME", 0);
    return 1;
  }
  if (haveSomeOneHu != -1) {
    render("KW_BTN_CHANGE_SEAT", 0);
    render("KW_BTN_START_GAME", 0);
    // Holds the buttons back for one call only: once the mark is -1 again, the next call can show
    // them.
    haveSomeOneHu = -1;
    return 1;
  }
  if (logic == nullptr || !logic->IsWillShowBtnStart()) return 0;
  logic->SetWillShowBtnStart(true);
  render("KW_BTN_START_GAME", 1);
  render("KW_BTN_CHANGE_SEAT", 1);
  return 1;
}

// ---- Chat throttle ----

int uiGameArea::OnSendChat(unsigned long, const std::string&, signed char allowed) {
  // An allowed of 0 means the throttle refused the line: the player sees the notice, and the 1
  // reports the line as dropped.
  if (allowed != 0) return 0;
  if (CCMahLogic* logic = GetLpLogic()) logic->PushMovingMsg(kTooFast);
  return 1;
}

int uiGameArea::OnShowChat(long long, unsigned int, const std::string&) { return 0; }

int uiGameArea::OnSendTalk(unsigned long to, short, const std::string& text, signed char allowed) {
  if (allowed == 0) {
    if (CCMahLogic* logic = GetLpLogic()) logic->PushMovingMsg(kTooFast);
    return 1;
  }
  // An allowed phrase goes out as an ordinary chat line with its text; the phrase number is not
  // used.
  if (m_lpFrame) m_lpFrame->SendChat(static_cast<unsigned>(to), text);
  return 0;
}

int uiGameArea::OnShowTalk(long long, unsigned int, short, const std::string&) { return 0; }
