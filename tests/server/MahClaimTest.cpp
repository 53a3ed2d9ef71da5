// Competing claims in one window: weights, the decision and its moment.

#include "server/MahMessages.h"
#include "server/CSLML.h"
#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Each power is a single bit, so a seat's offer is written by or-ing them, as in PASS | PUNG.
constexpr int PASS = CSMahJudge::POWER_CANCEL, CHOW = CSMahJudge::POWER_CHOW,
              PUNG = CSMahJudge::POWER_PUNG, HU = CSMahJudge::POWER_HU,
              TWAIT = CSMahJudge::POWER_TWAIT, PWAIT = CSMahJudge::POWER_PWAIT;

// One claim made without a judge's first-stage test, as OnConAction sees it.
void Claim(MahProbe& p, int power, short seat) {
  // The one data byte is the seat, the same body a msgCancel has; the message id passed below is
  // 0.
  const char data[1] = {static_cast<char>(seat)};
  p.OnConAction(power, seat, p.GetConActionWeight(seat, power), 0, data, 1);
}

// Power and seat mean something only when decided is true.
struct Decided {
  bool decided;
  int power;
  short seat;
};

// A window counts as decided once the probe has noted a sub-step; the power and seat are read from
// the wait record.
Decided Outcome(MahProbe& p) {
  return {!p.subSteps.empty(), p.GetWaitConActionPowerID(), p.GetWaitConActionSeat()};
}

// One window: the offer for each seat, the claims in the order they arrive, and the outcome after
// the last of them. Rows with decided false leave power and seat at 0, and these are not compared.
struct ClaimCase {
  const char* name;
  std::array<int, 4> powers;
  std::vector<std::pair<int, short>> claims;  // (power, seat) in order
  bool decided;
  int power;
  short seat;
};

// A decision falls when the heaviest claim still possible has been answered. With wins offered to
// seats 1 and 2 after seat 0's discard, seat 2's claim weighs 5002 and must wait, since seat 1
// could still claim 5003. Seat 1's own claim has nothing above it and is decided without hearing
// seat 2.
TEST(MahClaims, ArbitrationScenarios) {
  const ClaimCase cases[] = {
      {"chow waits for the heavier pung", {0, PASS | PUNG, PASS | CHOW, 0}, {{CHOW, 2}}, false, 0,
       0},
      {"the pung's pass lets the chow through",
       {0, PASS | PUNG, PASS | CHOW, 0}, {{CHOW, 2}, {PASS, 1}}, true, CHOW, 2},
      {"two passes wait for a possible win",
       {0, PASS, PASS, PASS | HU}, {{PASS, 1}, {PASS, 2}}, false, 0, 0},
      {"all pass: the lowest key is carried out",
       {0, PASS, PASS, PASS}, {{PASS, 3}, {PASS, 2}, {PASS, 1}}, true, PASS, 1},
      {"the farther winner waits for the nearer one",
       {0, PASS | HU, PASS | HU, PASS}, {{HU, 2}}, false, 0, 0},
      {"the nearer winner is decided at once",
       {0, PASS | HU, PASS | HU, PASS}, {{HU, 1}}, true, HU, 1},
      {"a seat that chowed cannot pung any more",
       {0, PASS | PUNG | CHOW, PASS | HU, 0}, {{CHOW, 1}, {PUNG, 1}, {PASS, 2}}, true, CHOW, 1},
      {"an action not offered is ignored", {0, PASS, 0, 0}, {{PUNG, 1}}, false, 0, 0},
      // Equal weights go by the key text, where "1024'2" comes before "256'1".
      {"equal weights: the lower key text is carried out",
       {0, TWAIT, PWAIT, 0}, {{TWAIT, 1}, {PWAIT, 2}}, true, PWAIT, 2},
      {"equal weights: an unanswered claim holds the window",
       {0, TWAIT, PWAIT, 0}, {{PWAIT, 2}}, false, 0, 0},
      {"equal weights: the answered lower key is carried out",
       {0, TWAIT, PWAIT, 0}, {{PWAIT, 2}, {TWAIT, 1}}, true, PWAIT, 2},
  };
  for (const ClaimCase& c : cases) {
    MahTable t;
    MahProbe p(t);
    // Seat 0 is the discarder in these rows, so seat 1 is the nearest claimant and seat 3 the
    // farthest.
    p.OpenWindow(c.powers, 0);
    for (const auto& [power, seat] : c.claims) Claim(p, power, seat);
    const Decided d = Outcome(p);
    EXPECT_EQ(d.decided, c.decided) << c.name;
    if (c.decided) {
      EXPECT_EQ(d.power, c.power) << c.name;
      EXPECT_EQ(d.seat, c.seat) << c.name;
      // The decision takes back the offers of the seats that did not answer too. The mask 0xFFF
      // covers the bits 1 to 2048.
      for (short seat = 0; seat < 4; ++seat) EXPECT_FALSE(p.HaveActionPower(seat, 0xFFF)) << c.name;
    }
  }
}

