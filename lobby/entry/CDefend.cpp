/*
 * Counts play time against a daily budget and drives the warnings, reports and prompts that follow
 * from it. SetDefend decides at login whether the service runs and asks the web service, whose
 * answer enters through SaveDefendPlayerInfo. OnUpdate then counts between OnStartTiming and
 * OnStopTiming, leaves warnings for the caller to pick up and starts a report, which goes on
 * through OnRespTempSession and ends in ParseDefendBackInfo. The time left is m_nBudget minus
 * m_fOnline, so a change to one usually needs a change to the other. The real-name calls share the
 * enabled flag and use a loading deadline that OnUpdate watches.
 */
#include "lobby/entry/CDefend.h"

#include "lobby/entry/CFlowStep.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDefend.h"

#include "GUI/Source/GuiHelpers.h"
#include "table/widgets/uiMessageBox.h"

#include <ctime>
#include <string>

namespace {

// Remaining hours below which each warning shows, most severe first.
constexpr float THRESHOLD_HOURS[CDefend::WARNINGS] = {0, 0.5f, 1, 1.5f, 2, 3, 4};
// Beyond the budget the first warning repeats every quarter of an hour.
constexpr int OVERRUN_REPEAT = 900;
// A report is sent after an hour of counted play.
constexpr float REPORT_AFTER = 3600;
// Seconds a report may wait for its session before it counts as lost.
constexpr int REPORT_WAIT = 30;
// With at most this much budget left, a new game asks the player to stop.
constexpr int STOP_BELOW = 7200;
constexpr long REAL_NAME_WAIT = 10;
// Stored minutes restore only within this many hours of the same day.
constexpr int RESTORE_HOURS = 4;
// Far below 2147483647, where a tick difference would change sign, so Passed can judge a mark set
// a whole day ahead.
constexpr int DAY_MS = 86400000;
constexpr int PURPOSE_PLAY_TIME = 6;

constexpr const char* FATIGUE_TEXT =
    "您已经进入疲劳游戏时间，您的游戏收益将降为正常值的50％，为了您的健康，请尽快下线休息，做适当身体活动，合理安排学习生活。";
constexpr const char* TEXTS[CDefend::WARNINGS] = {
    "您已进入不健康游戏时间，为了您的健康，请您立即下线休息。如不下线，您的身体将受到损害，您的收益已降为零，直到您的累计下线时间满5小时后，才能恢复正常。",
    FATIGUE_TEXT,
    FATIGUE_TEXT,
    FATIGUE_TEXT,
    "您累计在线时间已满3小时。",
    "您累计在线时间已满2小时。",
    "您累计在线时间已满1小时。",
};

constexpr const char* BOX_HINT = "KW_DEFEND_BOX_HINT";
constexpr const char* FILL_NAME_BOX = "KW_DEFEND_CHECK_NAME_BOX";
constexpr const char* STOP_GAME_HINT = "KW_DEFEND_STOPGAME_HINT";
constexpr const char* LOADING_BACK = "KW_LOADING_BACK";
constexpr const char* LOADING_ANI = "KW_LOADING_ANI";
constexpr const char* LOADING_TIP = "KW_LOADING_TIP";
constexpr const char* MSGBOX = "KW_MSGBOX_HINT";
constexpr const char* MSGBOX_TEXT = "KW_TEXT_HINT";
constexpr const char* MSGBOX_TITLE = "KW_TITLE_HINT";
constexpr const char* REAL_NAME = "实名认证";

LobbyDataCache& lobbyCache() { return *LobbyDataCache::sharedCache(); }

// The tick clock has reached the mark (32-bit ticks subtract exactly).
bool Passed(int now, int mark) { return now - mark >= 0; }

}  // namespace

CDefend* CDefend::sharedCDefend() {
  static CDefend* defend = new CDefend();
  return defend;
}

// An index outside 0 to 6, NO_WARNING among them, gives an empty text instead of reading past the
// table.
const char* CDefend::WarningText(int index) { return index >= 0 && index < WARNINGS ? TEXTS[index] : ""; }

int CDefend::nowMs() { return GetTickCount(); }

// The only place that switches the service on; a failed request in OnDefendPlayerInfo switches it
// off until the next call here.
void CDefend::SetDefend() {
  LobbyDataCache& cache = lobbyCache();
  if (cache.getEprotected() == 0) {
    SetRender(BOX_HINT, 1);
    m_bEnabled = true;
  } else {
    m_bEnabled = cache.getElimited() == 0;
  }
  // NO_WARNING lies above each index, so the first threshold crossed after a login shows whatever
  // was shown before.
  m_nLowestWarning = NO_WARNING;
  m_nReported = 0;
  m_bReporting = false;
  OnDefendPlayerInfo();
}

