// The client judge's state and action steps on the real rules engine.

#include "tests/client/JudgeTestFixture.h"
#include "rules/CMFTRecycMng.h"
#include "tests/rules/RulesPrinters.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Round brackets matter here: they make thirteen copies, where braces would make a list of two
// tiles.
const MAHS kHidden13(13, MAH_HIDDEN);

// A judge on which oncreate has not run must answer with a code or false instead of reaching for
// its table data. The player count is 4 even then.
TEST_F(JudgeTest, CreationSetsTheMatchCountersAndANewJudgeWithoutObjectsRefuses) {
  EXPECT_EQ(md->get_quan_feng(), 0x41);
  EXPECT_EQ(md->getdesc(), 1);
  EXPECT_EQ(mj->get_max_player(), 4);
  CCMahJudge bare;
  EXPECT_FALSE(bare.check());
  EXPECT_EQ(bare.get_max_player(), 4);
  EXPECT_EQ(bare.take(0, 0x11), RES_NO_TABLE);
  EXPECT_EQ(bare.judgehu(0), RES_NO_TABLE);
  EXPECT_FALSE(bare.can_act_power(0, 2));
  EXPECT_FALSE(bare.fixhu(0));
  // Releasing a null judge must simply return.
  CCMahJudge::release_mah_judge(nullptr);
}

// A second creation gives back the first table data, rule object, fan
// engine and pool reference (the sanitizer build sees any leak) and starts
// on a fresh table.
TEST_F(JudgeTest, CreatingAgainReleasesTheFirstObjectsAndStartsAnew) {
  // A hand is left on the first table so that any carry-over into the second would show.
  md->sethands(1, MAHS(13, 0x11));
  const int references = g_nmftrecyccounter;
  ASSERT_TRUE(mj->oncreate());
  // The pointer is fetched again because the second creation releases the table data it led to.
  md = mj->getmd();
  EXPECT_EQ(g_nmftrecyccounter, references);
  ASSERT_TRUE(mj->check());
  EXPECT_THAT(hands(1), IsEmpty());
  EXPECT_EQ(md->get_quan_feng(), 0x41);
}

TEST_F(JudgeTest, BadSeatsAnswerTwo) {
  // These are the two values just outside the valid seats 0 to 3.
  for (const short seat : {short(-1), short(4)}) {
    EXPECT_EQ(mj->take(seat, 0x11), RES_BAD_SEAT);
    EXPECT_EQ(mj->play(seat, 0x11), RES_BAD_SEAT);
    EXPECT_EQ(mj->cancel(seat), RES_BAD_SEAT);
    EXPECT_EQ(mj->mahjong(seat), RES_BAD_SEAT);
    EXPECT_EQ(mj->judgehu(seat), RES_BAD_SEAT);
    // The meld is well formed on purpose: a malformed one gets the same RES_BAD_SEAT and would
    // hide whether the seat was tested.
    EXPECT_EQ(mj->chow(seat, meld(1, {0x11, 0x12, 0x13}, {0x11}, 0)), RES_BAD_SEAT);
  }
}

// Taking puts the tile aside when the standing tiles count 3n+1, merging
// any earlier set-aside tile first.
TEST_F(JudgeTest, TakeSetsTheTileAsideOnlyAtThreeNPlusOne) {
  // The count is taken after merging: 12 standing and one aside make 13, so the new tile is set
  // aside, while 13 and one make 14 and it joins the hand as the fifteenth.
  struct Row {
    size_t standing;
    MAHS before_danfang;
    bool aside;
  } rows[] = {{13, {}, true}, {10, {}, true}, {7, {}, true}, {4, {}, true}, {1, {}, true},
              {14, {}, false}, {12, {0x31}, true}, {13, {0x31}, false}};
  for (const Row& row : rows) {
    md->sethands(1, MAHS(row.standing, 0x11));
    md->setdanfang(1, row.before_danfang);
    turn(STATE_PUNG, 1);
    ASSERT_EQ(mj->take(1, 0x29), RES_OK) << row.standing;
    const size_t merged = row.standing + row.before_danfang.size();
    if (row.aside) {
      EXPECT_THAT(danfang(1), ElementsAre(0x29)) << row.standing;
      EXPECT_EQ(hands(1).size(), merged);
    } else {
      EXPECT_THAT(danfang(1), IsEmpty()) << row.standing;
      EXPECT_EQ(hands(1).size(), merged + 1);
    }
    EXPECT_EQ(md->getstate(0), 3);
    EXPECT_EQ(md->get_who_play(), 1);
    EXPECT_EQ(md->get_just_took(), 0x29);
  }
}

