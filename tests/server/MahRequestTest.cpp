// The players' requests: size checks, refusals and acceptance.

#include "server/MahMessages.h"
#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Handler = int (CSMahLogic::*)(RefPtr<IUser>, const char*, int);

// Passes the record's own memory straight to one handler, whereas MahProbe::Request encodes it and
// goes through OnMahLogicPacket. The handler is thus tested on the decoded form, and size can be
// set apart from the record.
template <typename R>
int Call(MahProbe& p, Handler handler, SeatUser* user, const R& rec, int size = sizeof(R)) {
  return (p.*handler)(user, reinterpret_cast<const char*>(&rec), size);
}

// The size is the one the handler expects of the decoded record, in bytes; the test tries one byte
// less and one byte more.
struct SizeCase {
  const char* name;
  Handler handler;
  int size;
};

// A handler answers 0 to a body it cannot take as its record; the tests below see 2 for a request
// that is refused and 1 for one that is handled.
TEST(MahRequests, EveryHandlerChecksTheDecodedSize) {
  const SizeCase cases[] = {
      {"trust", &CSMahLogic::OnMsgTrust, 2},         {"end wait", &CSMahLogic::OnMsgEndWait, 2},
      {"specf req", &CSMahLogic::OnMsgSpecfReq, 1},  {"specf hand", &CSMahLogic::OnMsgSpecfHand, 24},
      {"danfang", &CSMahLogic::OnMsgSpecfDanFang, 2}, {"wall", &CSMahLogic::OnMsgSpecfWall, 161},
      {"specf end", &CSMahLogic::OnMsgSpecfEnd, 1},  {"replace", &CSMahLogic::OnMsgReplace, 2},
      {"play", &CSMahLogic::OnMsgPlay, 2},           {"cancel", &CSMahLogic::OnMsgCancel, 1},
      {"hu", &CSMahLogic::OnMsgHu, 1},               {"action", &CSMahLogic::OnMsgAction, 49},
      {"twait", &CSMahLogic::OnMsgTWait, 1},         {"robot level", &CSMahLogic::OnMsgRobotLevel, 1},
  };
  MahTable t;
  MahProbe p(t);
  // Longer than the largest size tried, 161 + 1 = 162, so that a handler reading as far as it is
  // told stays inside the array.
  const char body[200] = {};
  for (const SizeCase& c : cases) {
    EXPECT_EQ((p.*c.handler)(&t.user(0), body, c.size - 1), 0) << c.name;
    EXPECT_EQ((p.*c.handler)(&t.user(0), body, c.size + 1), 0) << c.name;
    // The size is right here, so only a test of the pointer itself can give the 0.
    EXPECT_EQ((p.*c.handler)(&t.user(0), nullptr, c.size), 0) << c.name;
  }
}

TEST(MahRequests, ABodyThatDoesNotParseThrowsBeforeAnyHandler) {
  MahTable t;
  MahProbe p(t);
  // Seat 1 may pass in this window, so a cancel that reached its handler would be noted; the 0
  // after the throw shows that none did.
  p.OpenWindow({0, CSMahJudge::POWER_CANCEL, 0, 0}, 0);
  EXPECT_THROW(p.OnMahLogicPacket(&t.user(1), msgCancel::TYPE, "", 0), biosexception);
  EXPECT_EQ(p.HadRespConAction(1), 0);
  EXPECT_EQ(p.OnMahLogicPacket(&t.user(1), 530, "\x01\x02", 2), 0);  // not a request
  // The answer is 0 although the pass is taken, as the next line shows: the result of
  // OnMahLogicMsg does not tell whether a request was accepted.
  EXPECT_EQ(p.OnMahLogicMsg(&t.user(1), msgCancel::TYPE, "\x01", 1), 0);
  EXPECT_EQ(p.HadRespConAction(1), 1);
}

