// MainWnd, the section of its match panels: ranks, countdown clocks,
// waiting panels and result texts of the continuous and periodic matches.
#include "table/frame/MainWnd.h"

#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "GUI/Source/GuiHelpers.h"
#include "table/area/uiGameInterface.h"
#include "table/widgets/uiNumber.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Counted in match ticks that got through m_matchTick: one in 30 also corrects the clocks.
constexpr int kCalibrateEvery = 30;
constexpr int kRankRows = 5;
constexpr unsigned kRankMoveFrames = 20;
constexpr int kPlayStatePlaying = 3;
constexpr int kBrandRenamed = 3;
constexpr int kCalibratePrize = 1;
constexpr int kCalibrateRest = 2;
constexpr int kResultPrize = 1;
constexpr int kResultNone = 2;

// The widgets of one countdown clock: its panel and the digit keys' stem.
struct ClockKeys {
  const char* panel;
  const char* digitStem;
};
constexpr ClockKeys kPrizeClock{"GivingPrizeTime", "KW_PRIZE_TIME_"};
constexpr ClockKeys kZQEndClock{"ZQMatchEndCountDownTime", "KW_ZQMATCH_END_TIME_"};
constexpr ClockKeys kRestClock{"RestTime", "KW_REST_TIME_"};
constexpr ClockKeys kZQRestClock{"ZQMatchRestTime", "KW_ZQMatch_REST_TIME_"};

std::string Keyed(const char* stem, int i) { return stem + std::to_string(i); }

// A failed conversion gives an empty text, so a half-converted one is never shown.
std::string FromGB(const std::string& text) {
  std::string out;
  return SysFunc::GB_18030_2000ToUTF_8(text.c_str(), out) ? out : std::string();
}

// n - 1 without running past the smallest count.
int LessOne(int n) { return n > INT_MIN ? n - 1 : n; }

void ShowNumber(GUI* widget, long long number) {
  if (auto* digits = dynamic_cast<uiNumber*>(widget)) digits->SetNumber(static_cast<int>(number), FALSE);
}

void ShowWidget(GUI* widget, bool show) {
  if (widget) widget->SetRender(show ? TRUE : FALSE);
}

// Each digit widget shows its digit as its animation frame: hours (long
// clocks only), minutes and seconds, two digits each, then the separators.
// Nothing shows unless every widget is there.
void ShowClock(MainWnd& wnd, const ClockKeys& keys, int seconds, bool longClock, bool show) {
  // The count includes the separators: six digits and two separators for the long clock, four
  // digits and one separator for the short one.
  const int digitCount = longClock ? 8 : 5;
  GUI* panel = wnd.GetCfgGui("", keys.panel);
  std::vector<GUI*> digits;
  for (int i = 0; i < digitCount; ++i) digits.push_back(wnd.GetCfgGui("", Keyed(keys.digitStem, i)));
  // Checked before anything is changed, so a layout with an incomplete clock keeps its widgets as
  // they are.
  if (!panel || std::find(digits.begin(), digits.end(), nullptr) != digits.end()) return;
  std::vector<int> shown;
  if (longClock) {
    const int hours = seconds / 3600;
    shown = {hours / 10, hours % 10};
  }
  const int minutes = seconds / 60 % 60;
  // For 3725 seconds the long clock gets 0,1 for the hours, then 0,2 and 0,5. The order must match
  // the numbering of the digit keys, since shown[i] goes to widget i.
  shown.insert(shown.end(), {minutes / 10, minutes % 10, seconds % 60 / 10, seconds % 10});
  const BOOL state = show ? TRUE : FALSE;
  panel->SetRender(state);
  for (int i = 0; i < digitCount; ++i) {
    // The widgets past the last digit are the separators; they are shown or hidden but have no
    // frame to set.
    if (i < static_cast<int>(shown.size())) digits[i]->GoAniFrame(shown[i], TRUE, TRUE);
    digits[i]->SetRender(state);
  }
}

}  // namespace

// ---- Stored countdowns ----

bool MainWnd::StoreCountdown(int (GCFW::uiGameInterface::*hook)(int), int seconds, int& stored) {
  // hook is the table area's method for the same countdown. If it answers non-zero, the area keeps
  // the time itself and the frame's value stays as it was.
  if (m_lpGameArea && (m_lpGameArea->*hook)(seconds) != 0) return false;
  // One second is taken off at once: 90 is stored as 89, and the next tick that counts this clock
  // takes off another before it shows 88.
  stored = LessOne(seconds);
  return true;
}

