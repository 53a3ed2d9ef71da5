/*
 * Holds a single pointer to the mahjong logic and hands table events and lookups on to it.
 * CreateMahLogic fills the pointer and ReleaseMahLogic clears it, so the null tests in the
 * forwards are what tie them to that lifetime. Events that carry a user get their target from
 * ForUser, while the others test only the pointer.
 */
#include "server/CSMahLogicSwitch.h"

#include "server/CSMahLogicEx.h"

// The derived part is already destroyed here, so the pure virtuals can't be called;
// ReleaseMahLogic needs neither of them.
CSMahLogicSwitch::~CSMahLogicSwitch() { ReleaseMahLogic(); }

int CSMahLogicSwitch::CreateMahLogic() {
  // A repeated call keeps the running logic and doesn't run Init again.
  if (m_pLogic) return 1;
  m_pLogic = CSMahLogic::CreateMahLogic(GetLpBaseLogic());
  if (!m_pLogic) return 0;
  // The seat count goes in first, so that it is already set when Init runs.
  m_pLogic->set_max_player(GetMaxPlayerCount());
  m_pLogic->Init();
  return 1;
}

int CSMahLogicSwitch::ReleaseMahLogic() {
  CSMahLogic::ReleaseMahLogic(m_pLogic);
  // Clearing the pointer turns the forwards off and lets CreateMahLogic make a new logic.
  m_pLogic = nullptr;
  return 1;
}

CSMahLogic* CSMahLogicSwitch::ForUser(const RefPtr<IUser>& user) {
  return m_pLogic && user && GetLpBaseLogic() ? m_pLogic : nullptr;
}

void CSMahLogicSwitch::onCreate(const std::string& rule) {
  if (m_pLogic) m_pLogic->OnCreate(rule);
}
void CSMahLogicSwitch::OnTimer() {
  if (m_pLogic) m_pLogic->OnTimer();
}
void CSMahLogicSwitch::OnStartGame() {
  if (m_pLogic) m_pLogic->OnStartGame();
}
void CSMahLogicSwitch::OnEndGame() {
  if (m_pLogic) m_pLogic->OnEndGame();
}
void CSMahLogicSwitch::OnExitForc(RefPtr<IUser> user) {
  if (CSMahLogic* logic = ForUser(user)) logic->OnExitForc(user);
}
void CSMahLogicSwitch::OnExitNormal(RefPtr<IUser> user) {
  if (CSMahLogic* logic = ForUser(user)) logic->OnExitNormal(user);
}
void CSMahLogicSwitch::OnPlayerStart(RefPtr<IUser> user) {
  if (CSMahLogic* logic = ForUser(user)) logic->OnPlayerStart(user);
}
void CSMahLogicSwitch::OnEnterGame(RefPtr<IUser> user, bool looker) {
  if (CSMahLogic* logic = ForUser(user)) logic->OnEnterGame(user, looker);
}
int CSMahLogicSwitch::OnGameLogicMsg(RefPtr<IUser> user, unsigned short id, const char* data,
                                     int length) {
  CSMahLogic* logic = ForUser(user);
  return logic ? logic->OnMahLogicMsg(user, id, data, length) : 0;
}

CMahData* CSMahLogicSwitch::GetLpData() { return m_pLogic ? m_pLogic->getmd() : nullptr; }
CMahRule* CSMahLogicSwitch::GetLpRule() { return m_pLogic ? m_pLogic->getmr() : nullptr; }
CMahFan* CSMahLogicSwitch::GetLpFan() { return m_pLogic ? m_pLogic->getmf() : nullptr; }
CSMahJudge* CSMahLogicSwitch::GetLpJudge() { return m_pLogic ? m_pLogic->getmj() : nullptr; }
// The cast is unchecked: it relies on the created object being a CSMahLogicEx. Null stays null,
// which is why the getters below test m_pLogic before calling through it.
CSMahLogicEx* CSMahLogicSwitch::getmlx() { return static_cast<CSMahLogicEx*>(m_pLogic); }
CSMahJudgeEx* CSMahLogicSwitch::getmjx() { return m_pLogic ? getmlx()->getmjx() : nullptr; }
CMahFanEx* CSMahLogicSwitch::getmfx() { return m_pLogic ? getmlx()->getmfx() : nullptr; }
CMahRuleEx* CSMahLogicSwitch::getmrx() { return m_pLogic ? getmlx()->getmrx() : nullptr; }
CMahDataEx* CSMahLogicSwitch::getmdx() { return m_pLogic ? getmlx()->getmdx() : nullptr; }
