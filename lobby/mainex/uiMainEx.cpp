/*
 * Extends the lobby root by handling its own part of an event and then, on most paths, handing it
 * to uiMain. Clicks enter through OnEventChildCommand, which passes room rows to OnRoomButton and
 * group choices to OnGroupChosen; server answers enter through the OnResp methods. OnRoomButton
 * stores the room and match a click meant, and OnSignUpAnswer later uses both to find the row to
 * change. The session purpose set in OnRespUserInfo is read and cleared in OnRespTempSession.
 */
#include "lobby/mainex/uiMainEx.h"

#include "lobby/entry/HttpManagerEx.h"
#include "lobby/main/ZQMatchCodes.h"
#include "lobby/mainex/MainExParts.h"
#include "lobby/sites/uiRoomGroupPanel.h"
#include "lobby/sites/uiSitePanel.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "client/DelayObj.h"
#include "client/UserIds.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/EventChildCmd.h"
#include "table/widgets/uiButton.h"

#include <cstdint>
#include <cstdlib>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;
using namespace mainex;
using namespace zqmatch;

constexpr const char* CLOSE = "KW_BTN_ROOM_CLOSE";
constexpr const char* CLOSE_MATCH = "KW_BTN_ROOM_CLOSE02";
constexpr const char* GROUP_PANEL = "KW_ROOM_GROUP_PANEL";
constexpr const char* ANNOUNCE_SHADE = "AnnounceGreyBacK";
// The base's pending join of a room chosen from the list.
constexpr int JOIN_FROM_LIST = 2;
// The relay state before the first link attempt.
constexpr int RELAY_NEVER_LINKED = -2;
constexpr int FIRST_REFUSAL = 3;
constexpr int LAST_REFUSAL = 8;
constexpr int QUICK_REFUSAL = 1;

// Only the low 16 bits of a value that indexes count, as a signed number.
short Index(std::uint32_t value) { return static_cast<short>(value & 0xFFFF); }


bool Shown(GUI* widget) { return widget && widget->IsRender(); }

// Today as YYYYMMDD on the platform's calendar.
int Today() {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  // Year 2000, month 3, day 5 gives 20000305, so a later day is always the larger number.
  return year * 10000 + month * 100 + day;
}

// A first login: no game won, lost or drawn yet.
bool FirstLogin() {
  PlayerInfoX player;
  // False as well when the user's data is not cached yet, so an unknown player gets no first-login
  // hint.
  return Lobby().getUserInfo(player) && player.wins == 0 && player.losses == 0 && player.draws == 0;
}

}  // namespace

uiMainEx::uiMainEx() = default;
uiMainEx::~uiMainEx() = default;

BOOL uiMainEx::OnCreate(LONG w, LONG h) {
  if (!uiMain::OnCreate(w, h)) return FALSE;
  m_pBtnRoomClose = GetCfgGui(CLOSE);
  Show(m_pBtnRoomClose, false);
  Show(GetCfgGui(CLOSE_MATCH), false);
  OnResetCropSize("KW_CROP_SITE");
  return TRUE;
}

// The base's frame runs the start-up steps, the arrows, the room counts,
// the activity buttons, the hints and the match second; the announcement
// is taken before it, so that it opens by itself once a day only.
BOOL uiMainEx::OnUpdate(FLOAT dt) {
  DelayObj::objDelayShow();
  UpdateDailyAnnounce();
  CountFrame();
  return uiMain::OnUpdate(dt);
}

void uiMainEx::UpdateDailyAnnounce() {
  // Waits for the announcement animation value to be back at -1 and for a text to arrive.
  if (m_nAnnounceAni != -1 || m_strPendingAnnounce.empty()) return;
  const int today = Today();
  // The comparison is strict, so a second text on the same day does not open the panel. After the
  // clock is set back it stays closed until the stored day has passed.
  if (today > SysFunc::LoadIntData(ANNOUNCE_DAY_KEY) && m_bPendingAnnounceNew) {
    SysFunc::SaveIntData(ANNOUNCE_DAY_KEY, today);
    ShowAnnoucement(1);
  }
  // Parsing precedes the counter, which shows the size of the list.
  ParseAnnoucement(m_strPendingAnnounce);
  LCCFunc::SetRender("KW_ANNOUNCE_COUNT_BACK", 1);
  LCCFunc::SetText("KW_ANNOUNCE_COUNT", std::to_string(m_lstAnnounce.size()));
  // The emptied text is what keeps the next frame from repeating all this.
  m_strPendingAnnounce.clear();
}

void uiMainEx::CountFrame() {
  // Counting stops at 122, one past LAST_COUNTED_FRAME, so the number cannot grow without end and
  // passes the slide frame just once.
  if (m_nFrameCount > LAST_COUNTED_FRAME) return;
  if (++m_nFrameCount == STRIP_SLIDE_FRAME) OnGroupMoveBtnClick(false);
}

void uiMainEx::ShowAnnoucement(signed char show) {
  uiMain::ShowAnnoucement(show);
  LCCFunc::SetRender(ANNOUNCE_SHADE, show ? 1 : 0);
}

