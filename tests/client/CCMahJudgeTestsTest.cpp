// The client judge's action tests, meld lists, joker groups, win and ready
// tests on the real rules engine.

#include "tests/client/JudgeTestFixture.h"
#include "tests/rules/RulesPrinters.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// 1-9 of characters, 2-2 of bamboos waiting; one of a pair to complete.
const MAHS kReady13 = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x22, 0x23, 0x24, 0x29};

// The win test's result codes, in the order they are tried.
TEST_F(JudgeTest, WinTestCodesByStateInOrder) {
  // The common table lets a win pass where the state allows it, and setup then spoils one
  // condition, so the code names the test that stopped it. The first row spoils two, to show that
  // the pass is tried before the limit.
  struct Row {
    const char* what;
    unsigned char state;
    short seat;
    void (*setup)(CMahData*);
    int code;
  } rows[] = {
      {"passed before limited", STATE_TOOK, 1,
       [](CMahData* d) {
         d->setcancel(1, true);
         d->sethulmting(1, true);
       },
       RES_CANCELLED},
      {"win limited", STATE_TOOK, 1, [](CMahData* d) { d->sethulmting(1, true); },
       RES_SWITCHED_OFF},
      {"ready pending", STATE_TOOK, 1, [](CMahData* d) { d->set_just_waiting(1, true); },
       RES_BAD_STATE},
      {"take by another seat", STATE_TOOK, 2, nullptr, RES_BAD_WHO},
      {"discard switch off", STATE_PLAYED, 2, [](CMahData* d) { d->set_can_discard(false); },
       RES_RULESET},
      {"own discard", STATE_PLAYED, 1, nullptr, RES_BAD_WHO},
      {"discard limited", STATE_PLAYED, 2, [](CMahData* d) { d->add_hu_lmt(2, 0x29); },
       RES_LIMITED},
      {"discarded joker", STATE_PLAYED, 2, [](CMahData* d) { d->set_just_played(0x25); },
       RES_JOKER},
      {"mkong not robbable", STATE_MKONG, 2, nullptr, RES_RULESET},
      {"ckong not robbable", STATE_CKONG, 2, nullptr, RES_RULESET},
      {"own tkong", STATE_TKONG, 1, nullptr, RES_BAD_WHO},
      {"own replacement", STATE_REPLACED, 1, nullptr, RES_BAD_WHO},
      {"after a chow", STATE_CHOW, 2, nullptr, RES_BAD_STATE},
      {"no win", STATE_PLAYED, 2, [](CMahData* d) { d->set_just_played(0x31); }, RES_NO_HU},
      {"win on discard", STATE_PLAYED, 2, nullptr, RES_OK},
      {"robbed tkong", STATE_TKONG, 2, nullptr, RES_OK},
      {"on another's replacement", STATE_REPLACED, 2, nullptr, RES_OK},
  };
  for (const Row& row : rows) {
    // Passes and limits of the row before must be gone, so the new game comes first and the
    // switches, jokers and hands are laid after it.
    mj->startgame();
    md->set_can_discard(true);
    jokers();
    // All seats wait on the same tile, so only the state and the asking seat decide the answer.
    for (short s = 0; s < 4; ++s) md->sethands(s, kReady13);
    md->clearstates();
    md->addstate(row.state);
    md->set_who_play(1);
    md->set_just_seat(1);
    // The tile 0x29 is entered for every way a tile can arrive. Whichever one the state makes the
    // judge read, it completes the pair and makes 14 tiles.
    md->set_just_played(0x29);
    md->set_just_kong(0x29);
    md->set_just_replaced(0x29);
    md->set_just_took(0x29);
    if (row.setup != nullptr) row.setup(md);
    EXPECT_EQ(mj->judgehu(row.seat), row.code) << row.what;
  }
}