bool CDefend::OnDefendPlayerInfo() {
  if (!m_bEnabled) return false;
  m_nBudget = DAY_BUDGET;
  if (!HttpManager::sharedHttpManager()->ObtainDefendPlayerInfo()) m_bEnabled = false;
  return true;
}

// The budget falls by 60 seconds for each minute in continuous: 90 minutes leave 18000 - 5400 =
// 12600 seconds.
void CDefend::SaveDefendPlayerInfo(long /*totalOnline*/, long continuous, long lastReport, long serverTime) {
  m_nBudget = static_cast<int>(DAY_BUDGET - 60 * continuous);
  const std::time_t at = static_cast<std::time_t>(serverTime);
  std::tm date{};
  localtime_r(&at, &date);
  m_nServerMonth = date.tm_mon + 1;
  m_nServerDay = date.tm_mday;
  m_nServerHour = date.tm_hour;
  m_nServerMinute = date.tm_min;
  const int now = nowMs();
  // Going back to the server day's midnight and adding a day gives the tick of the next midnight.
  // At 22:30 that is now + 5400000 ms; the seconds within the minute are not taken off.
  m_nResetTick = now - m_nServerHour * 3600000 - m_nServerMinute * 60000 + DAY_MS;
  // The server date must be set by now, because the stored minutes are checked against it.
  m_fOnline = static_cast<float>(LoadDefendTimes());
  // Moves the base back by the age of the last report: one made 600 seconds before serverTime puts
  // it 600 seconds before now. Without a last report the base is now.
  m_nBaseSecond = now / 1000 + (lastReport != 0 ? static_cast<int>(lastReport - serverTime) : 0);
}

// Packs month, day and hour as decimal digits and leaves the last two for minutes. Month 12, day
// 31, hour 22 give 12312200, and with 45 minutes 12312245. The date and hour are those of the last
// service answer.
int CDefend::storeValue() const {
  return m_nServerMonth * 1000000 + m_nServerDay * 10000 + m_nServerHour * 100;
}

// Unpacks what SaveDefendTimes packed. A stored 0 has month 0, which cannot match once a server
// date is known, so it restores nothing.
int CDefend::LoadDefendTimes() {
  const unsigned long numeric = lobbyCache().getNumericID();
  if (numeric == 0 || !hasServerDate()) return 0;
  const std::string key = "KW_DATA_DEFNED_TIMES_" + std::to_string(numeric);
  const int stored = SysFunc::LoadIntData(key.c_str());
  const int month = stored / 1000000;
  const int day = stored / 10000 % 100;
  const int hour = stored / 100 % 100;
  const int minutes = stored % 100;
  // A value stored at hour 10 still counts at hour 14, but at hour 15 the difference is 5 and it
  // is dropped.
  if (month != m_nServerMonth || day != m_nServerDay || m_nServerHour - hour > RESTORE_HOURS) return 0;
  return minutes * 60;
}

// Writes nothing without a user number or a server date, since the key needs the one and the value
// the other.
void CDefend::SaveDefendTimes() {
  const unsigned long numeric = lobbyCache().getNumericID();
  if (numeric == 0 || !hasServerDate()) return;
  // Two digits hold the minutes; more would spill into the hour.
  int minutes = static_cast<int>(m_fOnline / 60);
  if (minutes > STORED_MINUTES_MAX) minutes = STORED_MINUTES_MAX;
  if (minutes < 0) minutes = 0;
  const std::string key = "KW_DATA_DEFNED_TIMES_" + std::to_string(numeric);
  SysFunc::SaveIntData(key.c_str(), storeValue() + minutes);
}

void CDefend::OnStartTiming() {
  if (m_bEnabled) m_bTiming = true;
}

// Saves before the count stops, so the minutes of the finished game can be restored by the next
// SaveDefendPlayerInfo.
void CDefend::OnStopTiming() {
  if (!m_bEnabled) return;
  SaveDefendTimes();
  m_bTiming = false;
}

// Holds one text only: a newer warning replaces one not yet picked up. The flag stays set until
// SetBDefendTips clears it.
void CDefend::setWarning(int index) {
  m_strTips = WarningText(index);
  m_bTipsPending = true;
}

