// The mahjong logic's creation, options, switch and what a looker or a
// returning player is sent.

#include "server/GameSteps.h"
#include "server/MahMessages.h"
#include "tests/server/MahProbe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An option string, the getter to ask and the value it must give; plain function pointers let
// getters of different options share one table.
struct OptionCase {
  const char* rule;
  int (*read)(CSMahLogic&);
  int expected;
};

// These wrappers give the getters one signature with an int result, as the table of cases needs.
int TimeSpecf(CSMahLogic& l) { return l.get_time_specf(); }
int TimeTakeFirst(CSMahLogic& l) { return l.get_time_take_first(); }
int TimeThrowChip(CSMahLogic& l) { return l.get_time_throw_chip(); }
int TimePlayMah(CSMahLogic& l) { return l.get_time_play_mah(); }
int TimeWaitAction(CSMahLogic& l) { return l.get_time_wait_action(); }
int TimeTrust(CSMahLogic& l) { return l.get_time_trust(); }
int PlayerChow(CSMahLogic& l) { return l.GetPlayerAutoOutAutoChowProp(); }
int RobotWin(CSMahLogic& l) { return l.GetRobotAutoOutAutoMakeMahjongProp(); }
int TimeRobot(CSMahLogic& l) { return l.GetTimeRobot(); }
int MaxTimeRobot(CSMahLogic& l) { return l.GetMaxTimeRobot(); }

TEST(MahLogicOptions, KeysDefaultsAndStorage) {
  // An empty rule string shows the default of each key. The rows with two keys in one string check
  // that both are found, whichever comes first.
  const OptionCase cases[] = {
      {"", TimeSpecf, 60},
      {"", TimeTakeFirst, 15},  // the record starts at 5: the key's default wins
      {"", TimeThrowChip, 5},
      {"", TimePlayMah, 20},
      {"", TimeWaitAction, 10},
      {"", TimeTrust, 3},
      {"", PlayerChow, 0},
      {"", RobotWin, 1000},
      {"", TimeRobot, 0},
      {"", MaxTimeRobot, 3},
      {"TimeTakeFirst='';", TimeTakeFirst, 15},  // empty: the default
      {"TimeTakeFirst='7';", TimeTakeFirst, 7},
      {"TimeTrowChip='8';", TimeThrowChip, 8},
      {"TimeThrowChip='8';", TimeThrowChip, 5},  // the spelling with h is no key
      {"TimePlayMah='15';TimeTrust='2';", TimePlayMah, 15},
      {"TimePlayMah='15';TimeTrust='2';", TimeTrust, 2},
      {"PlayerAutoOutAutoChowProp='250';", PlayerChow, 250},
      {"RobotAutoOutAutoMakeMahjongProp='0';", RobotWin, 0},
      {"TimeRobot='300';", TimeRobot, 44},  // the low 8 bits
      {"MaxTimeRobot='5';", MaxTimeRobot, 5},
  };
  for (const OptionCase& c : cases) {
    // A fresh table and logic for each row, so no option carries over from the row before.
    MahTable t;
    MahProbe p(t, c.rule);
    EXPECT_EQ(c.read(p), c.expected) << c.rule;
  }
}