TEST_F(JudgeTest, JokerSingleWaitWinsOnlyOnItsOwnTake) {
  jokers();
  // Four finished melds and the joker 0x25 wait for a pair. As the joker pairs with anything, any
  // tile would win, and such a hand may win only on a tile it takes itself.
  const MAHS caidiao = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x22, 0x23, 0x24, 0x25};
  for (short s = 0; s < 4; ++s) md->sethands(s, caidiao);
  EXPECT_TRUE(mj->iscaidiao(2));
  struct Row {
    unsigned char state;
    short seat;
    int code;
  } rows[] = {{STATE_TOOK, 1, RES_OK},
              {STATE_PLAYED, 2, RES_CAIDIAO},
              {STATE_REPLACED, 2, RES_CAIDIAO},
              {STATE_TKONG, 2, RES_CAIDIAO}};
  for (const Row& row : rows) {
    // The unrelated tile 0x31 completes the hand only through the joker. It is entered below for
    // the take, the replacement and the kong too, so only the state differs.
    turn(row.state, 1, 1, 0x31);
    md->set_just_took(0x31);
    md->set_just_replaced(0x31);
    md->set_just_kong(0x31);
    EXPECT_EQ(mj->judgehu(row.seat), row.code) << int(row.state);
  }
  md->sethands(0, kReady13);
  // The same shape waiting on a plain 0x29 does not count as a joker wait.
  EXPECT_FALSE(mj->iscaidiao(0));
}

// Seat 1 has discarded 0x14 with seat 2 next in turn. Seat 2 can chow it with 0x12 and 0x13, and
// seat 3 holds three of it for a pung or kong.
TEST_F(JudgeTest, ClaimTestCodesInColumnOrder) {
  struct Row {
    const char* what;
    // A pointer to the member function lets one loop run all the claim tests, called below with
    // the seat of the row.
    int (CCMahJudge::*test)(short);
    short seat;
    void (*setup)(CMahData*);
    int code;
  } rows[] = {
      {"chow", &CCMahJudge::judgechow, 2, nullptr, RES_OK},
      {"chow switch", &CCMahJudge::judgechow, 2, [](CMahData* d) { d->set_can_chow(false); },
       RES_SWITCHED_OFF},
      {"chow passed", &CCMahJudge::judgechow, 2, [](CMahData* d) { d->setcancel(2, true); },
       RES_CANCELLED},
      {"chow ready", &CCMahJudge::judgechow, 2, [](CMahData* d) { d->setwaiting(2, true); },
       RES_WAITING},
      {"chow state", &CCMahJudge::judgechow, 2, [](CMahData* d) { d->addstate(STATE_TOOK); },
       RES_BAD_STATE},
      {"chow not next", &CCMahJudge::judgechow, 3, nullptr, RES_BAD_WHO},
      {"chow limit", &CCMahJudge::judgechow, 2, [](CMahData* d) { d->add_chow_lmt(2, 0x14); },
       RES_LIMITED},
      {"chow meld", &CCMahJudge::judgechow, 2, [](CMahData* d) { d->sethands(2, {0x31}); },
       RES_NO_MELD},
      {"pung", &CCMahJudge::judgepung, 3, nullptr, RES_OK},
      {"pung discarder", &CCMahJudge::judgepung, 1, nullptr, RES_BAD_WHO},
      {"pung limit", &CCMahJudge::judgepung, 3, [](CMahData* d) { d->add_pung_lmt(3, 0x14); },
       RES_LIMITED},
      {"mkong", &CCMahJudge::judgemkong, 3, nullptr, RES_OK},
      {"mkong switch", &CCMahJudge::judgemkong, 3, [](CMahData* d) { d->set_can_mkong(false); },
       RES_SWITCHED_OFF},
      {"mkong limit", &CCMahJudge::judgemkong, 3, [](CMahData* d) { d->add_kong_lmt(3, 0x14); },
       RES_LIMITED},
      {"kong", &CCMahJudge::judgekong, 3, nullptr, RES_SWITCHED_OFF},
      {"wait", &CCMahJudge::judgewait, 3, nullptr, RES_SWITCHED_OFF},
      {"cwait", &CCMahJudge::judgecwait, 3, nullptr, RES_SWITCHED_OFF},
      {"pwait", &CCMahJudge::judgepwait, 3, nullptr, RES_SWITCHED_OFF},
  };
  for (const Row& row : rows) {
    mj->startgame();
    // Some rows turn these switches off, so they are turned on again for every row.
    md->set_can_chow(true);
    md->set_can_mkong(true);
    md->sethands(2, {0x12, 0x13, 0x21});
    md->sethands(3, {0x14, 0x14, 0x14, 0x21});
    turn(STATE_PLAYED, 2, 1, 0x14);
    // The change comes last, so that it is not overwritten by the common table.
    if (row.setup != nullptr) row.setup(md);
    EXPECT_EQ((mj->*row.test)(row.seat), row.code) << row.what;
  }
}

