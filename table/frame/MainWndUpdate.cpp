// MainWnd, the section of its frame update, timers and lifecycle.
#include "table/frame/MainWnd.h"

#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/ITKSwitch.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiTextCtrl.h"
#include "server/IConsoleClient.h"
#include "table/frame/FrameCodes.h"
#include "table/frame/FrameGauges.h"
#include "table/area/uiGameInterface.h"

#include <cstdio>

namespace {

// Shared by every table of the process: with several single-player tables
// the in-process server still ticks once a second, and the indicators are
// read once per ten seconds.
TickGate& ServerTick() {
  static TickGate gate(1000);
  return gate;
}

TickGate& IndicatorTick() {
  static TickGate gate(10000);
  return gate;
}

// The marquee texts are asked for once per this many one-second ticks.
constexpr int kMarqueeEvery = 170;

// The format must take exactly one int. Text beyond 127 bytes is cut off, and the result is still
// terminated.
std::string CountdownText(const char* format, int seconds) {
  char text[128];
  std::snprintf(text, sizeof text, format, seconds);
  return text;
}

int MainLobbyScene() {
  return ISceneFlow::isMainGroup() ? FrameCodes::kSceneLobbyMainGroup : FrameCodes::kSceneLobby;
}

}  // namespace

BOOL MainWnd::OnUpdate(FLOAT dt) {
  // Read once, so that every gate and timer in this frame compares against the same time.
  const int now = GetTickCount();
  // The gate is asked last on purpose: an online table, or one without a console, must not use up
  // the tick that the tables share.
  if (!IsOnlineGame() && m_lpConsole && ServerTick().Pass(now)) m_lpConsole->OnTimer();
  // The count goes in by reference, so OnGameTickTimer can lower it in place.
  m_gameTimers.ForEachDue(now, [this](unsigned id, unsigned& count) { OnGameTickTimer(id, count); });
  if (IndicatorTick().Pass(now)) {
    InitWifiNetPanel();
    InitBatteryPanel();
  }
  OnUpdatePriceBox(dt);
  IDefend& defend = IDefend::Get();
  if (defend.IsShowDefendTips()) {
    ShowDialogHint(true, "HINT", defend.GetDefendTipsMsg());
    // Cleared right after showing, or the hint would open again in every frame.
    defend.SetBDefendTips(false);
  }
  OnUpdateMatch();
  if (m_marqueeTick.Pass(now)) {
    // The count starts the request at each multiple of 170: if it begins at 0, the first tick asks
    // at once and the next request follows at 170.
    if (m_nMarqueeCount % kMarqueeEvery == 0) {
      HttpManager::sharedHttpManager()->ObtainTelephonePrizesInfo("marquee");
    }
    ++m_nMarqueeCount;
  }
  if (m_fTipSeconds > 0.0f) {
    m_fTipSeconds -= dt;
    // The tip is hidden once, in the frame that crosses zero: 0.05 s left and a dt of 0.1 give
    // -0.05, which is reset to 0. At 0 the outer test skips the block.
    if (m_fTipSeconds <= 0.0f) {
      m_fTipSeconds = 0.0f;
      ShowTipInfo(false, "");
    }
  }
  return TRUE;
}

bool MainWnd::SetGameTimer(unsigned int id, unsigned int count) {
  m_gameTimers.Set(id, count, GetTickCount());
  return true;
}