bool MainWnd::setPrizeGivingTime(int seconds) {
  return StoreCountdown(&GCFW::uiGameInterface::setPrizeGivingTime, seconds, m_nPrizeGivingTime);
}

bool MainWnd::setRestTime(int seconds) {
  return StoreCountdown(&GCFW::uiGameInterface::setRestTime, seconds, m_nRestTime);
}

bool MainWnd::setZQMatchRestTime(int seconds) {
  return StoreCountdown(&GCFW::uiGameInterface::setZQMatchRestTime, seconds, m_nZQRestTime);
}

bool MainWnd::setZQMatchEndTime(int seconds) {
  return StoreCountdown(&GCFW::uiGameInterface::setZQMatchEndTime, seconds, m_nZQEndTime);
}

// ---- The match tick ----

void MainWnd::OnUpdateMatch() {
  // Checked before Pass, so that nothing outside a match uses up a tick.
  if (!IsMatchMode() && !IsZQMatchMode()) return;
  if (!m_matchTick.Pass(GetTickCount())) return;
  OnMatchTick(m_matchTicks.Tick() % kCalibrateEvery == 0);
}

// Works in two steps. The first counts the main clock, which is the prize clock in a continuous
// match and the end clock in a periodic one; the second counts the rest clock, but only while
// m_bMatchWaiting is set.
void MainWnd::OnMatchTick(bool calibrate) {
  const bool periodic = IsZQMatchMode();
  if (!periodic) {
    if (calibrate) CalibrationMatchTime(kCalibratePrize, -1);
    m_nPrizeGivingTime = LessOne(m_nPrizeGivingTime);
    if (m_nPrizeGivingTime < 0) {
      // From 1 the clock goes to 0 and shows it; the next tick gives -1, which is put back to 0
      // without drawing again.
      m_nPrizeGivingTime = 0;
    } else {
      ShowMatchPrizeGivingTime(m_nPrizeGivingTime);
    }
  } else if (GameDataCache::sharedCache()->getPeriodicMatchTable()) {
    if (calibrate) CalibrationZQMatchSvrTime();
    // Stops at 0, and the clock is drawn on these ticks too.
    m_nZQEndTime = m_nZQEndTime > 0 ? m_nZQEndTime - 1 : 0;
    ShowZQMatchEndTime(m_nZQEndTime);
  }
  if (!m_bMatchWaiting) {
    if (periodic) {
      ShowZQMatchRestTime(m_nZQRestTime, false);
    } else {
      ShowMatchRestTime(m_nRestTime, false);
    }
    return;
  }
  // The rest time is corrected before it is counted down, so the value shown below already builds
  // on the correction.
  if (calibrate) CalibrationMatchTime(kCalibrateRest, -1);
  if (!periodic) {
    m_nRestTime = LessOne(m_nRestTime);
    // Once the rest time is negative the clock is no longer redrawn and keeps its last picture
    // until the waiting ends.
    if (m_nRestTime >= 0) ShowMatchRestTime(m_nRestTime, true);
    return;
  }
  m_nZQRestTime = LessOne(m_nZQRestTime);
  if (m_nZQRestTime >= 0) {
    ShowZQMatchRestTime(m_nZQRestTime, true);
  } else {
    // In a periodic match a rest time that has run out is asked for again on each tick, until a
    // new one is stored.
    CalibrationMatchTime(kCalibrateRest, -1);
  }
}

// ---- Clocks ----

bool MainWnd::ShowMatchPrizeGivingTime(int seconds) {
  if (m_lpGameArea && m_lpGameArea->ShowMatchPrizeGivingTime(seconds) != 0) return false;
  ShowClock(*this, kPrizeClock, seconds, true, true);
  return true;
}

bool MainWnd::ShowZQMatchEndTime(int seconds) {
  if (m_lpGameArea && m_lpGameArea->ShowZQMatchEndTime(seconds) != 0) return false;
  // The table area is asked in any mode, but the frame's own clock is drawn only in a periodic
  // match.
  if (!IsZQMatchMode()) return true;
  ShowClock(*this, kZQEndClock, seconds, true, true);
  return true;
}