TEST(MahClaims, WeightsKeysAndBits) {
  MahTable t;
  MahProbe p(t);
  p.OpenWindow({0, 0, 0, 0}, 0);
  const std::pair<int, int> weights[] = {{1, 500},    {2, 1000},    {2048, 1000}, {4, 2000},
                                         {8, 3000},   {32, 3000},   {64, 3000},   {128, 3000},
                                         {256, 4000}, {512, 4000},  {1024, 4000}, {3, 0}};
  // A weight belongs to a single bit: the combined value 3 weighs 0, not 500 + 1000.
  for (const auto& [power, weight] : weights) EXPECT_EQ(p.GetConActionWeight(2, power), weight);
  // After seat 0's discard seat 1 weighs 3, seat 2 weighs 2, seat 0 itself 4.
  EXPECT_EQ(p.GetConActionWeight(1, HU), 5003);
  // A win adds the seat's weight to 5000, which orders competing winners by their distance from
  // the discarder.
  EXPECT_EQ(p.GetConActionWeight(2, HU), 5002);
  // The seat weight is 4 less the distance in turn order, so seat 0 itself has 4 and seat 3, the
  // last in turn, has 1.
  EXPECT_EQ(p.GetSeatWeight(0), 4);
  EXPECT_EQ(p.GetSeatWeight(3), 1);
  // Each set bit once, lowest first, the list replaced: the sign bit too.
  const std::pair<int, std::vector<int>> powers[] = {
      {0x811, {1, 16, 2048}},
      {static_cast<int>(0x80000002u), {2, static_cast<int>(0x80000000u)}},
      {0, {}},
  };
  // The leftover 7 would show in the first comparison if Power appended instead of replacing.
  std::vector<int> bits = {7};
  for (const auto& [power, set] : powers) {
    p.Power(power, bits);
    EXPECT_EQ(bits, set) << power;
  }
}

TEST(MahClaims, ClaimsOutsideTheWaitSubStepAreIgnored) {
  MahTable t;
  MahProbe p(t);
  p.OpenWindow({0, PASS, 0, 0}, 0);
  // Seat 1 holds the window's one offer, so its pass would decide at once if the sub-step were
  // still the waiting one.
  p.getmd()->set_sub_step_id(CSMahLogic::SUB_TAKE);
  Claim(p, PASS, 1);
  EXPECT_EQ(p.HadRespConAction(1), 0);
  EXPECT_TRUE(p.subSteps.empty());
}

TEST(MahClaims, DecidedClaimKeepsItsData) {
  MahTable t;
  MahProbe p(t);
  p.OpenWindow({0, PASS, 0, 0}, 0);
  // This pass goes in as a request, so the wait record must end up with the message's own type and
  // its one-byte body.
  EXPECT_EQ(p.Request(t.user(1), msgCancel{1}), 1);
  int power = 0;
  short seat = -1, id = 0;
  char* data = nullptr;
  unsigned int size = 0;
  p.GetWaitConAction(&power, &seat, &id, &data, &size);
  EXPECT_EQ(power, PASS);
  EXPECT_EQ(seat, 1);
  EXPECT_EQ(id, msgCancel::TYPE);
  ASSERT_EQ(size, 1u);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(p.subSteps, (std::vector<long>{CSMahLogic::SUB_CANCEL}));
}

