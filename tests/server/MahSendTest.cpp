// The senders: who receives which form, the all-seats value, and the
// ruleset's wall message, kong runs and joker play limits.

#include "server/MahMessages.h"
#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

namespace {

// The seat is the one stored in the comb and may differ from the seat that melds: the exposed
// kongs below carry 1 while seat 2 melds them.
TCOMB Kong(short seat, unsigned char tile, unsigned char kind) {
  TCOMB comb;
  comb.mahs = comb.valmahs = {tile, tile, tile, tile};
  comb.seat = seat;
  comb.kind = kind;
  return comb;
}

// The members are set up in the order they are declared: the probe and the looker both use the
// table, so t has to stay first.
class MahSend : public ::testing::Test {
 protected:
  MahTable t;
  MahProbe p{t};
  SeatUser& looker = t.table.Watch(9, 9, 2, "looker");

  void SetUp() override {
    CMahData* md = p.getmd();
    md->sethands(2, {0x11, 0x12, 0x13, 0x14});
    md->setcombs(2, {Kong(2, 0x21, TCOMB::KIND_CKONG)});
    // Drops what was sent while the table filled and the looker came in, so that the tests count
    // only their own messages.
    t.table.Clear();
  }
};

TEST_F(MahSend, PlayerMahOpenToItsSeatAndBacksToEveryoneElse) {
  // An empty recipient sends to everyone at the table, lookers included; with the last argument
  // false, each gets the form it is entitled to.
  p.SendPlayerMah(2, {}, false);
  const auto own = t.table.Records<msgPlayerMah>(t.user(2));
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].Hands.to_mahs(), (MAHS{0x11, 0x12, 0x13, 0x14}));
  EXPECT_EQ(own[0].Combs[0].Mahs.to_mahs(), (MAHS{0x21, 0x21, 0x21, 0x21}));
  // The looker is in this list although it watches seat 2: watching a seat does not open its hand.
  for (SeatUser* other : {&t.user(0), &t.user(1), &t.user(3), &looker}) {
    EXPECT_TRUE(t.table.Records<msgPlayerMah>(*other).empty()) << other->Name();
    const auto backs = t.table.Records<msgPlayerBack>(*other);
    ASSERT_EQ(backs.size(), 1u) << other->Name();
    EXPECT_EQ(backs[0].HandCount, 4);
    // Round brackets make four copies of the hidden tile; braces would make a list of two values.
    EXPECT_EQ(backs[0].Combs[0].Mahs.to_mahs(), (MAHS(4, MAH_HIDDEN)));
  }
  // Named recipients: the looker watching seat 2 gets the back too.
  t.table.Clear();
  p.SendPlayerMah(2, &looker, false);
  p.SendPlayerMah(2, &t.user(2), false);
  // The whole list of types is compared, so this also shows that naming one recipient sends
  // nothing to the other.
  EXPECT_EQ(t.table.Types(looker), (std::vector<unsigned short>{msgPlayerBack::TYPE}));
  EXPECT_EQ(t.table.Types(t.user(2)), (std::vector<unsigned short>{msgPlayerMah::TYPE}));
  // Open: everybody sees it; the all-seats value sends each seat.
  t.table.Clear();
  p.SendPlayerMah(4, &looker, true);
  EXPECT_EQ(t.table.Records<msgPlayerMah>(looker).size(), 4u);
}

TEST_F(MahSend, TakesAndConcealedKongsAreHiddenFromOthers) {
  p.SendTake(2, 0x15, {}, false);
  // The kind of the comb decides: the concealed kong reaches the others as four hidden tiles,
  // though still as an action of seat 2.
  p.SendAction(2, Kong(2, 0x21, TCOMB::KIND_CKONG), {}, false);
  p.SendAction(2, Kong(1, 0x22, TCOMB::KIND_MKONG), {}, false);
  EXPECT_EQ(t.table.Records<msgTake>(t.user(2))[0].Mah, 0x15);
  EXPECT_EQ(t.table.Records<msgAction>(t.user(2))[0].Comb.Mahs.to_mahs(), MAHS(4, 0x21));
  for (SeatUser* other : {&t.user(0), &looker}) {
    EXPECT_EQ(t.table.Records<msgTake>(*other)[0].Mah, MAH_HIDDEN);
    const auto actions = t.table.Records<msgAction>(*other);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].Comb.Mahs.to_mahs(), MAHS(4, MAH_HIDDEN));
    EXPECT_EQ(actions[1].Comb.Mahs.to_mahs(), MAHS(4, 0x22));  // an exposed kong is open
  }
  t.table.Clear();
  // The open flag lifts the hiding, so even the looker reads the drawn tile.
  p.SendTake(2, 0x15, {}, true);
  EXPECT_EQ(t.table.Records<msgTake>(looker)[0].Mah, 0x15);
}