// Seat 1 has discarded 0x17 and seat 2 takes, which shows that nobody claimed the discard. Only
// then does it enter the discarder's row and the list of all played tiles.
TEST_F(JudgeTest, TakeAfterAnUnclaimedDiscardLaysItOnTheTable) {
  md->sethands(2, kHidden13);
  turn(STATE_PLAYED, 2, 1, 0x17);
  ASSERT_EQ(mj->take(2, MAH_HIDDEN), RES_OK);
  MAHS outs, all;
  md->getouts(1, outs);
  md->get_all_playeds(all);
  EXPECT_THAT(outs, ElementsAre(0x17));
  EXPECT_THAT(all, ElementsAre(0x17));
  // After a replacement (state 1) nothing moves to the table.
  turn(STATE_REPLACED, 2, 1, 0x18);
  // The first take left a tile aside, so the seat is put back to thirteen standing tiles before
  // the second.
  md->cleardanfang(2);
  md->sethands(2, kHidden13);
  ASSERT_EQ(mj->take(2, MAH_HIDDEN), RES_OK);
  md->getouts(1, outs);
  // The row still holds 0x17 alone, so 0x18 was not laid down.
  EXPECT_THAT(outs, ElementsAre(0x17));
}

TEST_F(JudgeTest, PlayingTheSetAsideTileOnlyClearsItAndAnotherMergesIt) {
  md->sethands(0, {0x11, 0x12, 0x13});
  md->setdanfang(0, 0x19);
  turn(STATE_TOOK, 0);
  ASSERT_EQ(mj->play(0, 0x19), RES_OK);
  EXPECT_THAT(hands(0), ElementsAre(0x11, 0x12, 0x13));
  EXPECT_THAT(danfang(0), IsEmpty());
  EXPECT_EQ(md->get_just_played(), 0x19);
  EXPECT_EQ(md->get_just_seat(), 0);
  EXPECT_EQ(md->get_who_play(), 1);
  EXPECT_EQ(md->getstate(0), 2);

  // The hand is still the three tiles of the first half. Playing 0x12 takes it out and lets 0x19
  // move in from aside.
  md->setdanfang(0, 0x19);
  turn(STATE_TOOK, 0);
  ASSERT_EQ(mj->play(0, 0x12), RES_OK);
  EXPECT_THAT(hands(0), ElementsAre(0x11, 0x13, 0x19));  // sorted again
  EXPECT_THAT(danfang(0), IsEmpty());
}

// A hand of placeholders cannot be searched for the named tile, so any one of them is removed
// instead.
TEST_F(JudgeTest, PlaceholderHandsLoseOneTileWhateverIsNamedAndFailOnlyEmpty) {
  md->sethands(3, MAHS(2, MAH_HIDDEN));
  turn(STATE_TOOK, 3);
  EXPECT_EQ(mj->play(3, 0x33), RES_OK);
  EXPECT_EQ(hands(3).size(), 1u);
  // The second play passes without a new take, because play does not test the turn; play1 does
  // that.
  EXPECT_EQ(mj->play(3, 0x34), RES_OK);
  EXPECT_THAT(hands(3), IsEmpty());
  const unsigned char state = md->getstate(0);
  EXPECT_EQ(mj->play(3, 0x35), RES_NOT_HELD);
  EXPECT_EQ(md->getstate(0), state);  // step 3 did not run
}

// The run of kongs is reset whether or not the tile could be played, so a caller cannot rely on it
// after a refused play.
TEST_F(JudgeTest, RulesetPlayEndsTheKongRunEvenWhenThePlayFails) {
  ex->getmdx()->kong_runs[2] = 3;
  EXPECT_EQ(mj->play(2, 0x11), RES_NOT_HELD);  // empty hand
  EXPECT_EQ(ex->getmdx()->kong_runs[2], 0);
}

