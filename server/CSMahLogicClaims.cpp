// The claims of one window of the play step and the decision between them.

#include "server/CSMahLogic.h"

#include "rules/CMahData.h"
#include "server/CSLML.h"
#include "server/CSMahJudge.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// "power'seat": the claims window orders its entries by this text.
class ClaimKey {
 public:
  ClaimKey(int power, short seat) {
    char* const end = m_text.data() + m_text.size();
    char* next = std::to_chars(m_text.data(), end, power).ptr;
    *next++ = '\'';
    m_length = static_cast<std::size_t>(std::to_chars(next, end, seat).ptr - m_text.data());
  }
  std::string_view Text() const { return {m_text.data(), m_length}; }

 private:
  std::array<char, 24> m_text{};
  std::size_t m_length = 0;
};

}  // namespace

CSMahLogic::ClaimEntry& CSMahLogic::ClaimAt(std::string_view key) {
  const auto place = std::lower_bound(
      m_claims.begin(), m_claims.end(), key,
      [](const ClaimEntry& entry, std::string_view wanted) { return entry.Key() < wanted; });
  if (place != m_claims.end() && place->Key() == key) return *place;
  ClaimEntry entry;
  std::copy(key.begin(), key.end(), entry.key.begin());
  entry.keyLength = key.size();
  return *m_claims.insert(place, std::move(entry));
}

void CSMahLogic::ForgetResponses() {
  for (ClaimEntry& entry : m_claims) entry.responded = false;
  m_respSeats.clear();
}

void CSMahLogic::ClearConActions() {
  m_claims.clear();
  m_respSeats.clear();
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
  ClaimEntry& entry = ClaimAt(ClaimKey(power, seat).Text());
  entry.action.SetConAction(power, seat, weight, 0, nullptr, 0);
  entry.responded = false;
}

void CSMahLogic::OnConAction(int power, short seat, int weight, short msgID, const char* data,
                             unsigned int size) {
  if (!Check() || getmd()->get_game_step_id() != STEP_PLAY_MAH ||
      getmd()->get_sub_step_id() != SUB_WAIT)
    return;
  const ClaimKey key(power, seat);
  if (std::none_of(m_claims.begin(), m_claims.end(),
                   [&key](const ClaimEntry& entry) { return entry.Key() == key.Text(); }))
    return;
  ClearUserConAction(seat);
  ClaimEntry& claim = ClaimAt(key.Text());
  claim.action.SetConAction(power, seat, weight, msgID, data, size);
  claim.responded = true;
  const auto responded = std::find_if(m_respSeats.begin(), m_respSeats.end(),
                                      [seat](const auto& entry) { return entry.first == seat; });
  if (responded != m_respSeats.end()) responded->second = 1;
  else m_respSeats.emplace_back(seat, 1);

  const ClaimEntry* best = nullptr;
  for (const ClaimEntry& entry : m_claims) {
    if (!best || entry.action.weight > best->action.weight ||
        (entry.action.weight == best->action.weight && !entry.responded))
      best = &entry;
  }
  if (!best || !best->responded) return;
  // The entry is deleted with the window that DoConAction closes: copy it.
  const CConAction decided = best->action;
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
  std::erase_if(m_claims, [seat](const ClaimEntry& entry) { return entry.action.seat == seat; });
}

signed char CSMahLogic::HadRespConAction(short seat) {
  const auto found = std::find_if(m_respSeats.begin(), m_respSeats.end(),
                                  [seat](const auto& entry) { return entry.first == seat; });
  return found == m_respSeats.end() ? 0 : found->second;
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