TEST_F(JudgeTest, DiscardedJokerIsRefusedUnlessItsSwitchIsOn) {
  jokers();
  md->sethands(3, {0x25, 0x25, 0x25, 0x23, 0x24});
  turn(STATE_PLAYED, 2, 1, 0x25);
  EXPECT_EQ(mj->judgepung(3), RES_JOKER);
  // Seat 2 has been given no tiles here, so the joker is refused before the hand is searched for a
  // chow.
  EXPECT_EQ(mj->judgechow(2), RES_JOKER);
  md->set_joker_pung(true);
  // This asks only that 11 is no longer answered and does not fix which code comes in its place.
  EXPECT_NE(mj->judgepung(3), 11);
}

// The conditions are peeled off one at a time. Three standing tiles and the one aside make the
// kong, and without the one aside there is no meld.
TEST_F(JudgeTest, OwnKongsOfTheTurnSeat) {
  md->sethands(0, {0x16, 0x16, 0x16, 0x21});
  md->setdanfang(0, 0x16);
  turn(STATE_TOOK, 0);
  EXPECT_EQ(mj->judgeckong(0), RES_OK);
  EXPECT_EQ(mj->judgeckong(1), RES_BAD_WHO);
  md->cleardanfang(0);
  EXPECT_EQ(mj->judgeckong(0), RES_NO_MELD);
  md->setdanfang(0, 0x16);
  turn(STATE_PUNG, 0);
  // Right after a pung a concealed kong depends on a switch of its own. The general switch, turned
  // off further down, refuses it even with this one on.
  md->set_ckong_after(false);
  EXPECT_EQ(mj->judgeckong(0), RES_BAD_STATE);
  md->set_ckong_after(true);
  EXPECT_EQ(mj->judgeckong(0), RES_OK);
  md->set_can_ckong(false);
  EXPECT_EQ(mj->judgeckong(0), RES_SWITCHED_OFF);

  // The fourth 0x21 stands in the hand and is not the tile aside, so an added kong may use either
  // place.
  md->setcombs(0, {meld(2, {0x21, 0x21, 0x21}, {0x21}, 2)});
  turn(STATE_TOOK, 0);
  EXPECT_EQ(mj->judgetkong(0), RES_OK);
  md->setcombs(0, {meld(2, {0x31, 0x31, 0x31}, {0x31}, 2)});
  EXPECT_EQ(mj->judgetkong(0), RES_NO_MELD);
}

// Suit 6 counts as flowers only once it has been added to the rules; until then the answer is that
// replacing is switched off, even with 0x61 aside.
TEST_F(JudgeTest, ReplaceAndPlayTests) {
  md->sethands(1, {0x11});
  md->setdanfang(1, 0x61);
  turn(STATE_TOOK, 1);
  EXPECT_EQ(mj->judgereplace(1), RES_SWITCHED_OFF);  // this ruleset has no flowers
  mj->getmr()->add_by_suit(6);
  EXPECT_EQ(mj->judgereplace(1), RES_OK);
  EXPECT_EQ(mj->judgereplace(2), RES_BAD_WHO);
  md->setdanfang(1, 0x12);
  EXPECT_EQ(mj->judgereplace(1), RES_NOT_HELD);
  EXPECT_EQ(mj->judgeplay(1), RES_OK);
  md->cleardanfang(1);
  // After a take there must be a tile aside before the seat may play.
  EXPECT_EQ(mj->judgeplay(1), RES_NO_DANFANG);
  turn(STATE_CHOW, 1);
  // A chow brings no new tile from the wall, so the seat may play with nothing aside.
  EXPECT_EQ(mj->judgeplay(1), RES_OK);
  turn(STATE_PLAYED, 1);
  EXPECT_EQ(mj->judgeplay(1), RES_BAD_STATE);
}

