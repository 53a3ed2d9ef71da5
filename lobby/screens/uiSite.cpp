/*
 * Runs the site screen, from the list of rooms to the opening of the online table. Creation fills
 * the rows from the cached rooms, and player counts requested later arrive through OnRoomInfo.
 * Entering a room is split between callbacks and frames: ShowEnter starts a frame count,
 * OnRespRoom only records the lobby's answer, and StepEntering, run from OnUpdate, starts the
 * preload and changes scene once both the preload and the acceptance are there. The frame count,
 * the recorded result and the preload flag are the state these parts share.
 */
#include "lobby/screens/uiSite.h"

#include "lobby/entry/CFlowStep.h"
#include "lobby/entry/FlowStepKeys.h"
#include "lobby/sites/uiSitePanel.h"

#include "app/bridge/ITV.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/flow/ScreenCodes.h"
#include "app/http/HttpManager.h"
#include "app/start/ILobby.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "config/EventChildCmd.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

unsigned uiSite::ms_nFromScene = sceneid::MAIN;

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

constexpr const char* SITE_PANEL = "KW_SITE_PANEL";
constexpr const char* ENTER_BOX = "KW_MSGBOX_ENTER";
constexpr const char* ENTER_CLOSE = "KW_MESSAGE_BOX_CLOSE";
constexpr const char* TEXT_SCORE = "KW_TEXT_SCORE";

// The lobby's answers to a room entry.
enum RoomAnswer : int {
  ROOM_ENTERED = 0,
  ROOM_REFUSED = 1,
  ROOM_REFUSED_QUIETLY = 2,
  // Codes 3 to 6 are refused with a message like code 1; code 2 is refused without one.
  ROOM_REFUSED_LAST = 6,
  ROOM_OFFERS_QUICK_START = 7,
  ROOM_NOTICE = 8,
};
// The notify id of the box that offers a quick start after a refusal.
constexpr int NOTIFY_QUICK_START = 5;
// The native loading view's style over the enter box.
constexpr int ENTER_LOADING_STYLE = 1;
// A touch command's second value: the row in its low half, signed.
int RowOf(unsigned lparam) { return static_cast<std::int16_t>(lparam & 0xFFFF); }

void Show(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

GameDataCache& game() { return *GameDataCache::sharedCache(); }

}  // namespace

void uiSite::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(sceneid::SITE, file, node, resolution);
}

BOOL uiSite::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  if (ITV::isTV()) {
    // No room is chosen here: showing the box starts the frame count that leads to the preload.
    // The panel and arrow pointers stay null and the room-count tick stays 0, so the row, arrow
    // and polling code does nothing on a TV box.
    ShowEnter(1);
    for (const char* key : {ENTER_CLOSE, "KW_BTN_BACK", "KW_BTN_SET", "KW_TEXT_NAME", TEXT_SCORE, "KW_PLAYER_SEX",
                            "KW_BTN_STORE"})
      Show(GetCfgGui(key), false);
  } else {
    m_pBtnLeft = GetCfgGui("KW_BTN_ROOM_LEFT");
    m_pBtnRight = GetCfgGui("KW_BTN_ROOM_RIGHT");
    m_pSitePanel = dynamic_cast<uiSitePanel*>(GetCfgGui(SITE_PANEL));
    FillRooms();
    ShowActivityNumber();
    ShowSigninBlink(CFlowStep::sharedFlowStep()->IsTodaySigned() ? 0 : 1);
    if (GUI* store = GetCfgGui("KW_ANI_STORE")) {
      store->PlayAni(-1, 1, FALSE, FALSE);
      store->SetRender(TRUE);
    }
    HttpManager::sharedHttpManager()->ObtainRoomCount();
    m_nRoomCountTick = GetTickCount() + 1;
    ShowHeader();
  }
  // Runs last, because the steps above turn some widgets on and would otherwise show ones the
  // cache lists as hidden.
  HideListed();
  return TRUE;
}

