// MainWnd, the section of its treasure box: the box requests, the timed and
// rounds clocks, the box button and the prize.
#include "table/frame/MainWnd.h"

#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/flow/IFlowStep.h"
#include "GUI/Source/uiTextCtrl.h"
#include "table/frame/FrameCodes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// A timed box asks for a heart-beat step after this much play.
constexpr float kBeatSeconds = 300.0f;
// Time allowed for an answer to the enter-room request. OnUpdatePriceBox repeats the request when
// this has run out and the cached state still says requesting.
constexpr float kEnterRoomRetrySeconds = 10.0f;
constexpr float kPrizeOpenSeconds = 5.0f;

// The reference leads into the shared cache, so a write through it, such as the running countdown,
// is seen by other users of the cache.
GameDataCache::TreasureBoxState& Box() { return GameDataCache::sharedCache()->getTreasureBox(); }

void SetShown(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

void SetLabel(GUI* widget, const char* text) {
  if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) {
    label->SetText(text, static_cast<UINT>(std::strlen(text)));
  }
}

// The ready animation loops while a draw waits, else it stands still.
void LoopReadyAnimation(GUI* animation, bool loop) {
  if (!animation) return;
  if (!loop) {
    animation->StopAni(FALSE);
  } else if (!animation->IsAniPlaying()) {
    // UpdatePriceBox comes here on its updates, so an animation already playing is left alone.
    // Restarting it each time would hold it at its beginning.
    animation->ReStartAni(-1, 1, TRUE, FALSE);
  }
}

// The clock's text on its own background.
void ShowClockText(MainWnd& wnd, const char* text) {
  GUI* label = wnd.GetCfgGui("", "KW_TEXT_CLOCK_INFO");
  SetLabel(label, text);
  // The label's parent is what gets shown, because UpdatePriceBox hides that same parent once the
  // box is finished.
  if (label) SetShown(label->GetParent(), true);
}

// The ready sign with its looping animation, or neither.
void ShowReady(MainWnd& wnd, bool ready) {
  SetShown(wnd.GetCfgGui("", "KW_BOX_CLOCK_OPEN_READY"), ready);
  LoopReadyAnimation(wnd.GetCfgGui("", "KW_BOX_CLOCK_OPEN_READY_LOCK"), ready);
}

}  // namespace

// ---- Requests ----

bool MainWnd::ObtainLogBOxInfo(const std::string& step) {
  const GameDataCache::TreasureBoxState& box = Box();
  // The request goes out only online, for a timed box with firstFlag set and secondFlag clear.
  // Otherwise false comes back and nothing is sent, so callers need no checks of their own.
  if (!IsOnlineGame() || !box.firstFlag || box.secondFlag || box.countType != FrameCodes::kBoxTimed)
    return false;
  return HttpManager::sharedHttpManager()->ObtainLogBOxInfo(step.c_str());
}

bool MainWnd::ObtainLogBOxInfo_New(const std::string& step) {
  const GameDataCache::TreasureBoxState& box = Box();
  if (!IsOnlineGame() || !box.firstFlag || box.secondFlag || box.countType != FrameCodes::kBoxRounds)
    return false;
  // The step is only stored here, and ReqLineBoxInfo sends it later. There is room for one step,
  // so a second call before that replaces the first.
  m_strBoxStep = step;
  IFlowStep::Get().LoadTempSession();
  return true;
}

bool MainWnd::ReqLineBoxInfo() {
  // No waiting step counts as success, so this may be called at any time.
  if (m_strBoxStep.empty()) return true;
  const std::string step = std::move(m_strBoxStep);
  // A moved-from string has no guaranteed content, so it is emptied explicitly. The step is gone
  // before the request starts, which keeps it from being sent twice.
  m_strBoxStep.clear();
  return HttpManager::sharedHttpManager()->ObtainLogBOxInfo_New(step.c_str());
}

bool MainWnd::ObtainLogBOxInfoEnterRoom() {
  // Arms the retry clock again on each call, so while requesting stays set the request repeats
  // about every 10 seconds.
  m_fBoxEnterRoomSeconds = kEnterRoomRetrySeconds;
  return HttpManager::sharedHttpManager()->ObtainLogBOxInfo_New("playerinfo");
}

bool MainWnd::OnUpdateLineTimeBoxInfo() { return ObtainLogBOxInfo("beat"); }

bool MainWnd::OnGetLineTimeBox() { return ObtainLogBOxInfo("getlottery"); }

// ---- Display ----