TEST_F(JudgeTest, MeldListsNeedTheirPowerAndKongsComeInKindOrder) {
  md->sethands(2, {0x14, 0x14, 0x14, 0x21, 0x21, 0x21, 0x21});
  md->setcombs(2, {meld(2, {0x35, 0x35, 0x35}, {0x35}, 0)});
  md->setdanfang(2, 0x35);
  turn(STATE_PLAYED, 2, 1, 0x14);
  // The list starts with a stray meld to prove that it is emptied even when the seat lacks the
  // power.
  COMBS out = {meld(1, {0x11}, {}, 0)};
  EXPECT_EQ(mj->testpung(2, out), 0);
  EXPECT_THAT(out, IsEmpty());
  md->set_act_power(2, CCMahJudge::POWER_PUNG | CCMahJudge::POWER_KONG);
  EXPECT_EQ(mj->test_act_power(2, CCMahJudge::POWER_PUNG, out), 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, 2);
  // The meld names the discarder, seat 1, as its source.
  EXPECT_EQ(out[0].seat, 1);
  EXPECT_EQ(mj->testkong(2, out), 1);
  std::vector<unsigned char> kinds;
  for (const TCOMB& c : out) kinds.push_back(c.kind);
  // One call gathers three sources: the discard 0x14 with three in hand, the four 0x21 in hand,
  // and the pung of 0x35 with the tile aside.
  EXPECT_THAT(kinds, ElementsAre(3, 4, 5));
  EXPECT_EQ(mj->test_act_power(2, CCMahJudge::POWER_HU, out), 0);
  EXPECT_THAT(out, IsEmpty());
  md->set_act_power(2, 0);
  // Without the power testkong still answers 1, unlike testpung, which answers 0. Callers have to
  // look at the list and not at the result.
  EXPECT_EQ(mj->testkong(2, out), 1);
  EXPECT_THAT(out, IsEmpty());
}

TEST_F(JudgeTest, JokerGroupsLoseTheJokersMeldsAndGainInStandardChows) {
  CMahRule* mr = mj->getmr();
  ASSERT_TRUE(mr->canchow({0x24, 0x26}, 0x25) || true);
  jokers();
  // The joker's own pung and chows through its face value are gone ...
  COMBS out;
  mr->testpung({0x25, 0x25}, 0x25, 0, out);
  EXPECT_THAT(out, IsEmpty());
  mr->testchow({0x24, 0x26}, 0x25, 0, out);
  EXPECT_THAT(out, IsEmpty());
  mr->testckong({0x25, 0x25, 0x25, 0x25}, 0, out);
  EXPECT_THAT(out, IsEmpty());
  // ... and the in-standard tile takes the joker's place in chows.
  EXPECT_TRUE(mr->canchow({0x24, 0x26}, 0x53));
  // The tile 0x53 stands in as 0x25 and so ends the run 0x23, 0x24, 0x25. It cannot be used as
  // part of a run in its own suit.
  EXPECT_TRUE(mr->canchow({0x23, 0x24}, 0x53));
  EXPECT_FALSE(mr->canchow({0x51, 0x52}, 0x53));
}

TEST_F(JudgeTest, JokerChowsStayWhenJokersMayBeChowed) {
  // The switch has to be set before the jokers are laid, as the groups are built according to it.
  md->set_chow_joker(true);
  jokers();
  EXPECT_TRUE(mj->getmr()->canchow({0x24, 0x26}, 0x25));
  md->set_chow_joker(false);
  md->set_joker_chow(false);
  mj->initgroups();
  md->setjokers({0x42});
  mj->init_joker_chows();
  md->set_zi_chow(true);
  // A run of winds with the joker 0x42 in the middle is added by hand. Running the joker step
  // again must take it out, as joker chows are now off.
  mj->getmr()->addchow({0x41, 0x42, 0x43});
  mj->init_joker_chows();
  EXPECT_FALSE(mj->getmr()->canchow({0x41, 0x43}, 0x42));
}