void uiMainEx::UpDateActivityBtns() {
  // The base goes first because it shows all configured buttons; hiding before it would be undone.
  uiMain::UpDateActivityBtns();
  if (Shown(GetCfgGui(CLOSE)) || Shown(GetCfgGui(CLOSE_MATCH))) LCCFunc::SetRender("KW_BTN_SIGNIN", 0);
  LCCFunc::SetRender("KW_BTN_PRIZES", 0);
}

// Commands ------------------------------------------------------------------------

int uiMainEx::OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  if (!EventChildCmd::Read(record, size, cmd)) return uiMain::OnEventChildCommand(caller, record, size);
  const std::string key = cmd.key;
  if (cmd.command == GUICMD_BUTTON) {
    if (key == "USER_SCORE" && cmd.wparam == 0) {
      // Without a link attempt so far the login panel opens in place of the store. The base
      // receives the button command afterwards in either case.
      if (Lobby().getSrsState() == RELAY_NEVER_LINKED) {
        ShowLoginPanel(1);
      } else {
        IDataCollect::Get().pushFirstAct("房间", "商城");
        ISceneFlow::goScene(sceneid::MAIN_GROUP, sceneid::STORE, 0);
      }
    } else if (key == ANNOUNCE_SHADE && cmd.wparam == 2) {
      ShowAnnoucement(0);
    }
    return uiMain::OnEventChildCommand(caller, record, size);
  }
  if (cmd.command != WidgetCodes::kClick) return uiMain::OnEventChildCommand(caller, record, size);
  if (key == CLOSE || key == CLOSE_MATCH) {
    OnRoomClose();
    // The base closes the rooms' list for either button.
    EventChildCmd copy = cmd;
    // Only the key differs in the copy, and it is the copy's bytes that are passed on; the
    // caller's record stays untouched.
    copy.SetKey(CLOSE);
    return uiMain::OnEventChildCommand(caller, reinterpret_cast<const char*>(&copy), sizeof copy);
  }
  if (key == ROOM_LIST || key == MATCH_LIST) return OnRoomButton(caller, record, size);
  if (key == "KW_DEFEND_BOX_OK") {
    if (Shown(GetCfgGui("KW_DEFEND_STOPGAME_HINT"))) LCCFunc::SetRender("KW_DEFEND_STOPGAME_HINT", 0);
  } else if (key == GROUP_PANEL) {
    // An index of 0xFFFF becomes -1 here, and is -1 again once OnGroupChosen converts it back to
    // int.
    OnGroupChosen(static_cast<unsigned>(Index(cmd.lparam)));
  } else if (key == "GROUP_BTNS_ARROW_LEFT") {
    OnGroupMoveBtnClick(true);
  } else if (key == "GROUP_BTNS_ARROW_RIGHT") {
    OnGroupMoveBtnClick(false);
  }
  return uiMain::OnEventChildCommand(caller, record, size);
}

void uiMainEx::OnRoomClose() {
  Show(m_pBtnRoomClose, false);
  // An empty name matches no group, which selects the plain logo frame.
  OnShowMainMenuLogo("");
  OnChangeSiteBack(false);
}

void uiMainEx::OnGroupChosen(unsigned index) {
  GroupInfoX group;
  if (!Game().getGroupInfo(static_cast<int>(index), group)) return;
  // The rooms view is dressed only for a group that has rooms and asks for its site. The ids below
  // are set for any known group.
  if (g_lpLobby && !group.roomIndexes.empty() && group.showSite != 0) {
    // The first room decides for the whole group whether the match frame is used.
    const bool match = !group.rooms.empty() && group.rooms.front().roomMode == MATCH_ROOM;
    OnShowMainMenuBtns(true, match);
    OnShowMainMenuLogo(group.groupName);
    OnResetCropSize(ROOM_CLIP);
    OnChangeSiteBack(match);
  }
  // Kind 0 uses the fixed pair 1 and 1; other kinds take the ids held in the lobby cache.
  if (group.kind == 0) {
    numid = 1;
    brandid = 1;
  } else {
    numid = static_cast<int>(Lobby().getNumericID());
    brandid = static_cast<int>(Lobby().getBrandID());
  }
}

