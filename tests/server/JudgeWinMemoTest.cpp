// The judge remembers each seat's win tests between calls: a change of
// the table between two calls must give the answer a fresh judge gives on
// the changed table, whatever the judge answered before.
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Seat 1 waits on 0x41 for its pair; seat 0 has just discarded it.
const char* const kWaiting = "17'17'17'18'19'20'33'34'35'49'49'49'65";
// Six pairs and the joker 0x53.
const char* const kPairsAndJoker = "17'17'18'18'19'19'33'33'34'34'65'65'83";

void lay_out(JudgeTable& t) {
  t.seat(1, kWaiting);
  t.seat(2, kPairsAndJoker);
  // Seat 3 holds 0x42 where seat 1 holds 0x41.
  t.seat(3, "17'17'17'18'19'20'33'34'35'49'49'49'66");
  t.turn("2", 1, 0, 0x41);
}

struct MemoCase {
  const char* change;
  std::function<void(JudgeTable&)> apply;
  short seat;
  bool (CSMahJudge::*test)(short);
  bool before;
  bool after;
};

void PrintTo(const MemoCase& row, std::ostream* os) { *os << row.change; }

const MemoCase kCases[] = {
    {"another discard", [](JudgeTable& t) { t.turn("2", 1, 0, 0x42); }, 1, &CSMahJudge::fixhu,
     true, false},
    {"another hand tile", [](JudgeTable& t) { t.seat(1, "17'17'17'18'19'20'33'34'35'49'49'49'66"); },
     1, &CSMahJudge::fixhu, true, false},
    {"the single tile made a joker", [](JudgeTable& t) { t.jokers("66;83"); }, 3,
     &CSMahJudge::fixhu, false, true},
    {"pairs only", [](JudgeTable& t) {
       t.md->clear_sep_types();
       t.md->add_sep_type(2);
     },
     1, &CSMahJudge::fixhu, true, false},
    {"the pung group gone", [](JudgeTable& t) { t.mr->delpung({0x31, 0x31, 0x31}); }, 1,
     &CSMahJudge::fixhu, true, false},
    {"the joker pair after a meld", [](JudgeTable& t) {
       t.seat(2, kPairsAndJoker, "21'21'21.21.0.2");
     },
     2, &CSMahJudge::iscaidiao, true, false},
    {"no jokers", [](JudgeTable& t) { t.jokers(";"); }, 2, &CSMahJudge::iscaidiao, true, false},
    {"the joker played", [](JudgeTable& t) {
       t.seat(2, "17'17'18'18'19'19'33'33'34'34'65'65'81");
     },
     2, &CSMahJudge::iscaidiao, true, false},
};

class JudgeWinMemoTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(JudgeWinMemoTest, AChangeBetweenTwoCallsIsSeen) {
  const MemoCase& row = GetParam();
  JudgeTable asked;
  lay_out(asked);
  EXPECT_EQ((asked.judge->*row.test)(row.seat), row.before);
  EXPECT_EQ((asked.judge->*row.test)(row.seat), row.before) << "asked again";
  row.apply(asked);
  JudgeTable fresh;
  lay_out(fresh);
  row.apply(fresh);
  EXPECT_EQ((fresh.judge->*row.test)(row.seat), row.after);
  EXPECT_EQ((asked.judge->*row.test)(row.seat), row.after);
}