// The wait record is set and reset many times a turn: whatever a longer
// wait wrote must not show through a shorter one, and what it keeps is
// cut at its room.
TEST(MahClaims, WaitRecordHoldsOnlyTheLastData) {
  // One record serves every step, because the test is about what an earlier wait leaves behind.
  CSLML record;
  const std::vector<char> longest(CSLML::MAX_WAIT_DATA + 10, 'x');
  struct Step {
    const char* name;
    const char* data;
    unsigned int size;
    unsigned int kept;
  };
  // The order matters: the longest data comes first, so that the shorter waits after it have old
  // bytes to cover.
  const Step steps[] = {
      {"longer than the room", longest.data(), static_cast<unsigned int>(longest.size()),
       CSLML::MAX_WAIT_DATA},
      {"two bytes after it", "ab", 2, 2},
      {"no data with a size", nullptr, 5, 0},
      {"one byte", "z", 1, 1},
      {"empty", "", 0, 0},
  };
  for (const Step& step : steps) {
    record.SetWaitConAction(7, 2, 9, step.data, step.size);
    int power = 0;
    short seat = 0, id = 0;
    char* data = nullptr;
    unsigned int size = 99;
    record.GetWaitConAction(&power, &seat, &id, &data, &size);
    EXPECT_EQ(power, 7) << step.name;
    EXPECT_EQ(seat, 2) << step.name;
    EXPECT_EQ(id, 9) << step.name;
    // This must stop the test on a mismatch, as the comparison below reads size bytes from
    // step.data, which is null in one row. There the kept size is 0 and nothing is read.
    ASSERT_EQ(size, step.kept) << step.name;
    // The record hands out its buffer even when it keeps no bytes.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(std::equal(data, data + size, step.data)) << step.name;
    EXPECT_TRUE(std::all_of(data + size, data + CSLML::MAX_WAIT_DATA,
                            [](char c) { return c == 0; }))
        << step.name;
  }
  record.ResetWaitConAction();
  char* data = nullptr;
  unsigned int size = 99;
  // Null is accepted for the outputs the caller does not want.
  record.GetWaitConAction(nullptr, nullptr, nullptr, &data, &size);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(record.GetWaitConActionPowerID(), 0);
  EXPECT_TRUE(std::all_of(data, data + CSLML::MAX_WAIT_DATA, [](char c) { return c == 0; }));
}

// The straightforward window: a map from the key text to the claim, made
// afresh for every window, against which the kept window is compared.
class ReferenceWindow {
 public:
  // What a decision is compared by: the message id and the data bytes count as well as power and
  // seat, the weight does not.
  struct Decision {
    int power;
    short seat;
    short msgID;
    std::vector<char> data;
    bool operator==(const Decision&) const = default;
  };

  // Enters an unanswered claim for each offered bit, with the weight the probe gives it now. An
  // offer of 5 enters bits 1 and 4 and stops at 8.
  void Open(MahProbe& p, const std::array<int, 4>& powers) {
    m_claims.clear();
    m_responded.clear();
    for (short seat = 0; seat < 4; ++seat) {
      for (int bit = 1; bit != 0 && bit <= powers[seat]; bit <<= 1) {
        if (powers[seat] & bit) m_claims[Key(bit, seat)] = {bit, seat, p.GetConActionWeight(seat, bit), 0, {}, false};
      }
    }
  }

