// The step machine: this ruleset's order of steps, the clocks and their
// running out, and automatic play at a time-out.

#include "rules/CMahRule.h"
#include "server/MahMessages.h"
#include "tests/rules/ScriptedChance.h"
#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Short names for the powers, which are bits joined with | for a seat that has several choices;
// PASS is the cancel power.
constexpr int PASS = CSMahJudge::POWER_CANCEL, PLAY = CSMahJudge::POWER_PLAY,
              CHOW = CSMahJudge::POWER_CHOW, PUNG = CSMahJudge::POWER_PUNG,
              HU = CSMahJudge::POWER_HU;

// Lists the steps announced to the user in the order received. It reads the table's records, so a
// Clear in between would cut the list short.
std::vector<int> Steps(const MahTable& t, const SeatUser& user) {
  std::vector<int> steps;
  for (const msgGameStep& rec : t.table.Records<msgGameStep>(user)) steps.push_back(rec.StepID);
  return steps;
}

TEST(MahSteps, ThisRulesetSkipsTheSecondAndThirdThrow) {
  MahTable t(2, {true, true, true, true});
  t.Start();
  ASSERT_GE(t.RunHand(2000), 0);
  const std::vector<int> steps = Steps(t, t.user(0));
  // Step 9 is announced only if flowers are replaced automatically and the ruleset has flower
  // tiles at all, so the expected order is worked out from the table and not fixed.
  const bool flowers = t.md().get_auto_replace() && t.mah().getmr()->get_hua_num() != 0;
  const std::vector<int> expected = flowers ? std::vector<int>{1, 4, 6, 8, 9, 10, 11}
                                            : std::vector<int>{1, 4, 6, 8, 10, 11};
  EXPECT_EQ(steps, expected);
}

TEST(MahSteps, AClockRunsOutOnTheTickAtItsLengthPlusOne) {
  MahTable t(2, {}, "TimeTrowChip='5';TimeTakeFirst='3';");
  t.Start();
  ASSERT_EQ(t.md().get_game_step_id(), 4);
  // A clock runs out when its length plus one second has passed: with 5, ticks 1 to 5 leave step 4
  // in place and the sixth ends it.
  for (int tick = 1; tick <= 5; ++tick) {
    t.Tick();
    EXPECT_EQ(t.md().get_game_step_id(), 4) << "tick " << tick;
  }
  t.Tick();
  EXPECT_EQ(t.md().get_game_step_id(), 6);
  // The count starts afresh with the new step: with 3, three ticks change nothing and the fourth
  // ends step 6. That same tick reaches step 10, so the steps between take no time of their own.
  for (int tick = 1; tick <= 3; ++tick) t.Tick();
  EXPECT_EQ(t.md().get_game_step_id(), 6);
  t.Tick();
  EXPECT_EQ(t.md().get_game_step_id(), 10);
}

TEST(MahSteps, TheClockOfPlayDependsOnTheOffersAndOnTrust) {
  MahTable t;
  MahProbe p(t);
  p.OpenWindow({PLAY, 0, 0, 0}, 0);
  EXPECT_EQ(p.GetStepTimeLen(), 20);
  // One seat that may pass is enough to turn the 20 s clock of play into the 10 s clock of waiting
  // for claims.
  p.OpenWindow({0, PASS | PUNG, PASS, 0}, 0);
  EXPECT_EQ(p.GetStepTimeLen(), 10);

  p.getmd()->set_game_step_time(static_cast<int>(ServerClock::Now()));
  t.clock.advance(4);
  EXPECT_FALSE(p.OnTestTimeOut());  // 4 s of a 10 s window
  p.getmd()->settrust(1, true);
  p.getmd()->settrust(2, true);
  // Seats 0 and 3 hold no power and do not matter. With both claimants in trust the length is 3,
  // so 4 elapsed seconds reach 3 + 1; one second less does not.
  EXPECT_TRUE(p.OnTestTimeOut());  // every seat that may act trusts: 3 s
  t.clock.advance(-1);
  EXPECT_FALSE(p.OnTestTimeOut());
}

