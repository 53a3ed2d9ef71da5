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

// Thirteen seeded tiles for every seat, the shapes taken in turn.
void deal_seeded(JudgeTable& t, SeededHands& source, std::uint32_t seed, int jokers) {
  for (short s = 0; s < 4; ++s) {
    const auto shape = SeededHands::kShapes[(seed + s) % std::size(SeededHands::kShapes)];
    t.md->sethands(s, source.hand(shape, 13, jokers, kJoker));
  }
}

TEST(ClaimPowersDifferential, TogetherAsEachTestApart) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    for (int jokers = 0; jokers <= 4; ++jokers) {
      for (const Setting& setting : kSettings) {
        SeededHands source(seed * 31 + static_cast<std::uint32_t>(jokers));
        JudgeTable t;
        deal_seeded(t, source, seed, jokers);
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

// A table setting of the seat to play, or of every seat, that lets or
// bars the tests of a turn.
const Setting kTurnSettings[] = {
    {"plain", [](JudgeTable&, short) {}},
    {"waits declared",
     [](JudgeTable& t, short) {
       t.md->set_can_twait(true);
       t.md->set_can_cwait(true);
       t.md->set_can_pwait(true);
     }},
    {"kongs after a claim",
     [](JudgeTable& t, short) {
       t.md->set_ckong_after(true);
       t.md->set_tkong_after(true);
     }},
    {"kongs robbed",
     [](JudgeTable& t, short) {
       t.md->set_can_rob_mkong(true);
       t.md->set_can_rob_ckong(true);
     }},
    {"no win on a discard", [](JudgeTable& t, short) { t.md->set_can_discard(false); }},
    {"win barred", [](JudgeTable& t, short s) { t.md->sethulmting(s, true); }},
    {"own kongs barred",
     [](JudgeTable& t, short s) {
       t.md->set_ckong_lmting(s, true);
       t.md->set_tkong_lmting(s, true);
     }},
    {"passed", [](JudgeTable& t, short s) { t.md->setcancel(s, true); }},
    {"won", [](JudgeTable& t, short s) { t.md->set_hu_idx(s, 1); }},
    {"wait just declared", [](JudgeTable& t, short s) { t.md->set_just_waiting(s, true); }},
    {"waiting", [](JudgeTable& t, short s) { t.md->setwaiting(s, true); }},
    {"wins on a discard at a high level",
     [](JudgeTable& t, short s) {
       t.judge->san_lao_zhuang_zimo = false;
       t.md->set_lao_zhuang(3);
       t.md->setbanker(s);
     }},
    {"wins on a discard, a joker run",
     [](JudgeTable& t, short s) {
       t.judge->san_lao_zhuang_zimo = false;
       t.md->set_lao_zhuang(3);
       t.md->setbanker(s);
       t.md->set_played_jokers(static_cast<short>((s + 1) % 4), {kJoker});
     }},
    {"added kongs robbed at a low level",
     [](JudgeTable& t, short) {
       t.judge->qiang_gang_hu = 1;
       t.md->set_lao_zhuang(1);
     }},
};

// Every state of the turn, the seat to play holding the last tile apart
// after a draw; one seat with a pung it holds the fourth of, one with a
// flower.
TEST(ClaimPowersDifferential, TheStoredWordOnEveryTurnAsEachTestApart) {
  const MAHS states = {STATE_NONE,  STATE_REPLACED, STATE_PLAYED, STATE_TOOK,  STATE_CHOW,
                       STATE_PUNG, STATE_MKONG,    STATE_CKONG,  STATE_TKONG, STATE_HU};
  long seen = Judge::POWER_NONE;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    for (int jokers = 0; jokers <= 4; ++jokers) {
      for (const Setting& setting : kTurnSettings) {
        SeededHands source(seed * 37 + static_cast<std::uint32_t>(jokers));
        JudgeTable t;
        deal_seeded(t, source, seed, jokers);
        MAHS melded;
        t.md->gethands(2, melded);
        const std::string kind = std::to_string(melded.front());
        t.seat(2, "", kind + "'" + kind + "'" + kind + "." + kind + ".0.2");
        melded.resize(10);
        t.md->sethands(2, melded);
        // This ruleset plays without flowers: they are put in its tile set.
        if (t.mr->get_hua_num() == 0) t.mr->add_by_suit(6);
        MAHS flowered;
        t.md->gethands(1, flowered);
        flowered.back() = 0x61;
        t.md->sethands(1, flowered);
        const short touched = static_cast<short>(seed % 4);
        setting.apply(t, touched);
        MAHS tiles;
        for (std::size_t i = seed % 4; i < SeededHands::kinds().size(); i += 4)
          tiles.push_back(SeededHands::kinds()[i]);
        tiles.push_back(kJoker);
        for (const unsigned char state : states) {
          for (short who = 0; who < 4; ++who) {
            for (const unsigned char mah : tiles) {
              SCOPED_TRACE(std::string(setting.name) + " seed " + std::to_string(seed) + " jokers " +
                           std::to_string(jokers) + " state " + std::to_string(state) + " who " +
                           std::to_string(who) + " tile " + std::to_string(mah));
              // A discard comes from the seat before the one to play; a kong
              // or a draw is the seat's own.
              const short from = state == STATE_PLAYED ? static_cast<short>((who + 3) % 4) : who;
              t.turn(std::to_string(state), who, from, mah);
              for (short s = 0; s < 4; ++s) t.md->cleardanfang(s);
              if (state == STATE_TOOK) t.md->setdanfang(who, mah);
              ASSERT_TRUE(t.judge->make_act_power());
              for (short s = 0; s < 4; ++s) {
                int stored = -1;
                t.md->get_act_power(s, stored);
                ASSERT_EQ(stored, powers_apart(*t.judge, s)) << "seat " << s;
                seen |= stored;
              }
            }
          }
        }
      }
    }
  }
  // The comparison met every power the tests can give.
  for (const long bit : {Judge::POWER_HU, Judge::POWER_REPLACE, Judge::POWER_CHOW, Judge::POWER_PUNG,
                         Judge::POWER_MKONG, Judge::POWER_CKONG, Judge::POWER_TKONG,
                         Judge::POWER_TWAIT, Judge::POWER_CANCEL, Judge::POWER_PLAY}) {
    EXPECT_NE(seen & bit, 0) << "power " << bit;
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

// A seat the table holds no record for claims nothing, and is left with
// the record the accessors of its bars make, as when each test is asked
// apart.
TEST(ClaimPowersDifferential, ASeatWithoutARecordAsEachTestApart) {
  JudgeTable together(";");
  JudgeTable apart(";");
  // A fifth seat, after the one that discarded.
  for (JudgeTable* t : {&together, &apart}) {
    t->judge->set_max_player(5);
    t->seat(0, "17'18'33'34'49'50'65'66'67'68'69'70'71");
    t->turn("2", 4, 3, 19);
  }
  TPLAYERMAHDATA record;
  ASSERT_FALSE(together.md->get_player_data(4, record));
  for (short s = 0; s < 5; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(together.judge->claim_powers(s), claims_apart(*apart.judge, s));
    EXPECT_EQ(together.md->get_player_data(s, record), apart.md->get_player_data(s, record));
  }
}

}  // namespace
