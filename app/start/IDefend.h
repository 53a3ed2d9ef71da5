#pragma once
// The play-time (anti-addiction) control as the application frame calls it.
// The lobby screens install theirs at start-up; until then every call does
// nothing and the queries answer false, 0 or the empty text. Every
// operation has that default, so a control overrides only what it keeps.
//
//   IDefend::Get().ParseDefendBackInfo();   // never null

#include <string>

class IGameShell;
class IGameView;

class IDefend {
 public:
  virtual ~IDefend() = default;

  virtual void OnUpdate(float /*seconds*/) {}
  virtual void OnStartTiming() {}
  virtual void OnStopTiming() {}
  virtual bool IsDefendOverTimes() { return false; }
  virtual bool IsShowDefendTips() { return false; }
  virtual std::string GetDefendTipsMsg() { return {}; }
  virtual void SetBDefendTips(bool /*show*/) {}
  virtual void ShowDefendFillName(bool /*show*/) {}
  virtual void OnRealName(const std::string& /*name*/, const std::string& /*number*/) {}
  // The four numbers of the play-time answer, in this order.
  virtual void SaveDefendPlayerInfo(long /*totalOnline*/, long /*continuous*/, long /*lastReport*/,
                                    long /*serverTime*/) {}
  // After a delivered play-state report.
  virtual void ParseDefendBackInfo() {}
  // The real-name answer; 1 when a prompt was active.
  virtual int OnResRealName(bool /*ok*/, const std::string& /*msg*/) { return 0; }
  // The temporary session asked for a play-state report (purpose 6).
  virtual void OnRespTempSession(bool /*ok*/) {}
  // The screen the warnings and boxes show on (not owned; null: none). A
  // screen that set them clears them before it goes.
  virtual void SetGameView(IGameView* /*view*/) {}
  virtual void SetGameShell(IGameShell* /*shell*/) {}
  virtual IGameView* GetGameView() { return nullptr; }
  virtual IGameShell* GetGameShell() { return nullptr; }

  // Installs the control (not owned; null uninstalls).
  static void Install(IDefend* control);
  // The installed control, or the quiet one.
  static IDefend& Get();
};