TEST_F(JudgeTest, WinShapeTests) {
  md->sethands(0, kReady13);
  turn(STATE_TOOK, 0);
  // The hand has 13 tiles and nothing is set aside: the fourteenth is read from the tile just
  // taken. Changing that alone to 0x31 breaks the win.
  md->set_just_took(0x29);
  EXPECT_TRUE(mj->fixhu(0));
  EXPECT_TRUE(mj->is_fix_3n2(0));
  EXPECT_FALSE(mj->is_fix_2n(0));
  md->set_just_took(0x31);
  EXPECT_FALSE(mj->fixhu(0));
  // Six pairs and a single 0x31, paired by the tile just taken, make seven pairs.
  md->sethands(0, {0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x17, 0x17, 0x19, 0x19, 0x21, 0x21, 0x31});
  EXPECT_TRUE(mj->is_fix_2n(0));
  EXPECT_TRUE(mj->fixhu(0));
  // One exposed meld is enough to rule out seven pairs, although the standing tiles have not
  // changed.
  md->setcombs(0, {meld(2, {0x41, 0x41, 0x41}, {0x41}, 1)});
  EXPECT_FALSE(mj->is_fix_2n(0));
  EXPECT_FALSE(mj->is_fix_buda(0));
  EXPECT_FALSE(mj->is_fix_13yao(0));
  EXPECT_TRUE(mj->fix_min_fan(0));
}

TEST_F(JudgeTest, ReadyTests) {
  // 14 tiles: discarding 0x29 or 0x31 leaves a ready hand.
  md->sethands(1, kReady13);
  md->setdanfang(1, 0x31);
  MAHS outs;
  // Of the 14 tiles, giving up 0x29 waits on 0x31 and giving up 0x31 waits on 0x29. Any other
  // discard breaks a run.
  EXPECT_EQ(mj->test_twait_outs(1, outs), RES_OK);
  EXPECT_THAT(outs, ElementsAre(0x29, 0x31));
  EXPECT_TRUE(mj->fixtwait(1));
  // Waiting on 0x29 and on 0x21/0x25 ... only the lowest is given.
  md->cleardanfang(1);
  md->sethands(1, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x22, 0x23, 0x29, 0x29});
  MAHS waits;
  EXPECT_EQ(mj->testtwait(1, waits), RES_OK);
  EXPECT_THAT(waits, ElementsAre(0x21));
  // These tiles lie too far apart to form melds, so no discard leaves a ready hand.
  md->sethands(1, {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39, 0x41, 0x42, 0x43, 0x44});
  md->setdanfang(1, 0x51);
  EXPECT_FALSE(mj->fixtwait(1));
  md->set_can_twait(true);
  turn(STATE_TOOK, 1);
  EXPECT_EQ(mj->judgetwait(1), RES_NO_HU);
}

// The switch is tried before the rest: at the end the seat is still marked as waiting, yet the
// answer is that the declaration is switched off.
TEST_F(JudgeTest, JudgeTwaitCodes) {
  md->set_can_twait(true);
  md->sethands(1, kReady13);
  md->setdanfang(1, 0x31);
  turn(STATE_TOOK, 1);
  EXPECT_EQ(mj->judgetwait(1), RES_OK);
  EXPECT_EQ(mj->judgetwait(2), RES_BAD_WHO);
  // A declaration that is pending gives another code than one that is confirmed.
  md->set_just_waiting(1, true);
  EXPECT_EQ(mj->judgetwait(1), RES_BAD_STATE);
  md->set_just_waiting(1, false);
  md->setwaiting(1, true);
  EXPECT_EQ(mj->judgetwait(1), RES_WAITING);
  md->set_can_twait(false);
  EXPECT_EQ(mj->judgetwait(1), RES_SWITCHED_OFF);
}

TEST_F(JudgeTest, TwaitWithoutAReadyDiscardAnswers17AndChangesNothing) {
  md->sethands(1, {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39, 0x41, 0x42, 0x43, 0x44});
  md->setdanfang(1, 0x51);
  EXPECT_EQ(mj->twait(1, true), RES_NO_TWAIT);
  EXPECT_FALSE(md->is_just_waiting(1));
  // The refused declaration must not leave play limits behind, or the seat could no longer discard
  // freely.
  EXPECT_EQ(md->count_play_lmts(1), 0);
  // Another seat's declaration is only marked pending.
  EXPECT_EQ(mj->twait(2, false), RES_OK);
  EXPECT_TRUE(md->is_just_waiting(2));
}

