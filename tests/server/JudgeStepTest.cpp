// The judge's action steps on small tables: what each action changes, that
// a refused one changes nothing, the win record and the liable payer.
#include "rules/CMahFan.h"
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

TCOMB comb(const std::string& text) {
  TCOMB c;
  CMahBaseFunc::s_comb(text, c);
  return c;
}

MAHS mahs(const std::string& text) {
  MAHS m;
  CMahBaseFunc::s_mahs(text, m);
  return m;
}

MAHS hands(JudgeTable& t, short seat) {
  MAHS m;
  t.md->gethands(seat, m);
  return m;
}

MAHS danfang(JudgeTable& t, short seat) {
  MAHS m;
  t.md->getdanfang(seat, m);
  return m;
}

COMBS combs(JudgeTable& t, short seat) {
  COMBS c;
  t.md->getcombs(seat, c);
  return c;
}

// Seat 0 discarded 0x11; seat 1 holds 0x12 0x13, seat 2 a pair of 0x11,
// seat 3 three of them.
void claimable(JudgeTable& t) {
  // The hands are far short of 13 tiles: they hold what the claims need and a few others that show
  // what is left behind.
  t.seat(0, "65'66'67");
  t.seat(1, "18'19'65'66");
  t.seat(2, "17'17'66'67");
  t.seat(3, "17'17'17'68");
  t.turn("2'3", 1, 0, 0x11);
  t.md->addplayed(0, 0x11);
}

// Seat 0 drew 0x21 and holds it apart; it holds three more and a pung of
// 0x22 taken from seat 2.
void drew(JudgeTable& t, const std::string& apart = "33") {
  t.seat(0, "33'33'33'34'65'66'67", "34'34'34.34.2.2", apart);
  // 0x21 is named as the drawn tile even when the caller puts another one apart. The single 0x22
  // in the hand lets the pung of 0x22 grow to a kong from there as well.
  t.turn("3", 0, 3, 0x21);
}

using Action = std::function<int(CSMahJudge&)>;

// setup builds the table, action is one call on it, and code is its exact result, so a row also
// settles which check comes first where several would refuse.
struct RefusedCase {
  const char* what;
  std::function<void(JudgeTable&)> setup;
  Action action;
  int code;
};

class RefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTest, LeavesTheTableIdentical) {
  const RefusedCase& c = GetParam();
  JudgeTable t;
  c.setup(t);
  // Brings the powers in line with the table before the snapshot, so that a refused action which
  // merely recomputes them leaves no difference.
  t.judge->make_act_power();
  const std::string before = t.snapshot();
  EXPECT_EQ(c.action(*t.judge), c.code);
  EXPECT_EQ(t.snapshot(), before);
}