bool MainWnd::ShowMatchRestTime(int seconds, bool show) {
  if (m_lpGameArea && m_lpGameArea->ShowMatchRestTime(seconds, show) != 0) return false;
  ShowClock(*this, kRestClock, seconds, false, show);
  return true;
}

bool MainWnd::ShowZQMatchRestTime(int seconds, bool show) {
  if (m_lpGameArea && m_lpGameArea->ShowZQMatchRestTime(seconds, show) != 0) return false;
  ShowClock(*this, kZQRestClock, seconds, false, show);
  return true;
}

// ---- Ranks and the prize pool ----

std::string MainWnd::MatchPlayerName(const matchPlayerInfoX& record) const {
  // The player's own record under this brand takes its name from the local settings rather than
  // the lobby cache. Other records, and this one when neither setting has a name, are looked up in
  // the cache.
  if (record.brandId == kBrandRenamed && record.brandId == m_nSelfBrandID &&
      record.numericId == m_nSelfNumberID) {
    std::string name;
    // The settings keep UTF-8 texts, and only non-empty ones.
    if (SysFunc::LoadStringData("KW_DATA_CUR_RENAME", name) ||
        SysFunc::LoadStringData("KW_DATA_CUR_NAME", name)) {
      return name;
    }
  }
  PlayerInfoX info;
  // A player the cache does not know gets an empty name, so the row still shows rank and score.
  if (!LobbyDataCache::sharedCache()->getUserInfo(record.brandId, record.numericId, info)) return {};
  return FromGB(info.nickname);
}

// Empties the five rows before filling them, so that rows beyond the current number of players do
// not keep names from the last ranking.
bool MainWnd::ShowMatchRank() {
  if (m_lpGameArea && m_lpGameArea->ShowMatchRank() != 0) return false;
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  ShowWidget(GetCfgGui("", "MyselfMatchRank"), true);
  ShowNumber(GetCfgGui("", "MyMatchRank"), cache->getSelfMatchRank());
  ShowNumber(GetCfgGui("", "TotalMatchPlayer"), cache->getTotalMatchUser());
  const auto rowKey = [](const char* stem, int i) {
    char key[64];
    std::snprintf(key, sizeof key, stem, i);
    return std::string(key);
  };
  for (int i = 0; i < kRankRows; ++i) {
    const std::string name = rowKey("MatchPlayerName_%d", i);
    const std::string score = rowKey("MatchPlayerSource_%d", i);
    GUI* rank = GetCfgGui("", rowKey("MatchPlayerRank_%d", i));
    if (!GetCfgGui("", name) || !GetCfgGui("", score) || !rank) continue;
    SetText(name, "", 0);
    SetText(score, "", 0);
    rank->SetRender(FALSE);
  }
  std::vector<matchPlayerInfoX> top;
  cache->getMatchRank(top, kRankRows);
  int frame = 0;
  // The row limit is checked again here, so a longer list from the cache cannot run past the rows
  // of the panel.
  for (std::size_t j = 0; j < top.size() && j < kRankRows; ++j) {
    const int row = static_cast<int>(j);
    // Equal scores share a rank picture: 90, 90, 70 give the frames 0, 0, 1. Neighbours alone are
    // compared, so the list has to arrive with equal scores side by side.
    if (j > 0 && top[j].score != top[j - 1].score) ++frame;
    SetText(rowKey("MatchPlayerName_%d", row), MatchPlayerName(top[j]), 0);
    if (GUI* rank = GetCfgGui("", rowKey("MatchPlayerRank_%d", row))) {
      rank->GoAniFrame(frame, TRUE, TRUE);
      rank->SetRender(TRUE);
    }
    SetText(rowKey("MatchPlayerSource_%d", row), std::to_string(top[j].score), 0);
  }
  return true;
}

bool MainWnd::ShowZQMatchRank() {
  if (m_lpGameArea && m_lpGameArea->ShowZQMatchRank() != 0) return false;
  LobbyDataCache* cache = LobbyDataCache::sharedCache();
  ShowWidget(GetCfgGui("", "ZQMatchRankBack"), true);
  ShowNumber(GetCfgGui("", "MyZQMatchRank"), cache->getSelfMatchRank());
  ShowNumber(GetCfgGui("", "TotalZQMatchPlayer"), cache->getTotalMatchUser());
  return true;
}