// Both lists answer as the plain list: the base enters, signs up or
// cancels for the room index the match order maps the position to. The
// information button of a match room is this screen's own; the base would
// take it for an entry.
int uiMainEx::OnRoomButton(IClientUnknown* caller, const char* record, unsigned size) {
  EventChildCmd cmd;
  // The result is not checked because the caller has already read this same record.
  EventChildCmd::Read(record, size, cmd);
  m_nLastPanelTouched = JOIN_FROM_LIST;
  const short position = Index(cmd.lparam);
  const auto ext = RoomExt(position);
  const bool match = ext.count("matchid") != 0 && ext.count("matchappid") != 0;
  // A match list is drawn in match order: with the order 4, 2, 7 a click at position 1 means room
  // 2. In a plain list the position is the room index.
  const short room = match ? GetOrderIndexFromUIIdx(position) : position;
  m_nCurRoomIndex = room;
  if (match && Index(cmd.wparam) == ROW_INFO) {
    // The ids are taken from the mapped room; the extensions at the clicked position only showed
    // that this is a match list.
    const auto own = RoomExt(room);
    const auto id = own.find("matchid");
    const auto appId = own.find("matchappid");
    if (id == own.end() || appId == own.end()) return 0;
    // The id is stored first, since the lookup below reads it back from the cache.
    Lobby().setZQMatchid(std::atoi(id->second.c_str()));
    Lobby().setMatchAppId(std::atoi(appId->second.c_str()));
    ZQMatchInfo info;
    if (!Lobby().getZQMatchInfo(Lobby().getZQMatchid(), info)) return 0;
    ShowZQMatchInfo(1);
    // The qualified call passes over uiMain's handler.
    return uiRoot::OnEventChildCommand(caller, record, size);
  }
  EventChildCmd copy = cmd;
  copy.SetKey(ROOM_LIST);
  // The cast keeps the upper bits clear: -1 is sent as 65535, which Index reads as -1 again.
  copy.lparam = static_cast<std::uint16_t>(room);
  return uiMain::OnEventChildCommand(caller, reinterpret_cast<const char*>(&copy), sizeof copy);
}

// Answers -------------------------------------------------------------------------

int uiMainEx::OnRespRoom(int code, const std::string& text) {
  // Codes 1 and 3 to 8 count as refusals, 2 does not. The hint comes in addition to the base's
  // handling.
  const bool refused = code == QUICK_REFUSAL || (code >= FIRST_REFUSAL && code <= LAST_REFUSAL);
  if (refused && !text.empty() && FirstLogin())
    ShowMessageBox("进入房间失败", "首次登录赠送大量开心豆,请再次点击进入房间。", 1, 0);
  return uiMain::OnRespRoom(code, text);
}

int uiMainEx::OnRespZQMatchInfo(int kind, const std::string& text) {
  switch (kind) {
    case 1:
    case 2:
      return OnSignUpAnswer(kind == 1);
    case 3:
      ShowLoading(0, 0, LOAD_ENTERING);
      if (!text.empty()) ShowMessageBox("", text, 1, 0);
      return 1;
    case 11:
      ShowLoading(0, 0, LOAD_ENTERING);
      if (m_bMatchInfoPending) {
        // Cleared before the panel is shown, so that a further answer of this kind does not
        // rebuild it unasked.
        m_bMatchInfoPending = false;
        std::vector<RoomInfoX> rooms;
        Game().getRoomInfoByGroupIndex(m_nCurGroupIndex, rooms, m_vecGroupRoomIndexes);
        ShowRoomsPanel(std::list<RoomInfoX>(rooms.begin(), rooms.end()), true);
      }
      return 1;
    default:
      // The server time and the recount end in this screen's countdown.
      return uiMain::OnRespZQMatchInfo(kind, text);
  }
}

int uiMainEx::OnSignUpAnswer(bool signedUp) {
  ShowLoading(0, 0, LOAD_ENTERING);
  LCCFunc::SetText("MatchInfoText", signedUp ? "报名成功,谢谢您的参与!" : "取消报名成功");
  LCCFunc::SetRender("ZQMatchMsgBox", 1);
  uiSitePanel* list = RoomsList(true);
  if (!list) return 0;
  // The buttons follow the answered match, not whichever row the
  // countdown wrote last.
  ZQMatchInfo match;
  // Both buttons hide when the match is unknown or no longer open. For an open match exactly one
  // shows: cancel after a sign-up, sign-up after a cancel.
  const bool open = Lobby().getZQMatchInfo(Lobby().getZQMatchid(), match) && match.state == MATCH_OPEN;
  // Turns the stored room index back into its row: with the order 4, 2, 7 room 7 is row 2.
  const auto row = static_cast<unsigned>(GetOrderedIndexFromOrder(static_cast<short>(m_nCurRoomIndex)));
  Show(list->GetBtnEx(ROW_SIGN_UP, row), !signedUp && open);
  Show(list->GetBtnEx(ROW_CANCEL, row), signedUp && open);
  return 1;
}

int uiMainEx::OnRespUserInfo() {
  if (HttpManagerEx::NeedsTaskReward()) {
    // Set before the session is requested, because OnRespTempSession tells by it what the session
    // was for.
    Game().setSessionPurpose(PURPOSE_TASK_REWARD);
    if (g_lpLobby) g_lpLobby->LoadSession();
  }
  return uiMain::OnRespUserInfo();
}

void uiMainEx::OnRespTempSession(bool ok) {
  uiMain::OnRespTempSession(ok);
  // Sessions requested for another purpose are left to the base, and their purpose is not cleared
  // here.
  if (Game().getSessionPurpose() != PURPOSE_TASK_REWARD) return;
  auto* http = dynamic_cast<HttpManagerEx*>(HttpManager::sharedHttpManager());
  if (ok && http) http->ObtainTaskReward();
  // Cleared after a failed answer too, so a later session does not trigger the reward request by
  // mistake.
  Game().setSessionPurpose(0);
}