bool MainWnd::InitPriceBoxInfo() {
  SetShown(GetCfgGui("", "KW_BOX_CLOCK_OPEN"), false);
  SetShown(GetCfgGui("", "KW_BOX_CLOCK_BACK"), false);
  return true;
}

bool MainWnd::OnUpdatePriceBox(float dt) {
  const GameDataCache::TreasureBoxState& box = Box();
  // This clock runs ahead of the checks below, since the enter-room request must be repeated even
  // when no box is known yet.
  if (m_fBoxEnterRoomSeconds > 0.0f) {
    m_fBoxEnterRoomSeconds -= dt;
    if (m_fBoxEnterRoomSeconds <= 0.0f && box.requesting) ObtainLogBOxInfoEnterRoom();
  }
  if (!IsOnlineGame() || !box.firstFlag || box.countType < 0) {
    SetShown(GetCfgGui("", "KW_BOX_CLOCK_BACK"), false);
    return true;
  }
  // Counts only while a box is present, as the return above skips it. Reaching zero closes the
  // opened box, and a value of zero keeps the clock idle.
  if (m_fBoxPrizeSeconds > 0.0f) {
    m_fBoxPrizeSeconds -= dt;
    if (m_fBoxPrizeSeconds <= 0.0f) {
      m_fBoxPrizeSeconds = 0.0f;
      ShowOpenPriceBox(false);
    }
  }
  return UpdatePriceBox(dt);
}

bool MainWnd::UpdatePriceBox(float dt) {
  if (!IsOnlineGame()) return false;
  GUI* button = GetCfgGui("", "KW_BOX_CLOCK_BTN");
  GUI* opened = GetCfgGui("", "KW_BOX_CLOCK_OPEN");
  if (opened && opened->IsRender()) {
    SetShown(button, false);
    // While the opened box is on show the countdown stands still, because this return comes before
    // DrawLineBoxLefttimesUI.
    return true;
  }
  const GameDataCache::TreasureBoxState& box = Box();
  // A finished box shows its finish sign in place of the clock text and the ready sign, and no
  // clock is drawn.
  if (box.secondFlag) {
    SetShown(GetCfgGui("", "KW_BOX_CLOCK_FINISH"), true);
    SetShown(GetCfgGui("", "KW_BOX_CLOCK_BACK"), true);
    SetShown(button, true);
    if (button) button->SetCapture(FALSE);
    SetShown(GetCfgGui("", "KW_BOX_CLOCK_OPEN_READY"), false);
    if (GUI* text = GetCfgGui("", "KW_TEXT_CLOCK_INFO")) SetShown(text->GetParent(), false);
    LoopReadyAnimation(GetCfgGui("", "KW_BOX_CLOCK_OPEN_READY_LOCK"), false);
    return true;
  }
  SetShown(GetCfgGui("", "KW_BOX_CLOCK_FINISH"), false);
  if (button) button->SetCapture(TRUE);
  // Only the timed box needs a redraw on every update. The rounds box changes with its counts and
  // is drawn through UpdateLineBoxInfo.
  if (box.countType == FrameCodes::kBoxTimed) DrawLineBoxLefttimesUI(dt);
  return true;
}

bool MainWnd::DrawLineBoxLefttimesUI(float dt) {
  GUI* clock = GetCfgGui("", "KW_BOX_CLOCK_BACK");
  if (!clock) return false;
  float& left = Box().secondsToNextLevel;
  // The whole seconds before this update, kept to tell below whether the clock has just reached
  // zero or was there already.
  const int before = static_cast<int>(left);
  // Time counts only during a started game. A negative value is never counted, so the -1 from
  // ShowLineBoxPrice stays until a new time is set.
  if (m_bGameStarted && left > 0.0f) {
    left = std::max(0.0f, left - dt);
    m_fBoxStepElapsed += dt;
    if (m_fBoxStepElapsed > kBeatSeconds) {
      m_fBoxStepElapsed = 0.0f;
      OnUpdateLineTimeBoxInfo();
    }
  }
  const int seconds = static_cast<int>(left);
  // The cast cuts toward zero, so -1.0 hides the clock while 0.4 counts as 0 and still shows it.
  if (seconds < 0) {
    SetShown(clock, false);
    return true;
  }
  SetShown(clock, true);
  SetShown(GetCfgGui("", "KW_BOX_CLOCK_BTN"), true);
  // The text is written once more when the clock steps from 1 to 0, then left alone while it stays
  // at 0.
  if (seconds != 0 || before != 0) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    char text[64];
    // Digits are printed singly to keep leading zeros: 3725 seconds give 1 hour, 2 minutes and 5
    // seconds, shown as 01:02:05.
    std::snprintf(text, sizeof text, "剩余时间：%d%d:%d%d:%d%d", hours / 10, hours % 10,
                  minutes / 10, minutes % 10, rest / 10, rest % 10);
    ShowClockText(*this, text);
  }
  ShowReady(*this, seconds == 0);
  return true;
}