// A chow whose seat, outside tile or kind does not fit the discard gives RES_BAD_SEAT. The rows
// also pin the order of the checks: chow_not_next gives RES_BAD_WHO though seat 2 holds neither
// 0x12 nor 0x13, so the turn comes before the tiles, and chow_tiles_not_held gives RES_NOT_HELD
// though 0x11 0x13 0x14 is no run, so holding comes before shape. chow_no_such_chow uses 0x12 and
// 0x41, both held by seat 1, and thus reaches the shape check.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTest,
    ::testing::Values(
        RefusedCase{"chow_wrong_seat_field", claimable,
                    [](CSMahJudge& j) { return j.chow(1, comb("17'18'19.17.2.1")); }, RES_BAD_SEAT},
        RefusedCase{"chow_outside_tile_not_the_discard", claimable,
                    [](CSMahJudge& j) { return j.chow(1, comb("17'18'19.18.0.1")); }, RES_BAD_SEAT},
        RefusedCase{"chow_wrong_kind", claimable,
                    [](CSMahJudge& j) { return j.chow(1, comb("17'18'19.17.0.2")); }, RES_BAD_SEAT},
        RefusedCase{"chow_outside_tile_not_in_meld", claimable,
                    [](CSMahJudge& j) { return j.chow(1, comb("18'19'65.17.0.1")); }, RES_BAD_SEAT},
        RefusedCase{"chow_tiles_not_held", claimable,
                    [](CSMahJudge& j) { return j.chow(1, comb("17'19'20.17.0.1")); }, RES_NOT_HELD},
        RefusedCase{"chow_no_such_chow", claimable,
                    [](CSMahJudge& j) { return j.chow(1, comb("17'18'65.17.0.1")); }, RES_BAD_SEAT},
        RefusedCase{"chow_not_next", claimable,
                    [](CSMahJudge& j) { return j.chow(2, comb("17'18'19.17.0.1")); }, RES_BAD_WHO},
        RefusedCase{"pung_no_pair", claimable,
                    [](CSMahJudge& j) { return j.pung(1, comb("17'17'17.17.0.2")); }, RES_NO_MELD},
        RefusedCase{"pung_bad_seat", claimable,
                    [](CSMahJudge& j) { return j.pung(5, comb("17'17'17.17.0.2")); }, RES_BAD_SEAT},
        RefusedCase{"mkong_three_tiles", claimable,
                    [](CSMahJudge& j) { return j.mkong(3, comb("17'17'17.17.0.3")); },
                    RES_BAD_SEAT},
        RefusedCase{"play_on_a_discard", claimable, [](CSMahJudge& j) { return j.play(1, 0x12); },
                    RES_BAD_STATE},
        RefusedCase{"play_not_to_play",
                    [](JudgeTable& t) {
                      drew(t);
                      // Seat 1 holds the tile it tries to discard, so the refusal can rest on the
                      // turn alone.
                      t.seat(1, "17");
                    },
                    [](CSMahJudge& j) { return j.play(1, 0x11); }, RES_BAD_WHO},
        RefusedCase{"take_after_pung", [](JudgeTable& t) { t.turn("5'2", 2, 0, 0x11); },
                    [](CSMahJudge& j) { return j.take(2, 0x21); }, RES_BAD_STATE},
        RefusedCase{"play_not_held", [](JudgeTable& t) { drew(t); },
                    [](CSMahJudge& j) { return j.play(0, 0x51); }, RES_NOT_HELD},
        RefusedCase{"play_limited",
                    [](JudgeTable& t) {
                      drew(t);
                      // The list names tiles that may not be discarded; 65 is 0x41, which seat 0
                      // does hold.
                      t.md->set_play_lmts(0, mahs("65"));
                    },
                    [](CSMahJudge& j) { return j.play(0, 0x41); }, RES_LIMITED},
        RefusedCase{"ckong_not_held", [](JudgeTable& t) { drew(t, "65"); },
                    [](CSMahJudge& j) { return j.ckong(0, comb("66'66'66'66..0.4")); },
                    RES_NO_MELD},
        RefusedCase{"ckong_malformed", [](JudgeTable& t) { drew(t); },
                    [](CSMahJudge& j) { return j.ckong(0, comb("33'33'33'33.33.0.4")); },
                    RES_BAD_SEAT},
        RefusedCase{"tkong_pung_of_other_seat", [](JudgeTable& t) { drew(t, "34"); },
                    [](CSMahJudge& j) { return j.tkong(0, comb("34'34'34'34.34'34'34.1.5")); },
                    RES_BAD_SEAT},
        RefusedCase{"tkong_not_one_tile", [](JudgeTable& t) { drew(t, "34"); },
                    [](CSMahJudge& j) { return j.tkong(0, comb("34'34'34'33.34'34'34.2.5")); },
                    RES_BAD_SEAT},
        RefusedCase{"mahjong_not_marked", [](JudgeTable& t) { drew(t); },
                    [](CSMahJudge& j) { return j.mahjong(0); }, RES_NOT_HU},
        RefusedCase{"mahjong_no_win_state",
                    [](JudgeTable& t) {
                      drew(t);
                      t.turn("9", 0, 3, 0x21);
                      // Marked as winning, so the refusal comes from state 9 and not from a
                      // missing mark.
                      t.md->set_just_hu(0, true);
                    },
                    [](CSMahJudge& j) { return j.mahjong(0); }, RES_BAD_STATE},
        RefusedCase{"huwait_not_waiting", [](JudgeTable& t) { drew(t); },
                    [](CSMahJudge& j) { return j.huwait(0); }, RES_BAD_STATE},
        RefusedCase{"twait_no_wait",
                    [](JudgeTable& t) {
                      // No tile appears twice and no two suit tiles are neighbours, so no single
                      // discard leaves a wait.
                      t.seat(0, "17'19'21'35'37'39'49'52'55'65'66'67'68", "", "81");
                      t.turn("3", 0, 3, 0x51);
                    },
                    [](CSMahJudge& j) { return j.twait(0); }, RES_NO_TWAIT},
        RefusedCase{"cancel_bad_seat", claimable, [](CSMahJudge& j) { return j.cancel(-1); }, 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(JudgeStepTest, ChowMovesTheTilesAndGivesTheTurn) {
  JudgeTable t;
  claimable(t);
  // Set beforehand so that the check below can show the chow wiping out a pass.
  t.md->setcancel(2, true);
  ASSERT_EQ(t.judge->chow(1, comb("17'18'19.17.0.1")), RES_OK);
  EXPECT_EQ(hands(t, 1), mahs("65'66"));
  ASSERT_EQ(combs(t, 1).size(), 1u);
  EXPECT_EQ(combs(t, 1)[0].kind, TCOMB::KIND_CHOW);
  EXPECT_EQ(t.md->getstate(0), 4);
  EXPECT_EQ(t.md->get_who_play(), 1);
  EXPECT_FALSE(t.md->iscancel(2));
  EXPECT_TRUE(t.judge->can_act_power(1, CSMahJudge::POWER_PLAY));
  // A claimed discard never lies among the outs.
  t.seat(1, "65", "17'18'19.17.0.1", "");
  // 0x41 goes unclaimed, and the draw of seat 2 is what moves it to the outs of seat 1. The 0x11
  // of seat 0 went into the chow, so that seat's outs stay empty.
  t.judge->play(1, 0x41);
  t.md->set_just_took(0x21);
  ASSERT_EQ(t.judge->take(2, 0x21), RES_OK);
  MAHS outs;
  t.md->getouts(0, outs);
  EXPECT_TRUE(outs.empty());
  t.md->getouts(1, outs);
  EXPECT_EQ(outs, mahs("65"));
}

TEST(JudgeStepTest, PungAndKongOnADiscard) {
  JudgeTable t;
  claimable(t);
  ASSERT_EQ(t.judge->pung(2, comb("17'17'17.17.0.2")), RES_OK);
  EXPECT_EQ(hands(t, 2), mahs("66'67"));
  EXPECT_EQ(t.md->getstate(0), 5);
  EXPECT_EQ(t.md->get_who_play(), 2);
  JudgeTable k;
  claimable(k);
  ASSERT_EQ(k.judge->mkong(3, comb("17'17'17'17.17.0.3")), 0);
  EXPECT_EQ(hands(k, 3), mahs("68"));
  EXPECT_EQ(k.md->getstate(0), 6);
  EXPECT_EQ(k.md->get_just_kong(), 0x11);
}

TEST(JudgeStepTest, ConcealedKongWithAndWithoutTheDrawnTile) {
  {
    JudgeTable t;
    drew(t);  // the fourth 0x21 is held apart
    ASSERT_EQ(t.judge->ckong(0, comb("33'33'33'33..0.4")), RES_OK);
    EXPECT_EQ(hands(t, 0), mahs("34'65'66'67"));
    EXPECT_TRUE(danfang(t, 0).empty());
    EXPECT_EQ(t.md->getstate(0), 7);
    EXPECT_EQ(t.md->get_just_kong(), 0x21);
  }
  {
    JudgeTable t;
    t.seat(0, "33'33'33'33'65'66'67", "", "68");
    t.turn("3", 0, 3, 0x44);
    ASSERT_EQ(t.judge->ckong(0, comb("33'33'33'33..0.4")), RES_OK);
    EXPECT_EQ(hands(t, 0), mahs("65'66'67'68")) << "the drawn tile joins the hand";
    EXPECT_TRUE(danfang(t, 0).empty());
  }
  {
    JudgeTable t;
    t.seat(0, "33'33'33'33'65'66'67");
    // State 5 follows a pung, so no tile lies apart. A concealed kong is allowed here too, and the
    // hand simply loses its four tiles.
    t.turn("5'2", 0, 3, 0x44);
    ASSERT_EQ(t.judge->ckong(0, comb("33'33'33'33..0.4")), RES_OK);
    EXPECT_EQ(hands(t, 0), mahs("65'66'67"));
  }
}

TEST(JudgeStepTest, AddedKongKeepsThePungsSeat) {
  {
    JudgeTable t;
    drew(t, "34");
    ASSERT_EQ(t.judge->tkong(0, comb("34'34'34'34.34'34'34.2.5")), RES_OK);
    const COMBS melds = combs(t, 0);
    ASSERT_EQ(melds.size(), 1u);
    EXPECT_EQ(melds[0].kind, TCOMB::KIND_TKONG);
    // The seat stays the one that fed the pung, because the count for the liable payer goes by it.
    // outmahs likewise keeps the three tiles of the pung, while mahs and valmahs grow to four.
    EXPECT_EQ(melds[0].seat, 2);
    EXPECT_EQ(melds[0].mahs, mahs("34'34'34'34"));
    EXPECT_EQ(melds[0].valmahs.size(), 4u);
    EXPECT_EQ(melds[0].outmahs, mahs("34'34'34"));
    EXPECT_EQ(hands(t, 0), mahs("33'33'33'34'65'66'67"));
    EXPECT_EQ(t.md->getstate(0), 8);
  }
  {
    JudgeTable t;
    drew(t);  // the added tile comes from the hand; 0x21 joins it
    ASSERT_EQ(t.judge->tkong(0, comb("34'34'34'34.34'34'34.2.5")), RES_OK);
    // 0x22 leaves the middle of the hand and 0x21 is added at the end; the kong does not put the
    // hand in order.
    EXPECT_EQ(hands(t, 0), mahs("33'33'33'65'66'67'33"));
    EXPECT_TRUE(danfang(t, 0).empty());
  }
}

TEST(JudgeStepTest, DrawAndDiscard) {
  JudgeTable t;
  t.seat(1, "17'18'19'33'34'35'49'50'51'65'65'65'81");
  t.seat(0, "66");
  t.turn("2'3", 1, 0, 0x42);
  t.md->setcancel(3, true);
  t.md->set_just_took(0x52);
  ASSERT_EQ(t.judge->take(1, 0x52), RES_OK);
  EXPECT_EQ(danfang(t, 1), mahs("82"));
  EXPECT_EQ(hands(t, 1).size(), 13u);
  EXPECT_EQ(t.md->getstate(0), 3);
  EXPECT_EQ(t.md->get_who_play(), 1);
  EXPECT_FALSE(t.md->iscancel(3));
  MAHS list;
  t.md->gettooks(1, list);
  EXPECT_EQ(list, mahs("82"));
  t.md->getouts(0, list);
  EXPECT_EQ(list, mahs("66")) << "the unclaimed discard lies among the outs";
  t.md->get_all_playeds(list);
  EXPECT_EQ(list, mahs("66"));
  // Discarding the drawn tile leaves the hand as it was.
  const MAHS before = hands(t, 1);
  ASSERT_EQ(t.judge->play(1, 0x52), RES_OK);
  EXPECT_EQ(hands(t, 1), before);
  EXPECT_EQ(t.md->getstate(0), 2);
  EXPECT_EQ(t.md->get_who_play(), 2);
  EXPECT_EQ(t.md->get_just_seat(), 1);
  EXPECT_EQ(t.md->get_just_played(), 0x52);
  // Discarding a hand tile merges the drawn one.
  t.turn("3", 1, 0, 0x52);
  t.md->setdanfang(1, 0x52);
  ASSERT_EQ(t.judge->play(1, 0x11), RES_OK);
  EXPECT_TRUE(danfang(t, 1).empty());
  MAHS after = hands(t, 1);
  EXPECT_EQ(after.size(), 13u);
  EXPECT_EQ(after.back(), 0x52);
  t.md->getplayeds(1, list);
  EXPECT_EQ(list, mahs("82'17"));
}

TEST(JudgeStepTest, JokersDiscardedInARow) {
  JudgeTable t;
  t.seat(0, "83'83'17'18'19");
  MAHS row;
  for (const auto& [mah, want] : {std::pair{0x53, "83"}, {0x53, "83'83"}, {0x11, ""}}) {
    // State 4 makes the seat due to discard again without a draw, so the three plays can follow
    // one another. A joker lengthens the row, and the 0x11 clears it.
    t.turn("4'2", 0, 3, 0x11);
    ASSERT_EQ(t.judge->play(0, static_cast<unsigned char>(mah)), RES_OK);
    t.md->get_played_jokers(0, row);
    EXPECT_EQ(row, mahs(want));
  }
}

TEST(JudgeStepTest, DeclaredWaitCompletesWithTheNextDiscard) {
  JudgeTable t;
  t.md->set_can_twait(true);
  t.seat(0, "17'18'19'33'34'35'49'50'51'65'65'65'81", "", "82");
  t.turn("3", 0, 3, 0x52);
  t.judge->make_act_power();
  EXPECT_TRUE(t.judge->can_act_power(0, CSMahJudge::POWER_TWAIT));
  ASSERT_EQ(t.judge->twait(0), RES_OK);
  EXPECT_TRUE(t.md->is_just_waiting(0));
  MAHS list;
  t.md->get_play_lmts(0, list);
  // Of the 14 tiles only 0x51 and 0x52 may go, each leaving the other to wait for its pair; the
  // remaining 12 are barred.
  EXPECT_EQ(list.size(), 12u);
  EXPECT_EQ(t.judge->play(0, 0x11), RES_LIMITED) << "only a discard that keeps the wait";
  ASSERT_EQ(t.judge->play(0, 0x52), RES_OK);
  EXPECT_FALSE(t.md->is_just_waiting(0));
  EXPECT_TRUE(t.md->iswaiting(0));
  t.md->get_play_lmts(0, list);
  // Once the discard is made all 13 tiles in hand are barred, so the wait cannot be broken up
  // later.
  EXPECT_EQ(list.size(), 13u);
  t.md->getwaits(0, list);
  EXPECT_EQ(list, mahs("81"));
}

TEST(JudgeStepTest, ClientFlagMovesTilesOnly) {
  JudgeTable t;
  t.judge->setclient(true);
  t.seat(2, "17'18'19'33'34'35'49'50'51'65'65'65'81");
  t.turn("2", 2, 1, 0x42);
  ASSERT_EQ(t.judge->take(2, 0x11), RES_OK);
  EXPECT_EQ(t.md->get_just_took(), 0x11);
  EXPECT_EQ(t.md->get_who_play(), 2);
  EXPECT_EQ(t.md->getstate(0), 2) << "no state pushed";
  ASSERT_EQ(t.judge->play(2, 0x51), RES_OK);
  EXPECT_EQ(t.md->get_just_played(), 0x51);
  EXPECT_EQ(t.md->get_just_seat(), 2);
  EXPECT_EQ(hands(t, 2), mahs("17'17'18'19'33'34'35'49'50'51'65'65'65"));
  // Starts at -1, so that the 0 expected below must have been written by get_act_power.
  int power = -1;
  t.md->get_act_power(2, power);
  EXPECT_EQ(power, 0);
}

TEST(JudgeStepTest, CancelAndOrder) {
  JudgeTable t;
  claimable(t);
  t.judge->make_act_power();
  ASSERT_EQ(t.judge->cancel(2), RES_OK);
  EXPECT_TRUE(t.md->iscancel(2));
  // -1 names no single power: seat 2 could pung its pair until it passed, and now nothing is left
  // to it.
  EXPECT_FALSE(t.judge->can_act_power(2, -1));
  t.seat(1, "65'17'83'33");
  t.judge->orderhand(1);
  // The joker 0x53 goes first, the others follow by rising code.
  EXPECT_EQ(hands(t, 1), mahs("83'17'33'65"));
}

TEST(JudgeStepTest, WinOnOwnDrawAndOnARobbedKong) {
  JudgeTable t;
  t.seat(0, "17'18'19'33'34'35'49'50'51'65'65'65'81", "", "81");
  t.turn("3", 0, 3, 0x51);
  t.md->set_just_hu(0, true);
  ASSERT_EQ(t.judge->mahjong(0), RES_OK);
  EXPECT_EQ(t.md->get_hu_type(0), 1);
  EXPECT_EQ(t.md->get_end_type(), 1);
  COMBS won;
  t.md->get_hu_combs(0, won);
  // Four groups and the pair of 0x51, which the tile held apart completes.
  EXPECT_EQ(won.size(), 5u);
  EXPECT_GT(t.md->get_hu_ftpoint(0), 0);
  EXPECT_EQ(t.md->get_hu_ftpoint(0), t.judge->count_fan_point(0));

  JudgeTable r;
  r.seat(1, "17'18'19'33'34'35'49'50'51'65'65'65'81", "", "");
  // State 8 is an added kong, here by seat 3 with 0x51, the tile seat 1 waits for. The win counts
  // seat 3 as the discarder and its kong as invalid.
  r.turn("8'3", 3, 0, 0x51);
  r.md->set_just_hu(1, true);
  ASSERT_EQ(r.judge->mahjong(1), 0);
  EXPECT_EQ(r.md->get_hu_type(1), 3);
  EXPECT_EQ(r.md->getdiscard(1), 3);
  EXPECT_EQ(r.md->get_invld_tkong(3), 1);
  EXPECT_EQ(r.md->get_end_type(), 3);
}

TEST(JudgeStepTest, DrawnWaitsKeepTheFirstOfEqualScores) {
  JudgeTable t;
  // Waits on 0x14 and 0x17; both score the plain win alone.
  t.seat(0, "33'33'33'34'35'36'50'50'50'65'65'21'22");
  t.md->setwaiting(0, true);
  t.md->setwaits(0, mahs("20'23"));
  // drawn has to come first: it gives the seats hu type 5, and hu_all_wait then turns that of the
  // waiting seat into 6 and leaves seat 1 at 5.
  t.judge->drawn();
  ASSERT_EQ(t.judge->hu_all_wait(), RES_OK);
  EXPECT_EQ(t.md->get_hu_type(0), 6);
  EXPECT_EQ(danfang(t, 0), mahs("23")) << "the last tried wait stays held apart";
  COMBS won;
  t.md->get_hu_combs(0, won);
  // The hand itself has no 0x14, so finding it in the winning melds proves that the record comes
  // from the first wait, though 0x17 is the tile left apart.
  const bool first = std::any_of(won.begin(), won.end(), [](const TCOMB& c) {
    return std::find(c.mahs.begin(), c.mahs.end(), 0x14) != c.mahs.end();
  });
  EXPECT_TRUE(first);
  EXPECT_EQ(t.md->get_hu_type(1), 5);
}

TEST(JudgeStepTest, LiablePayerOnExactlyTheThirdMeld) {
  JudgeTable t;
  claimable(t);
  t.seat(2, "17'17'66'67", "18'18'18.18.0.2,19'19'19.19.0.2");
  // Seat 2 already has two pungs from seat 0, and this third one makes seat 0 liable. The relation
  // is kept from both sides, hence the two checks.
  ASSERT_EQ(t.judge->pung(2, comb("17'17'17.17.0.2")), RES_OK);
  EXPECT_TRUE(t.md->iscbseat(2, 0));
  EXPECT_TRUE(t.md->isfcbseat(0, 2));
  // A fourth adds nothing; melds from different seats never add up.
  t.md->addcomb(2, comb("20'20'20.20.0.2"));
  t.judge->countchengbao(2, 0);
  std::vector<short> seats;
  t.md->getcbseats(2, seats);
  EXPECT_EQ(seats, std::vector<short>({0}));
  JudgeTable m;
  // Three melds again, but one each from seats 0, 2 and 3, so no seat reaches three.
  m.seat(1, "", "17'17'17.17.0.2,18'18'18.18.2.2,19'19'19.19.3.2");
  for (short from : {0, 2, 3}) {
    m.judge->countchengbao(1, from);
    m.judge->countfchengbao(from, 1);
  }
  m.md->getcbseats(1, seats);
  EXPECT_TRUE(seats.empty());
}

TEST(JudgeStepTest, AddedKongCountsForThePungsSeat) {
  JudgeTable t;
  // Seat 1 starts with two melds from seat 2, a pung and a chow; the kong enlarges the pung and
  // does not make a third.
  t.seat(1, "34'65'66'67", "34'34'34.34.2.2,17'18'19.17.2.1", "65");
  t.turn("3", 1, 0, 0x41);
  ASSERT_EQ(t.judge->tkong(1, comb("34'34'34'34.34'34'34.2.5")), RES_OK);
  EXPECT_FALSE(t.md->iscbseat(1, 2)) << "an added kong does not count by itself";
  // Writes the melds back as the judge left them, so the kong and its seat 2 carry over into the
  // next step while the hand is set afresh.
  t.seat(1, "65'65'66", CMahBaseFunc::combs_s(combs(t, 1)));
  t.turn("2", 1, 2, 0x41);
  ASSERT_EQ(t.judge->pung(1, comb("65'65'65.65.2.2")), RES_OK);
  EXPECT_TRUE(t.md->iscbseat(1, 2));
  // The kong, the chow and the new pung, all three from seat 2.
  EXPECT_EQ(t.judge->coutchipenggangnum(1, 2), 3);
}

}  // namespace