TEST(MahLogicOptions, RecordBeforeOptionsAndFallbacksWithoutCheck) {
  // The bare record has its own starting values: the first take starts at 5 here, though a logic
  // that has read its options gives 15.
  CSLML record;
  EXPECT_EQ(record.times[CSLML::TIME_TAKE_FIRST], 5);
  EXPECT_EQ(record.times[CSLML::TIME_SPECF], 60);
  EXPECT_EQ(record.props[CSLML::PROP_AUTO_CHOW], 0);
  // Player and robot settings share one array, with the robot's at an offset of PROP_ROBOT: chow
  // is 0 for a player and 1000 for a robot.
  EXPECT_EQ(record.props[CSLML::PROP_ROBOT + CSLML::PROP_AUTO_CHOW], 1000);
  EXPECT_FALSE(record.IsEndWait(2));
  EXPECT_FALSE(record.check());

  // Without a base logic Check() fails: setters do nothing, getters fall back.
  CSMahLogic* lone = CSMahLogic::CreateMahLogic(nullptr);
  ASSERT_NE(lone, nullptr);
  EXPECT_FALSE(lone->Check());
  lone->set_time_play_mah(30);
  lone->SetRobotAutoOutAIPlayProp(5);
  // The answer is the getter's fallback, not the 30 passed to the setter above.
  EXPECT_EQ(lone->get_time_play_mah(), 1);
  EXPECT_EQ(lone->GetRobotAutoOutAIPlayProp(), 1000);
  // The fallback for a player's setting is 1000 as well, so it must not be taken for the option
  // default, which is 0 for chow.
  EXPECT_EQ(lone->GetPlayerAutoOutAutoPungProp(), 1000);
  EXPECT_EQ(lone->GetTimeRobot(), 0);
  EXPECT_EQ(lone->GetMaxTimeRobot(), 3);
  EXPECT_EQ(lone->get_max_player(), 4);
  EXPECT_EQ(lone->GetStepTimeLen(), 0);
  CSMahLogic::ReleaseMahLogic(lone);
  // Releasing null has to be harmless.
  CSMahLogic::ReleaseMahLogic(nullptr);
}

// The block in the order it is written. Its first line is also what VersionLines searches for, so
// that line must stay at the front.
const std::vector<std::string> kVersionLines = {
    "==逻辑库版本===================",   "BaseFuncVersion:2.00.708.00",
    "MahRuleVersion:1.05.0409.0",         "MahProVersion:1.04.1124.00",
    "SMahLogicVersion:1.05.0409.00",      "==============================="};

// The table's lines from the first version line of the mahjong logic on,
// as many as there are version lines.
std::vector<std::string> VersionLines(const FakeTable& table) {
  const auto& lines = table.debugLines;
  const auto first = std::find(lines.begin(), lines.end(), kVersionLines.front());
  if (first == lines.end()) return {};
  // Cut at the end of the log, so a block that breaks off gives a shorter list and a failed
  // comparison, not a read past the end.
  const auto count = std::min<std::ptrdiff_t>(lines.end() - first, kVersionLines.size());
  return std::vector<std::string>(first, first + count);
}

TEST(MahLogicCreate, VersionLinesOncePerProcess) {
  MahTable first;
  MahTable second;
  // Earlier tables of this process may have written them already.
  const std::vector<std::string> written = VersionLines(first.table);
  EXPECT_TRUE(written.empty() || written == kVersionLines);
  // The first table was made before this one, so whichever table of the process wrote the block,
  // it was not the second.
  EXPECT_TRUE(VersionLines(second.table).empty());
}

TEST(MahLogicSwitch, CreationForwardsAndAccessors) {
  MahTable t;
  CSMahLogic* logic = t.logic.GetLpLogic();
  // The pointer is used from here on, so a null must end the test.
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(t.logic.CreateMahLogic(), 1);
  EXPECT_EQ(t.logic.GetLpLogic(), logic);  // a second creation keeps the first
  EXPECT_EQ(t.logic.GetLpData(), logic->getmd());
  EXPECT_EQ(t.logic.GetLpJudge(), logic->getmj());
  EXPECT_EQ(static_cast<CMahData*>(t.logic.getmdx()), logic->getmd());
  EXPECT_EQ(logic->GetLpBaseLogic(), &t.logic);
  EXPECT_TRUE(logic->Check());
  EXPECT_EQ(logic->get_max_player(), 4);
  EXPECT_EQ(t.logic.OnGameLogicMsg(nullptr, msgPlay::TYPE, "", 0), 0);

  // After the release the accessors give null and the forwarding calls must cope without a logic.
  // The local pointer logic is dead from here and is not used again.
  EXPECT_EQ(t.logic.ReleaseMahLogic(), 1);
  EXPECT_EQ(t.logic.GetLpLogic(), nullptr);
  EXPECT_EQ(t.logic.GetLpData(), nullptr);
  EXPECT_EQ(t.logic.getmjx(), nullptr);
  t.logic.OnTimer();  // nothing to forward to
  t.logic.OnStartGame();
  // A well-formed play, seat 0 and tile 0x11, still returns 0. The size is passed because the body
  // begins with a zero byte.
  EXPECT_EQ(t.logic.OnGameLogicMsg(&t.user(0), msgPlay::TYPE, "\x00\x11", 2), 0);
}

