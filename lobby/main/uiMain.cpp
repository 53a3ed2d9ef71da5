/*
 * Drives the lobby window from OnUpdate, which reads the clock once, advances a startup counter
 * and then runs small timed updates against that reading. The counter spreads music, guest area,
 * requests and login over separate frames. Some timers use 0 for "off", among them the room count
 * refresh and the cancel wait. StartLogin sets the cancel wait after ShowLoading, which clears it,
 * and UpdateCancelWait shows the button when the time has passed.
 */
#include "lobby/main/uiMain.h"

#include "lobby/main/MainFrame.h"

#include "lobby/controls/uiPushButton.h"
#include "lobby/entry/CFlowStep.h"
#include "lobby/lists/uiAnnouncePanel.h"
#include "lobby/sites/uiRoomGroupPanel.h"

#include "app/bridge/CLLocationManagerInvoke.h"
#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"
#include "app/http/DownLoadManager.h"
#include "app/http/HttpManager.h"
#include "app/sdk/IThrid_Open.h"
#include "app/start/IDefend.h"

#include "GUI/Source/GuiHelpers.h"

#include "platform/engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

// Both flags are static and cleared after their first use, so a lobby root created later in the
// same process neither repeats the opening logs nor restarts the music.
bool uiMain::ms_bStartLogs = true;
bool uiMain::ms_bLobbyMusic = true;

namespace {

constexpr const char* CANCEL_WAIT_BUTTON = "KW_BTN_HIDE_LOGING_BACK";
constexpr const char* GUEST_AREA = "KW_DATA_ANNOY_AREAID";
constexpr const char* CUR_TYPE = "KW_DATA_CUR_TYPE";
constexpr const char* CUR_NAME = "KW_DATA_CUR_NAME";
// The channel whose login the platform makes.
constexpr const char* OPPO_CHANNEL = "60001";
// The areas whose guest login takes no extra area.
constexpr const char* PLAIN_AREAS[] = {"1", "10", "100"};

// These are values of m_nStartupStep, which rises by one in each update, so they count frames and
// not time. The guest area at 15 is thus saved before the login at 30.
constexpr int STEP_MUSIC = 5;
constexpr int STEP_GUEST_AREA = 15;
constexpr int STEP_REQUESTS = 20;
constexpr int STEP_LOGIN = 30;
constexpr int ROOM_CNT_REFRESH_MS = 60000;
constexpr int SECOND_MS = 1000;
constexpr int JOIN_HINT_MS = 5000;
constexpr int CALIBRATION_SECONDS = 10;
// The relay state of a link that is up and logged in.
constexpr int RELAY_LOGGED_IN = 1;
// The join hint's states: shown, then moved on to its second text.
constexpr int JOIN_HINT_SHOWN = 1;
constexpr int JOIN_HINT_ENTER = 2;

// A tick past the one before, on a clock that may wrap.
bool After(int now, int since, int ms) { return now - since > ms; }

}  // namespace

uiMain::uiMain() = default;

// The position service answers no dead screen.
uiMain::~uiMain() { CLLocationManagerInvoke::ReleaseListener(this); }

void uiMain::getSceneNode(std::string& file, std::string& node, std::string& resolution) {
  ISceneFlow::getSceneNode(ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN, file,
                           node, resolution);
}

BOOL uiMain::OnCreate(LONG w, LONG h) {
  if (!uiRoot::OnCreate(w, h)) return FALSE;
  ShowSigninBlink(IsTodaySigned() ? 0 : 1);
  IDefend& defend = IDefend::Get();
  defend.SetGameShell(this);
  defend.SetGameView(GetRootGameView());
  ShowDefaultUserInfo();
  UpdateMainGroup();
  return TRUE;
}

BOOL uiMain::OnUpdate(FLOAT dt) {
  // The timed helpers below compare against this one reading, so it must be taken before they run.
  m_nFrameTick = GetTickCount();
  // 0 means that no second has been timed yet; starting from the current tick keeps the first
  // countdown beat from falling due at once.
  if (m_nLastSecondTick == 0) m_nLastSecondTick = m_nFrameTick;
  if (m_nStartupStep < LAST_STEP) UpdateView(++m_nStartupStep);
  UpdateGroupArrows();
  UpdateRoomPlayerCnt();
  UpdatePendingAnnounce();
  ShowActivityInfo(GameDataCache::sharedCache()->getActivitiesSum() != 0 ? 1 : 0);
  UpdateAnnounceArrows();
  UpdateCancelWait();
  UpdateJoinHint();
  UpdateZQMatchSecond();
  return uiRoot::OnUpdate(dt);
}