TEST_F(JudgeTest, ReplaceRecordsTheFlowerAndClearsEveryPass) {
  md->sethands(1, {0x11, 0x12});
  md->setdanfang(1, 0x61);
  // The pass belongs to seat 3 while seat 1 replaces, which shows that the clearing is not limited
  // to the acting seat.
  md->setcancel(3, true);
  turn(STATE_TOOK, 1);
  ASSERT_EQ(mj->replace(1, 0x61), RES_OK);
  MAHS flowers;
  md->getflowers(1, flowers);
  EXPECT_THAT(flowers, ElementsAre(0x61));
  EXPECT_EQ(md->get_just_replaced(), 0x61);
  EXPECT_EQ(md->getstate(0), 1);
  EXPECT_FALSE(md->iscancel(3));
}

// The claimed tile comes from the discarder and is not taken from the claimer's hand, so a meld of
// n tiles costs n - 1. The chow leaves 6 of the 8 tiles and the kong leaves 5.
TEST_F(JudgeTest, ClaimsRemoveTheHandTilesAndRecordTheTurn) {
  struct Row {
    unsigned char kind;
    TCOMB comb;
    unsigned char state;
    unsigned char kong;
  } rows[] = {
      {1, meld(1, {0x12, 0x13, 0x14}, {0x12}, 0), STATE_CHOW, 0},
      {2, meld(2, {0x15, 0x15, 0x15}, {0x15}, 0), STATE_PUNG, 0},
      {3, meld(3, {0x16, 0x16, 0x16, 0x16}, {0x16}, 0), STATE_MKONG, 0x16},
  };
  for (const Row& row : rows) {
    // The full hand is laid again for each row, as the row before has used up part of it.
    md->sethands(1, {0x13, 0x14, 0x15, 0x15, 0x16, 0x16, 0x16, 0x21});
    md->clearcombs(1);
    turn(STATE_PLAYED, 2, 0, row.comb.outmahs.front());
    int r = 0;
    if (row.kind == 1) r = mj->chow(1, row.comb);
    if (row.kind == 2) r = mj->pung(1, row.comb);
    if (row.kind == 3) r = mj->mkong(1, row.comb);
    ASSERT_EQ(r, 0);
    EXPECT_THAT(combs(1), ElementsAre(row.comb));
    EXPECT_EQ(hands(1).size(), 8 - (row.comb.mahs.size() - 1));
    EXPECT_EQ(md->getstate(0), row.state);
    EXPECT_EQ(md->get_who_play(), 1);
    if (row.kong != 0) {
      EXPECT_EQ(md->get_just_kong(), row.kong);
    }
  }
}

// The outside tile must be one of the meld's own tiles, and a refused claim leaves the hand as it
// was. A claimed kong of kind 3 needs an outside tile, while the concealed kind 4 may have none
// and no seat.
TEST_F(JudgeTest, AMeldWhoseOutsideTileIsNotAmongItsTilesIsMalformed) {
  md->sethands(1, {0x13, 0x14});
  EXPECT_EQ(mj->chow(1, meld(1, {0x12, 0x13, 0x14}, {0x19}, 0)), RES_BAD_SEAT);
  EXPECT_THAT(hands(1), ElementsAre(0x13, 0x14));
  EXPECT_FALSE(CCMahJudge::checkcomb(meld(3, {0x16, 0x16, 0x16, 0x16}, {}, 0)));
  EXPECT_TRUE(CCMahJudge::checkcomb(meld(4, {0x16, 0x16, 0x16, 0x16}, {}, -1)));
  turn(STATE_PLAYED, 2, 0, 0x16);
  EXPECT_EQ(mj->mkong1(1, meld(3, {0x16, 0x16, 0x16, 0x16}, {}, 0)), RES_BAD_SEAT);
}

