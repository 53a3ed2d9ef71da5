/*
 * Runs the main menu: its startup work, the announcements and the handling of its widgets' events.
 * OnUpdate advances a step counter, and UpdateView resumes the login, sends the startup requests
 * and starts the music at set steps, in that order. OnEventChildCommand decodes each widget event
 * into a Command, hands it to the handler for its kind and then passes the record on to uiRoot.
 * The login handlers share m_nCurUserType, which decides whose names and accounts are loaded. Two
 * static flags keep the startup logs and the music from repeating when the menu is created again.
 */
#include "lobby/main/uiMainMenu.h"

#include "lobby/LobbyCodes.h"
#include "lobby/controls/uiListBox.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/lists/uiAnnouncePanel.h"
#include "lobby/main/MainFrame.h"

#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"

#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool uiMainMenu::ms_bStartLogs = true;
bool uiMainMenu::ms_bLobbyMusic = true;

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* LIST_BOX_USER = "KW_LIST_BOX_USER";
constexpr int STEP_LOGIN = 15;
// The STEP values are counts of updates, not seconds, so the real delay depends on the frame rate.
constexpr int STEP_REQUESTS = 30;
constexpr int STEP_MUSIC = 35;
constexpr long LOGIN_WAIT_SECONDS = 5;
constexpr long GUEST_WAIT_SECONDS = 8;
constexpr int REGISTER_IN_BROWSER = 2;

void GoScene(int to) { ISceneFlow::goScene(sceneid::MAIN, to, 0); }

CFlowStep& Flow() { return *CFlowStep::sharedFlowStep(); }

}  // namespace

uiMainMenu::uiMainMenu() = default;

// With show at 0 the login tip is skipped and only the base hides the loading sign, so it does not
// outlast the menu.
uiMainMenu::~uiMainMenu() { ShowLoading(0, 0, LOAD_ENTERING); }

void uiMainMenu::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::MAIN, file, node, resolution);
}

BOOL uiMainMenu::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  if (GetCfgGui("KW_TEXT_BUNDLE")) {
    std::string version;
    // If the version cannot be read it is emptied, and the label shows the prefix alone.
    if (!SysFunc::GetBundleVersion(version)) version.clear();
    char text[128];
    std::snprintf(text, sizeof text, "版本号:%s", version.c_str());
    LCCFunc::SetText("KW_TEXT_BUNDLE", text);
  }
  ShowStoredAccount();
  return TRUE;
}

void uiMainMenu::ShowStoredAccount() { mainframe::ShowStoredAccount(*this); }

BOOL uiMainMenu::OnUpdate(FLOAT dt) {
  // An announcement that arrives while m_nAnnounceAni is not -1 stays pending and is taken up by a
  // later update. Clearing the text at the end keeps it from being parsed again on the next one.
  if (m_nAnnounceAni == -1 && !m_strPendingAnnounce.empty()) {
    if (m_nPendingAnnounceNew) ShowAnnoucement(1);
    ParseAnnoucement(m_strPendingAnnounce);
    mainframe::ShowAnnounceCount(*this, m_lstAnnounce.size());
    m_strPendingAnnounce.clear();
  }
  // The counter rises before the call, so each step is handed over once and none after LAST_STEP.
  // A new step must not be numbered above LAST_STEP, or it would never run.
  if (m_nStartupStep < LAST_STEP) UpdateView(++m_nStartupStep);
  if (m_pAnnouncePanel)
    mainframe::ShowScrollSigns(m_pAnnouncePanel->GetScrollPosY(), m_pBtnAnnounceUp,
                               m_pBtnAnnounceDown);
  return uiRoot::OnUpdate(dt);
}

void uiMainMenu::UpdateView(long step) {
  switch (step) {
    case STEP_LOGIN:
      ResumeLogin();
      break;
    case STEP_REQUESTS:
      SendStartupRequests();
      break;
    case STEP_MUSIC:
      if (!ms_bLobbyMusic) break;
      mainframe::PlayLobbyMusic(*this);
      ms_bLobbyMusic = false;
      break;
    default:
      break;
  }
}

void uiMainMenu::ResumeLogin() {
  // True means there is something to wait for, so the loading sign goes up with the login limit.
  // On false the flow moves straight to loading the user info and the sign is taken down.
  const bool wait = Flow().AutoGoStep();
  if (!wait) Flow().GotoStep(CFlowStep::STEP_LOAD_USER_INFO);
  ShowLoading(wait ? 1 : 0, LOGIN_WAIT_SECONDS, LOAD_ENTERING);
}

void uiMainMenu::SendStartupRequests() {
  HttpManager* http = HttpManager::sharedHttpManager();
  http->ObtainLogAnnounce();
  // The announcements are requested for each menu, but the requests below go out only while the
  // static flag is still set.
  if (!ms_bStartLogs) return;
  http->ObtainLogOpenApp();
  http->ObtainGameInfo();
  http->ObtainLogAppVersion();
  ms_bStartLogs = false;
}

bool uiMainMenu::ShowLoading(signed char show, long seconds, ShowLoadType kind) {
  // The tip is prepared before the base puts the loading sign up; hiding does not need it.
  if (show) mainframe::ShowLoginTip(*this);
  return uiRoot::ShowLoading(show, seconds, kind);
}