bool CDefend::OnUpdate(float seconds) {
  if (!m_bEnabled) return false;
  const int now = nowMs();
  // Checked outside the timing block, so a real-name request times out even when no game is being
  // counted.
  if (m_nLoadingDeadline != 0 && Passed(now, m_nLoadingDeadline)) {
    ShowLoading(false, 0);
    ShowMessageBox(REAL_NAME, "请求超时。", true, 0);
    m_nLoadingDeadline = 0;
  }
  if (m_bTiming) {
    m_fOnline += seconds;
    // Lets the block below run about once per counted second, however short the frames are; the
    // report wait is therefore counted in seconds of play.
    if (m_fOnline - static_cast<float>(m_nLastSecond) >= 1) {
      // Must come before the send check: a report given up here is started again in the same pass,
      // as its seconds are still in m_fOnline.
      if (m_bReporting && ++m_nReportWait > REPORT_WAIT) m_bReporting = false;
      if (m_fOnline > REPORT_AFTER && !m_bReporting) OnDefendSendInfo();
      const int remaining = static_cast<int>(static_cast<float>(m_nBudget) - m_fOnline);
      // With the budget overrun by 900, 1800 and so on, the first warning returns even though
      // m_nLowestWarning already stands at 0.
      if (remaining < 0 && -remaining % OVERRUN_REPEAT == 0) {
        setWarning(0);
      } else {
        for (int i = 0; i < WARNINGS; ++i) {
          // Stops at the first threshold above the remaining time. 5000 seconds pass 0, 1800 and
          // 3600 and stop at 5400, index 3. A warning shows only if it is more severe than the
          // last one.
          if (static_cast<float>(remaining) >= THRESHOLD_HOURS[i] * 3600) continue;
          if (i < m_nLowestWarning) {
            m_nLowestWarning = i;
            setWarning(i);
          }
          break;
        }
      }
      m_nLastSecond = static_cast<int>(m_fOnline);
    }
  }
  // Starts a new day's count. The mark also begins at 0, so this can run before the service has
  // answered; SaveDefendPlayerInfo then sets the real midnight.
  if (Passed(now, m_nResetTick)) {
    m_fOnline = 0;
    m_nLastSecond = 0;
    m_nBudget = DAY_BUDGET;
    m_nBaseSecond = now / 1000;
    m_nResetTick = now + DAY_MS;
  }
  return true;
}

// Only opens the temporary session; the minutes are taken when it arrives. If no answer comes, the
// wait count in OnUpdate releases the report.
bool CDefend::OnDefendSendInfo() {
  if (!m_bEnabled) return false;
  CFlowStep::sharedFlowStep()->LoadTempSession();
  GameDataCache::sharedCache()->setSessionPurpose(PURPOSE_PLAY_TIME);
  m_bReporting = true;
  m_nReportWait = 0;
  return true;
}

void CDefend::OnRespTempSession(bool ok) {
  if (!ok) {
    m_bReporting = false;
    return;
  }
  // Whole minutes are reported and remembered as seconds: 3661 counted seconds send 61 minutes and
  // keep 3660 in m_nReported.
  const int minutes = static_cast<int>(m_fOnline / 60);
  HttpManager::sharedHttpManager()->ObtainDefendSendInfo(minutes);
  m_nReported = minutes * 60;
}

// Takes the reported seconds from both budget and count, so the time left does not jump: 18000 -
// 3661 and 14340 - 1 are both 14339. Seconds played while the report was under way stay counted.
void CDefend::ParseDefendBackInfo() {
  m_nBudget -= m_nReported;
  m_fOnline -= static_cast<float>(m_nReported);
  // The count has just dropped; with the old mark the per-second work would pause until it caught
  // up again.
  m_nLastSecond = static_cast<int>(m_fOnline);
  m_nReported = 0;
  m_bReporting = false;
  m_nBaseSecond = nowMs() / 1000;
  SaveDefendTimes();
}

// Prompts when 7200 seconds or less remain, for example a budget of 12600 with 6000 counted.
bool CDefend::IsDefendOverTimes() {
  if (!m_bEnabled || static_cast<float>(m_nBudget) - m_fOnline > STOP_BELOW) return false;
  if (nowMs() / 1000 - m_nBaseSecond <= DAY_BUDGET - 1) {
    ShowGameQuit();
    return true;
  }
  // Five hours or more have passed since the base, so the service is asked afresh and this game
  // may start without waiting for the answer.
  OnDefendPlayerInfo();
  return false;
}