TEST(MahRequests, ClaimsAreRefusedForOtherSeatsLookersAndMissingPowers) {
  MahTable t;
  MahProbe p(t);
  // The looker watches seat 1, so its requests below name a seat that does hold the powers; they
  // are refused because of who sends them.
  SeatUser& looker = t.table.Watch(9, 9, 1, "looker");
  p.OpenWindow({CSMahJudge::POWER_PLAY, CSMahJudge::POWER_CANCEL | CSMahJudge::POWER_HU, 0, 0}, 0);
  // Seat 0 holds the power to play, so the refusal comes from the sender sitting at seat 1 and not
  // from a missing power.
  const msgPlay other{0, 0x11};
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgPlay, &t.user(1), other), 2);  // seat 0's play from seat 1
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgCancel, &looker, msgCancel{1}), 2);
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgHu, &looker, msgHu{1}), 2);
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgTWait, &t.user(1), msgTWait{1}), 2);  // no power 256
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgCancel, &t.user(2), msgCancel{2}), 2);
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgSpecfWall, &looker, msgSpecfWall{}), 2);
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgSpecfReq, &t.user(1), msgSpecfReq{1}), 2);  // no tool
  for (const unsigned char kind : {0, 6}) {
    msgAction action{};
    action.Seat = 1;
    action.Comb.Kind = kind;
    EXPECT_EQ(Call(p, &CSMahLogic::OnMsgAction, &t.user(1), action), 2) << int(kind);
  }
  // A hu request marks the seat even when it does not decide anything.
  p.getmd()->set_act_power(2, CSMahJudge::POWER_HU | CSMahJudge::POWER_CANCEL);
  // OpenWindow set up the claims from the earlier powers; they are set up again so that seat 2's
  // hu and pass take part.
  p.InitConActions();
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgHu, &t.user(2), msgHu{2}), 1);
  EXPECT_TRUE(p.getmd()->is_just_hu(2));
  EXPECT_TRUE(p.subSteps.empty());  // seat 1 may still win and weighs more
  // The first field is the seat: a player can put only its own seat in trust, so seat 1 naming
  // seat 2 gets 2 and naming itself gets 1.
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgTrust, &t.user(1), msgTrust{2, 1}), 2);
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgTrust, &t.user(1), msgTrust{1, 1}), 1);
  EXPECT_TRUE(p.getmd()->istrust(1));
}

// The expected chances follow (level - 1) * 100 and do not go below 0: level 5 gives 400, level 10
// gives 900, and levels 0 and 1 both give 0.
TEST(MahRequests, RobotLevels) {
  const std::pair<unsigned char, int> cases[] = {{0, 0}, {1, 0}, {5, 400}, {10, 900}};
  for (const auto& [level, expected] : cases) {
    MahTable t;
    MahProbe p(t);
    EXPECT_EQ(Call(p, &CSMahLogic::OnMsgRobotLevel, &t.user(0), msgRobotLevel{level}), 1);
    EXPECT_EQ(p.GetRobotAutoOutAIPlayProp(), expected) << int(level);
    EXPECT_EQ(p.GetRobotAutoOutAutoWaitProp(), expected) << int(level);
    EXPECT_EQ(p.GetRobotAutoOutAutoMakeMahjongProp(), expected) << int(level);
  }
  MahTable t;
  MahProbe p(t);
  // Level 11 is out of range and gets the same 0 as a body of the wrong size; on this new probe
  // the chow chance reads 1000 afterwards.
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgRobotLevel, &t.user(0), msgRobotLevel{11}), 0);
  EXPECT_EQ(p.GetRobotAutoOutAutoChowProp(), 1000);
}

// Seats 0 and 1 are people, seats 2 and 3 robots. A confirmation names the step it answers, so a
// late one for step 1 does not count for step 4. The last one needed moves the game on at once,
// without a tick.
TEST(MahRequests, EndWaitNeedsTheCurrentStepAndEveryHuman) {
  MahTable t(5, {false, false, true, true});
  t.Start();
  ASSERT_EQ(t.md().get_game_step_id(), 4);
  ASSERT_EQ(t.md().get_sub_step_id(), 1);
  t.table.Post(t.user(0), msgEndWait{1, 0});  // an earlier step
  EXPECT_FALSE(t.mah().IsEndWait(0));
  t.table.Post(t.user(0), msgEndWait{4, 0});
  EXPECT_TRUE(t.mah().IsEndWait(0));
  EXPECT_EQ(t.md().get_game_step_id(), 4);  // seat 1 has not confirmed
  t.table.Post(t.user(1), msgEndWait{4, 1});
  EXPECT_EQ(t.md().get_game_step_id(), 6);  // robots need no confirmation
}