// The fourth tile may come from aside or already stand in the hand. In the second row the tile
// aside is 0x29, which takes no part in the kong and is merged into the hand.
TEST_F(JudgeTest, ConcealedKongTakesTheSetAsideTileWhenItMatches) {
  struct Row {
    MAHS hand;
    MAHS danfang;
    MAHS after;
  } rows[] = {
      {{0x16, 0x16, 0x16, 0x21}, {0x16}, {0x21}},
      {{0x16, 0x16, 0x16, 0x16, 0x21}, {0x29}, {0x21, 0x29}},
      {{0x16, 0x16, 0x16, 0x16, 0x21}, {}, {0x21}},
  };
  for (const Row& row : rows) {
    md->sethands(0, row.hand);
    md->setdanfang(0, row.danfang);
    md->clearcombs(0);
    turn(STATE_TOOK, 0);
    ASSERT_EQ(mj->ckong(0, meld(4, MAHS(4, 0x16), {}, 0)), RES_OK);
    EXPECT_THAT(hands(0), ElementsAreArray(row.after));
    EXPECT_THAT(danfang(0), IsEmpty());
    EXPECT_EQ(md->getstate(0), 7);
    EXPECT_EQ(md->get_just_kong(), 0x16);
  }
}

TEST_F(JudgeTest, AddedKongTurnsTheFirstMatchingPungIntoKindFive) {
  // Two equal pungs from different seats show which one is changed: the first, which keeps seat 1
  // as its source, while the one from seat 3 stays a pung.
  md->setcombs(2, {meld(1, {0x11, 0x12, 0x13}, {0x11}, 1), meld(2, {0x27, 0x27, 0x27}, {0x27}, 1),
                   meld(2, {0x27, 0x27, 0x27}, {0x27}, 3)});
  md->sethands(2, {0x31});
  md->setdanfang(2, 0x27);
  turn(STATE_TOOK, 2);
  ASSERT_EQ(mj->tkong(2, meld(5, MAHS(4, 0x27), {0x27, 0x27, 0x27}, 1)), RES_OK);
  const COMBS melds = combs(2);
  ASSERT_EQ(melds.size(), 3u);
  EXPECT_EQ(melds[1].kind, 5);
  EXPECT_THAT(melds[1].mahs, ElementsAre(0x27, 0x27, 0x27, 0x27));
  EXPECT_THAT(melds[1].valmahs, ElementsAre(0x27, 0x27, 0x27, 0x27));
  EXPECT_THAT(melds[1].outmahs, ElementsAre(0x27, 0x27, 0x27));
  EXPECT_EQ(melds[1].seat, 1);
  EXPECT_EQ(melds[2].kind, 2);
  EXPECT_THAT(hands(2), ElementsAre(0x31));
  EXPECT_THAT(danfang(2), IsEmpty());
  EXPECT_EQ(md->getstate(0), 8);
}

// The threshold is the third meld fed by one seat. The fourth chow must not enter the seat a
// second time, and the feeder's own list mirrors the entry.
TEST_F(JudgeTest, LiablePayerEntersOnceAtTheThresholdAndConcealedKongsNeverCount) {
  // Placeholders let each chow remove two tiles without the hand having to hold the right ones.
  md->sethands(1, MAHS(13, MAH_HIDDEN));
  const TCOMB chows[] = {meld(1, {0x11, 0x12, 0x13}, {0x11}, 0), meld(1, {0x14, 0x15, 0x16}, {0x14}, 0),
                         meld(1, {0x17, 0x18, 0x19}, {0x17}, 0), meld(1, {0x21, 0x22, 0x23}, {0x21}, 0)};
  std::vector<short> cb, fcb;
  for (int i = 0; i < 4; ++i) {
    turn(STATE_PLAYED, 2, 0, chows[i].outmahs.front());
    ASSERT_EQ(mj->chow(1, chows[i]), RES_OK);
    md->getcbseats(1, cb);
    md->getfcbseats(0, fcb);
    if (i < 2) {
      EXPECT_THAT(cb, IsEmpty()) << i;
    } else {
      EXPECT_THAT(cb, ElementsAre(0)) << i;
      EXPECT_THAT(fcb, ElementsAre(1)) << i;
    }
  }
  md->sethands(2, MAHS(13, MAH_HIDDEN));
  // Three kongs all naming seat 0 would reach the threshold if concealed kongs counted. They use
  // 12 of the 13 placeholders.
  for (unsigned char t : {0x31, 0x32, 0x33}) {
    turn(STATE_TOOK, 2);
    ASSERT_EQ(mj->ckong(2, meld(4, MAHS(4, t), {}, 0)), RES_OK);
  }
  md->getcbseats(2, cb);
  EXPECT_THAT(cb, IsEmpty());
}