// Needs both the lobby and the panel. Rows are numbered by room index, which EnterRoom later uses
// to look up the touched room, so the two must keep the same order.
void uiSite::FillRooms() {
  if (!g_lpLobby || !m_pSitePanel) return;
  const int rooms = game().getRoomCount();
  m_pSitePanel->SetRoomCount(static_cast<unsigned>(rooms));
  for (int i = 0; i < rooms; ++i) {
    RoomInfoX room;
    // A room that cannot be read leaves its row without name or placeholder, but keeps its place
    // so that later rows still match their index.
    if (!game().getRoomInfo(i, room)) continue;
    const auto row = static_cast<unsigned>(i);
    if (uiBMText* name = m_pSitePanel->GetTextName(row)) name->SetText(room.name.c_str(), 0);
    // A placeholder until OnRoomInfo writes the player count for this row.
    if (uiBMText* info = m_pSitePanel->GetTextInfo(row)) info->SetText("...", 0);
    m_pSitePanel->ArrangeButton(row);
  }
}

void uiSite::ShowActivityNumber() {
  GUI* back = GetCfgGui("KW_ACTIVITY_NUM_BACK");
  GUI* number = GetCfgGui("KW_ACTIVITY_NUM");
  if (!back || !number || !g_lpLobby) return;
  const int count = game().getActivitiesSum();
  // With no activities both the number and its background are hidden, so a 0 is not shown.
  if (count < 1) {
    Show(back, false);
    Show(number, false);
    return;
  }
  SetText("KW_ACTIVITY_NUM", std::to_string(count));
  Show(back, true);
  Show(number, true);
}

// Each value is read on its own; one that is not stored leaves its widget as the layout has it.
void uiSite::ShowHeader() {
  std::string value;
  if (SysFunc::LoadStringData(flowkeys::CUR_NAME, value)) SetText("KW_TEXT_NAME", value);
  if (SysFunc::LoadStringData(flowkeys::CUR_SCORE, value)) SetText(TEXT_SCORE, value);
  if (SysFunc::LoadStringData(flowkeys::CUR_SEX, value)) {
    if (GUI* sex = GetCfgGui("KW_PLAYER_SEX")) {
      sex->SetRender(TRUE);
      sex->GoAniFrame(std::atoi(value.c_str()), TRUE, FALSE);
    }
  }
}

void uiSite::HideListed() {
  std::vector<std::string> hidden;
  game().getHideGui(hidden);
  for (const std::string& key : hidden) Show(GetCfgGui(key), false);
}

void uiSite::LoadScore() {
  std::string score;
  if (SysFunc::LoadStringData(flowkeys::CUR_SCORE, score)) SetText(TEXT_SCORE, score);
}

BOOL uiSite::OnUpdate(FLOAT dt) {
  // A tick of 0 means polling was never started. Otherwise a new request goes out once 60000 ms
  // have passed since the last.
  if (m_nRoomCountTick != 0 && GetTickCount() - m_nRoomCountTick >= ROOM_COUNT_EVERY_MS) {
    m_nRoomCountTick = GetTickCount();
    WriteLog(0, "Update ObtainRoomInfo");
    HttpManager::sharedHttpManager()->ObtainRoomCount();
  }
  StepEntering();
  ShowArrows();
  return uiRoot::OnUpdate(dt);
}