// The game messages a user received, in order, without the lists that are
// sent only when they are not empty.
std::vector<unsigned short> GameTypes(const MahTable& t, const SeatUser& user) {
  std::vector<unsigned short> types;
  for (const unsigned short type : t.table.Types(user)) {
    const bool optional = type == msgFlower::TYPE || type == msgOutMah::TYPE ||
                          type == msgJustWaiting::TYPE || type == msgWaiting::TYPE ||
                          type == msgOpenWall::TYPE || type == msgPlayLmts::TYPE;
    // Types up to 512 are left out, which keeps the table's own messages from mixing with the
    // game's.
    if (type > 512 && !optional) types.push_back(type);
  }
  return types;
}

// Humans who never answer: the clocks move the hand on to play.
void RunToStep(MahTable& t, int step) {
  // Ticks until the step is reached, 200 at most, so a stalled hand fails instead of hanging. A
  // failed assertion leaves this helper only; the calling test goes on.
  t.Start();
  for (int tick = 0; tick < 200 && t.md().get_game_step_id() != step; ++tick) t.Tick();
  ASSERT_EQ(t.md().get_game_step_id(), step);
}

// A step to stop at, who enters there, and the message types expected in their exact order.
struct EnterCase {
  const char* name;
  int step;
  bool looker;
  std::vector<unsigned short> expected;
};

TEST(MahLogicEnter, WhatALookerAndAReturningPlayerReceive) {
  using V = std::vector<unsigned short>;
  const unsigned short back = msgPlayerBack::TYPE, mine = msgPlayerMah::TYPE;
  // A looker gets the public form for all four seats; player 1 gets the full hand in second place,
  // for seat 1, and the public form for the others. Order counts: 545 comes before 520 for the
  // looker and after it for the player.
  const EnterCase cases[] = {
      {"looker at the dice", 4, true, V{513, 529, 544, 519, 532, 516}},
      {"looker at the first take", 6, true, V{513, 544, 519, back, back, back, back, 529, 516}},
      {"looker in play", 10, true,
       V{513, 544, 519, back, back, back, back, 529, 536, 545, 520, 516}},
      {"player 1 back in play", 10, false,
       V{513, 544, 519, back, mine, back, back, 529, 536, 520, 545, 518, 515, 517, 1032}},
  };
  for (const EnterCase& c : cases) {
    MahTable t(3);
    RunToStep(t, c.step);
    // Drops what was sent on the way to this step, so that only the messages of the entry are
    // compared.
    t.table.Clear();
    // Watch brings the looker in and causes the messages by itself; a seated player has to enter
    // again below.
    SeatUser& user = c.looker ? t.table.Watch(9, 9, 1, "looker") : t.user(1);
    if (!c.looker) t.table.Enter(user, true);
    EXPECT_EQ(GameTypes(t, user), c.expected) << c.name;
  }
}

TEST(MahLogicEnter, AfterTheResultOnlyTheEnterMessageAndNoPowerForLookers) {
  MahTable t(3);
  RunToStep(t, 10);
  // The step is set by hand, without playing on to a result.
  t.md().set_game_step_id(STEP_WIN_LOST);
  t.table.Clear();
  SeatUser& looker = t.table.Watch(9, 9, 1, "looker");
  EXPECT_EQ(GameTypes(t, looker), (std::vector<unsigned short>{516}));

  // Disband asked: the returning player is told 3; trust state always.
  t.md().set_game_step_id(STEP_PLAY_MAH);
  t.md().jiesan_asks[2] = 1;
  t.table.Clear();
  t.table.Enter(t.user(2), true);
  const auto votes = t.table.Records<msgGameReqJieSan>(t.user(2));
  ASSERT_EQ(votes.size(), 1u);
  EXPECT_EQ(votes[0].Choice, 3);
  EXPECT_EQ(t.table.Records<msgTrust>(t.user(2)).size(), 1u);
  // The packets were cleared after the looker came in, so this shows that the vote went to the
  // returning player alone.
  EXPECT_TRUE(t.table.Records<msgGameReqJieSan>(looker).empty());
}

}  // namespace