INSTANTIATE_TEST_SUITE_P(Changes, JudgeWinMemoTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.change;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

// A seat the table holds nothing for, asked right after another seat:
// what the memo read for the other seat is no hand of this one, so that
// the hand the seat is given later is tested anew.
TEST(JudgeWinMemoSeatTest, ASeatWithoutTilesIsNotReadAsTheSeatBefore) {
  JudgeTable asked;
  lay_out(asked);
  asked.judge->set_max_player(5);
  EXPECT_TRUE(asked.judge->iscaidiao(2));
  EXPECT_TRUE(asked.judge->fixhu(2));
  EXPECT_FALSE(asked.judge->fixhu(4));
  EXPECT_TRUE(asked.judge->fixhu(2));
  EXPECT_FALSE(asked.judge->iscaidiao(4));
  asked.seat(4, kPairsAndJoker);
  JudgeTable fresh;
  lay_out(fresh);
  fresh.judge->set_max_player(5);
  fresh.seat(4, kPairsAndJoker);
  EXPECT_TRUE(fresh.judge->iscaidiao(4));
  EXPECT_TRUE(asked.judge->iscaidiao(4));
}

// The same after a making of every seat's powers, the seat to play having
// drawn 0x41: the memo is checked once for each making, and the check is
// not kept past it.
struct PassCase {
  const char* change;
  std::function<void(JudgeTable&)> apply;
  short who;
  bool before;
  bool after;
};

bool may_win(JudgeTable& t, short seat) {
  EXPECT_TRUE(t.judge->make_act_power());
  return t.judge->can_act_power(seat, CSMahJudge::POWER_HU);
}

TEST(JudgeWinMemoPassTest, AChangeBetweenTwoPassesIsSeen) {
  const PassCase rows[] = {
      {"the pung group gone", [](JudgeTable& t) { t.mr->delpung({0x31, 0x31, 0x31}); }, 1, true,
       false},
      {"pairs only",
       [](JudgeTable& t) {
         t.md->clear_sep_types();
         t.md->add_sep_type(2);
       },
       1, true, false},
      {"the single tile made a joker", [](JudgeTable& t) { t.jokers("66;83"); }, 3, false, true},
  };
  for (const PassCase& row : rows) {
    SCOPED_TRACE(row.change);
    JudgeTable asked;
    lay_out(asked);
    asked.turn("3", row.who, row.who, 0x41);
    EXPECT_EQ(may_win(asked, row.who), row.before);
    row.apply(asked);
    EXPECT_EQ(asked.judge->fixhu(row.who), row.after) << "asked alone after the pass";
    EXPECT_EQ(may_win(asked, row.who), row.after);
  }
}

// A game's groups and jokers go back to those of the game before, and the
// judge hands back what it kept for them: after every step of a run there
// and back again, each test answers as a fresh judge on the same table.
TEST(JudgeWinMemoReturnTest, ATableGoneBackIsAnsweredAsAFreshOne) {
  typedef std::function<void(JudgeTable&)> Step;
  const Step to_66 = [](JudgeTable& t) { t.jokers("66;83"); };
  const Step to_83 = [](JudgeTable& t) { t.jokers("83;83"); };
  const Step no_jokers = [](JudgeTable& t) { t.jokers(";"); };
  const Step pung_out = [](JudgeTable& t) { t.mr->delpung({0x31, 0x31, 0x31}); };
  const Step regroup = [](JudgeTable& t) {
    t.judge->initgroups();
    t.judge->init_joker_groups();
  };
  struct Run {
    const char* what;
    std::vector<Step> steps;
    short seat;
    bool (CSMahJudge::*test)(short);
  };
  const Run runs[] = {
      {"the joker there and back", {to_66, to_83, to_66, to_83}, 3, &CSMahJudge::fixhu},
      {"the joker there and back, the waiting seat", {to_66, to_83, to_66}, 1, &CSMahJudge::fixhu},
      {"a pung group out and filed again", {pung_out, regroup, pung_out, regroup}, 1,
       &CSMahJudge::fixhu},
      {"no jokers and back", {no_jokers, to_83, no_jokers, to_83}, 2, &CSMahJudge::iscaidiao},
      {"a pung group out, then another joker", {pung_out, to_66, to_83}, 1, &CSMahJudge::fixhu},
  };
  for (const Run& run : runs) {
    JudgeTable asked;
    lay_out(asked);
    (asked.judge->*run.test)(run.seat);
    for (std::size_t done = 1; done <= run.steps.size(); ++done) {
      run.steps[done - 1](asked);
      JudgeTable fresh;
      lay_out(fresh);
      for (std::size_t i = 0; i < done; ++i) run.steps[i](fresh);
      EXPECT_EQ((asked.judge->*run.test)(run.seat), (fresh.judge->*run.test)(run.seat))
          << run.what << " after step " << done;
    }
  }
}

}  // namespace