TEST_F(MahSend, ClockPowerAndSeatOnlyMessages) {
  p.OpenWindow({0, 0, CSMahJudge::POWER_PLAY, 0}, 2);
  // With this flag set SendPower sends the play limits too, and ahead of the power, so that the
  // seat knows them when it is asked to act.
  p.getmd()->set_update_play_lmt(2, true);
  p.getmd()->set_play_lmts(2, {0x11});
  t.table.Clear();
  p.SendPower(2);
  EXPECT_EQ(t.table.Types(t.user(2)),
            (std::vector<unsigned short>{msgPlayLmts::TYPE, msgPower::TYPE}));
  EXPECT_TRUE(t.table.Types(t.user(1)).empty());
  EXPECT_TRUE(t.table.Types(looker).empty());

  p.getmd()->settrust(2, true);
  t.table.Clear();
  p.SendClock();
  // One call sends different values: the trusting seat to play gets the short 3 s clock, the
  // others the 20 s clock of play.
  EXPECT_EQ(t.table.Records<msgClock>(t.user(2))[0].Seconds, 3);
  EXPECT_EQ(t.table.Records<msgClock>(t.user(0))[0].Seconds, 20);
  EXPECT_EQ(t.table.Records<msgClock>(looker)[0].Seconds, 20);
  p.SendClock(&looker);
  // Index 1, because the looker already has the clock sent to everyone. Sent to it by name, the
  // clock is that of seat 2, which it watches.
  EXPECT_EQ(t.table.Records<msgClock>(looker)[1].Seconds, 3);
}

TEST_F(MahSend, ConditionalListsAndWinners) {
  p.getmd()->setflowers(1, {0x61});
  p.getmd()->setflowers(3, {0x62, 0x63});
  // Seat 0 has no flowers, so nothing is sent, not even an empty list.
  p.SendFlower(0);
  EXPECT_TRUE(t.table.Records<msgFlower>(t.user(0)).empty());
  // 4 stands for all seats; those without flowers are passed over, which leaves seats 1 and 3, in
  // that order.
  p.SendFlower(4);
  const auto flowers = t.table.Records<msgFlower>(t.user(0));
  ASSERT_EQ(flowers.size(), 2u);
  EXPECT_EQ(flowers[0].Seat, 1);
  EXPECT_EQ(flowers[1].Flowers.to_mahs(), (MAHS{0x62, 0x63}));

  p.SendHuEx({0, 2});
  const auto huex = t.table.Records<msgHuEx>(looker);
  ASSERT_EQ(huex.size(), 1u);
  EXPECT_EQ(huex[0].Seats.to_mahs(), (MAHS{0, 2}));
}

TEST_F(MahSend, WallCountsTheOpenedTileDuringPlay) {
  CSMahJudgeEx* judge = p.getmjx();
  p.getmd()->setwalls({0x11, 0x12, 0x13});
  // The wall holds 3 tiles. The opened tile adds one only in step 10 with the flag on, giving 4;
  // in step 6 the flag is ignored.
  for (const auto& [step, open, count] :
       {std::tuple{10, 1, 4}, std::tuple{10, 0, 3}, std::tuple{6, 1, 3}}) {
    t.table.Clear();
    p.getmd()->set_game_step_id(step);
    judge->is_open_cs = open;
    p.SendWallMah(0, &t.user(0));
    EXPECT_EQ(t.table.Records<msgWallMah>(t.user(0))[0].WallCount, count) << step << open;
  }
}

TEST_F(MahSend, KongRunsGrowWithKongsAndEndWithADiscard) {
  // The runs are counted for the seat to play. The end of each kong sub-step, exposed or
  // concealed, adds one, hence 2.
  CMahDataEx* md = p.getmdx();
  md->set_who_play(2);
  p.StopSubStepMKong();
  p.StopSubStepCKong();
  EXPECT_EQ(md->kong_runs[2], 2);
  p.StartSubStepPlay();  // the seat's discard (refused here without a claim)
  EXPECT_EQ(md->kong_runs[2], 0);
}

TEST_F(MahSend, AJokerRunLimitsTheDrawersDiscardToTheDrawnTile) {
  CMahDataEx* md = p.getmdx();
  md->set_who_play(2);
  // The joker is played by seat 1, another seat, yet it is the draw of seat 2 that becomes
  // limited.
  md->add_played_joker(1, 0x53);
  p.StopSubStepTake();
  MAHS lmts;
  md->get_play_lmts(2, lmts);
  // The limits name the tiles that may not be discarded. The whole standing hand is listed, which
  // leaves only the drawn tile to play.
  EXPECT_EQ(lmts, (MAHS{0x11, 0x12, 0x13, 0x14}));
  // A meld while the run is still on keeps the limits; after it ends they go.
  p.SendAction(2, Kong(1, 0x22, TCOMB::KIND_MKONG), {}, false);
  md->get_play_lmts(2, lmts);
  EXPECT_FALSE(lmts.empty());
  // Ends the run of seat 1, the only one here, so that the next meld sent for seat 2 empties its
  // limits.
  md->clear_played_jokers(1);
  p.SendAction(2, Kong(1, 0x22, TCOMB::KIND_MKONG), {}, false);
  md->get_play_lmts(2, lmts);
  EXPECT_TRUE(lmts.empty());
}

}  // namespace
