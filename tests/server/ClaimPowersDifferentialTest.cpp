// The powers the judge finds together after a discard against the
// straightforward reading: each judge test asked apart, in the order the
// powers were first written. Seeded hands with 0 to 4 jokers, every seat as
// the discarder, every tile kind and the joker as the discard, under the
// table settings that refuse a claim one way or another; the chow, pung and
// exposed kong bits and the whole stored power word must agree.
#include "rules/TurnState.h"
#include "tests/rules/SeededHands.h"
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned char kJoker = 0x53;

using Judge = CSMahJudge;

long claims_apart(Judge& judge, short seat) {
  long mask = Judge::POWER_NONE;
  if (judge.judgechow(seat) == Judge::RES_OK) mask |= Judge::POWER_CHOW;
  if (judge.judgepung(seat) == Judge::RES_OK) mask |= Judge::POWER_PUNG;
  if (judge.judgemkong(seat) == Judge::RES_OK) mask |= Judge::POWER_MKONG;
  return mask;
}

long powers_apart(Judge& judge, short seat) {
  long mask = Judge::POWER_NONE;
  if (judge.judgehu(seat) == Judge::RES_OK) mask |= Judge::POWER_HU;
  if (judge.judgereplace(seat) == Judge::RES_OK) mask |= Judge::POWER_REPLACE;
  mask |= claims_apart(judge, seat);
  if (judge.judgeckong(seat) == Judge::RES_OK) mask |= Judge::POWER_CKONG;
  if (judge.judgetkong(seat) == Judge::RES_OK) mask |= Judge::POWER_TKONG;
  if (judge.judgetwait(seat) == Judge::RES_OK) mask |= Judge::POWER_TWAIT;
  if (judge.judgecwait(seat) == Judge::RES_OK) mask |= Judge::POWER_CWAIT;
  if (judge.judgepwait(seat) == Judge::RES_OK)
    mask |= Judge::POWER_PWAIT | Judge::POWER_CANCEL;
  else if (mask != 0)
    mask |= Judge::POWER_CANCEL;
  if (judge.judgeplay(seat) == Judge::RES_OK) mask |= Judge::POWER_PLAY;
  return mask;
}

// A table setting that may refuse claims, laid on after the hands; the
// seat named is the one it touches.
struct Setting {
  const char* name;
  void (*apply)(JudgeTable& t, short seat);
};

const Setting kSettings[] = {
    {"plain", [](JudgeTable&, short) {}},
    {"no chow", [](JudgeTable& t, short) { t.md->set_can_chow(false); }},
    {"no pung", [](JudgeTable& t, short) { t.md->set_can_pung(false); }},
    {"no exposed kong", [](JudgeTable& t, short) { t.md->set_can_mkong(false); }},
    {"jokers claimed",
     [](JudgeTable& t, short) {
       t.md->set_chow_joker(true);
       t.md->set_joker_pung(true);
       t.md->set_joker_mkong(true);
     }},
    {"chow barred", [](JudgeTable& t, short s) { t.md->set_chow_lmting(s, true); }},
    {"pung barred", [](JudgeTable& t, short s) { t.md->set_pung_lmting(s, true); }},
    {"kong barred", [](JudgeTable& t, short s) { t.md->set_mkong_lmting(s, true); }},
    {"passed", [](JudgeTable& t, short s) { t.md->setcancel(s, true); }},
    {"won", [](JudgeTable& t, short s) { t.md->set_hu_idx(s, 1); }},
    {"waiting", [](JudgeTable& t, short s) { t.md->setwaiting(s, true); }},
    {"tiles limited",
     [](JudgeTable& t, short s) {
       const MAHS some{17, 18, 19, 33, 49, 65, 66, 67, 68, 69, 70, 71};
       t.md->set_chow_lmts(s, some);
       t.md->set_pung_lmts(s, some);
       t.md->set_kong_lmts(s, some);
     }},
    {"joker run", [](JudgeTable& t, short s) { t.md->set_played_jokers(s, {kJoker}); }},
    {"third claim at a high level",
     [](JudgeTable& t, short s) {
       MAHS hand;
       t.md->gethands(s, hand);
       hand.resize(7);
       t.seat(s, "", "33'33'33.33.0.2,49'49'49.49.0.2");
       t.md->sethands(s, hand);
       t.md->setbanker(3);
       t.md->set_lao_zhuang(3);
     }},
};

TEST(ClaimPowersDifferential, TogetherAsEachTestApart) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    for (int jokers = 0; jokers <= 4; ++jokers) {
      for (const Setting& setting : kSettings) {
        SeededHands source(seed * 31 + static_cast<std::uint32_t>(jokers));
        JudgeTable t;
        for (short s = 0; s < 4; ++s) {
          const auto shape = SeededHands::kShapes[(seed + s) % std::size(SeededHands::kShapes)];
          t.md->sethands(s, source.hand(shape, 13, jokers, kJoker));
        }
        const short touched = static_cast<short>(seed % 4);
        setting.apply(t, touched);
        MAHS discards = SeededHands::kinds();
        discards.push_back(kJoker);
        for (short from = 0; from < 4; ++from) {
          for (const unsigned char mah : discards) {
            for (const char* states : {"2", "3"}) {
              SCOPED_TRACE(std::string(setting.name) + " seed " + std::to_string(seed) + " jokers " +
                           std::to_string(jokers) + " from " + std::to_string(from) + " tile " +
                           std::to_string(mah) + " state " + states);
              t.turn(states, static_cast<short>((from + 1) % 4), from, mah);
              for (short s = 0; s < 4; ++s) {
                ASSERT_EQ(t.judge->claim_powers(s), claims_apart(*t.judge, s)) << "seat " << s;
              }
              if (mah % 5 != 0) continue;
              ASSERT_TRUE(t.judge->make_act_power());
              for (short s = 0; s < 4; ++s) {
                int stored = -1;
                t.md->get_act_power(s, stored);
                ASSERT_EQ(stored, powers_apart(*t.judge, s)) << "seat " << s;
              }
            }
          }
        }
      }
    }
  }
}

// The claims found are not all refused: the comparison sees every bit set.
TEST(ClaimPowersDifferential, EachClaimIsFound) {
  struct Row {
    const char* hand;
    unsigned char discard;
    long powers;
  };
  const Row rows[] = {
      {"17'18'33'34'49'50'65'66'67'68'69'70'71", 19, Judge::POWER_CHOW},
      {"17'17'33'34'49'50'65'66'67'68'69'70'71", 17, Judge::POWER_PUNG},
      {"17'17'17'34'49'50'65'66'67'68'69'70'70", 17, Judge::POWER_PUNG | Judge::POWER_MKONG},
      {"18'19'17'17'17'49'50'65'66'67'68'69'70", 17,
       Judge::POWER_CHOW | Judge::POWER_PUNG | Judge::POWER_MKONG},
      {"18'20'33'34'49'50'65'66'67'68'69'70'71", 17, Judge::POWER_NONE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hand);
    JudgeTable t(";");
    t.seat(1, row.hand);
    t.turn("2", 1, 0, row.discard);
    EXPECT_EQ(t.judge->claim_powers(1), row.powers);
    EXPECT_EQ(claims_apart(*t.judge, 1), row.powers);
  }
}

}  // namespace