// The frame's own timer ids are handled first and never reach the game area; all others are
// offered to it.
bool MainWnd::OnGameTickTimer(unsigned int id, unsigned int& count) {
  switch (id) {
    case FrameCodes::kStartTimer:
      // The number shown comes from m_nStartElapse, not from `count`: a start at 3 shows 3, 2 and
      // 1, and later ticks show nothing.
      if (m_nStartElapse != 0) {
        ShowMessageBox(true, CountdownText("自动开始倒计时，剩余%d秒", m_nStartElapse));
        --m_nStartElapse;
      }
      return true;
    case FrameCodes::kReservedTimer:
      return true;
    case FrameCodes::kCloseTimer:
      // From 2 the ticks show 2, 1 and 0. The tick that shows 0 leaves the table through
      // SetCloseElapse(-1), which sets the counter to -1, so further ticks do nothing.
      if (m_nCloseElapse == 0) {
        ShowMessageBox(true, CountdownText("自动关闭倒计时，剩余%d秒", 0));
        SetCloseElapse(-1);
      } else if (m_nCloseElapse > 0) {
        ShowMessageBox(true, CountdownText("自动关闭倒计时，剩余%d秒", m_nCloseElapse));
        --m_nCloseElapse;
      }
      return true;
    default:
      break;
  }
  // A non-zero answer ends the timer early, whatever its count.
  if (m_lpGameArea && m_lpGameArea->OnGameTimer(id, count) != 0) {
    SetGameTimer(id, 0);
    return true;
  }
  // The test keeps the unsigned count from wrapping at 0; a count of 1 drops to 0 and the timer is
  // ended in the same tick.
  if (count != 0) --count;
  if (count == 0) SetGameTimer(id, 0);
  return true;
}

int MainWnd::SetStartElapse(int seconds) {
  // Zero is ignored and does not stop a countdown that is already running.
  if (seconds == 0) return seconds;
  m_nStartElapse = seconds;
  SetGameTimer(FrameCodes::kStartTimer, static_cast<unsigned>(seconds));
  return seconds;
}

int MainWnd::SetCloseElapse(int seconds) {
  // A positive value only arms the countdown and returns 0. The values 0 and -1 leave right now
  // and return 1; anything lower returns 1 without effect.
  if (seconds >= 1) {
    m_nCloseElapse = seconds;
    SetGameTimer(FrameCodes::kCloseTimer, static_cast<unsigned>(seconds));
    ITKSwitch::Get().onCustomTimesEveQX(
        "80040", "游戏超时事件",
        {{"超时步骤", "准备超时"}, {"登录渠道", GameDataCache::sharedCache()->getChannelType()}});
    return 0;
  }
  if (seconds < -1) return 1;
  // m_bLeaving is set by OnPlayerLeaveEx and decides between leaving the room and leaving just the
  // game; it is used up here.
  if (m_bLeaving) {
    if (m_lpMainScene) m_lpMainScene->LeaveRoom(0);
    m_bLeaving = false;
    m_nCloseElapse = -1;
  } else {
    if (m_lpMainScene) m_lpMainScene->LeaveGame(seconds);
    if (seconds == -1) m_nCloseElapse = -1;
  }
  return 1;
}

void MainWnd::GameClientClose(int seconds) {
  // A failed query leaves the type at 0: no network, so the player can
  // always leave to the lobby.
  int type = 0, level = 0, maximum = 100;
  SysFunc::GetCurNet(type, level, maximum);
  const bool online = IsOnlineGame();
  // The countdown is used only online with a network and a server state of 1. Every other case
  // changes to the lobby scene at once.
  if (type != 0 && LobbyDataCache::sharedCache()->getSrsState() == 1) {
    if (online) {
      SetCloseElapse(seconds);
      return;
    }
    ISceneFlow::goScene(FrameCodes::kSceneConsoleTable, MainLobbyScene());
    return;
  }
  ISceneFlow::goScene(online ? FrameCodes::kSceneOnlineTable : FrameCodes::kSceneConsoleTable,
                     MainLobbyScene());
}

void MainWnd::OnPlayerLeaveEx() {
  if (GUI* start = GetCfgGui("", "KW_BTN_START_GAME")) start->SetRender(FALSE);
  // Must be set before the close is started, as SetCloseElapse reads it when the table is left.
  // With the 10 seconds below that is normally at the end of the countdown.
  m_bLeaving = true;
  GameClientClose(10);
}