void uiMain::UpdateGroupArrows() {
  // The arrows are left alone until the login step is past, and also while there is no panel to
  // read a position from.
  if (m_nStartupStep <= STEP_LOGIN || !m_pRoomGroupPanel) return;
  if (m_pRoomGroupPanel->IsAutoMoving() || m_pRoomGroupPanel->IsDragging()) {
    if (m_pGroupArrowLeft) m_pGroupArrowLeft->SetRender(FALSE);
    if (m_pGroupArrowRight) m_pGroupArrowRight->SetRender(FALSE);
    return;
  }
  mainframe::ShowScrollSigns(m_pRoomGroupPanel->GetScrollPosX(), m_pGroupArrowLeft,
                             m_pGroupArrowRight);
}

void uiMain::UpdateRoomPlayerCnt() {
  // 0 means no refresh is scheduled. After() tests for strictly more, so passing 59999 makes the
  // refresh due at 60000 ms.
  if (m_nRoomCntRefreshTick == 0 ||
      !After(m_nFrameTick, m_nRoomCntRefreshTick, ROOM_CNT_REFRESH_MS - 1))
    return;
  // The tick is not moved while the link is not logged in, so the refresh stays due and runs on
  // the first update after login.
  if (LobbyDataCache::sharedCache()->getSrsState() != RELAY_LOGGED_IN) return;
  m_nRoomCntRefreshTick = m_nFrameTick;
  engine::Log::write("Update LoadRoomPlayerCnt");
  LoadRoomPlayerCnt();
}

void uiMain::UpdatePendingAnnounce() {
  // New text waits until no announcement animation is running, which -1 stands for. Clearing the
  // text at the end makes each one apply once.
  if (m_nAnnounceAni != -1 || m_strPendingAnnounce.empty()) return;
  if (m_bPendingAnnounceNew) ShowAnnoucement(1);
  ParseAnnoucement(m_strPendingAnnounce);
  mainframe::ShowAnnounceCount(*this, m_lstAnnounce.size());
  m_strPendingAnnounce.clear();
}

void uiMain::UpdateAnnounceArrows() {
  if (!m_pAnnouncePanel) return;
  mainframe::ShowScrollSigns(m_pAnnouncePanel->GetScrollPosY(), m_pBtnAnnounceUp,
                             m_pBtnAnnounceDown);
}

void uiMain::UpdateCancelWait() {
  if (m_nCancelWaitTime == 0 || m_nCancelWaitTime >= m_nFrameTick) return;
  m_nCancelWaitTime = 0;
  ShowHideShowLoadingBtn(1);
}

void uiMain::UpdateJoinHint() {
  if (m_nJoinHintState != JOIN_HINT_SHOWN || !After(m_nFrameTick, m_nJoinHintTick, JOIN_HINT_MS))
    return;
  // Leaving the shown state stops the timer, so the second text is set once and not in each frame.
  m_nJoinHintState = JOIN_HINT_ENTER;
  ShowJoinRoomVector(0, "点击进入");
}

void uiMain::UpdateZQMatchSecond() {
  // The second tick moves only while the countdown is on. After a longer pause the first beat
  // therefore comes on the next update, and missed seconds are not made up.
  if (!After(m_nFrameTick, m_nLastSecondTick, SECOND_MS - 1) || !m_bZQMatchCountdown) return;
  m_nLastSecondTick = m_nFrameTick;
  if (++m_nCalibrationSeconds % CALIBRATION_SECONDS == 0) {
    if (g_lpLobby) g_lpLobby->CalibrationZQMatchSvrTime();
    // The count restarts at 1, so the next calibration follows nine beats later, when the count
    // reaches 10.
    m_nCalibrationSeconds = 1;
  }
  ShowZQMatchStartCountdown();
}