bool MainWnd::ShowMatchAwardPool() {
  if (m_lpGameArea && m_lpGameArea->ShowMatchAwardPool() != 0) return false;
  ShowWidget(GetCfgGui("", "PrizePool"), true);
  const auto low = static_cast<unsigned>(LobbyDataCache::sharedCache()->getAwardPool() & 0xFFFFFFFF);
  if (auto* digits = dynamic_cast<uiNumber*>(GetCfgGui("", "PrizePoolNum")))
    digits->SetNumber(static_cast<int>(low), FALSE);
  return true;
}

void MainWnd::changeRankState() {
  GUI* panel = GetCfgGui("", "MatchRank");
  // A click during the slide is dropped, which keeps m_bRankExpanded in step with where the panel
  // stands.
  if (panel && panel->IsAutoMoving()) return;
  if (panel) {
    const Point start = panel->GetStartPos();
    const float height = panel->GetGuiH();
    // The panel slides by its own height: with y 10 and height 200 it opens to 210 and closes back
    // to 10.
    panel->AutoMoveTo(start.x, m_bRankExpanded ? start.y - height : start.y + height, kRankMoveFrames, 0);
    if (GUI* sign = GetCfgGui("", "RankSign")) sign->GoAniFrame(m_bRankExpanded ? 0 : 1, TRUE, TRUE);
  }
  m_bRankExpanded = !m_bRankExpanded;
}

// ---- Rounds: waiting, continuing, leaving ----

bool MainWnd::WaitForMatchStart(bool wait) {
  // Shows or hides the panel that waits for the next round. The table area may take this over with
  // a non-zero answer.
  if (m_lpGameArea && m_lpGameArea->WaitForMatchStart(wait) != 0) return false;
  // While the final result is awaited, the start panel must not cover that state. Requests to hide
  // it still go through.
  if (m_bResultWaiting && wait) return true;
  ShowWidget(GetCfgGui("", "WaitForMatchStart"), wait);
  GUI* animation = GetCfgGui("", "WaitForMatchStartAni");
  if (!animation) return true;
  if (wait) {
    animation->ReStartAni(-1, 1, TRUE, FALSE);
    return true;
  }
  matchPlayerInfoX self;
  // The text about the score multiple appears only when the waiting ends in a continuous match and
  // the cache has the player's own record.
  if (IsMatchMode() && LobbyDataCache::sharedCache()->getMatchUserInfo(m_nSelfBrandID, m_nSelfNumberID, self)) {
    char text[160];
    std::snprintf(text, sizeof text, "本局积分倍数:X%.1f,持续游戏,积分增长将更快",
                  static_cast<double>(self.multiple));
    ShowZouMaDengInfo(text);
  }
  animation->StopAni(FALSE);
  return true;
}

// Despite its name it shows no button in the frame: it ends the waiting and sets
// m_bContinuePending, and OnMatchPlayerLeft shows the button later. Both happen before the table
// area is asked, whatever it answers.
bool MainWnd::ShowMatchContinueBtn() {
  WaitForMatchStart(false);
  m_bContinuePending = true;
  return !m_lpGameArea || m_lpGameArea->ShowMatchContinueBtn() == 0;
}

bool MainWnd::ShowMatchWaitPanel() {
  if (m_lpGameArea && m_lpGameArea->ShowMatchWaitPanel() != 0) return false;
  WaitForMatchStart(true);
  ReqSignup();
  return true;
}

bool MainWnd::ExitMatch() {
  if (m_lpGameArea && m_lpGameArea->ExitMatch() != 0) return false;
  SetCloseElapse(-1);
  return true;
}

// Decides in a periodic match what follows when a player has left. A pending continue turns into
// the button and starts the rest countdown; if the result is awaited instead, the wait panel is
// brought up with the count already known.
void MainWnd::OnMatchPlayerLeft() {
  if (!IsZQMatchMode()) return;
  if (m_bContinuePending && !m_bResultWaiting) {
    m_bContinuePending = false;
    ShowBtn("KW_CONTINUE_MATCH_BACK", 1, 1);
    ShowBtn("KW_BTN_CONTINUE_MATCH", 1, 1);
    CalibrationMatchTime(kCalibrateRest, -1);
    m_bMatchWaiting = true;
  } else if (m_bResultWaiting) {
    ShowZQMatchWaitResult(-1);
  }
}