void MainWnd::OnEnter() {
  IDataCollect& analytics = IDataCollect::Get();
  const bool online = IsOnlineGame();
  analytics.pushSceneFlow(online ? "联网" : "单机");
  analytics.pushTimes(online ? "联机进入" : "单机进入", "", false, "");
  // The enter has already been counted; a non-zero answer skips only the window's own setup.
  if (m_lpGameArea && m_lpGameArea->OnSceneEnter() != 0) return;
  if (IsMatchMode() || IsZQMatchMode()) {
    m_bMatchWaiting = false;
    WaitForMatchStart(true);
  }
  GameDataCache::sharedCache()->getTreasureBox().firstFlag = false;
  if (online) ObtainLogBOxInfoEnterRoom();
  InitSetScrollBar();
  InitAllFramePos();
}

void MainWnd::OnExit() {
  // Unlike in OnEnter, a non-zero answer here also skips the analytics.
  if (m_lpGameArea && m_lpGameArea->OnSceneExit() != 0) return;
  IDataCollect& analytics = IDataCollect::Get();
  const bool online = IsOnlineGame();
  if (online) {
    analytics.pushTimePoint1("退游");
    analytics.pushSituation("退出游戏区");
    analytics.pushSceneFlow("房间");
  }
  analytics.pushFirstAct(online ? "联网" : "单机", "退出");
}

bool MainWnd::InitWifiNetPanel() {
  GUI* panel = GetCfgGui("", "KW_WIFI_NET_PANEL");
  if (!panel) return true;
  int type = 0, level = 0, maximum = 100;
  SysFunc::GetCurNet(type, level, maximum);
  // Type 0 means no network, also after a failed query, and the panel is hidden instead of showing
  // an empty gauge.
  if (type == 0) {
    if (panel->IsRender()) panel->SetRender(FALSE);
    return true;
  }
  if (!panel->IsRender()) panel->SetRender(TRUE);
  panel->GoAniFrame(FrameGauges::WifiFrame(panel->GetAniFrameTotal(), level, maximum), TRUE, TRUE);
  return true;
}

bool MainWnd::InitBatteryPanel() {
  GUI* fill = GetCfgGui("", "KW_CROP_BATTERY");
  GUI* panel = GetCfgGui("", "KW_BATTERY_PANEL");
  if (!fill || !panel) return true;
  int level = 0, maximum = 100, status = 0, plugged = 0;
  SysFunc::GetCurBattery(level, maximum, status, plugged);
  // The panel's size is taken on the first call and kept as the full width, so later fills are
  // scaled from the same base even if the panel's size changes.
  if (!m_bBatteryPanelSized) {
    m_batteryPanelSize = panel->GetSize();
    m_bBatteryPanelSized = true;
  }
  const int width = static_cast<int>(m_batteryPanelSize.cx);
  fill->SetSize(FrameGauges::ScaledWidth(level, width, maximum),
                static_cast<LONG>(m_batteryPanelSize.cy));
  ArrangeCfgGui("", "KW_BATTERY_PANEL");
  return true;
}

bool MainWnd::ShowMessageBox(bool show, const std::string& text) {
  GUI* box = GetCfgGui("", "KW_MSGBOX_MAIN");
  if (!box) return true;
  // SetRender is called only on a real change, because the countdown timers call this again on
  // each tick.
  if (box->IsRender() != (show ? TRUE : FALSE)) box->SetRender(show ? TRUE : FALSE);
  // Hiding the box or passing an empty text leaves the last text in the label.
  if (show && !text.empty()) {
    if (auto* label = dynamic_cast<uiTextCtrl*>(GetCfgGui("", "KW_TEXT_MAIN"))) {
      label->SetText(text.c_str(), static_cast<UINT>(text.size()));
    }
  }
  ArrangeCfgGui("", "KW_MSGBOX_MAIN");
  return true;
}
