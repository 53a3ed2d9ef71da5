// The claims of one window of the play step and the decision between them.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "server/CSLML.h"
#include "server/CSMahJudge.h"

#include <string>

namespace {

// "power'seat": the claims window orders its entries by this text.
std::string ClaimKey(int power, short seat) {
  std::string key = std::to_string(power);
  key += '\'';
  key += std::to_string(seat);
  return key;
}

}  // namespace

void CSMahLogic::ClearConActions() {
  for (auto& entry : m_mapConActions) delete entry.second;
  m_mapConActions.clear();
  m_mapRespConActions.clear();
  m_mapRespSeats.clear();
}

void CSMahLogic::InitConActions() {
  if (!Check()) return;
  ClearConActions();
  std::vector<int> bits;
  const short seats = get_max_player();
  for (short seat = 0; seat < seats; ++seat) {
    int powers = 0;
    getmd()->get_act_power(seat, powers);
    Power(powers, bits);
    for (const int bit : bits) AddConAction(bit, seat, GetConActionWeight(seat, bit));
  }
}

void CSMahLogic::AddConAction(int power, short seat, int weight) {
  const std::string key = ClaimKey(power, seat);
  CConAction*& slot = m_mapConActions[key];
  delete slot;
  slot = CConAction::CreateConAction();
  slot->SetConAction(power, seat, weight, 0, nullptr, 0);
  m_mapRespConActions[key] = false;
}

void CSMahLogic::OnConAction(int power, short seat, int weight, short msgID, const char* data,
                             unsigned int size) {
  if (!Check() || getmd()->get_game_step_id() != STEP_PLAY_MAH ||
      getmd()->get_sub_step_id() != SUB_WAIT)
    return;
  const std::string key = ClaimKey(power, seat);
  if (m_mapConActions.find(key) == m_mapConActions.end()) return;
  ClearUserConAction(seat);
  CConAction* claim = CConAction::CreateConAction();
  claim->SetConAction(power, seat, weight, msgID, data, size);
  m_mapConActions[key] = claim;
  m_mapRespConActions[key] = true;
  m_mapRespSeats[seat] = 1;

  const CConAction* best = nullptr;
  bool bestResponded = false;
  for (const auto& [entryKey, entry] : m_mapConActions) {
    const bool responded = m_mapRespConActions[entryKey];
    if (!best || entry->weight > best->weight || (entry->weight == best->weight && !responded)) {
      best = entry;
      bestResponded = responded;
    }
  }
  if (!best || !bestResponded) return;
  // The entry is deleted with the window that DoConAction closes: copy it.
  const CConAction decided = *best;
  DoConAction(decided.power, decided.seat, decided.weight, decided.msgID, decided.data.data(),
              decided.size);
}

void CSMahLogic::DoConAction(int power, short seat, int, short msgID, const char* data,
                             unsigned int size) {
  SetWaitingConAction(0);
  if (!Check() || getmd()->get_game_step_id() != STEP_PLAY_MAH ||
      getmd()->get_sub_step_id() != SUB_WAIT)
    return;
  SetWaitConAction(power, seat, msgID, data, size);
  const short seats = get_max_player();
  for (short s = 0; s < seats; ++s) getmd()->set_act_power(s, POWER_NONE);
  StopSubStep(SUB_WAIT);
}

void CSMahLogic::ClearUserConAction(short seat) {
  for (auto it = m_mapConActions.begin(); it != m_mapConActions.end();) {
    if (it->second->seat == seat) {
      delete it->second;
      it = m_mapConActions.erase(it);
    } else {
      ++it;
    }
  }
}

signed char CSMahLogic::HadRespConAction(short seat) {
  const auto found = m_mapRespSeats.find(seat);
  return found == m_mapRespSeats.end() ? 0 : found->second;
}

void CSMahLogic::ResetWaitConAction() {
  if (Check()) m_pGld->ResetWaitConAction();
}

void CSMahLogic::SetWaitConAction(int power, short seat, short msgID, const char* data,
                                  unsigned int size) {
  if (Check()) m_pGld->SetWaitConAction(power, seat, msgID, data, size);
}

void CSMahLogic::GetWaitConAction(int* power, short* seat, short* msgID, char** data,
                                  unsigned int* size) {
  if (Check()) m_pGld->GetWaitConAction(power, seat, msgID, data, size);
}

short CSMahLogic::GetWaitConActionPowerID() {
  return Check() ? static_cast<short>(m_pGld->GetWaitConActionPowerID()) : 0;
}

short CSMahLogic::GetWaitConActionSeat() { return Check() ? m_pGld->GetWaitConActionSeat() : 0; }

void CSMahLogic::Power(int powers, std::vector<int>& bits) {
  bits.clear();
  // The set bits, lowest first.
  for (unsigned int rest = static_cast<unsigned int>(powers); rest != 0; rest &= rest - 1)
    bits.push_back(static_cast<int>(rest & (~rest + 1)));
}

int CSMahLogic::GetConActionWeight(short seat, int power) {
  if (!Check()) return 0;
  switch (power) {
    case CSMahJudge::POWER_CANCEL: return 500;
    case CSMahJudge::POWER_PLAY:
    case CSMahJudge::POWER_REPLACE: return 1000;
    case CSMahJudge::POWER_CHOW: return 2000;
    case CSMahJudge::POWER_PUNG:
    case CSMahJudge::POWER_MKONG:
    case CSMahJudge::POWER_CKONG:
    case CSMahJudge::POWER_TKONG: return 3000;
    case CSMahJudge::POWER_TWAIT:
    case CSMahJudge::POWER_CWAIT:
    case CSMahJudge::POWER_PWAIT: return 4000;
    case CSMahJudge::POWER_HU: return 5000 + GetSeatWeight(seat);
    default: return 0;
  }
}

int CSMahLogic::GetSeatWeight(short seat) {
  if (!Check()) return 0;
  const int n = get_max_player();
  const int p = getmd()->get_who_play();
  return n - ((seat + n - p) % n);
}

int CSMahLogic::GetFanWeight(short seat) {
  return Check() ? 10 * m_pJudge->count_fan_point(seat) : 0;
}
