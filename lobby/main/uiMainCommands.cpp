// uiMain: the command table of the main lobby, a table a command code.
#include "lobby/main/uiMain.h"

#include "lobby/LobbyCodes.h"
#include "lobby/controls/uiListBox.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/main/MainFrame.h"
#include "lobby/main/ZQMatchCodes.h"

#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/HttpManager.h"
#include "app/sdk/IThrid_360.h"
#include "app/sdk/IThrid_Open.h"
#include "app/sdk/Recharge.h"
#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

// FirstAct files all its actions under this scene name; a touch on a room group also passes it as
// the action.
constexpr const char* ROOM_SCENE = "房间";
constexpr const char* LIST_BOX_USER = "KW_LIST_BOX_USER";
constexpr int BUTTON_EVENT = 80050;
// The relay state before the first link attempt.
constexpr int RELAY_NEVER_LINKED = -2;
// The loading view of a resumed login: 8 s, the login tip.
constexpr long RESUME_WAIT_SECONDS = 8;
constexpr long SIGN_IN_WAIT_SECONDS = 15;
constexpr long MATCH_WAIT_SECONDS = 10;
constexpr int SIGN_IN_SESSION = 1;
constexpr int NO_NETWORK = 0;
constexpr int REGISTER_IN_BROWSER = 2;
constexpr std::size_t MOBILE_NUMBER_BYTES = 11;
using namespace zqmatch;

constexpr const char* LEFT_TOO_OFTEN = "您在比赛过程中的离开次数超出了最大限制，已被系统自动退赛";

// Only the low 16 bits of a value that indexes count, as a signed number.
int Index(std::uint32_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

IDataCollect& Collect() { return IDataCollect::Get(); }

void FirstAct(const char* action) { Collect().pushFirstAct(ROOM_SCENE, action); }
void Count(const char* event, const char* label = "") {
  Collect().pushTimes(event, label, false, "");
}
void NewPlayer(const char* action, const char* label) {
  Collect().TalKingDataNewPlayer(action, label);
}

// All buttons share one event id and are told apart by the type property, so a new button needs
// only a new type text.
void ButtonEvent(const char* type) {
  char id[16];
  std::snprintf(id, sizeof id, "%d", BUTTON_EVENT);
  ITKSwitch::Get().onCustomTimesEveQX(
      id, "功能按钮点击事件",
      {{"按钮类型", type}, {"登录渠道", GameDataCache::sharedCache()->getChannelType()}});
}

// Reports MAIN_GROUP as the scene being left. The register button does not use this helper,
// because it passes MAIN instead.
void GoScene(int to) { ISceneFlow::goScene(sceneid::MAIN_GROUP, to, 0); }

bool NeverLinked() { return LobbyDataCache::sharedCache()->getSrsState() == RELAY_NEVER_LINKED; }

CFlowStep& Flow() { return *CFlowStep::sharedFlowStep(); }

// The texts of a refused sign-up or cancel, by match state; null: none.
const char* SignUpRefusal(int state, bool leftTooOften) {
  switch (state) {
    case MATCH_RUNNING:
    case MATCH_RUNNING_FULL:
      return leftTooOften ? LEFT_TOO_OFTEN : "本场比赛已开始,请稍后报下一场.";
    case MATCH_ENDED:
      return "本场比赛已结束,请稍后报下一场.";
    case MATCH_CLOSED:
    case MATCH_SHUT:
      return "本场比赛已关闭,请稍后报下一场.";
    default:
      return nullptr;
  }
}

const char* CancelRefusal(int state) {
  switch (state) {
    case MATCH_RUNNING:
    case MATCH_RUNNING_FULL:
      return "本场比赛已开始,无法取消报名.";
    case MATCH_ENDED:
      return "本场比赛已结束,无法取消报名.";
    case MATCH_CLOSED:
    case MATCH_SHUT:
      return "本场比赛已关闭,无法取消报名.";
    default:
      return nullptr;
  }
}

}  // namespace