// Seeded lengths, powers, trust and elapsed seconds: the play clock runs
// out exactly when the plain rule says, whichever length is the shortest.
TEST(MahSteps, ThePlayClockRunsOutAsThePlainRuleOnSeededTables) {
  MahTable t;
  MahProbe p(t);
  // The seed is fixed, so a failing round comes up again with the same numbers on the next run.
  std::mt19937 random(77);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // HU stands once without PASS: such a seat may act but does not select the waiting length.
  constexpr int kPowers[] = {0, PLAY, PASS, PASS | CHOW, PASS | PUNG | HU, HU};
  for (int round = 0; round < 4000; ++round) {
    const short trust = static_cast<short>(below(12)), wait = static_cast<short>(below(12)),
                play = static_cast<short>(below(12));
    p.set_time_trust(trust);
    p.set_time_wait_action(wait);
    p.set_time_play_mah(play);
    std::array<int, 4> powers{};
    for (int& power : powers) power = kPowers[below(std::size(kPowers))];
    p.OpenWindow(powers, 0);
    // With no powers at all allTrusting stays true, so an empty window is expected to use the
    // trust length.
    bool anyCancel = false, allTrusting = true;
    for (short seat = 0; seat < 4; ++seat) {
      const bool trusts = below(2) == 1;
      p.getmd()->settrust(seat, trusts);
      anyCancel = anyCancel || (powers[seat] & PASS) != 0;
      if (powers[seat] > 0 && !trusts) allTrusting = false;
    }
    const int elapsed = below(15);
    // The start of the step is moved back instead of the clock forward, so rounds do not affect
    // each other. Elapsed goes up to 14 and lengths up to 11, which puts rounds on both sides of
    // the limit.
    p.getmd()->set_game_step_time(static_cast<int>(ServerClock::Now()) - elapsed);
    // Trust comes before waiting and waiting before play, even when a later length is shorter:
    // with all in trust, lengths 8, 2 and 5 run out at 9 s and not at 3 s.
    const int length = allTrusting ? trust : anyCancel ? wait : play;
    ASSERT_EQ(p.OnTestTimeOut(), elapsed >= length + 1)
        << "round " << round << ": elapsed " << elapsed << ", lengths " << trust << '/' << wait
        << '/' << play;
  }
}

TEST(MahAuto, RobotThinkTimeFromTheOptions) {
  const std::pair<const char*, int> cases[] = {
      {"TimeRobot='2';", 3},     // acts once 3 whole seconds have passed
      {"MaxTimeRobot='0';", 1},  // a maximum of 0 acts as 1
  };
  for (const auto& [rule, ticks] : cases) {
    MahTable t(4, {true, true, true, true}, rule);
    t.Start();
    ASSERT_EQ(t.md().get_game_step_id(), 4) << rule;
    // Runs one tick fewer than needed and checks that nothing moved; the next tick must then end
    // the step. This pins the exact second.
    for (int tick = 1; tick < ticks; ++tick) t.Tick();
    EXPECT_EQ(t.md().get_game_step_id(), 4) << rule;
    t.Tick();
    EXPECT_EQ(t.md().get_game_step_id(), 6) << rule;
  }
}