// The seat that pays depends on the state: after a discard it is the one that discarded, seat 1,
// and after a kong or a replacement the one whose turn it is, seat 2. A winner on its own tile
// gets type 1 and discard 0.
TEST_F(JudgeTest, WinRecordsHuTypeAndDiscardSeatByState) {
  struct Row {
    unsigned char state;
    short winner;
    unsigned char hutype;
    short discard;
  } rows[] = {{STATE_TOOK, 1, 1, 0},    {STATE_PLAYED, 1, 1, 0}, {STATE_PLAYED, 0, 2, 1},
              {STATE_MKONG, 0, 3, 2},   {STATE_CKONG, 0, 3, 2},  {STATE_TKONG, 0, 3, 2},
              {STATE_REPLACED, 0, 4, 2}};
  for (const Row& row : rows) {
    // A new game drops the win of the row before.
    mj->startgame();
    // Five standing tiles and one aside are not a 3n+2 hand, yet mahjong accepts them: it records
    // a win and leaves judging the shape to judgehu.
    md->sethands(row.winner, {0x11, 0x11, 0x12, 0x13, 0x14});
    md->setdanfang(row.winner, 0x15);
    turn(row.state, 2, 1, 0x15);
    ASSERT_EQ(mj->mahjong(row.winner), RES_OK) << int(row.state);
    EXPECT_EQ(md->get_hu_type(row.winner), row.hutype) << int(row.state);
    EXPECT_EQ(md->getdiscard(row.winner), row.discard) << int(row.state);
    EXPECT_EQ(md->get_end_type(), row.hutype);
    EXPECT_EQ(haveSomeOneHu, row.winner);
    // A robbed added kong is counted as invalid for the seat that made it, in the counter of its
    // own kind only.
    if (row.state == 8) {
      EXPECT_EQ(md->get_invld_tkong(2), 1);
      EXPECT_EQ(md->get_invld_mkong(2), 0);
    }
  }
  // After a chow there is no tile to win on, so no win type fits and the call is refused.
  turn(STATE_CHOW, 2);
  EXPECT_EQ(mj->mahjong(3), RES_BAD_STATE);
}

// The pung of winds, the three runs and the pair of 0x22 make 14 tiles. The exposed meld must lead
// the scored list, and the stored points must agree with a fresh count.
TEST_F(JudgeTest, WinScoresTheHandWithItsMeldsFirst) {
  const TCOMB pung = meld(2, {0x41, 0x41, 0x41}, {0x41}, 2);
  md->setcombs(0, {pung});
  md->sethands(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x22});
  md->setdanfang(0, 0x22);
  turn(STATE_TOOK, 0);
  md->set_just_took(0x22);
  ASSERT_EQ(mj->mahjong(0), RES_OK);
  COMBS hucombs;
  md->get_hu_combs(0, hucombs);
  ASSERT_GT(hucombs.size(), 1u);
  EXPECT_EQ(hucombs.front(), pung);
  EXPECT_GT(md->get_hu_ftpoint(0), 0);
  EXPECT_EQ(md->get_hu_ftpoint(0), mj->count_fan_point(0));
}

// When the other three have won, the search ends at the starting seat itself. Plain nextseat pays
// no heed to wins and gives 0 although seat 0 has won.
TEST_F(JudgeTest, NextPlayingSkipsWinnersAndComesBackToTheSeat) {
  EXPECT_EQ(mj->nextplaying(3), 0);
  md->set_hu_type(0, 1);
  EXPECT_EQ(mj->nextplaying(3), 1);
  md->set_hu_type(1, 2);
  md->set_hu_type(2, 2);
  EXPECT_EQ(mj->nextplaying(3), 3);
  EXPECT_EQ(mj->nextseat(3), 0);
  EXPECT_EQ(mj->next_quan_feng(0x43), 0x44);
  EXPECT_EQ(mj->next_quan_feng(0x44), 0x41);
  // A value that is not a wind starts the round again at 0x41.
  EXPECT_EQ(mj->next_quan_feng(0x11), 0x41);
}

