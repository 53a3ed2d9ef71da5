/*
 * Owns the one client logic object of a table and stands between it and the frame. CreateGameLogic
 * makes it from the two virtual answers of the derived class; from then on the accessors and event
 * forwarders go through the same pointer, testing it on each call. Events may therefore arrive
 * before creation or after release and simply answer 0.
 */
#include "table/area/CCMahLogicSwitch.h"

#include "client/CCMahLogicEx.h"

CCMahLogicSwitch::~CCMahLogicSwitch() { ReleaseGameLogic(); }

bool CCMahLogicSwitch::CreateGameLogic() {
  // A second call keeps the running logic and its state.
  if (m_lpLogic != nullptr) return true;
  // Calls the derived class's virtuals, so this cannot run from this class's constructor.
  m_lpLogic = CCMahLogic::create_mah_logic(GetFrameworkInterface());
  if (m_lpLogic == nullptr) return false;
  // The seat count goes in before init, so that init can already rely on it.
  m_lpLogic->set_max_player(static_cast<short>(GetMaxPlayerCount()));
  m_lpLogic->init();
  return true;
}

bool CCMahLogicSwitch::ReleaseGameLogic() {
  CCMahLogic::release_mah_logic(m_lpLogic);
  // Cleared so that the destructor, running after an explicit release, does not hand over the same
  // pointer again.
  m_lpLogic = nullptr;
  return true;
}

CCMahLogic* CCMahLogicSwitch::GetLpLogic() const { return m_lpLogic; }
// Null in two cases: there is no logic, or the one there is not a CCMahLogicEx.
CCMahLogicEx* CCMahLogicSwitch::getmlx() const { return dynamic_cast<CCMahLogicEx*>(m_lpLogic); }
CMahData* CCMahLogicSwitch::GetLpData() const { return m_lpLogic ? m_lpLogic->getmd() : nullptr; }
CMahRule* CCMahLogicSwitch::GetLpRule() const { return m_lpLogic ? m_lpLogic->getmr() : nullptr; }
CMahFan* CCMahLogicSwitch::GetLpFan() const { return m_lpLogic ? m_lpLogic->getmf() : nullptr; }
CCMahJudge* CCMahLogicSwitch::GetLpJudge() const { return m_lpLogic ? m_lpLogic->getmj() : nullptr; }

namespace {

// The ruleset logic's own accessor, or null without that logic.
template <auto Get>
auto Through(const CCMahLogicEx* logic) -> decltype((logic->*Get)()) {
  // Get is a member function pointer fixed at compile time; the return type follows the accessor
  // named.
  return logic ? (logic->*Get)() : nullptr;
}

}  // namespace

CMahDataEx* CCMahLogicSwitch::getmdx() const { return Through<&CCMahLogicEx::getmdx>(getmlx()); }
CMahRuleEx* CCMahLogicSwitch::getmrx() const { return Through<&CCMahLogicEx::getmrx>(getmlx()); }
CMahFanEx* CCMahLogicSwitch::getmfx() const { return Through<&CCMahLogicEx::getmfx>(getmlx()); }
CCMahJudgeEx* CCMahLogicSwitch::getmjx() const { return Through<&CCMahLogicEx::getmjx>(getmlx()); }

// The timer's id and remaining time stop here; the logic's handler takes neither.
int CCMahLogicSwitch::OnGameTimer(unsigned int, unsigned int) {
  return m_lpLogic ? m_lpLogic->OnGameTimer() : 0;
}

int CCMahLogicSwitch::OnFrameworkCreated() {
  return m_lpLogic ? m_lpLogic->OnFrameworkCreated() : 0;
}

int CCMahLogicSwitch::OnPlayerData(unsigned long long user, unsigned long) {
  // The value is not passed on: the logic gets null in its place, and the user id as a signed
  // number.
  return m_lpLogic ? m_lpLogic->OnPlayerData(static_cast<long long>(user), nullptr) : 0;
}

int CCMahLogicSwitch::OnPlayerEnter(unsigned long long user, signed char relink) {
  // The cast keeps the bits of relink, so -1 arrives as 255.
  return m_lpLogic ? m_lpLogic->OnPlayerEnter(static_cast<long long>(user),
                                              static_cast<unsigned char>(relink))
                   : 0;
}

int CCMahLogicSwitch::OnPlayerLeave(unsigned long long user, const std::string& text) {
  return m_lpLogic ? m_lpLogic->OnPlayerLeave(static_cast<long long>(user), text) : 0;
}

int CCMahLogicSwitch::OnPlayerStart(unsigned long long user, unsigned long) {
  return m_lpLogic ? m_lpLogic->OnPlayerStart(static_cast<long long>(user), nullptr) : 0;
}

int CCMahLogicSwitch::OnPlayerTimer(unsigned long long, unsigned long, unsigned int) {
  return m_lpLogic ? m_lpLogic->OnPlayerTimer() : 0;
}

int CCMahLogicSwitch::OnReceivePacket(unsigned short type, const char* data, unsigned short length) {
  // Data and length are passed on unchecked; judging them is left to the logic.
  return m_lpLogic ? m_lpLogic->OnReceivePacket(type, data, length) : 0;
}

int CCMahLogicSwitch::OnNotifyMessage(unsigned int command, unsigned int value, unsigned long lparam,
                                      const std::string& key) {
  return m_lpLogic ? m_lpLogic->OnNotifyMessage(command, value, lparam, key) : 0;
}