TEST(MahAuto, ATimedOutHumanDiscardsItsDrawAndIsPutInTrust) {
  MahTable t(6);
  t.Start();
  for (int tick = 0; tick < 100 && t.md().get_game_step_id() != 10; ++tick) t.Tick();
  ASSERT_EQ(t.md().get_sub_step_id(), CSMahLogic::SUB_WAIT);
  // Let the banker's first turn go by, then wait for a drawn tile.
  const int length = t.mah().GetStepTimeLen();
  // State 2 follows a discard and state 3 a draw. The bound of length + 1 ticks is just enough for
  // the turn to run out.
  for (int tick = 0; tick <= length && t.md().getstate(0) != 2; ++tick) t.Tick();
  for (int tick = 0; tick < 40 && t.md().getstate(0) != 3; ++tick) t.Tick();
  ASSERT_EQ(t.md().getstate(0), 3);
  const short who = t.md().get_who_play();
  const unsigned char drawn = t.md().get_just_took();
  // With a pass on offer the time-out has more to decide than a discard and the clock is a
  // different one, so the checks below would not apply.
  if (t.mah().HaveActionPower(who, PASS)) GTEST_SKIP() << "an optional action was offered";
  t.table.Clear();
  // Stops at the first discard of the seat, so that a later turn cannot add a second record. The
  // length is asked for again on each round, as the state may change it.
  for (int tick = 0; tick <= t.mah().GetStepTimeLen() && t.table.Records<msgPlay>(t.user(who)).empty();
       ++tick)
    t.Tick();
  const auto plays = t.table.Records<msgPlay>(t.user(who));
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].Seat, who);
  EXPECT_EQ(plays[0].Mah, drawn);
  // The trust is a result of the time-out: nobody asked for it, and the seat is told of it by a
  // message.
  EXPECT_TRUE(t.md().istrust(who));
  const auto trusts = t.table.Records<msgTrust>(t.user(who));
  ASSERT_FALSE(trusts.empty());
  EXPECT_EQ(trusts[0].Trust, 1);
}

TEST(MahAuto, LeavingTrustOnOnesTurnResendsTheClock) {
  MahTable t(6);
  t.Start();
  for (int tick = 0; tick < 100 && t.md().get_game_step_id() != 10; ++tick) t.Tick();
  const short who = t.md().get_who_play();
  // The full length of 20 is what the 18 below rests on: 20 - 2 s gone by.
  ASSERT_EQ(t.mah().GetStepTimeLen(), 20);
  EXPECT_EQ(t.mah().SetTrust(who, true), 1);
  t.clock.advance(2);
  // Also drops the trust message of the call above, so that the one record counted later is that
  // of leaving trust.
  t.table.Clear();
  EXPECT_EQ(t.mah().SetTrust(who, false), 1);
  const auto clocks = t.table.Records<msgClock>(t.user(who));
  ASSERT_EQ(clocks.size(), 1u);
  EXPECT_EQ(clocks[0].Seconds, 18);
  // Only the seat that left trust needs the remaining time, as its display ran on the trust clock;
  // the others get nothing.
  EXPECT_TRUE(t.table.Records<msgClock>(t.user((who + 1) % 4)).empty());
  const auto trusts = t.table.Records<msgTrust>(t.user(who));
  ASSERT_EQ(trusts.size(), 1u);
  EXPECT_EQ(trusts[0].Trust, 0);
  EXPECT_EQ(t.mah().SetTrust(who, false), 1);  // not trusting: nothing more
  EXPECT_EQ(t.table.Records<msgTrust>(t.user(who)).size(), 1u);
}

TEST(MahAuto, TheTestsAndTheOrderOfTheTimeOutsDecisions) {
  MahTable t(1, {false, true, false, false});
  MahProbe p(t);
  // A robot whose pung draw fails passes even when it could chow.
  p.SetRobotAutoOutAutoPungProp(0);
  // Seat 1 is the robot. It may pass, pung or chow, but neither win nor play, so the tests for hu
  // and for a discard have to fail.
  p.OpenWindow({0, PASS | PUNG | CHOW, PASS | CHOW, 0}, 0);
  TCOMB comb;
  EXPECT_FALSE(p.TestAutoAction(1, comb));
  EXPECT_TRUE(p.TestAutoCancel(1));
  EXPECT_FALSE(p.TestAutoHu(1));
  unsigned char tile = 0;
  EXPECT_FALSE(p.TestAutoPlay(1, tile));

  // The human who may only pass or chow does not hold the robot up.
  p.SetTimeRobot(1);
  // A robot time of 1 runs out after 1 + 1 = 2 s, so this is the earliest moment at which the
  // robot acts.
  p.getmd()->set_game_step_time(static_cast<int>(ServerClock::Now()) - 2);
  EXPECT_TRUE(p.OnTestRobotTimeOut());
  p.DealTimeOutOfPlayMah();
  // Player chow 0: seat 2 passed too; both passes decided the window.
  EXPECT_EQ(p.HadRespConAction(1), 1);
  EXPECT_EQ(p.HadRespConAction(2), 1);
  // The decided claim can be read here because the probe refuses the sub-step it would start. Both
  // seats passed, and the one kept is that of seat 1.
  EXPECT_EQ(p.GetWaitConActionPowerID(), PASS);
  EXPECT_EQ(p.GetWaitConActionSeat(), 1);
  EXPECT_EQ(p.IsWaitingConAction(), 0);
}