// With seat 0 as banker, a draw (end type 5) moves the bank under rule 0 but not under rule 1.
// Under rule 1 the banker keeps it by winning first and loses it when seat 2 does.
TEST_F(JudgeTest, ChangeBankerByRuleAndEndType) {
  struct Row {
    short banker_type;
    unsigned char end;
    short first_winner;
    int change;
  } rows[] = {{0, 5, -1, 1}, {1, 5, -1, 0}, {1, 1, 0, 0}, {1, 2, 2, 1}, {0, 3, 1, 1},
              {0, 4, 1, 0},  {0, 6, 1, 0},  {0, 0, -1, 0}};
  for (const Row& row : rows) {
    mj->resetquan();
    md->set_banker_type(row.banker_type);
    md->setbanker(0);
    md->set_end_type(row.end);
    // A first winner of -1 stands for none, so no seat gets a winning place.
    if (row.first_winner >= 0) md->set_hu_idx(row.first_winner, 1);
    EXPECT_EQ(mj->changebanker(), row.change) << row.banker_type << " " << int(row.end);
  }
}

// Seats that have already won keep their type, here 2 at seat 1, and only the others are marked 5.
TEST_F(JudgeTest, DrawnMarksEverySeatWithoutAWin) {
  md->set_hu_type(1, 2);
  EXPECT_EQ(mj->drawn(), 1);
  EXPECT_EQ(md->get_end_type(), 5);
  EXPECT_EQ(md->get_hu_type(0), 5);
  EXPECT_EQ(md->get_hu_type(1), 2);
  md->setwalls(MAHS(3, MAH_HIDDEN));
  // The game is drawn once the wall is down to the reserved count: 3 tiles left with 3 reserved is
  // a draw, with 2 reserved it is not.
  md->set_drawn_cnt(3);
  EXPECT_TRUE(mj->isdrawn());
  md->set_drawn_cnt(2);
  EXPECT_FALSE(mj->isdrawn());
}

TEST_F(JudgeTest, CancelSetsThePassAndClearsThePowers) {
  md->set_act_power(1, 16 | 1);
  EXPECT_EQ(mj->cancel(1), RES_OK);
  EXPECT_TRUE(md->iscancel(1));
  // The full mask asks for any power at all, so false means that both bits are gone.
  EXPECT_FALSE(mj->can_act_power(1, 0xFFFF));
}

// Leftovers of an earlier hand are laid first: a tile, a state and a trusted seat. The pung test
// then shows that the meld groups are ready for use without another call.
TEST_F(JudgeTest, StartGameClearsTheHandAndFilesTheGroups) {
  md->sethands(0, {0x11});
  md->addstate(STATE_TOOK);
  md->settrust(2, true);
  mj->startgame();
  EXPECT_THAT(hands(0), IsEmpty());
  EXPECT_EQ(md->getstate(0), 0);
  EXPECT_FALSE(md->istrust(2));
  EXPECT_TRUE(mj->getmr()->canpung({0x11, 0x11}, 0x11));
  md->set_game_step_id(4);
  mj->endgame();
  EXPECT_EQ(md->get_game_step_id(), 0);
}

// The functions ending in 1 only answer whether the step is allowed at this point. The state is
// tried as well as the seat, and a limited tile is refused although it is held.
TEST_F(JudgeTest, StepOneTestsTheTurn) {
  turn(STATE_CHOW, 1);
  EXPECT_EQ(mj->take1(1, 0x11), RES_BAD_STATE);
  turn(STATE_PLAYED, 1);
  EXPECT_EQ(mj->take1(1, 0x11), RES_OK);
  turn(STATE_PLAYED, 1);
  EXPECT_EQ(mj->play1(1, 0x11), RES_BAD_STATE);
  turn(STATE_TOOK, 2);
  EXPECT_EQ(mj->play1(1, 0x11), RES_BAD_WHO);
  md->set_play_lmts(1, {0x11});
  md->sethands(1, {0x11, 0x12});
  turn(STATE_TOOK, 1);
  EXPECT_EQ(mj->play1(1, 0x11), RES_LIMITED);
  EXPECT_EQ(mj->play1(1, 0x12), RES_OK);
}

}  // namespace