  // Returns the claim to carry out, or nothing while the window must wait or when the claim was
  // not offered. A decision does not close the window: a later accepted claim is judged again and
  // can return the same winner a second time.
  std::optional<Decision> Claim(int power, short seat, int weight, short msgID,
                                const std::vector<char>& data) {
    if (!m_claims.contains(Key(power, seat))) return std::nullopt;
    // The seat's other offers go, which is why a seat that chowed cannot pung. This has to come
    // before the new entry is stored, or that entry would be erased as well.
    std::erase_if(m_claims, [seat](const auto& entry) { return entry.second.seat == seat; });
    m_claims[Key(power, seat)] = {power, seat, weight, msgID, data, true};
    m_responded.insert(seat);
    const Entry* best = nullptr;
    for (const auto& [key, entry] : m_claims) {
      // The map runs in key order, so among equal weights the first key stays best unless an
      // unanswered claim turns up, which takes its place and keeps the window waiting.
      if (!best || entry.weight > best->weight || (entry.weight == best->weight && !entry.responded))
        best = &entry;
    }
    // The claim stored above is in the map, so best is not null here.
    if (!best->responded) return std::nullopt;
    return Decision{best->power, best->seat, best->msgID, best->data};
  }

  bool Responded(short seat) const { return m_responded.contains(seat); }

 private:
  struct Entry {
    int power;
    short seat;
    int weight;
    short msgID;
    std::vector<char> data;
    bool responded;
  };
  // Decimal text, so keys sort by character and not by number: 1024 comes before 256 because 1
  // sorts before 2.
  static std::string Key(int power, short seat) {
    return std::to_string(power) + "'" + std::to_string(seat);
  }
  std::map<std::string, Entry> m_claims;
  // Seats with an accepted claim; one that was not offered leaves the seat out.
  std::set<short> m_responded;
};

// Records every claim the window carries out.
class DecisionProbe : public MahProbe {
 public:
  using MahProbe::MahProbe;
  void DoConAction(int power, short seat, int weight, short msgID, const char* data,
                   unsigned int size) override {
    // The bytes are copied, so the record holds after the caller's buffer is gone.
    decisions.push_back({power, seat, msgID, std::vector<char>(data, data + size)});
    MahProbe::DoConAction(power, seat, weight, msgID, data, size);
  }
  std::vector<ReferenceWindow::Decision> decisions;
};

// One table's window opened again and again, as in a game, with seeded
// powers and claims (offered or not, several per seat, after a decision
// too): the same decisions, data and responses as the fresh map.
TEST(MahClaims, KeptWindowDecidesAsAFreshMapOnSeededWindows) {
  constexpr int kPowers[] = {PASS, CHOW, PUNG, 32, 64, 128, HU, TWAIT, PWAIT, 1024, 2, 2048};
  // A fixed seed and a plain remainder give the same windows with every standard library, which
  // its distributions would not promise.
  std::mt19937 random(20240611);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Table and probe outlive the loop on purpose: anything a window leaves behind must show against
  // the fresh reference.
  MahTable t;
  DecisionProbe p(t);
  for (int window = 0; window < 3000; ++window) {
    std::array<int, 4> powers{};
    for (int& power : powers) {
      // Up to three picks, and a repeated pick adds nothing, so a seat may have no offer at all.
      for (int pick = below(4); pick > 0; --pick) power |= kPowers[below(std::size(kPowers))];
    }
    const short who = static_cast<short>(below(4));
    p.OpenWindow(powers, who);
    ReferenceWindow reference;
    // The probe's window must be open first, since the reference asks it for weights and a win's
    // weight depends on who discarded.
    reference.Open(p, powers);
    p.decisions.clear();
    std::vector<ReferenceWindow::Decision> expected;
    for (int claim = below(7); claim > 0; --claim) {
      const short seat = static_cast<short>(below(4));
      const int power = kPowers[below(std::size(kPowers))];
      const short msgID = static_cast<short>(below(600));
      std::vector<char> data(static_cast<std::size_t>(below(4)));
      for (char& byte : data) byte = static_cast<char>(below(256));
      const int weight = p.GetConActionWeight(seat, power);
      p.OnConAction(power, seat, weight, msgID, data.data(), static_cast<unsigned int>(data.size()));
      if (auto decided = reference.Claim(power, seat, weight, msgID, data)) expected.push_back(*decided);
    }
    // Stops at the first window that differs; later ones would start from a state already astray.
    ASSERT_EQ(p.decisions, expected) << "window " << window;
    for (short seat = 0; seat < 4; ++seat)
      ASSERT_EQ(p.HadRespConAction(seat) != 0, reference.Responded(seat)) << "window " << window;
  }
}

}  // namespace
