// Competing claims in one window: weights, the decision and its moment.

#include "server/MahMessages.h"
#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

namespace {

constexpr int PASS = CSMahJudge::POWER_CANCEL, CHOW = CSMahJudge::POWER_CHOW,
              PUNG = CSMahJudge::POWER_PUNG, HU = CSMahJudge::POWER_HU,
              TWAIT = CSMahJudge::POWER_TWAIT, PWAIT = CSMahJudge::POWER_PWAIT;

// One claim made without a judge's first-stage test, as OnConAction sees it.
void Claim(MahProbe& p, int power, short seat) {
  const char data[1] = {static_cast<char>(seat)};
  p.OnConAction(power, seat, p.GetConActionWeight(seat, power), 0, data, 1);
}

struct Decided {
  bool decided;
  int power;
  short seat;
};

Decided Outcome(MahProbe& p) {
  return {!p.subSteps.empty(), p.GetWaitConActionPowerID(), p.GetWaitConActionSeat()};
}

struct ClaimCase {
  const char* name;
  std::array<int, 4> powers;
  std::vector<std::pair<int, short>> claims;  // (power, seat) in order
  bool decided;
  int power;
  short seat;
};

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
    p.OpenWindow(c.powers, 0);
    for (const auto& [power, seat] : c.claims) Claim(p, power, seat);
    const Decided d = Outcome(p);
    EXPECT_EQ(d.decided, c.decided) << c.name;
    if (c.decided) {
      EXPECT_EQ(d.power, c.power) << c.name;
      EXPECT_EQ(d.seat, c.seat) << c.name;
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
  for (const auto& [power, weight] : weights) EXPECT_EQ(p.GetConActionWeight(2, power), weight);
  // After seat 0's discard seat 1 weighs 3, seat 2 weighs 2, seat 0 itself 4.
  EXPECT_EQ(p.GetConActionWeight(1, HU), 5003);
  EXPECT_EQ(p.GetConActionWeight(2, HU), 5002);
  EXPECT_EQ(p.GetSeatWeight(0), 4);
  EXPECT_EQ(p.GetSeatWeight(3), 1);
  // Each set bit once, lowest first, the list replaced: the sign bit too.
  const std::pair<int, std::vector<int>> powers[] = {
      {0x811, {1, 16, 2048}},
      {static_cast<int>(0x80000002u), {2, static_cast<int>(0x80000000u)}},
      {0, {}},
  };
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
  p.getmd()->set_sub_step_id(CSMahLogic::SUB_TAKE);
  Claim(p, PASS, 1);
  EXPECT_EQ(p.HadRespConAction(1), 0);
  EXPECT_TRUE(p.subSteps.empty());
}

TEST(MahClaims, DecidedClaimKeepsItsData) {
  MahTable t;
  MahProbe p(t);
  p.OpenWindow({0, PASS, 0, 0}, 0);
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

}  // namespace