bool MainWnd::DrawLineBoxTimesUI() {
  GUI* clock = GetCfgGui("", "KW_BOX_CLOCK_BACK");
  if (!clock) return false;
  const GameDataCache::TreasureBoxState& box = Box();
  const int played = box.first;
  const int needed = box.second;
  if (played < 0 || needed < 0) {
    SetShown(clock, false);
    return true;
  }
  SetShown(clock, true);
  SetShown(GetCfgGui("", "KW_BOX_CLOCK_BTN"), true);
  char text[64];
  std::snprintf(text, sizeof text, "局数:%d/%d", played, needed);
  ShowClockText(*this, text);
  // 7 of 10 rounds clears the ready sign and 10 of 10 sets it. A count above the need leaves the
  // sign as it was.
  if (played <= needed) ShowReady(*this, played == needed);
  return true;
}

bool MainWnd::UpdateLineBoxInfo() { return DrawLineBoxTimesUI(); }

bool MainWnd::ShowOpenPriceBox(bool show) {
  GUI* opened = GetCfgGui("", "KW_BOX_CLOCK_OPEN");
  if (show) {
    SetShown(opened, true);
    return true;
  }
  SetShown(opened, false);
  GUI* button = GetCfgGui("", "KW_BOX_CLOCK_BTN");
  // UpdatePriceBox hid the button while the opened box was on show, so it is brought back here if
  // there is still a box.
  if (button && !button->IsRender() && Box().firstFlag) button->SetRender(TRUE);
  return true;
}

bool MainWnd::ShowBoxHint(bool) {
  GUI* hint = GetCfgGui("", "KW_BOX_HINT_MESSAGE");
  GUI* prize = GetCfgGui("", "KW_BOX_ROB_TELEPHONE_POINT_HINT");
  GUI* progress = GetCfgGui("", "KW_BOX_SCHEDULE_HINT");
  if (!hint || !prize || !progress) return true;
  const GameDataCache::TreasureBoxState& box = Box();
  SetShown(hint, true);
  char text[128];
  std::snprintf(text, sizeof text, "打满%d局:抢话费点,领开心豆", box.second);
  SetLabel(prize, text);
  std::snprintf(text, sizeof text, "当前进度:%d/%d", box.first, box.second);
  SetLabel(progress, text);
  return true;
}

// ---- The button and the prize ----

void MainWnd::OnBoxButton() {
  GameDataCache::TreasureBoxState& box = Box();
  if (box.countType == FrameCodes::kBoxTimed) {
    // With time left on the clock a beat step goes out ahead of the draw request.
    if (box.secondsToNextLevel != 0.0f) OnUpdateLineTimeBoxInfo();
    OnGetLineTimeBox();
  } else if (box.countType == FrameCodes::kBoxRounds) {
    // The state is tested before it is set to pending below, so further presses while a draw is
    // pending send no new request.
    if (box.lotteryState == FrameCodes::kBoxNoDraw) ObtainLogBOxInfo_New("getlottery");
    if (box.second != box.first) ShowBoxHint(true);
    box.lotteryState = FrameCodes::kBoxDrawPending;
  }
}

bool MainWnd::ShowLineBoxPrice(const std::string& text) {
  ShowDialogHint(true, "HINT", text);
  GameDataCache::TreasureBoxState& box = Box();
  // A negative time makes DrawLineBoxLefttimesUI hide the clock.
  box.secondsToNextLevel = -1.0f;
  // OnUpdatePriceBox counts this down and then closes the opened box.
  m_fBoxPrizeSeconds = kPrizeOpenSeconds;
  if (box.countType == FrameCodes::kBoxTimed) {
    if (m_bGameStarted) ObtainLogBOxInfo("starttiming");
  } else if (box.countType == FrameCodes::kBoxRounds) {
    ObtainLogBOxInfoEnterRoom();
  }
  // Once the start is confirmed the bank request is only marked as pending, otherwise it is sent
  // at once.
  if (m_bStartConfirmed) {
    m_bBankRefreshPending = true;
  } else {
    reqBankInfo();
  }
  return true;
}
