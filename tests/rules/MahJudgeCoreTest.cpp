// The rules core on a laid-out table: what each judge's own checks add, that
// the overridable slots are the ones consulted, and that the two orders of
// the ready searches find the same tiles.
#include "rules/MahJudgeCore.h"
#include "tests/rules/RulesTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Slots with fixed answers, counting the win tests asked.
class FixedJudge : public MahJudgeCore::Judge {
 public:
  // The answer fixhu gives; a test changes it between calls to see whether the core's result
  // follows.
  bool wins = true;
  bool caidiao = false;
  // Counts calls of fixhu, so a test can tell a refusal made before the win test from one made by
  // it.
  int asked = 0;
  bool fixhu(short) override {
    ++asked;
    return wins;
  }
  bool iscaidiao(short) override { return caidiao; }
  bool fix_min_fan(short) override { return true; }
  bool fixtwait(short) override { return false; }
  short nextplaying(short seat) override { return static_cast<short>((seat + 1) % 4); }
  // Reports success with an empty list, so a caller sees a hand without waits and not an error.
  int testtwait(short, MAHS& waits) override {
    waits.clear();
    return RES_OK;
  }
  void countchengbao(short, short) override {}
  void countfchengbao(short, short) override {}
  bool countfan(short, COMBS&, std::vector<TFANCNT>&) override { return false; }
  int huwait(short) override { return RES_OK; }
};

// The same table is judged with both checks on and with both off, and the cases list the result
// expected of each.
constexpr MahJudgeCore::SeatChecks kServer{true, true};
constexpr MahJudgeCore::SeatChecks kClient{false, false};

// Seat 1 may pung the 0x11 that seat 0 discarded.
void pungable(RulesTable& t) {
  // The texts write tiles in decimal, so 17 is 0x11 and the two 17s complete the pung with the
  // discard.
  t.seat(1, "17'17'18'19");
  t.turn("2", 1, 0, 0x11);
}

// One change to the pungable table, with the results expected under kServer and kClient.
struct CheckCase {
  const char* what;
  std::function<void(RulesTable&)> setup;
  int server;
  int client;
};

class SeatChecksTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SeatChecksTest, OnlyTheServerRefusesAWonOrBarredSeat) {
  const CheckCase& c = GetParam();
  RulesTable t(";");
  pungable(t);
  // Runs after pungable, so a case can replace the turn as well as add to it; the own discard case
  // does so by making seat 1 the discarder.
  c.setup(t);
  MahJudgeCore core(*t.md, *t.mr, t.mf);
  FixedJudge judge;
  EXPECT_EQ(core.judgeclaim(1, MahJudgeCore::PUNG, judge, kServer), c.server);
  EXPECT_EQ(core.judgeclaim(1, MahJudgeCore::PUNG, judge, kClient), c.client);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeatChecksTest,
    ::testing::Values(CheckCase{"plain", [](RulesTable&) {}, RES_OK, RES_OK},
                      CheckCase{"won", [](RulesTable& t) { t.md->set_hu_idx(1, 1); }, RES_HAVE_HU,
                                RES_OK},
                      CheckCase{"barred", [](RulesTable& t) { t.md->set_pung_lmting(1, true); },
                                RES_SWITCHED_OFF, RES_OK},
                      CheckCase{"passed before barred",
                                [](RulesTable& t) {
                                  // With both marks set, the server answers RES_CANCELLED and not
                                  // RES_SWITCHED_OFF, which pins the order of the two checks. The
                                  // client answers the same, so the cancel check does not depend
                                  // on the seat checks.
                                  t.md->setcancel(1, true);
                                  t.md->set_pung_lmting(1, true);
                                },
                                RES_CANCELLED, RES_CANCELLED},
                      CheckCase{"own discard", [](RulesTable& t) { t.turn("2", 1, 1, 0x11); },
                                RES_BAD_WHO, RES_BAD_WHO}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in parameter names, so "own discard" becomes
      // own_discard.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(MahJudgeCoreTest, TheWinTestIsTheJudgesSlotAskedLast) {
  RulesTable t(";");
  // With the 19 these tiles do form a pair of 17 and the chow 17'18'19. The refusal further down
  // therefore comes from the slot's answer and not from the tiles.
  t.seat(0, "17'17'17'18", "", "19");
  t.turn("3", 0, 3, 0x13);
  MahJudgeCore core(*t.md, *t.mr, t.mf);
  FixedJudge judge;
  EXPECT_EQ(core.judgehu(0, judge, kServer), RES_OK);
  judge.wins = false;
  EXPECT_EQ(core.judgehu(0, judge, kServer), RES_NO_HU);
  EXPECT_EQ(judge.asked, 2);
  t.md->setcancel(0, true);
  EXPECT_EQ(core.judgehu(0, judge, kServer), RES_CANCELLED);
  EXPECT_EQ(judge.asked, 2) << "a refused check asks no further";
}

// Each row has 14 tiles, so a discard leaves 13 that may wait for one. In the first row, dropping
// 67 leaves three chows with 65'65'66'66, which wait on 65 or 66. The second row is six pairs and
// two singles, and dropping either single waits on the other.
struct WaitCase {
  const char* jokers;
  const char* stands;
  const char* discards;  // those that leave a wait, ascending
};

class ReadySearchOrderTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ReadySearchOrderTest, BothOrdersFindTheSameTiles) {
  const WaitCase& c = GetParam();
  RulesTable t(c.jokers);
  MAHS stands;
  CMahBaseFunc::s_mahs(c.stands, stands);
  MahJudgeCore core(*t.md, *t.mr, t.mf);
  MAHS rule = core.ready_discards(stands, ReadySearch::Order::RULE);
  const MAHS ascending = core.ready_discards(stands, ReadySearch::Order::ASCENDING);
  EXPECT_EQ(CMahBaseFunc::mahs_s(ascending), c.discards);
  // The RULE order need not be ascending, so it is sorted before the comparison. The ASCENDING
  // result is compared as it comes, which also tests its order.
  std::sort(rule.begin(), rule.end());
  EXPECT_EQ(rule, ascending);
  EXPECT_EQ(core.has_ready_discard(stands, ReadySearch::Order::RULE), !ascending.empty());
  // The lowest winning tile of a hand without its first ready discard.
  if (ascending.empty()) return;
  MAHS hand = stands;
  // Erasing by iterator takes out one copy; further copies of the same tile must stay in the hand.
  hand.erase(std::find(hand.begin(), hand.end(), ascending.front()));
  ReadySearch search(*t.md, *t.mr, ReadySearch::Order::ASCENDING);
  const unsigned char wait = search.first_wait(hand);
  ASSERT_NE(wait, MAH_NONE);
  ReadySearch by_rule(*t.md, *t.mr, ReadySearch::Order::RULE);
  // Only some wait is required here, because another search order may reach a different winning
  // tile first.
  EXPECT_NE(by_rule.first_wait(hand), MAH_NONE);
  // Without shortcuts: the lowest tile with which the ordered hand wins
  // as one of the table's hand types.
  MAHS all;
  t.mr->get_all_mahs(all);
  std::sort(all.begin(), all.end());
  TJOKERDATA jokers;
  t.md->get_joker_data(jokers);
  std::vector<short> types;
  t.md->get_sep_types(types);
  unsigned char lowest = MAH_NONE;
  // The tiles are sorted, so the first that wins is the lowest and the loop can stop. If none won,
  // lowest would stay MAH_NONE and the comparison would fail, as wait is already known to differ
  // from it.
  for (const unsigned char mah : all) {
    MAHS with = hand;
    with.push_back(mah);
    t.mr->ordermahs(with, jokers);
    if (std::any_of(types.begin(), types.end(),
                    [&](short type) { return t.mr->has_sep_hu_stands(type, with, jokers); })) {
      lowest = mah;
      break;
    }
  }
  EXPECT_EQ(wait, lowest);
}