TEST(MahAuto, AHumanWithMoreThanPassAndChowHoldsTheRobotsUp) {
  MahTable t(1, {false, true, false, false});
  MahProbe p(t);
  p.SetTimeRobot(1);
  // Seat 2 is a person who may pung, which is more than passing or chowing. The robot must wait
  // for that choice even after 5 s, well past its own 2 s.
  p.OpenWindow({0, PASS, PASS | PUNG, 0}, 0);
  p.getmd()->set_game_step_time(static_cast<int>(ServerClock::Now()) - 5);
  EXPECT_FALSE(p.OnTestRobotTimeOut());
  // Here seat 2 alone would not hold anybody up, but the robot at seat 1 has no power, so there is
  // no robot to act for.
  p.OpenWindow({0, 0, PASS | CHOW, 0}, 0);
  EXPECT_FALSE(p.OnTestRobotTimeOut());  // no robot acts
}

TEST(MahAuto, DiscardChoicesKeepToThePlayLimits) {
  MahTable t;
  MahProbe p(t);
  CMahData* md = p.getmd();
  md->setstates({2});
  md->sethands(1, {0x11, 0x15, 0x19});
  md->set_play_lmts(1, {0x11, 0x19});
  // The draws are scripted with different values, so that getting 0x15 each time is due to the
  // limits on the other two tiles and not to luck.
  ScriptedChance chance({0, 1, 2, 3});
  for (int i = 0; i < 4; ++i) {
    unsigned char tile = 0;
    ASSERT_TRUE(p.GetNormalAutoPlay(1, tile));
    EXPECT_EQ(tile, 0x15);
  }
  // Just drawn: the drawn tile is the automatic discard.
  md->setstates({3});
  md->set_just_took(0x19);
  unsigned char tile = 0;
  ASSERT_TRUE(p.GetNormalAutoPlay(1, tile));
  EXPECT_EQ(tile, 0x19);
  // Every tile limited: a tile of the whole hand.
  md->setstates({2});
  // Obeying the limits would leave no tile, and a discard has to be made, so they are set aside
  // and the choice is from all three.
  md->set_play_lmts(1, {0x11, 0x15, 0x19});
  ASSERT_TRUE(p.GetNormalAutoPlay(1, tile));
  EXPECT_TRUE(tile == 0x11 || tile == 0x15 || tile == 0x19);
  // Nothing standing: no choice, and no draw made.
  md->sethands(1, {});
  // Counts the draws so far: an empty hand must be turned away before a random number is asked
  // for.
  const std::size_t draws = chance.draws();
  EXPECT_FALSE(p.GetNormalAutoPlay(1, tile));
  EXPECT_FALSE(p.GetAIAutoPlay(1, tile));
  EXPECT_EQ(chance.draws(), draws);
}