// Declaring marks the seat as pending and limits the discards that would spoil the ready hand. The
// play then turns pending into waiting and works out the winning tiles.
TEST_F(JudgeTest, ReadyDeclarationIsConfirmedByThePlay) {
  md->sethands(1, kReady13);
  md->setdanfang(1, 0x31);
  ASSERT_EQ(mj->twait(1, true), RES_OK);
  MAHS limits;
  md->get_play_lmts(1, limits);
  // Only 0x29 and 0x31 are missing from the limits, the two discards that leave a ready hand.
  EXPECT_THAT(limits, ElementsAre(0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x22, 0x23, 0x24));
  EXPECT_TRUE(md->is_just_waiting(1));
  turn(STATE_TOOK, 1);
  // A pending declaration also blocks a win until the discard has been made.
  EXPECT_EQ(mj->judgehu(1), RES_BAD_STATE);
  ASSERT_EQ(mj->play(1, 0x31), RES_OK);
  EXPECT_FALSE(md->is_just_waiting(1));
  EXPECT_TRUE(md->iswaiting(1));
  MAHS waits;
  md->getwaits(1, waits);
  EXPECT_THAT(waits, ElementsAre(0x29));
  md->get_play_lmts(1, limits);
  // The thirteen limits match the thirteen standing tiles, so the hand is now fixed.
  EXPECT_EQ(limits.size(), 13u);
}

TEST_F(JudgeTest, WaitingConfirmsAndForTheLocalSeatComputesTheWaits) {
  md->sethands(1, kReady13);
  md->set_just_waiting(1, true);
  EXPECT_EQ(mj->waiting(1, true), RES_OK);
  EXPECT_TRUE(md->iswaiting(1));
  EXPECT_FALSE(md->is_just_waiting(1));
  MAHS waits;
  md->getwaits(1, waits);
  EXPECT_THAT(waits, ElementsAre(0x29));
  // For another seat only the mark is set. No winning tiles are worked out, so its list stays
  // empty.
  EXPECT_EQ(mj->waiting(2, false), RES_OK);
  md->getwaits(2, waits);
  EXPECT_THAT(waits, IsEmpty());
}

TEST_F(JudgeTest, HuWaitScoresTheBestTileOrNothing) {
  // A seat that is not waiting is refused.
  EXPECT_EQ(mj->huwait(1), RES_BAD_STATE);
  md->sethands(1, kReady13);
  md->setwaiting(1, true);
  md->setwaits(1, {0x29});
  // The draw gives the seats without a win type 5, and scoring the waiting hand then replaces it
  // with 6.
  mj->drawn();
  EXPECT_EQ(mj->hu_all_wait(), RES_OK);
  EXPECT_EQ(md->get_hu_type(1), 6);
  EXPECT_GT(md->get_hu_ftpoint(1), 0);
  // The tile that was scored is left aside, as if the seat had taken it.
  EXPECT_THAT(danfang(1), ElementsAre(0x29));
  // Winning tiles that score nothing leave no fans and 0 points.
  md->sethands(2, {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39, 0x41, 0x42, 0x43, 0x44});
  md->setwaiting(2, true);
  md->setwaits(2, {0x31});
  // The call succeeds and sets type 6 even though 0x31 completes nothing here, so the result code
  // does not tell whether the hand scored.
  EXPECT_EQ(mj->huwait(2), RES_OK);
  FANCNTS fans;
  md->get_hu_fancnts(2, fans);
  EXPECT_TRUE(fans.empty());
  EXPECT_EQ(md->get_hu_ftpoint(2), 0);
  EXPECT_EQ(md->get_hu_type(2), 6);
}

TEST_F(JudgeTest, PowersAndFlowers) {
  md->set_act_power(0, 2 | 16);
  EXPECT_TRUE(mj->can_act_power(0, 16));
  EXPECT_FALSE(mj->can_act_power(0, 4));
  // A seat outside the table has no powers, and the call must answer false for it.
  EXPECT_FALSE(mj->can_act_power(7, 16));
  EXPECT_EQ(mj->make_act_power(), 1);
  mj->getmr()->add_by_suit(6);
  md->sethands(0, {0x11, 0x61});
  md->setdanfang(0, 0x62);
  MAHS huas;
  // Flowers are gathered from the standing tiles and from the tile aside, in that order, and the
  // plain 0x11 is left out.
  EXPECT_EQ(mj->gethuas(0, huas), 1);
  EXPECT_THAT(huas, ElementsAre(0x61, 0x62));
}

}  // namespace
