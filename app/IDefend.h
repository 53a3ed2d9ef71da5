#pragma once
// The play-time (anti-addiction) control as the application frame calls it.
// The lobby screens install theirs at start-up; until then every call does
// nothing and the queries answer false, 0 or the empty text.
//
//   IDefend::Get().ParseDefendBackInfo();   // never null

#include <string>

class IDefend {
 public:
  virtual ~IDefend() = default;

  virtual void OnUpdate(float seconds) = 0;
  virtual void OnStartTiming() = 0;
  virtual void OnStopTiming() = 0;
  virtual bool IsDefendOverTimes() = 0;
  virtual bool IsShowDefendTips() = 0;
  virtual std::string GetDefendTipsMsg() = 0;
  virtual void SetBDefendTips(bool show) = 0;
  virtual void ShowDefendFillName(bool show) = 0;
  virtual void OnRealName(const std::string& name, const std::string& number) = 0;
  // The four numbers of the play-time answer, in this order.
  virtual void SaveDefendPlayerInfo(long totalOnline, long continuous, long lastReport, long serverTime) = 0;
  // After a delivered play-state report.
  virtual void ParseDefendBackInfo() = 0;
  // The real-name answer; 1 when a prompt was active.
  virtual int OnResRealName(bool ok, const std::string& msg) = 0;

  // Installs the control (not owned; null uninstalls).
  static void Install(IDefend* control);
  // The installed control, or the quiet one.
  static IDefend& Get();
};
