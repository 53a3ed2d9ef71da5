#pragma once
// The play-time (anti-addiction) service for the accounts the lobby marks
// as subject to it. It counts the seconds of play while a game runs at the
// table, keeps a daily budget of five hours that the play-time web service
// can lower, reports the counted minutes about once an hour, raises one of
// seven warnings as the remaining budget falls below 4, 3, 2, 1.5, 1, 0.5
// and 0 hours (the last again every 15 minutes beyond it), keeps the
// unreported minutes across a restart on the same day, asks the player to
// stop before a new game when little budget remains, and runs the
// real-name fill-in. It shows and hides widgets of the main lobby's layout
// through its widget-command base.
//
//   IDefend::Install(&CDefend::Seam());            // the registrar does it
//   CDefend::sharedCDefend()->SetDefend();         // at a lobby login
//   CDefend::sharedCDefend()->OnUpdate(dt);        // every frame
//
// The real name and the identity number go only to the request, never to
// a log or the store. Main thread only; the tick clock is GetTickCount.

#include "client/LCCFunc.h"

#include <string>

class IDefend;

class CDefend : public LCCFunc {
 public:
  // The day's budget and the thresholds of the seven warnings (hours of
  // remaining budget, most severe first).
  static constexpr int DAY_BUDGET = 18000;
  static constexpr int WARNINGS = 7;
  static constexpr int NO_WARNING = WARNINGS;
  // Minutes the stored play-time value can carry beside its date and hour.
  static constexpr int STORED_MINUTES_MAX = 99;

  // A service of its own (the tests'); the program uses the shared one.
  CDefend() = default;

  static CDefend* sharedCDefend();
  // The service as the application frame reaches it.
  static IDefend& Seam();

  // The warning text of an index (0 to 6).
  static const char* WarningText(int index);

  // At a successful lobby login.
  void SetDefend();
  // Asks the service for the player's play-time information; false when
  // not enabled.
  bool OnDefendPlayerInfo();
  // The service's answer: the day's budget, the server's date and the
  // unreported minutes restored.
  void SaveDefendPlayerInfo(long totalOnline, long continuous, long lastReport, long serverTime);
  // The stored unreported seconds of this day, or 0.
  int LoadDefendTimes();
  void SaveDefendTimes();
  void OnStartTiming();
  void OnStopTiming();
  // Counts, warns, reports and resets; false when not enabled.
  bool OnUpdate(float seconds);
  // Starts a report through a temporary session; false when not enabled.
  bool OnDefendSendInfo();
  // The temporary session for a report arrived.
  void OnRespTempSession(bool ok);
  // The service accepted the report in flight.
  void ParseDefendBackInfo();
  // Whether a new game must wait (the stop prompt shows).
  bool IsDefendOverTimes();
  // Sends the real-name fill-in; false when not enabled or a text is empty.
  bool OnRealName(const char* name, const char* idNumber);
  bool OnResRealName(bool ok, const std::string& message);
  void ShowDefendFillName(bool show);
  void ShowLoading(bool show, long seconds);
  void ShowMessageBox(const char* title, const char* text, bool onlyOk, int id);
  void ShowGameQuit();

  bool ShowDefend() const { return m_bEnabled; }
  bool IsShowDefendTips() const { return m_bTipsPending; }
  const std::string& GetDefendTipsMsg() const { return m_strTips; }
  void SetBDefendTips(bool pending) { m_bTipsPending = pending; }

  // The counted state.
  float GetOnlineSeconds() const { return m_fOnline; }
  int GetBudgetSeconds() const { return m_nBudget; }
  bool IsReportInFlight() const { return m_bReporting; }

 private:
  void setWarning(int index);
  int storeValue() const;
  bool hasServerDate() const { return m_nServerMonth != 0; }
  static int nowMs();

  bool m_bEnabled = false;
  bool m_bTiming = false;
  float m_fOnline = 0;
  int m_nLastSecond = 0;
  int m_nBudget = DAY_BUDGET;
  int m_nLowestWarning = NO_WARNING;
  bool m_bReporting = false;
  int m_nReportWait = 0;
  int m_nReported = 0;
  int m_nBaseSecond = 0;
  int m_nLoadingDeadline = 0;
  std::string m_strTips;
  bool m_bTipsPending = false;
  int m_nResetTick = 0;
  int m_nServerMonth = 0;
  int m_nServerDay = 0;
  int m_nServerHour = 0;
  int m_nServerMinute = 0;
};