TEST(MahRequests, PlayRequestGoesThroughTheJudgeAndIsCarriedOut) {
  MahTable t(5);
  t.Start();
  // The bound ends the loop should the game never reach step 10, the step of play; the sub-step
  // check after it then guards the rest of the test.
  for (int tick = 0; tick < 100 && t.md().get_game_step_id() != 10; ++tick) t.Tick();
  ASSERT_EQ(t.md().get_sub_step_id(), CSMahLogic::SUB_WAIT);
  const short who = t.md().get_who_play();
  ASSERT_TRUE(t.mah().HaveActionPower(who, CSMahJudge::POWER_PLAY));
  MAHS stands;
  t.md().getstands(who, stands);
  unsigned char tile = 0;
  // play1 answers 0 for a tile the judge lets the seat discard. The loop runs to its end, so the
  // last such tile is used; 0 stands for none found.
  for (const unsigned char candidate : stands) {
    if (t.judge().play1(who, candidate) == 0) tile = candidate;
  }
  ASSERT_NE(tile, 0);
  // Drops what was sent up to now, so that the single msgPlay counted below can only come from
  // this request.
  t.table.Clear();
  t.table.Post(t.user(who), msgPlay{static_cast<unsigned char>(who), tile});
  // Read at the next seat, not at the sender, to show that the discard is told to the others with
  // its tile open.
  const auto plays = t.table.Records<msgPlay>(t.user((who + 1) % 4));
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].Mah, tile);
  EXPECT_EQ(t.md().get_just_played(), tile);
}

}  // namespace

namespace {

TEST(MahRequests, SpecifyingRequestsWhileTheToolIsGranted) {
  MahTable t(1, {false, true, false, false});
  MahProbe p(t);
  CMahData* md = p.getmd();
  // Grants the tool. Without it a msgSpecfReq is refused with 2, as the test of refused claims
  // shows.
  md->set_can_specf(true);
  md->set_game_step_id(STEP_SPECF_MAH);
  md->set_to_specfs({0x11, 0x11, 0x12, 0x13});
  msgSpecfHand hand{};
  hand.Seat = 0;
  // The pool counts copies: taking 0x11 and 0x12 out of {0x11, 0x11, 0x12, 0x13} removes one 0x11
  // only and leaves {0x11, 0x13}.
  hand.Mahs.assign({0x11, 0x12});
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgSpecfHand, &t.user(0), hand), 1);
  MAHS pool, specified;
  md->get_to_specfs(pool);
  md->getspecfs(0, specified);
  EXPECT_EQ(pool, (MAHS{0x11, 0x13}));
  EXPECT_EQ(specified, (MAHS{0x11, 0x12}));
  hand.Mahs.assign({0x12});  // no longer in the pool: nothing changes
  // The answer is 1 even though nothing is changed, so 1 means that the sender was entitled to
  // ask, not that the tiles were given.
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgSpecfHand, &t.user(0), hand), 1);
  md->get_to_specfs(pool);
  EXPECT_EQ(pool, (MAHS{0x11, 0x13}));
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgSpecfDanFang, &t.user(2), msgSpecfDanFang{2, 0x13}), 1);
  // The vector held seat 0's two tiles before this call and holds 0x13 alone after it: the getter
  // replaces the contents and does not append.
  md->get_specf_danfang(2, specified);
  EXPECT_EQ(specified, (MAHS{0x13}));

  // The turn passes on; the robot at seat 1 ends its own at once, seat 2 is
  // served the pool and its power.
  t.table.Clear();
  EXPECT_EQ(Call(p, &CSMahLogic::OnMsgSpecfEnd, &t.user(0), msgSpecfEnd{0}), 1);
  // One request moves the turn by two seats, from 0 to 2, because the robot between them needs no
  // request of its own.
  EXPECT_EQ(p.getgld()->GetNowSpecfSeat(), 2);
  EXPECT_EQ(t.table.Records<msgSpecfEnd>(t.user(1)).size(), 1u);
  const auto powers = t.table.Records<msgSpecfPower>(t.user(2));
  ASSERT_EQ(powers.size(), 1u);
  EXPECT_EQ(powers[0].Power, 3);
  EXPECT_EQ(t.table.Records<msgSpecfData>(t.user(2)).size(), 1u);
}

}  // namespace