int uiMainMenu::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  // A record that cannot be decoded goes to the base unchanged, and no handler here sees it.
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const Command command{cmd.key, cmd.wparam, cmd.lparam};
  switch (cmd.command) {
    case GUICMD_BUTTON:
      OnButtonState(command);
      break;
    case WidgetCodes::kClick:
      OnClick(command);
      break;
    case WidgetCodes::kRadioChosen:
      // One button may stand for several types. The list is emptied on each pass, so the names
      // loaded last, and m_nCurUserType, belong to the last type. A key with no types does
      // nothing.
      for (const int type : mainframe::UserTypesOfButton(command.key)) {
        OnBtnUserType(static_cast<ILobby::USERTYPE>(type));
        mainframe::EmptyUserList(*this);
        LoadListName(static_cast<ILobby::USERTYPE>(type));
      }
      break;
    case LobbyCodes::kListRowChosen:
    case LobbyCodes::kListRowDeleted:
      // The row is in the low 16 bits and is signed, so 0xFFFF arrives as -1 rather than 65535.
      OnUserList(cmd.command, static_cast<std::int16_t>(command.first & 0xFFFF));
      break;
    case GUICMD_MOVE_END:
    case GUICMD_SCALE_END:
      OnAnimationEnd(cmd.command, command.key);
      break;
    default:
      break;
  }
  // The base receives the event even when a handler above has dealt with it.
  return uiRoot::OnEventChildCommand(caller, record, size);
}

void uiMainMenu::OnButtonState(const Command& command) {
  const std::string& key = command.key;
  // Only the press counts, so the release of the same touch does not act a second time.
  if (command.first != BUTTON_PRESSED) return;
  if (key == "KW_GUI_LOGIN_BACK") {
    ShowLoginPanel(0);
    ShowListUser(0);
  } else if (key == "KW_GUI_EDIT_BACK") {
    ShowListUser(0);
  } else if (key == "KW_PLAYER_SEX") {
    IDataCollect::Get().pushFirstAct("房间", "头像");
    GoScene(sceneid::USERINFO);
  } else if (key == "KW_MAIN_MENU_BACK") {
    GUI* announce = GetCfgGui("KW_GUI_ANNOUNCE_BACK");
    if (announce && announce->IsRender()) ShowAnnoucement(0);
  }
}

void uiMainMenu::OnClick(const Command& command) {
  const std::string& key = command.key;
  if (key == "KW_BTN_SET" || key == "KW_BTN_CONSOLE" || key == "KW_BTN_HELP") {
    ResetAnnounce();
    GoScene(key == "KW_BTN_SET"    ? sceneid::SET
            : key == "KW_BTN_HELP" ? sceneid::HELP
                                   : sceneid::CONSOLE_TABLE);
  } else if (key == "KW_BTN_UNSAVE_KEY" || key == "KW_BTN_SAVE_KEY") {
    // The value passed is true for the unsave button and false for the save button.
    mainframe::SetSaveKey(*this, key == "KW_BTN_UNSAVE_KEY");
  } else if (key.find("KW_BTN_REG") != std::string::npos) {
    OnRegister();
  } else if (key == "KW_BTN_LOGIN_MORVANTA") {
    ShowListUser(0);
    Login();
    IDataCollect::Get().TalKingDataNewPlayer("登录", "(点击登录按钮)");
  } else if (key == "KW_BTN_LOGIN_ANONYMITY") {
    ShowListUser(0);
    // A guest has no user type, so -1 replaces the chosen one, even when the missing lobby stops
    // the login on the next line.
    m_nCurUserType = -1;
    if (!g_lpLobby) return;
    ShowLoading(1, GUEST_WAIT_SECONDS, LOAD_ENTERING);
    Flow().LoginAnony();
  } else if (key == "KW_BTN_CHANGE_USER") {
    ShowLoginPanel(1);
  } else if (key == "KW_BTN_USER_LIST") {
    if (!GetCfgGui(LIST_BOX_USER)) return;
    mainframe::EmptyUserList(*this);
    // The names are loaded for the current type before the list is opened, so it follows the last
    // type chosen.
    LoadListName(static_cast<ILobby::USERTYPE>(m_nCurUserType));
    ShowListUser(1);
  } else if (key == "KW_BTN_USER_NO_LIST") {
    ShowListUser(0);
  } else if (key == "KW_BTN_BACK") {
    ShowLoginPanel(0);
    ShowListUser(0);
  } else if (key == "KW_BTN_ANNOUNCE") {
    ShowAnnoucement(1);
  } else if (key == "KW_BTN_ANNOUNCE_CLOSE" && command.first == 1) {
    // An enabled close button sends 1; it closes the window as the lobby's does.
    ShowAnnoucement(0);
  }
}

void uiMainMenu::OnRegister() {
  const GameDataCache& game = *GameDataCache::sharedCache();
  // Only this type leaves for the browser, at the configured address; every other value opens the
  // register scene.
  if (game.getRegisterType() == REGISTER_IN_BROWSER) {
    WebInvoke::openURL(game.getConfigText(GameConfigText::RegisterUrl).c_str());
  } else {
    Flow().SetFillUp(false);
    GoScene(sceneid::REGISTER);
  }
}

void uiMainMenu::OnUserList(UINT code, int index) {
  std::string name;
  // A positive result fills in the account of the returned name and closes the list, zero only
  // closes it, and a negative one leaves it open.
  const int chosen = mainframe::ChooseListName(*this, code, m_nCurUserType, index, name);
  if (chosen > 0) AutoLoad(static_cast<ILobby::USERTYPE>(m_nCurUserType), name);
  if (chosen >= 0) ShowListUser(0);
}

void uiMainMenu::OnAnimationEnd(UINT code, const std::string& key) {
  // The braces are matched by position with the fields of the parameter's type, so their order
  // must be kept.
  mainframe::OnAnimationEnd(
      *this, code, key,
      {m_fEditBackX, m_fEditBackY, m_fTypeBarY, m_nEditBackMove, m_nTypeLogoMove, m_nTypeBarMove,
       m_nChangeUserMove, m_nShake, m_nAnnounceAni});
}

bool uiMainMenu::IsTodaySigned() { return CFlowStep::sharedFlowStep()->IsTodaySigned(); }