void CDefend::ShowGameQuit() { SetRender(STOP_GAME_HINT, 1); }

bool CDefend::OnRealName(const char* name, const char* idNumber) {
  if (!m_bEnabled) return false;
  if (!name || !idNumber || !*name || !*idNumber) {
    ShowMessageBox(REAL_NAME, "请输入姓名和身份证号！", true, 0);
    return false;
  }
  // The loading view, with its deadline, appears only if the request was started; otherwise no
  // answer would come to close it.
  if (HttpManager::sharedHttpManager()->ObtainDefendSupplyPlayerInfo(name, idNumber))
    ShowLoading(true, REAL_NAME_WAIT);
  return true;
}

// The fill-in form closes only on success, so after a refusal the player can correct the entries
// behind the message.
bool CDefend::OnResRealName(bool ok, const std::string& message) {
  if (m_bEnabled) {
    ShowLoading(false, 0);
    if (ok) ShowDefendFillName(false);
    ShowMessageBox(REAL_NAME, message.c_str(), true, 0);
  }
  return true;
}

void CDefend::ShowDefendFillName(bool show) {
  if (m_bEnabled) SetRender(FILL_NAME_BOX, show ? 1 : 0);
}

// Hiding clears the deadline. Showing with 0 seconds leaves an earlier deadline in force.
void CDefend::ShowLoading(bool show, long seconds) {
  if (GetCfgGui(LOADING_BACK)) SetRender(LOADING_BACK, show ? 1 : 0);
  SetRender(LOADING_ANI, show ? 1 : 0);
  if (show) ReStartAni(LOADING_ANI, 0, 0, 0);
  SetText(LOADING_TIP, "实名认证中，请稍后...");
  if (!show) {
    m_nLoadingDeadline = 0;
  } else if (seconds != 0) {
    // 0 is "no deadline"; a deadline landing on tick 0 moves by one.
    m_nLoadingDeadline = nowMs() + static_cast<int>(seconds * 1000);
    if (m_nLoadingDeadline == 0) m_nLoadingDeadline = 1;
  }
}

void CDefend::ShowMessageBox(const char* title, const char* text, bool onlyOk, int id) {
  // A layout without this widget, or with another kind under the name, shows no message at all.
  auto* box = dynamic_cast<uiMessageBox*>(GetCfgGui(MSGBOX));
  if (!box) return;
  SetText(MSGBOX_TITLE, title ? title : "");
  SetText(MSGBOX_TEXT, text ? text : "");
  box->SetNotifyID(static_cast<UINT>(id));
  box->SetOnlyShowOK(onlyOk ? TRUE : FALSE);
  box->SetVisible(TRUE);
}

// The forwarder holds no state and looks the service up on each call, so installing it does not
// yet create the service.
IDefend& CDefend::Seam() {
  class Forward final : public IDefend {
    static CDefend& d() { return *sharedCDefend(); }
    void OnUpdate(float seconds) override { d().OnUpdate(seconds); }
    void OnStartTiming() override { d().OnStartTiming(); }
    void OnStopTiming() override { d().OnStopTiming(); }
    bool IsDefendOverTimes() override { return d().IsDefendOverTimes(); }
    bool IsShowDefendTips() override { return d().IsShowDefendTips(); }
    std::string GetDefendTipsMsg() override { return d().GetDefendTipsMsg(); }
    void SetBDefendTips(bool show) override { d().SetBDefendTips(show); }
    void ShowDefendFillName(bool show) override { d().ShowDefendFillName(show); }
    void OnRealName(const std::string& name, const std::string& number) override {
      d().OnRealName(name.c_str(), number.c_str());
    }
    void SaveDefendPlayerInfo(long total, long continuous, long lastReport, long serverTime) override {
      d().SaveDefendPlayerInfo(total, continuous, lastReport, serverTime);
    }
    void ParseDefendBackInfo() override { d().ParseDefendBackInfo(); }
    int OnResRealName(bool ok, const std::string& msg) override { return d().OnResRealName(ok, msg) ? 1 : 0; }
    void OnRespTempSession(bool ok) override { d().OnRespTempSession(ok); }
    void SetGameView(IGameView* view) override { d().LCCFunc::SetGameView(view); }
    void SetGameShell(IGameShell* shell) override { d().LCCFunc::SetGameShell(shell); }
    IGameView* GetGameView() override { return d().LCCFunc::GetGameView(); }
    IGameShell* GetGameShell() override { return d().LCCFunc::GetGameShell(); }
  };
  static Forward seam;
  return seam;
}