// ---- Results and texts ----

bool MainWnd::ShowMatchResult(int rank, int prize) {
  if (m_lpGameArea && m_lpGameArea->ShowMatchResult(rank, prize) != 0) return false;
  char text[160];
  // A prize of 0 or less gets the text without an amount.
  if (prize < 1) {
    std::snprintf(text, sizeof text, "你在本轮比赛中获得第%d名，继续努力!", rank);
  } else {
    std::snprintf(text, sizeof text, "恭喜你在本轮比赛中获得第%d名，奖励%d开心豆!", rank, prize);
  }
  ShowDialogHint(true, "HINT", text);
  return true;
}

bool MainWnd::ShowMatchBroadMsg(const std::string& text) {
  if (m_lpGameArea && m_lpGameArea->ShowMatchBroadMsg(text) != 0) return false;
  std::string line = FromGB(text);
  // Line breaks are dropped, so the message runs through the marquee as one line.
  std::erase(line, '\n');
  ShowZouMaDengInfo(line);
  return true;
}

// Shows how many are still awaited before the final result. A count of -1 means no new number: the
// last one is kept and the panel is drawn again.
bool MainWnd::ShowZQMatchWaitResult(int count) {
  if (count != -1) m_nWaitingCount = count;
  // Both flags are set before the early return below, so a call that shows nothing still leaves
  // its mark. OnMatchPlayerLeft sees it and calls again with -1.
  m_bContinuePending = false;
  m_bResultWaiting = true;
  PlayerLibrary* self = FindPlayer(SelfID());
  // While the player's own game is still running, the first panel is held back. The later call
  // with -1 passes this check, and once the panel has been up, new counts pass it too.
  if (self && self->GetPlayState() == kPlayStatePlaying && count != -1 && !m_bWaitShown) return false;
  m_bWaitShown = true;
  if (m_lpGameArea && m_lpGameArea->ShowZQMatchWaitResult(m_nWaitingCount) != 0) return false;
  WaitForMatchStart(false);
  ShowBtn("KW_BTN_CONTINUE_MATCH", 0, 1);
  ShowBtn("KW_CONTINUE_MATCH_BACK", 0, 1);
  m_bMatchWaiting = false;
  const bool waiting = m_nWaitingCount != 0;
  // A count of 0 means that nobody is awaited any more: the panel is hidden, and m_bWaitShown is
  // cleared so that the next wait starts afresh.
  ShowWidget(GetCfgGui("", "WaitForZQMatchEnd"), waiting);
  if (!waiting) m_bWaitShown = false;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", m_nWaitingCount, LobbyDataCache::sharedCache()->getTotalMatchUser());
  SetText("WaitForZQMatchEndMsg_3", text, 0);
  return true;
}

bool MainWnd::ShowZQMatchResult(int kind, const std::string& text) {
  // A count of 0 takes down the wait panel before the result appears. This happens even if the
  // table area then shows the result itself.
  ShowZQMatchWaitResult(0);
  if (m_lpGameArea && m_lpGameArea->ShowZQMatchResult(kind, text) != 0) return false;
  std::map<std::string, std::string> values;
  LobbyDataCache::getLuaValue(text, values);
  const auto value = [&values](const char* key) {
    // A key missing from the text reads as an empty value, because operator[] adds an empty entry
    // for it.
    std::string shown = FromGB(values[key]);
    // Single quotes around or inside a value are dropped, so 'A' is shown as A.
    std::erase(shown, '\'');
    return shown;
  };
  ShowWidget(GetCfgGui("", "ZQMatchResult"), true);
  std::string message;
  if (kind == kResultPrize) {
    const std::string name = value("MATCHNAME"), rank = value("RANK"), prize = value("PRIZE1");
    message = "恭喜你在" + name + "中获得" + rank + "，奖励" + prize;
  } else if (kind == kResultNone) {
    message = "很遗憾，你在本次比赛中没有获得任何奖励!";
  }
  SetText("ZQMatchResultMsg", message, 0);
  return true;
}