TEST(MahSteps, SeveralWinnersWinInTurnOrderFromThePlayerToMove) {
  MahTable t;
  MahProbe p(t);
  // Refusing the end of the hu sub-step holds the game right after the wins, so that their order
  // and marks can be read.
  p.vetoStopOf = CSMahLogic::SUB_HU;
  CMahData* md = p.getmd();
  // Thirteen tiles: three triplets, the run 0x25 to 0x27 and a single 0x35. The 0x35 discarded by
  // seat 0 makes the pair and completes the hand, for both seats at once.
  const MAHS waiting = {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x25, 0x26, 0x27, 0x35};
  md->sethands(1, waiting);
  md->sethands(3, waiting);
  md->sethands(0, {0x41, 0x41, 0x42});
  // Allows several seats to win on one discard.
  md->setduoxiang(true);
  // The ruleset lets a banker at level 3 be won from on a discard.
  p.getmjx()->san_lao_zhuang_zimo = false;
  md->setbanker(0);
  md->set_lao_zhuang(3);
  md->set_joker_data(TJOKERDATA{{0x53}, {0x53}});
  // The groups are built once the hands and the joker are in place, and before the judge works out
  // the powers from them.
  p.getmj()->initgroups();
  p.getmj()->init_joker_groups();
  md->setstates({2});
  md->set_who_play(0);
  md->set_just_seat(0);
  md->set_just_played(0x35);
  // The powers come from the judge this time, not from OpenWindow, so InitConActions has to be
  // called by hand after them.
  p.getmj()->make_act_power();
  ASSERT_TRUE(p.HaveActionPower(1, HU));
  ASSERT_TRUE(p.HaveActionPower(3, HU));
  md->set_game_step_id(STEP_PLAY_MAH);
  md->set_sub_step_id(CSMahLogic::SUB_WAIT);
  p.InitConActions();
  // The farther seat claims first and waits; the nearer one decides.
  EXPECT_EQ(p.Request(t.user(3), msgHu{3}), 1);
  EXPECT_TRUE(p.subSteps.empty());
  t.table.Clear();
  // Up to here a started sub-step would only have been recorded; from now on the win is carried
  // out.
  p.vetoSubSteps = false;
  EXPECT_EQ(p.Request(t.user(1), msgHu{1}), 1);
  // The places follow the turn order from seat 0 and not the order of asking: seat 3 asked first
  // and is second.
  EXPECT_EQ(md->get_hu_idx(1), 1);
  EXPECT_EQ(md->get_hu_idx(3), 2);
  // The request set this mark; carrying out the wins clears it for both seats.
  EXPECT_FALSE(md->is_just_hu(1));
  EXPECT_FALSE(md->is_just_hu(3));
  EXPECT_EQ(md->getstate(0), 9);
  const auto huex = t.table.Records<msgHuEx>(t.user(0));
  ASSERT_EQ(huex.size(), 1u);
  EXPECT_EQ(huex[0].Seats.to_mahs(), (MAHS{1, 3}));
  EXPECT_EQ(p.stoppedSubSteps.back(), CSMahLogic::SUB_HU);
  EXPECT_EQ(p.getmdx()->hu_seat, 1);
}

TEST(MahSteps, AForcedExitEndsTheGameAndATimeOutOutsideWaitIsLogged) {
  MahTable t(2);
  t.Start();
  for (int tick = 0; tick < 100 && t.md().get_game_step_id() != 10; ++tick) t.Tick();
  // Set by hand to a sub-step other than the plain wait. The time-out then writes a debug line
  // that names the method.
  t.md().set_sub_step_id(CSMahLogic::SUB_CWAIT);
  t.table.Clear();
  t.mah().DealTimeOutOfPlayMah();
  ASSERT_EQ(t.table.debugLines.size(), 1u);
  EXPECT_NE(t.table.debugLines[0].find("DealTimeOutOfPlayMah"), std::string::npos);

  // A total that is not zero, so that the 0 at the end shows the forced exit clearing it.
  t.md().all_win_lost[1] = 7;
  t.table.Clear();
  t.mah().OnExitForc(&t.user(1));
  EXPECT_EQ(t.table.Records<msgGameStep>(t.user(0)).back().StepID, 12);
  EXPECT_EQ(t.table.Records<msgEndGame>(t.user(0)).size(), 1u);
  EXPECT_EQ(t.md().all_win_lost[1], 0);
}

TEST(MahSteps, AReturningPlayersHandIsReorderedJokerTileFirst) {
  MahTable t(2);
  t.Start();
  for (int tick = 0; tick < 100 && t.md().get_game_step_id() != 10; ++tick) t.Tick();
  t.md().sethands(1, {0x25, 0x53, 0x11, 0x53, 0x19});
  // The user comes back to its seat while the hand is in play. The stored hand itself is put in
  // order, both 0x53 in front and the rest ascending, not just the copy sent out.
  t.table.Enter(t.user(1), true);
  MAHS hands;
  t.md().gethands(1, hands);
  EXPECT_EQ(hands, (MAHS{0x53, 0x53, 0x11, 0x19, 0x25}));
}

}  // namespace
