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
  // Power 4 of seat 2 gives 4'2. The order is that of text, not of numbers: 16'0 sorts before 4'0.
  ClaimKey(int power, short seat) {
    char* const end = m_text.data() + m_text.size();
    char* next = std::to_chars(m_text.data(), end, power).ptr;
    *next++ = '\'';
    m_length = static_cast<std::size_t>(std::to_chars(next, end, seat).ptr - m_text.data());
  }
  // The view points into this object, so the key has to outlive it.
  std::string_view Text() const { return {m_text.data(), m_length}; }

 private:
  // Room enough for the longest text: 11 characters for a 32-bit int, the quote and 6 for a short
  // make 18.
  std::array<char, 24> m_text{};
  std::size_t m_length = 0;
};

}  // namespace

// Finds the entry of a key or makes one. The first m_claimCount entries are live and sorted by
// key, which the binary search relies on; those behind are spares. A new entry still carries the
// action and response of its former use, so the caller must set both.
CSMahLogic::ClaimEntry& CSMahLogic::ClaimAt(std::string_view key) {
  const std::span<ClaimEntry> live = Claims();
  const auto place = std::lower_bound(
      live.begin(), live.end(), key,
      [](const ClaimEntry& entry, std::string_view wanted) { return entry.Key() < wanted; });
  if (place != live.end() && place->Key() == key) return *place;
  // Kept as an index because emplace_back may move the vector's storage, after which place would
  // dangle.
  const auto at = place - live.begin();
  if (m_claimCount == m_claims.size()) m_claims.emplace_back();
  // The first spare entry moves into its place, its room kept.
  const auto first = m_claims.begin();
  // With a and c live, a spare s behind them and b to go to index 1, the rotation gives a, s, c,
  // and s then takes the key of b.
  std::rotate(first + at, first + static_cast<std::ptrdiff_t>(m_claimCount),
              first + static_cast<std::ptrdiff_t>(m_claimCount) + 1);
  ++m_claimCount;
  ClaimEntry& entry = m_claims[static_cast<std::size_t>(at)];
  std::copy(key.begin(), key.end(), entry.key.begin());
  entry.keyLength = key.size();
  return entry;
}

// The claims stay on offer; only the answers to them are dropped.
void CSMahLogic::ForgetResponses() {
  for (ClaimEntry& entry : Claims()) entry.responded = false;
  m_respSeats.clear();
}

void CSMahLogic::ClearConActions() {
  // Resetting the count turns the entries into spares without freeing their buffers.
  m_claimCount = 0;
  m_respSeats.clear();
}

// Offers one entry for each power bit of each seat, so the powers must be set before this call.
// Powers of 5 become entries for 1 and 4.
void CSMahLogic::InitConActions() {
  if (!m_bReady) return;
  ClearConActions();
  const short seats = get_max_player();
  for (short seat = 0; seat < seats; ++seat) {
    int powers = 0;
    m_pData->get_act_power(seat, powers);
    Power(powers, m_powerBits);
    for (const int bit : m_powerBits) AddConAction(bit, seat, GetConActionWeight(seat, bit));
  }
}

void CSMahLogic::AddConAction(int power, short seat, int weight) {
  ClaimEntry& entry = ClaimAt(ClaimKey(power, seat).Text());
  entry.action.SetConAction(power, seat, weight, 0, nullptr, 0);
  entry.responded = false;
}

// Records a seat's answer and decides the window once no open claim can match the best answer. An
// answer outside the wait sub-step, or to a claim that was not offered, is dropped.
void CSMahLogic::OnConAction(int power, short seat, int weight, short msgID, const char* data,
                             unsigned int size) {
  if (!m_bReady || m_pData->get_game_step_id() != STEP_PLAY_MAH ||
      m_pData->get_sub_step_id() != SUB_WAIT)
    return;
  const ClaimKey key(power, seat);
  const std::span<const ClaimEntry> offered = Claims();
  if (std::none_of(offered.begin(), offered.end(),
                   [&key](const ClaimEntry& entry) { return entry.Key() == key.Text(); }))
    return;
  // Answering one claim gives up the seat's others; left in place, an unanswered pung at 3000
  // would block the same seat's cancel at 500.
  ClearUserConAction(seat);
  ClaimEntry& claim = ClaimAt(key.Text());
  claim.action.SetConAction(power, seat, weight, msgID, data, size);
  claim.responded = true;
  const auto responded = std::find_if(m_respSeats.begin(), m_respSeats.end(),
                                      [seat](const auto& entry) { return entry.first == seat; });
  if (responded != m_respSeats.end()) responded->second = 1;
  else m_respSeats.emplace_back(seat, 1);

  const ClaimEntry* best = nullptr;
  for (const ClaimEntry& entry : Claims()) {
    // On equal weight the unanswered entry is taken, so the window waits for it. A chow answered
    // at 2000 waits while another seat's pung stands open at 3000; when that seat cancels, its
    // entry drops to 500 and the chow is decided.
    if (!best || entry.action.weight > best->action.weight ||
        (entry.action.weight == best->action.weight && !entry.responded))
      best = &entry;
  }
  if (!best || !best->responded) return;
  // The entry goes with the window that DoConAction closes: the decided
  // claim is copied into a kept one.
  const CConAction& from = best->action;
  m_decided.SetConAction(from.power, from.seat, from.weight, from.msgID, from.data.data(),
                         from.size);
  DoConAction(m_decided.power, m_decided.seat, m_decided.weight, m_decided.msgID,
              m_decided.data.data(), m_decided.size);
}