// Moves a pending entry forward by one frame. The lobby's answer and the preload may come in
// either order: an acceptance that arrives early stays in m_nEnterResult until the preload has
// started.
void uiSite::StepEntering() {
  if (m_nEnterFrames != 0) {
    if (m_nEnterResult != ENTER_REFUSED) {
      // ShowEnter sets the count to 1, so successive updates make it 2, 3, 4 and 5; the fourth is
      // the first above 4 and starts the preload. The count then returns to 0, so the preload is
      // not started again on the next frame.
      if (++m_nEnterFrames > ENTER_FRAMES_BEFORE_PRELOAD) {
        m_nEnterFrames = 0;
        ISceneFlow::preScene(sceneid::SITE, sceneid::ONLINE_TABLE);
        m_bPreloadStarted = true;
      }
    } else {
      m_nEnterFrames = 0;
    }
  }
  if (m_nEnterResult == ENTER_REFUSED) {
    ShowEnter(0);
    // Consumed here, so one refusal closes the box once and does not close a box opened for a
    // later attempt.
    m_nEnterResult = ENTER_NONE;
  }
  if (m_bPreloadStarted && m_nEnterResult == ENTER_ACCEPTED) {
    // Both conditions are reset before the scene change, so a further update does not ask for the
    // table again.
    m_nEnterResult = ENTER_NONE;
    m_bPreloadStarted = false;
    ShowEnter(0);
    ISceneFlow::goScene(sceneid::SITE, sceneid::ONLINE_TABLE, 0);
  }
}

void uiSite::ShowArrows() {
  if (!m_pBtnLeft || !m_pBtnRight || !m_pSitePanel) return;
  const float at = m_pSitePanel->GetScrollPosX();
  Show(m_pBtnLeft, at > 0.01f);
  Show(m_pBtnRight, at < 0.99f);
}

void uiSite::ShowEnter(signed char show) {
  GUI* box = GetCfgGui(ENTER_BOX);
  if (!box) return;
  Show(box, show != 0);
  if (!show) {
    SysFunc::RemoveLoadingView();
    // Stops the count, so closing the box before the fourth update also cancels the coming
    // preload.
    m_nEnterFrames = 0;
    return;
  }
  GUI* spinner = GetCfgGui("KW_SITE_ENTER_ANI");
  // Without the spinner widget the loading view is placed at the box's own position.
  const Point at = (spinner ? spinner : box)->GetWorldPos();
  SysFunc::AddLoadingView(static_cast<int>(at.x), static_cast<int>(at.y), ENTER_LOADING_STYLE);
  m_nEnterFrames = 1;
}

// Shows the box first, then takes one of two ways: a room that needs a sign card has the card
// requested from the web service and the call ends there; other rooms are entered through the
// lobby at once.
void uiSite::EnterRoom(int row) {
  if (row == -1 || !g_lpLobby) return;
  ShowEnter(1);
  if (game().isNeedSignCard(static_cast<short>(row))) {
    HttpManager::sharedHttpManager()->ObtainSignCard(static_cast<short>(row));
    return;
  }
  std::string appId;
  // A failed lookup clears the id, so nothing half-filled is sent to the lobby.
  if (!game().getRoomAppID(row, appId)) appId.clear();
  g_lpLobby->EnterRoom(appId);
}

// Shared by the quick start button and the OK of the box offered after a refusal. Without a lobby
// the enter box is not shown, as no answer could close it.
void uiSite::QuickStart() {
  if (!g_lpLobby) return;
  g_lpLobby->QuickStart("");
  ShowEnter(1);
}