// Each table answers ROW_BASE to let the common handling follow; any other value is returned as it
// is and the common handling is skipped. A record that cannot be read goes straight to uiRoot.
int uiMain::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const Command command{cmd.key, cmd.wparam, cmd.lparam};
  int result = ROW_BASE;
  switch (cmd.command) {
    case GUICMD_BUTTON:
      result = OnButtonState(command);
      break;
    case WidgetCodes::kClick:
      result = OnClick(command);
      break;
    case WidgetCodes::kRadioChosen:
      // This handler and the list and animation ones below return nothing, so `result` keeps
      // ROW_BASE and uiRoot sees these commands as well.
      OnUserTypeButton(command.key);
      break;
    case LobbyCodes::kListRowChosen:
    case LobbyCodes::kListRowDeleted:
      OnUserList(cmd.command, Index(command.first));
      break;
    case GUICMD_MOVE_END:
    case GUICMD_SCALE_END:
      OnAnimationEnd(cmd.command, command.key);
      break;
    default:
      break;
  }
  return result == ROW_BASE ? uiRoot::OnEventChildCommand(caller, record, size) : result;
}

// Callers leave on true with ROW_BASE, so the common handling still runs, whereas a true from
// FlowResume makes them return 0 and ends the command.
bool uiMain::LoginGate() {
  if (!NeverLinked()) return false;
  ShowLoginPanel(1);
  return true;
}

bool uiMain::FlowResume() {
  // The loading view appears only when the flow really has a step to carry on with; otherwise the
  // caller continues with its own action.
  if (!Flow().AutoGoStep()) return false;
  ShowLoading(1, RESUME_WAIT_SECONDS, LOAD_LOGGING_IN);
  return true;
}

int uiMain::OnButtonState(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_GUI_LOGIN_BACK") {
    // Only the press closes the panel. The other button states pass through here too and would
    // repeat the closing.
    if (command.first != BUTTON_PRESSED) return ROW_BASE;
    ShowLoginPanel(0);
    m_bUserTypeChosen = false;
    ShowListUser(0);
  } else if (key == "KW_GUI_EDIT_BACK") {
    if (command.first == BUTTON_PRESSED) ShowListUser(0);
  } else if (key == "KW_PLAYER_SEX") {
    // The order of the two tests matters: the gate opens the login panel as a side effect, so it
    // may be asked only once the button has been released.
    if (command.first != BUTTON_RELEASED || LoginGate()) return ROW_BASE;
    if (FlowResume()) return 0;
    GoScene(sceneid::USERINFO);
  } else if (key == "KW_MAIN_MENU_BACK") {
    GUI* announce = GetCfgGui("KW_GUI_ANNOUNCE_BACK");
    // Without the render test each press on the background would run the closing again, and a
    // closing may also start the join hint.
    if (command.first == BUTTON_PRESSED && announce && announce->IsRender()) ShowAnnoucement(0);
  } else if (key == "KW_SIGNIN_PANEL_BACK") {
    ShowSigninPanel(0);
  }
  return ROW_BASE;
}

int uiMain::OnClick(const Command& command) {
  // The tables are asked in this order and the first answer other than ROW_NONE wins. A table must
  // return ROW_NONE for every key it does not know, or the tables behind it are never reached.
  for (int (uiMain::*table)(const Command&) :
       {&uiMain::OnSceneClick, &uiMain::OnAccountClick, &uiMain::OnRegisterClick,
        &uiMain::OnRoomClick, &uiMain::OnAnnounceClick, &uiMain::OnRechargeClick}) {
    const int result = (this->*table)(command);
    if (result != ROW_NONE) return result;
  }
  const int result = OnUpdateClick(command.key);
  // ROW_NONE is turned into ROW_BASE here, because the caller knows only ROW_BASE and would return
  // anything else as the command's answer.
  return result == ROW_NONE ? ROW_BASE : result;
}