void CSMahLogic::DoConAction(int power, short seat, int, short msgID, const char* data,
                             unsigned int size) {
  // Cleared ahead of the guard, so that the time-out loop stops even when the step has already
  // moved on.
  SetWaitingConAction(0);
  if (!m_bReady || m_pData->get_game_step_id() != STEP_PLAY_MAH ||
      m_pData->get_sub_step_id() != SUB_WAIT)
    return;
  // The claim is stored before the sub-step stops, because the sub-step that follows reads it back
  // through GetWaitConAction.
  SetWaitConAction(power, seat, msgID, data, size);
  const short seats = get_max_player();
  for (short s = 0; s < seats; ++s) m_pData->set_act_power(s, POWER_NONE);
  StopSubStep(SUB_WAIT);
}

void CSMahLogic::ClearUserConAction(short seat) {
  // The seat's entries become spare, in the order of the others kept;
  // swapped rather than moved, so that no entry loses its room.
  const std::span<ClaimEntry> live = Claims();
  std::size_t kept = 0;
  for (ClaimEntry& entry : live) {
    if (entry.action.seat == seat) continue;
    // With x, y, z live and y to go, z swaps with y: x and z stay live in sorted order and y is
    // the first spare.
    if (&entry != &live[kept]) std::swap(entry, live[kept]);
    ++kept;
  }
  m_claimCount = kept;
}

signed char CSMahLogic::HadRespConAction(short seat) {
  const auto found = std::find_if(m_respSeats.begin(), m_respSeats.end(),
                                  [seat](const auto& entry) { return entry.first == seat; });
  return found == m_respSeats.end() ? 0 : found->second;
}

void CSMahLogic::ResetWaitConAction() {
  if (m_bReady) m_pGld->ResetWaitConAction();
}

void CSMahLogic::SetWaitConAction(int power, short seat, short msgID, const char* data,
                                  unsigned int size) {
  if (m_bReady) m_pGld->SetWaitConAction(power, seat, msgID, data, size);
}

// Leaves the outputs untouched when the logic is not ready, so callers should preset them.
void CSMahLogic::GetWaitConAction(int* power, short* seat, short* msgID, char** data,
                                  unsigned int* size) {
  if (m_bReady) m_pGld->GetWaitConAction(power, seat, msgID, data, size);
}

short CSMahLogic::GetWaitConActionPowerID() {
  return m_bReady ? static_cast<short>(m_pGld->GetWaitConActionPowerID()) : 0;
}

short CSMahLogic::GetWaitConActionSeat() { return Check() ? m_pGld->GetWaitConActionSeat() : 0; }

void CSMahLogic::Power(int powers, std::vector<int>& bits) {
  bits.clear();
  // The set bits, lowest first.
  for (unsigned int rest = static_cast<unsigned int>(powers); rest != 0; rest &= rest - 1)
    bits.push_back(static_cast<int>(rest & (~rest + 1)));
}

// The higher weight wins in OnConAction. Pung and the kongs share one weight, while wins add the
// seat weight and so differ from seat to seat.
int CSMahLogic::GetConActionWeight(short seat, int power) {
  if (!m_bReady) return 0;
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

// Ranks seats by distance from the one to play, nearest highest. With 4 seats and seat 1 to play,
// seat 1 gets 4, seat 2 gets 3 and seat 0 gets 1. Adding n keeps the remainder from going
// negative.
int CSMahLogic::GetSeatWeight(short seat) {
  if (!m_bReady) return 0;
  const int n = get_max_player();
  const int p = m_pData->get_who_play();
  return n - ((seat + n - p) % n);
}

int CSMahLogic::GetFanWeight(short seat) {
  return Check() ? 10 * m_pJudge->count_fan_point(seat) : 0;
}
