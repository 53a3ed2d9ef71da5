#pragma once
// The login flow as the application frame calls it. The lobby screens
// install theirs at start-up; until then every call does nothing and the
// step is 0.
//
//   IFlowStep::Get().GotoStep(8);   // never null

class IFlowStep {
 public:
  virtual ~IFlowStep() = default;

  virtual int GetStep() = 0;
  virtual void GotoStep(int step) = 0;
  // Moves on from the current step after a reconnect; its answer is the
  // loading view's show flag. The quiet flow answers false.
  virtual bool AutoGoStep() { return false; }
  // Asks the lobby for a temporary session.
  virtual void LoadTempSession() = 0;
  // Buys the store product at the index.
  virtual void PayProduct(int index) = 0;

  // Installs the flow (not owned; null uninstalls).
  static void Install(IFlowStep* flow);
  // The installed flow, or the quiet one.
  static IFlowStep& Get();
};