// Rows that need the relay ask LoginGate before anything else, so a touch that only opens the
// login panel is not counted as a visit. Settings, the resource download, single-player and help
// open without a link.
int uiMain::OnSceneClick(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_BTN_SET") {
    // Puts the announcement window back on its button before leaving, so that no fade or move is
    // still running when the scene changes.
    ResetAnnounce();
    GoScene(sceneid::SET);
    FirstAct("设置");
  } else if (key == "KW_BTN_STORE") {
    if (LoginGate()) return ROW_BASE;
    FirstAct("商城");
    GoScene(sceneid::STORE);
    Count("商城按钮");
    ButtonEvent("商城");
  } else if (key == "KW_BTN_ACTIVITY") {
    if (LoginGate()) return ROW_BASE;
    FirstAct("活动");
    GoScene(sceneid::ACTIVITY);
    ButtonEvent("活动");
  } else if (key == "KW_BTN_PRIZES") {
    if (LoginGate()) return ROW_BASE;
    GoScene(sceneid::PRIZES);
    ButtonEvent("兑奖");
  } else if (key == "KW_BTN_RES_DOWN") {
    GoScene(sceneid::RESDOWN);
  } else if (key == "KW_BTN_CHONG_ZHI") {
    if (LoginGate()) return ROW_BASE;
    // Recharging opens the same scene as the store button; only the counted event tells the two
    // ways in apart.
    GoScene(sceneid::STORE);
    Count("进入充值", "大厅充值");
  } else if (key == "KW_BTN_CONSOLE") {
    FirstAct("单机");
    GoScene(sceneid::CONSOLE_TABLE);
  } else if (key == "KW_BTN_HELP") {
    FirstAct("帮助");
    ResetAnnounce();
    GoScene(sceneid::HELP);
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

int uiMain::OnAccountClick(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_BTN_CHANGE_USER") {
    ShowLoginPanel(1);
    FirstAct("切换");
  } else if (key == "KW_BTN_LOGIN_MORVANTA") {
    ShowListUser(0);
    Login();
    NewPlayer("登录", "(点击登录按钮)");
  } else if (key == "KW_BTN_USER_LIST") {
    if (!GetCfgGui(LIST_BOX_USER)) return ROW_BASE;
    // The list is emptied before it is filled; otherwise each opening would add the same names
    // once more.
    mainframe::EmptyUserList(*this);
    LoadListName(static_cast<ILobby::USERTYPE>(m_nCurUserType));
    ShowListUser(1);
  } else if (key == "KW_BTN_USER_NO_LIST") {
    ShowListUser(0);
  } else if (key == "KW_BTN_SAVE_KEY") {
    // The two buttons work crosswise: touching the save button passes false and touching the
    // unsave button passes true.
    mainframe::SetSaveKey(*this, false);
  } else if (key == "KW_BTN_UNSAVE_KEY") {
    mainframe::SetSaveKey(*this, true);
  } else if (key == "KW_BTN_OPPO" || key == "KW_BTN_CHANGE_USER11") {
    IThrid_Open::Login();
  } else if (key == "KW_BTN_360") {
    IThrid_360::Login();
  } else if (key == "KW_BTN_HIDE_LOGING_BACK") {
    if (g_lpLobby) {
      // One button gives up both kinds of waiting, and the flow's current step decides which
      // request is cancelled. The loading view goes away even without a lobby.
      if (Flow().GetStep() == CFlowStep::STEP_LOGIN) {
        g_lpLobby->CancelLogin();
      } else {
        g_lpLobby->CancelEnterRoom();
      }
    }
    ShowLoading(0, 0, LOAD_ENTERING);
    NewPlayer("登录", "(登录取消)");
  } else if (key == "KW_BTN_CANCEL_LOGING_ROOM") {
    ShowLoading(0, 0, LOAD_ENTERING);
    if (g_lpLobby) g_lpLobby->CancelEnterRoom();
  } else if (key == "KW_BTN_BANK") {
    if (LoginGate()) return ROW_BASE;
    ShowLoading(1, 0, LOAD_ENTERING);
    // This must follow ShowLoading, which hides the cancel-wait button and so clears its time. Set
    // at tick 100000, the time is 107000, from when the player may give up.
    m_nCancelWaitTime = GetTickCount() + CANCEL_WAIT_MS;
    Flow().GotoStep(CFlowStep::STEP_BANK_LOGIN);
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

int uiMain::OnRegisterClick(const Command& command) {
  const std::string& key = command.key;
  GameDataCache& game = *GameDataCache::sharedCache();
  if (key == "KW_BTN_QXREGISTER") {
    // Starting at 0 means that a network type left unfilled reads as no network, and the player
    // gets the hint instead of a registration.
    int type = 0, level = 0, maxLevel = 0;
    SysFunc::GetCurNet(type, level, maxLevel);
    if (type == NO_NETWORK) {
      MsgBoxInvoke::SysMessageBox("提示", "无法连接网络，请检查你的网络是否正常！", nullptr,
                                  nullptr, 0);
    } else if (game.getRegisterType() == REGISTER_IN_BROWSER) {
      WebInvoke::openURL(game.getConfigText(GameConfigText::RegisterUrl).c_str());
    } else {
      // Clears the mark that a login answer asking for completion sets, so that this visit is an
      // ordinary registration.
      CFlowStep::sharedFlowStep()->SetFillUp(false);
      ISceneFlow::goScene(sceneid::MAIN, sceneid::REGISTER, 0);
      NewPlayer("启动", "(点击注册按钮)");
    }
  } else if (key == "KW_BTN_LOGIN_ANONYMITY") {
    ShowListUser(0);
    // A guest login belongs to none of the account types, so the chosen one is dropped before the
    // checks below.
    m_nCurUserType = -1;
    if (!g_lpLobby) return ROW_BASE;
    if (game.getConfigText(GameConfigText::QuickRegisterUrl).empty()) {
      ShowLoginPanel(1);
      // Guests cannot be registered without a configured address. The login panel is offered
      // instead, and -1 ends the command as refused, without the common handling.
      return -1;
    }
    ShowLoading(1, RESUME_WAIT_SECONDS, LOAD_LOGGING_IN);
    Flow().LoginAnony();
  } else if (key == "KW_BTN_QUICK_REG_OK" || key == "KW_BTN_QUICK_REG_CLOSE") {
    // Confirming and closing the quick registration box do the same: either way the guest login
    // goes on.
    ShowLoading(1, RESUME_WAIT_SECONDS, LOAD_LOGGING_IN);
    HideQuickReg();
    Flow().LoginAnony();
  } else if (key == "KW_BTN_QUICK_REG_SMG_SEND") {
    SendQuickRegisterSms();
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

void uiMain::SendQuickRegisterSms() {
  GUI* mobile = GetCfgGui("KW_EDIT_QUICK_REG_SMG");
  GUI* name = GetCfgGui("KW_TEXT_QUICK_REG_NAME");
  GUI* key = GetCfgGui("KW_TEXT_QUICK_REG_KEY");
  // All three widgets are needed: the number comes from the edit field, the account and its key
  // from the two texts.
  if (!mobile || !name || !key) return;
  const std::string number = WidgetText(mobile);
  // The size is in bytes, so eleven plain digits fit exactly; a number typed with spaces or a
  // country prefix is turned away.
  if (number.size() != MOBILE_NUMBER_BYTES) {
    ShowMessageBox("长度错误", "请输入正确的手机号.", 1, 0);
    return;
  }
  // The account and its key go to the service only.
  HttpManager::sharedHttpManager()->ObtainQuickRegisterSMG(WidgetText(name).c_str(),
                                                           WidgetText(key).c_str(), number.c_str());
}

// Panels send the touched button in `first` and the row or group index in `second`. The index is
// stored before any further call, because the methods that follow read it from the members.
int uiMain::OnRoomClick(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_ROOM_GROUP_PANEL") {
    const int index = Index(command.second);
    m_nLastPanelTouched = 1;
    m_nCurGroupIndex = index;
    // The index is kept in the cache as well as in the member, since the match request after a
    // login reads the cached one. Both are set before AutoJoinGroup works with the group.
    GameDataCache::sharedCache()->SetTouchGroupIndex(index);
    AutoJoinGroup(static_cast<unsigned>(index));
    FirstAct(ROOM_SCENE);
  } else if (key == "KW_SITE_PANEL") {
    m_nLastPanelTouched = 2;
    m_nCurRoomIndex = Index(command.second);
    const int button = static_cast<int>(command.first);
    // Only the sign-up and cancel buttons of a row are special; a touch on any other part of it
    // tries to enter the room.
    return button == ROW_SIGN_UP || button == ROW_CANCEL ? OnMatchSignUp(button) : OnEnterRoom();
  } else if (key == "KW_BUTTON_MESSAGE_OK") {
    ShowZQMatchInfo(0);
  } else if (key == "KW_ZQMatchMESSAGE_BOX_OK") {
    LCCFunc::SetRender("ZQMatchMsgBox", 0);
    ShowZQMatchInfo(1);
  } else if (key == "KW_BTN_ROOM_CLOSE") {
    if (!GetCfgGui("KW_CROP_ROOM")) return ROW_BASE;
    ShowRoomsPanel({}, false);
    // Ends the countdown together with the list, so the next login does not ask again for matches
    // that are no longer on screen.
    m_bZQMatchCountdown = false;
    m_bMatchInfoPending = false;
  } else if (key == "KW_JOIN_IN_GAME_BTN") {
    JoinGroupByQuickStartNeedId(m_strQuickStartNeedId);
    NewPlayer("进场提示框", "(点抢话费场进入)");
  } else if (key == "KW_BTN_LEFT") {
    ShowMainBtnsGroup(1);
  } else if (key == "KW_BTN_RIGHT") {
    ShowMainBtnsGroup(0);
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

// There are three outcomes: false for an ordinary room, true with `known` false for a match whose
// record has not arrived, and true with `known` true and `match` filled. Both the match id and the
// application id must be present and not empty.
bool uiMain::CurrentMatch(ZQMatchInfo& match, bool& known) {
  known = false;
  GameDataCache::TextMap ext;
  GameDataCache::sharedCache()->getRoomExtOfGroup(m_nCurGroupIndex, m_nCurRoomIndex, ext);
  const auto id = ext.find("matchid");
  const auto appId = ext.find("matchappid");
  if (id == ext.end() || appId == ext.end() || id->second.empty() || appId->second.empty())
    return false;
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  // The ids are stored even when no record is found, and the callers read the match id back from
  // the cache. For an ordinary room the cache keeps the ids of the match touched before.
  lobby.setZQMatchid(std::atoi(id->second.c_str()));
  lobby.setMatchAppId(std::atoi(appId->second.c_str()));
  known = lobby.getZQMatchInfo(lobby.getZQMatchid(), match);
  return true;
}

int uiMain::OnMatchSignUp(int button) {
  ZQMatchInfo match;
  bool known = false;
  if (!CurrentMatch(match, known)) return ROW_BASE;
  // Without a record the match state is unknown, so the touch ends here with 0 and the common
  // handling is skipped.
  if (!known) return 0;
  LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  const int id = lobby.getZQMatchid();
  // Only an open match sends a request. In the other states the button gets a text explaining the
  // refusal, or nothing when the state has none.
  if (match.state == MATCH_OPEN) {
    ShowLoading(1, MATCH_WAIT_SECONDS, LOAD_ENTERING);
    if (g_lpLobby)
      button == ROW_SIGN_UP ? g_lpLobby->SignupZQMatch(id) : g_lpLobby->CancleSignupZQMatch(id);
    return ROW_BASE;
  }
  const char* text = button == ROW_SIGN_UP
                         ? SignUpRefusal(match.state, lobby.getIsBeyondExitNum(id))
                         : CancelRefusal(match.state);
  if (text) ShowMessageBox("", text, 1, 0);
  return ROW_BASE;
}

// A match room goes by the match state and the player's sign-up, an ordinary room by the player's
// money; a match room skips the money test.
int uiMain::OnEnterRoom() {
  ZQMatchInfo match;
  bool known = false;
  if (CurrentMatch(match, known)) {
    if (!known) return 0;
    LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
    const int id = lobby.getZQMatchid();
    if (match.state != MATCH_RUNNING && match.state != MATCH_RUNNING_FULL) {
      ShowZQMatchInfo(1);
    } else if (lobby.getZQMatchSubid(id) != 0) {
      JoinRoom(static_cast<unsigned>(m_nCurRoomIndex));
    } else {
      ShowMessageBox("", lobby.getIsBeyondExitNum(id) ? LEFT_TOO_OFTEN : "您没有报名该场比赛", 1,
                     0);
    }
    return ROW_BASE;
  }
  GameDataCache& game = *GameDataCache::sharedCache();
  RoomInfoX room;
  game.getRoomInfoByGroupIndexAndRoomIndex(m_nCurGroupIndex, m_nCurRoomIndex, room);
  // The money test takes no room as an argument, so the touched room is made the current one
  // before it is asked.
  game.setCurrentRoom(room);
  if (!Recharge::shareRecharge()->JudgeMoneyEnoughJoinRoom()) {
    Recharge::shareRecharge()->ShowRechargeHint(true);
  } else {
    JoinRoom(static_cast<unsigned>(m_nCurRoomIndex));
  }
  return ROW_BASE;
}

int uiMain::OnAnnounceClick(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_BTN_ANNOUNCE") {
    FirstAct("公告");
    ShowAnnoucement(1);
    Count("显示公告");
  } else if (key == "KW_BTN_ANNOUNCE_CLOSE") {
    if (command.first != 1) return ROW_BASE;
    ShowAnnoucement(0);
    Count("收起公告");
  } else if (key == "KW_BTN_SIGNIN") {
    if (!LoginGate()) {
      FirstAct("签到");
      if (FlowResume()) return 0;
      RequestSignIn();
    }
    // Counted even when the gate opened the login panel, unlike the scene buttons; only a resumed
    // login returns before this line.
    ButtonEvent("签到");
  } else if (key == "KW_SIGNIN_OK") {
    ShowSigninPanel(0);
  } else if (key == "KW_QIANG_HUA_FEI_CLOSE") {
    ShowQiangHuaFeiHintPanel(0);
    NewPlayer("进场提示框", "(点抢话费场关闭)");
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

void uiMain::RequestSignIn() {
  if (IsTodaySigned()) {
    ShowSigninPanel(1);
    return;
  }
  // The purpose has to be set before the session is requested: OnRespTempSession chooses the
  // sign-in by it and would otherwise ignore the answer.
  GameDataCache::sharedCache()->setSessionPurpose(SIGN_IN_SESSION);
  if (Flow().LoadTempSession()) {
    ShowLoading(1, SIGN_IN_WAIT_SECONDS, LOAD_SIGN_IN);
  } else if (!g_lpLobby) {
    ShowMessageBox("签到错误", "无法向服务器请求,请先登陆。", 1, 0);
  }
}

// The two rows that lead towards a recharge need a link first; closing the hint does not.
int uiMain::OnRechargeClick(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_BTN_CHONG_ZHI_IN_PLAYERINFO") {
    if (LoginGate()) return ROW_BASE;
    Recharge::shareRecharge()->ShowRechargeHint(true);
    Count("进入充值", "头像充值");
  } else if (key == "KW_RECHARGE_SEE") {
    if (LoginGate()) return ROW_BASE;
    GoScene(sceneid::STORE);
    Count("快速充值提示", "查看按钮");
    NewPlayer("进场提示框", "(点快速充值提示查看按钮)");
  } else if (key == "KW_RECHARGE_CLOSE") {
    Recharge::shareRecharge()->ShowRechargeHint(false);
    Count("快速充值提示", "关闭按钮");
    NewPlayer("进场提示框", "(点快速充值提示关闭按钮)");
  } else {
    return ROW_NONE;
  }
  return ROW_BASE;
}

void uiMain::OnUserTypeButton(const std::string& key) {
  for (const int type : mainframe::UserTypesOfButton(key)) {
    OnBtnUserType(static_cast<ILobby::USERTYPE>(type));
    // A button may stand for several types. The list is emptied in each round, so at the end it
    // holds only the names of the last type.
    mainframe::EmptyUserList(*this);
    LoadListName(static_cast<ILobby::USERTYPE>(type));
  }
}

void uiMain::OnUserList(UINT code, int index) {
  std::string name;
  // A positive answer loads the account named in `name` and closes the list, 0 only closes it, and
  // a negative one leaves it open.
  const int chosen = mainframe::ChooseListName(*this, code, m_nCurUserType, index, name);
  if (chosen > 0) AutoLoad(static_cast<ILobby::USERTYPE>(m_nCurUserType), name);
  if (chosen >= 0) ShowListUser(0);
}

void uiMain::OnAnimationEnd(UINT code, const std::string& key) {
  // The values in braces are matched by position with the fields of the shared code's parameter.
  // Two of the same type could be swapped without a compile error, so keep this order in step with
  // that type.
  mainframe::OnAnimationEnd(
      *this, code, key,
      {m_fEditBackX, m_fEditBackY, m_fTypeBarY, m_nEditBackMove, m_nTypeLogoMove, m_nTypeBarMove,
       m_nChangeUserMove, m_nShake, m_nAnnounceAni});
}