// The two rows with an empty discard list end at the early return, after checking that
// has_ready_discard answers false. They hold the same tiles, once without a joker and once with 83
// in the joker text.
INSTANTIATE_TEST_SUITE_P(
    Hands, ReadySearchOrderTest,
    ::testing::Values(WaitCase{";", "17'18'19'33'34'35'49'50'51'65'65'66'66'67", "67"},
                      WaitCase{";", "17'17'18'18'19'19'20'20'33'33'49'49'65'81", "65'81"},
                      WaitCase{";", "17'20'23'34'37'40'51'54'57'65'66'67'83'68", ""},
                      WaitCase{"37;83", "17'18'19'33'34'35'49'50'51'65'65'37'83'66", "66'83"},
                      WaitCase{"83;83", "17'20'23'34'37'40'51'54'57'65'66'67'83'68", ""}));


// The two ways of moving tiles: the server's only tiles that are there,
// the client's also on hands of face-down placeholders (114).
struct MovesCase {
  const char* what;
  const char* hand;
  // Takes the way of moving as an argument, so one lambda serves both passes; the fields below
  // give the result and the hand left after each.
  std::function<int(MahJudgeCore&, MahJudgeCore::Moves)> step;
  int held;
  const char* held_hand;
  int replayed;
  const char* replayed_hand;
};

class MovesTest : public ::testing::TestWithParam<MovesCase> {};

TEST_P(MovesTest, OnlyTheReplayedMovesStandInForTilesNotThere) {
  const MovesCase& c = GetParam();
  for (const auto moves : {MahJudgeCore::Moves::HELD, MahJudgeCore::Moves::REPLAYED}) {
    const bool held = moves == MahJudgeCore::Moves::HELD;
    // A new table for each pass, so that tiles moved in the first are not missing in the second.
    RulesTable t(";");
    t.seat(1, c.hand);
    MahJudgeCore core(*t.md, *t.mr, t.mf);
    EXPECT_EQ(c.step(core, moves), held ? c.held : c.replayed) << c.what;
    MAHS hands;
    t.md->gethands(1, hands);
    EXPECT_EQ(CMahBaseFunc::mahs_s(hands), held ? c.held_hand : c.replayed_hand) << c.what;
  }
}

// Turns s_comb's output parameter into a return value, so that a meld can be written inside a
// case's lambda.
TCOMB meld_of(const std::string& text) {
  TCOMB meld;
  CMahBaseFunc::s_comb(text, meld);
  return meld;
}

// The hand left shows how many tiles a replayed move spends. The claimed chow takes two of three
// placeholders, as its third tile is the discard; the concealed kong takes four of five; the added
// kong takes one of two. An empty hand has nothing to stand in, so both ways answer RES_NOT_HELD.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovesTest,
    ::testing::Values(
        MovesCase{"discard", "17'18", [](MahJudgeCore& c, auto m) { return c.take_out(1, 18, m); },
                  RES_OK, "17", RES_OK, "17"},
        MovesCase{"discard not held", "17'18",
                  [](MahJudgeCore& c, auto m) { return c.take_out(1, 25, m); }, RES_NOT_HELD,
                  "17'18", RES_OK, "17"},
        MovesCase{"discard from an empty hand", "",
                  [](MahJudgeCore& c, auto m) { return c.take_out(1, 25, m); }, RES_NOT_HELD, "",
                  RES_NOT_HELD, ""},
        MovesCase{"chow from placeholders", "114'114'114",
                  [](MahJudgeCore& c, auto m) { return c.layclaim(1, meld_of("17'18'19.17.0.1"), m); },
                  RES_NOT_HELD, "114'114'114", RES_OK, "114"},
        MovesCase{"concealed kong from placeholders", "114'114'114'114'114",
                  [](MahJudgeCore& c, auto m) { return c.ckong2(1, meld_of("33'33'33'33..1.4"), m); },
                  RES_NOT_HELD, "114'114'114'114'114", RES_OK, "114"},
        MovesCase{"added kong without its pung", "114'114",
                  [](MahJudgeCore& c, auto m) {
                    // Seat 1 has no pung of 33 laid out. The held move refuses for that reason,
                    // while the replayed one goes through and spends a placeholder.
                    return c.tkong2(1, meld_of("33'33'33'33.33'33'33.0.5"), m);
                  },
                  RES_BAD_SEAT, "114'114", RES_OK, "114"}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