void uiMain::UpdateView(long step) {
  switch (step) {
    case STEP_MUSIC:
      PlayLobbyMusic();
      break;
    case STEP_GUEST_AREA:
      RememberGuestArea();
      break;
    case STEP_REQUESTS:
      SendStartupRequests();
      break;
    case STEP_LOGIN:
      StartLogin();
      break;
    default:
      break;
  }
}

void uiMain::PlayLobbyMusic() {
  if (!ms_bLobbyMusic) return;
  mainframe::PlayLobbyMusic(*this);
  ms_bLobbyMusic = false;
}

void uiMain::RememberGuestArea() {
  std::list<ISceneFlow::ExtraAreaInfo> areas;
  ISceneFlow::getExtraAreaInfo(areas);
  std::string taken;
  for (const ISceneFlow::ExtraAreaInfo& area : areas) {
    // A missing widget or one of another type gives null and is skipped. If more than one button
    // is checked, the last area in the list wins.
    const auto* button = dynamic_cast<uiPushButton*>(GetCfgGui(area.btnKey));
    if (button && button->GetCheck()) taken = area.index;
  }
  // With no checked button the text is empty and the value 0. A checked area "7" is saved as 7
  // when the default area is "23", but as 0 when it is "10".
  int value = std::atoi(taken.c_str());
  const std::string& defArea = LobbyDataCache::sharedCache()->getDefAreaID();
  for (const char* plain : PLAIN_AREAS)
    if (defArea == plain) value = 0;
  SysFunc::SaveIntData(GUEST_AREA, value);
}

void uiMain::SendStartupRequests() {
  HttpManager* http = HttpManager::sharedHttpManager();
  if (ms_bStartLogs) {
    http->ObtainLogOpenApp();
    http->ObtainGameInfo();
    http->ObtainLogAppVersion();
    ms_bStartLogs = false;
  }
  // Unlike the requests above, this one is sent for each root that reaches the step.
  http->ObtainLogAnnounce();
}

void uiMain::StartLogin() {
  const GameDataCache& game = *GameDataCache::sharedCache();
  if (game.getChannelType() == OPPO_CHANNEL) {
    PlayerInfoX player;
    // The platform login is called only when the cache has no user yet; either way the steps below
    // are skipped on this channel.
    if (!LobbyDataCache::sharedCache()->getUserInfo(player)) IThrid_Open::Login();
    return;
  }
  const std::string type = mainframe::SettingText(CUR_TYPE, "");
  const std::string name = mainframe::SettingText(CUR_NAME, "");
  // A stored name alone is not enough: a guest's name does not count as a saved account. A type
  // that was never stored reads as 0.
  const bool savedAccount = !name.empty() && std::atoi(type.c_str()) != CFlowStep::USER_TYPE_ANONY;
  const bool quickRegister = !game.getConfigText(GameConfigText::QuickRegisterUrl).empty();
  // The login panel appears only when both ways in are absent; a quick-register address lets the
  // flow go on without a saved account.
  if (!savedAccount && !quickRegister) {
    ShowLoginPanel(1);
    return;
  }
  CFlowStep* flow = CFlowStep::sharedFlowStep();
  const bool wait = flow->AutoGoStep();
  if (!wait) {
    flow->GotoStep(CFlowStep::STEP_LOAD_USER_INFO);
    // Any value other than 0 switches the refresh on. 1 lies so far back on a clock past its first
    // minute that the first refresh need not wait another 60 seconds.
    m_nRoomCntRefreshTick = 1;
  }
  ShowLoading(wait ? 1 : 0, 0, LOAD_ENTERING);
  // This must follow ShowLoading, which hides the cancel button and thereby sets the deadline to
  // 0; set earlier, it would be lost.
  m_nCancelWaitTime = GetTickCount() + CANCEL_WAIT_MS;
}

bool uiMain::ShowLoading(signed char show, long seconds, ShowLoadType kind) {
  if (show) mainframe::ShowLoginTip(*this);
  ShowHideShowLoadingBtn(0);
  return uiRoot::ShowLoading(show, seconds, kind);
}

// Hiding the button also drops the pending deadline, so UpdateCancelWait cannot bring it back
// later. Showing it leaves the deadline alone, which is why that method clears it first.
void uiMain::ShowHideShowLoadingBtn(signed char show) {
  LCCFunc::SetRender(CANCEL_WAIT_BUTTON, show ? 1 : 0);
  if (!show) m_nCancelWaitTime = 0;
}