int uiSite::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  // A record that cannot be read is left to the base class; one that is read is handled here and
  // then passed on to it as well.
  if (!EventChildCmd::Read(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == WidgetCodes::kClick) {
    if (key == SITE_PANEL) {
      EnterRoom(RowOf(cmd.lparam));
    } else if (key == "KW_BTN_BACK") {
      ShowEnter(0);
      ISceneFlow::goScene(sceneid::SITE, sceneid::MAIN, 0);
    } else if (key == "KW_BTN_QUICK_START") {
      QuickStart();
    } else if (key == "KW_BTN_SET") {
      ShowEnter(0);
      ISceneFlow::goScene(sceneid::SITE, sceneid::SET, 0);
    } else if (key == ENTER_CLOSE) {
      // On a TV box the enter box is the whole screen, so its close button is ignored.
      if (!ITV::isTV()) ShowEnter(0);
    } else if (key == "KW_BTN_STORE") {
      ShowEnter(0);
      ISceneFlow::goScene(sceneid::SITE, sceneid::STORE, 0);
    } else if (key == "KW_BTN_ACTIVITY") {
      ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::ACTIVITY, 0);
    } else if (key == "KW_SIGNIN_OK") {
      ShowSigninPanel(0);
    } else if (key == "KW_BTN_SIGNIN") {
      if (cmd.wparam == 1 && g_lpLobby) StartSignIn();
    }
  } else if (cmd.command == GUICMD_BUTTON && cmd.wparam == BUTTON_PRESSED) {
    if (key == "KW_PLAYER_SEX") {
      ISceneFlow::goScene(sceneid::SITE, sceneid::USERINFO, 0);
    } else if (key == "KW_SIGNIN_PANEL_BACK") {
      ShowSigninPanel(0);
    }
  }
  return uiRoot::OnEventChildCommand(caller, record, size);
}

// Turns the lobby's code into a result for StepEntering and shows any message; the scene is not
// changed here. Code 0 accepts and 8 only shows a notice, leaving the entry as it was. Codes 1 and
// 3 to 7 close the box at once. Code 2 and unknown codes show no message, and their box is closed
// by the next update.
int uiSite::OnRespRoom(int code, const std::string& message) {
  if (code == ROOM_ENTERED) {
    m_nEnterResult = ENTER_ACCEPTED;
  } else if (code == ROOM_NOTICE) {
    if (!message.empty()) ShowMessageBox("消息", message, TRUE, SCREEN_NOTIFY_NONE);
  } else if (code == ROOM_OFFERS_QUICK_START) {
    ShowEnter(0);
    if (!message.empty()) ShowMessageBox("进入房间失败", message, FALSE, NOTIFY_QUICK_START);
    m_nEnterResult = ENTER_REFUSED;
  } else if (code == ROOM_REFUSED || (code > ROOM_REFUSED_QUIETLY && code <= ROOM_REFUSED_LAST)) {
    ShowEnter(0);
    if (!message.empty()) ShowMessageBox("进入房间失败", message, TRUE, SCREEN_NOTIFY_NONE);
    m_nEnterResult = ENTER_REFUSED;
  } else {
    m_nEnterResult = ENTER_REFUSED;
  }
  return 1;
}

void uiSite::OnMessageBoxNotify(int notifyId, int button) {
  uiRoot::OnMessageBoxNotify(notifyId, button);
  if (notifyId == NOTIFY_QUICK_START && button == SCREEN_BUTTON_OK) QuickStart();
}

// Returns 0 only without the panel; a room missing from the cache still returns 1 and leaves its
// row unchanged.
int uiSite::OnRoomInfo(int roomIndex) {
  if (!m_pSitePanel) return 0;
  RoomInfoX room;
  if (!game().getRoomInfo(roomIndex, room)) return 1;
  const auto row = static_cast<unsigned>(roomIndex);
  if (uiBMText* info = m_pSitePanel->GetTextInfo(row)) info->SetText(("(" + std::to_string(room.playerCount) + " 人)").c_str(), 0);
  // The logo marks a full room: 50 players with a limit of 50 show it, 49 hide it again.
  Show(m_pSitePanel->GetMaxLogo(row), room.playerCount >= room.maxPlayers);
  m_pSitePanel->ArrangeButton(row);
  return 1;
}

int uiSite::OnRespUserInfo() {
  uiRoot::OnRespUserInfo();
  PlayerInfoX self;
  if (!LobbyDataCache::sharedCache()->getUserInfo(self)) return 0;
  const std::string money = std::to_string(self.score);
  // Stored as well as shown, because ShowHeader and LoadScore take the money from this key.
  SysFunc::SaveStringData(flowkeys::CUR_SCORE, money.c_str());
  SetText(TEXT_SCORE, money);
  return 0;
}
