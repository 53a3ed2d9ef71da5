// The game logic on the fake host: its options, the base score and tax of
// a game, the result of a hand and the escape, and its own messages.

#include "server/CGameLogic.h"

#include "server/CSMahJudgeEx.h"
#include "server/CSMahLogic.h"
#include "server/FrameworkRecords.h"
#include "server/MahMessages.h"
#include "tests/server/GameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Gathers the text of each message box sent to one user, in the order the table recorded them. The
// texts pass through Utf8 so that they can be compared with the string literals in this file.
std::vector<std::string> Hints(const FakeTable& table, const SeatUser& user) {
  std::vector<std::string> texts;
  for (const msgMessageBox& box : table.Records<msgMessageBox>(user)) texts.push_back(Utf8(box.Text));
  return texts;
}

// Matches a whole text, not a part of it: a hint with one character more or less counts as
// missing.
bool HasHint(const FakeTable& table, const SeatUser& user, const std::string& text) {
  const std::vector<std::string> texts = Hints(table, user);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Searches the host's debug lines for a part of a line, so a test need not know what the logic
// writes around it.
bool HasLine(const FakeTable& table, const std::string& part) {
  return std::any_of(table.debugLines.begin(), table.debugLines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Pins the value each option takes when the rule string does not mention it. Other tests rely on
// these defaults, for example the TaxPercent of 10 and the BasePercent of 100 in the base score
// cases.
TEST(GameLogicOptions, DefaultsWhenTheRuleIsEmpty) {
  GameTable t;
  const CGameLogic& g = t.logic;
  EXPECT_EQ(g.BasePlayTypeScore, 0);
  EXPECT_EQ(g.TaxPercent, 10);
  EXPECT_EQ(g.BasePercent, 100);
  EXPECT_EQ(g.CanSitMinScoreNum, 100);
  EXPECT_EQ(g.HaveFanAward, 1);
  EXPECT_EQ(g.MaxFanAwardNum, 10000);
  EXPECT_EQ(g.FanAwardBasePercent, 10);
  EXPECT_EQ(g.Tax, 0);
  EXPECT_EQ(g.EscapeBeiShu, 4);
  EXPECT_EQ(g.BeiShuSongQuan, 4);
  EXPECT_FALSE(g.IsShowJF);
  EXPECT_EQ(g.BaseScoreJF, 100);
  EXPECT_FALSE(g.IsMatchRoom);
  EXPECT_EQ(g.HELPURL, "");
  CSMahJudgeEx& judge = *t.logic.getmjx();
  EXPECT_EQ(judge.lao_zhuang_num, 1);
  EXPECT_EQ(judge.is_open_cs, 0);
  EXPECT_EQ(judge.is_zhua_da, 1);
  EXPECT_TRUE(judge.san_lao_zhuang_zimo);
  EXPECT_FALSE(judge.sz_san_lao_zhuang);
  EXPECT_EQ(judge.xian_not_san_tan, 2);
  EXPECT_EQ(judge.qiang_gang_hu, 0);
  EXPECT_FALSE(t.md().can_rob_tkong());
  // The game logic's clock for a discard wins over the mahjong logic's.
  EXPECT_EQ(t.logic.GetLpLogic()->get_time_play_mah(), 15);
  EXPECT_FALSE(HasLine(t.table, "a divisor of 0"));
}

// Values outside an option's range are replaced, not kept. A BasePlayTypeScore of -5 becomes 1,
// the other negative numbers fall back to a fixed value such as 100000000 or 4, and switches given
// as 2 or 3 count as on.
TEST(GameLogicOptions, NegativeAndOutOfRangeValues) {
  GameTable t(
      "BasePlayTypeScore='-5';BasePlayTypeScoreMaxValue='-1';BasePlayTypeScoreStartValue='-1';"
      "BasePlayTypeScoreMaxDw='-1';EscapeTimes='-1';LaoZhuangNum='7';IsOpenCS='2';"
      "BoolQiangGangHu='1';TimePlayMah='9';IsShowJF='3';IsMatchRoom='1';WaitLastReadyType='2';"
      "HELPURL='http://help';BoolSZSanLaoZhuang='1';BoolSanLaoZhuangQuanZiMo='0';");
  const CGameLogic& g = t.logic;
  EXPECT_EQ(g.BasePlayTypeScore, 1);
  EXPECT_EQ(g.BasePlayTypeScoreMaxValue, 100000000);
  EXPECT_EQ(g.BasePlayTypeScoreStartValue, 10);
  EXPECT_EQ(g.BasePlayTypeScoreMaxDw, 20);
  EXPECT_EQ(g.EscapeTimes, 4);
  EXPECT_TRUE(g.IsShowJF);
  EXPECT_TRUE(g.IsMatchRoom);
  EXPECT_EQ(g.HELPURL, "http://help");
  EXPECT_EQ(g.GetWaitLastReadyType(), 2);
  CSMahJudgeEx& judge = *t.logic.getmjx();
  // LaoZhuangNum is held between 1 and 3: the 7 in this rule comes out as 3, and the 0 in the last
  // check of this test as 1.
  EXPECT_EQ(judge.lao_zhuang_num, 3);
  EXPECT_EQ(judge.is_open_cs, 1);
  EXPECT_EQ(judge.qiang_gang_hu, 1);
  EXPECT_TRUE(judge.sz_san_lao_zhuang);
  EXPECT_FALSE(judge.san_lao_zhuang_zimo);
  // One option drives two places: BoolQiangGangHu sets the judge's qiang_gang_hu and also lets the
  // mahjong data rob a tkong. Both have to change together.
  EXPECT_TRUE(t.md().can_rob_tkong());
  EXPECT_EQ(t.logic.GetLpLogic()->get_time_play_mah(), 9);
  // The unnamed table lives until the end of this statement, so the judge pointer is still valid
  // when its field is read. Keeping the pointer for a later line would leave it dangling.
  EXPECT_EQ(GameTable("LaoZhuangNum='0';").logic.getmjx()->lao_zhuang_num, 1);
}

// All three divisors are 0 here, yet the log must hold exactly one line about it, not one per
// option.
TEST(GameLogicOptions, ZeroDivisorsAreReportedOnce) {
  GameTable t("TaxPercent='0';BasePercent='0';FanAwardBasePercent='0';");
  EXPECT_EQ(std::count_if(t.table.debugLines.begin(), t.table.debugLines.end(),
                          [](const std::string& l) { return l.find("a divisor of 0") != std::string::npos; }),
            1);
}

// One rule string with the four players' scores, and the base score and tax that must come out of
// them.
struct ScoreCase {
  const char* rule;
  std::array<long long, 4> scores;
  int base;
  long long tax;
};

class GameLogicBaseScore : public testing::TestWithParam<ScoreCase> {};

// No hand is started here, so the base score is worked out by calling InitBasePlayTypeScore
// directly. It has to run before the base score and the tax are read.
TEST_P(GameLogicBaseScore, BaseScoreAndTax) {
  const ScoreCase& c = GetParam();
  GameTable t(c.rule, c.scores);
  t.logic.InitBasePlayTypeScore();
  EXPECT_EQ(t.md().get_base_score(), c.base);
  EXPECT_EQ(t.logic.GetGameTax(), c.tax);
}

// Without a Tax option the tax is TaxPercent of the base: 300 * 10 / 100 = 30. A positive Tax
// gives one less than its value, so 5 means 4 and 1 means 0, and a negative one gives 0. With no
// BasePlayTypeScore the base comes from the lowest score: 34567 is cut to 30000 and divided by
// 100, which gives 300. A base never comes out below 1 in these cases, and a tax of 10 percent of
// 8 is rounded down to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameLogicBaseScore,
    testing::Values(
        ScoreCase{"BasePlayTypeScore='300';", {100, 100, 100, 100}, 300, 30},
        ScoreCase{"BasePlayTypeScore='300';Tax='5';", {100, 100, 100, 100}, 300, 4},
        ScoreCase{"BasePlayTypeScore='300';Tax='1';", {100, 100, 100, 100}, 300, 0},
        ScoreCase{"BasePlayTypeScore='300';Tax='-3';", {100, 100, 100, 100}, 300, 0},
        ScoreCase{"BasePlayTypeScore='300';TaxPercent='0';", {100, 100, 100, 100}, 300, 0},
        // The lowest score cut to its leading digit, divided by BasePercent.
        ScoreCase{"", {50000, 34567, 40000, 90000}, 300, 30},
        ScoreCase{"BasePercent='2';", {7, 5000, 800, 900}, 1, 0},
        // A score of 0 is passed over while nothing lower was seen.
        ScoreCase{"", {0, 5000, 800, 90000}, 8, 0},
        ScoreCase{"", {-50, 5000, 800, 90000}, 1, 0},
        ScoreCase{"BasePercent='0';", {5000, 5000, 5000, 5000}, 1, 0}));

// The base is 100 and the tax 30, so each loser owes 200 plus 30. Seat 1 owns only 50: 30 of it
// goes to the tax and 20 to the pool. The pool is 20 + 200 + 200 = 420, and the winner keeps 420 -
// 30 = 390.
TEST(GameLogicResult, LoserPaysAtMostHisScoreAndTheWinnerTakesThePool) {
  GameTable t("BasePlayTypeScore='100';Tax='31';", {100000, 50, 100000, 100000});
  t.logic.InitBasePlayTypeScore();
  t.SetHand({6, -2, -2, -2}, 0, 8);
  t.Run([&] { EXPECT_EQ(t.logic.OnWinLostResult(), 1); });
  const std::vector<msgResult> results = t.table.Records<msgResult>(t.user(2));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Scores[0], 390);
  EXPECT_EQ(results[0].Scores[1], -50);
  EXPECT_EQ(results[0].Scores[2], -230);
  EXPECT_EQ(results[0].Scores[3], -230);
  ASSERT_EQ(t.tallies.size(), 4u);
  // Result is 1 for the winner, 2 for a loser, 3 for a draw and 4 for a player who escaped, as the
  // other tests here show.
  EXPECT_EQ(t.tallies[0].Result, 1);
  // ScoreChange leaves the tax out, so it is the shown score plus 30: 390 becomes 420 for the
  // winner and -50 becomes -20 for seat 1.
  EXPECT_EQ(t.tallies[0].ScoreChange, 420);
  EXPECT_STREQ(t.tallies[0].Remark, "FANS=8");
  EXPECT_EQ(t.tallies[1].Result, 2);
  EXPECT_EQ(t.tallies[1].ScoreChange, -20);
  EXPECT_EQ(t.tallies[2].ScoreChange, -200);
  EXPECT_EQ(t.tallies[2].Tax, 30);
  EXPECT_EQ(t.tallies[3].PointsChange, -200);
  // PointsChange ignores what the players can afford and takes the full units times the base: 6 *
  // 100 = 600, and -2 * 100 = -200 for a loser.
  EXPECT_EQ(t.tallies[0].PointsChange, 600);
  EXPECT_EQ(t.tallies[1].NumberID, 2u);
  // The running totals take the score after tax and after the limit. This is the table's first
  // hand, so they equal the hand's own result.
  EXPECT_EQ(t.md().all_win_lost[0], 390);
  EXPECT_EQ(t.md().all_win_lost[1], -50);
  EXPECT_EQ(t.table.Records<msgAllWinLost>(t.user(1)).back().WinLost, -50);
  EXPECT_TRUE(t.table.Records<msgJFResult>(t.user(1)).empty());
  EXPECT_EQ(t.table.Records<msgEnding>(t.user(0)).back().EndKind, 2u);
}

// With no winner the only cost is the tax of 30, and seat 1, who owns 10, pays just 10.
TEST(GameLogicResult, DrawnHandCostsEveryPlayerTheTaxOrHisScore) {
  GameTable t("BasePlayTypeScore='100';Tax='31';IsShowJF='1';", {100000, 10, 100000, 100000});
  t.logic.InitBasePlayTypeScore();
  t.SetHand({0, 0, 0, 0}, -1, 0);
  t.Run([&] { t.logic.OnWinLostResult(); });
  const msgResult result = t.table.Records<msgResult>(t.user(0)).back();
  EXPECT_EQ(result.Scores[0], -30);
  EXPECT_EQ(result.Scores[1], -10);
  EXPECT_EQ(result.Scores[2], -30);
  for (const TALLY& tally : t.tallies) EXPECT_EQ(tally.Result, 3);
  // The full tax of 30 is added back to the shown -10, so the player who could not pay it all has
  // a positive ScoreChange of 20.
  EXPECT_EQ(t.tallies[1].ScoreChange, 20);
  EXPECT_EQ(t.table.Records<msgJFResult>(t.user(0)).back().WinLost, 0);
}

// Three losers pay 200 each, and the winner gets 600 - 30 = 570 as in any room. Only the losers'
// shown results differ: they read 0 where another room mode would show -230.
TEST(GameLogicResult, RoomMode300HasNoNegativeResult) {
  GameTable t("BasePlayTypeScore='100';Tax='31';");
  t.table.roomMode = 300;
  t.logic.InitBasePlayTypeScore();
  t.SetHand({6, -2, -2, -2}, 0, 1);
  t.Run([&] { t.logic.OnWinLostResult(); });
  const msgResult result = t.table.Records<msgResult>(t.user(0)).back();
  EXPECT_EQ(result.Scores[0], 570);
  for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(result.Scores[seat], 0);
}

// Rule options added to the fixed ones, the winner's fan points, and the remark and hint they must
// lead to.
struct AwardCase {
  const char* rule;
  int fanPoints;
  const char* remark;  // of the winner, whose result is 0 here
  bool hint;
};

class GameLogicFanAward : public testing::TestWithParam<AwardCase> {};

TEST_P(GameLogicFanAward, AwardRemarkAndHint) {
  const AwardCase& c = GetParam();
  // A tax of 200 eats the winner's pool of 100: his result is 0, a draw.
  GameTable t(std::string("BasePlayTypeScore='100';Tax='201';") + c.rule);
  t.logic.InitBasePlayTypeScore();
  t.SetHand({1, -1, 0, 0}, 0, c.fanPoints);
  t.Run([&] { t.logic.OnWinLostResult(); });
  EXPECT_EQ(t.tallies[0].Result, 3);
  EXPECT_STREQ(t.tallies[0].Remark, c.remark);
  EXPECT_EQ(HasHint(t.table, t.user(0), "你的牌技很好，系统可能向你赠送了兑换券，请到相关页面查询"), c.hint);
}

// The award starts at 4 fan points; 3 give neither remark nor hint. MaxFanAwardNum caps the amount
// at 5, and a FanAwardBasePercent of 0 makes it 0 while the remark and the hint still appear. Only
// HaveFanAward='0' turns the whole thing off at 9 points.
INSTANTIATE_TEST_SUITE_P(Cases, GameLogicFanAward,
                         testing::Values(AwardCase{"", 4, "fanAward=10", true},
                                         AwardCase{"", 3, "", false},
                                         AwardCase{"MaxFanAwardNum='5';", 9, "fanAward=5", true},
                                         AwardCase{"FanAwardBasePercent='0';", 9, "fanAward=0", true},
                                         AwardCase{"HaveFanAward='0';", 9, "", false}));

// A leaver's room mode and score, whether the table was already dissolved by vote, and the tally
// expected for him.
struct EscapeCase {
  int roomMode;
  long long score;
  bool dissolved;
  int result;
  long long change;
  long long points;
};

class GameLogicEscape : public testing::TestWithParam<EscapeCase> {};

// Seat 0 leaves in the middle of a game. Exactly one tally is reported, his own, even when the
// table was dissolved, and the players who stay are still sent the ending.
TEST_P(GameLogicEscape, Penalty) {
  const EscapeCase& c = GetParam();
  GameTable t("BasePlayTypeScore='100';", {c.score, 100000, 100000, 100000});
  t.table.roomMode = c.roomMode;
  t.logic.InitBasePlayTypeScore();
  t.md().set_lao_zhuang(1);
  t.md().jiesan_done = c.dissolved ? 1 : 0;
  t.Run([&] { t.logic.OnExitForc(RefPtr<IUser>(&t.user(0))); });
  ASSERT_EQ(t.tallies.size(), 1u);
  EXPECT_EQ(t.tallies[0].NumberID, 1u);
  EXPECT_EQ(t.tallies[0].Result, c.result);
  EXPECT_EQ(t.tallies[0].ScoreChange, c.change);
  EXPECT_EQ(t.tallies[0].PointsChange, c.points);
  EXPECT_EQ(t.table.Records<msgEnding>(t.user(1)).back().EndKind, 2u);
}

// The full penalty is 800, eight times the base of 100. ScoreChange stops at what the leaver owns,
// so 500 costs 500 and a score of -5 costs 0, while PointsChange stays at -800. Room mode 300
// takes no points, and a table dissolved by vote costs nothing.
INSTANTIATE_TEST_SUITE_P(Cases, GameLogicEscape,
                         testing::Values(EscapeCase{1, 100000, false, 4, -800, -800},
                                         EscapeCase{1, 500, false, 4, -500, -800},
                                         EscapeCase{300, 500, false, 4, -500, 0},
                                         EscapeCase{300, -5, false, 4, 0, 0},
                                         EscapeCase{1, 100000, true, 0, 0, 0}));

// The level is held between 1 and 10 and each step above 1 adds 100: level 5 gives (5 - 1) * 100 =
// 400, level 11 counts as 10 and gives 900, and level 0 counts as 1 and gives 0. All three robot
// settings get the same number.
TEST(GameLogicMessages, RobotLevel) {
  GameTable t;
  CSMahLogic& mah = *t.logic.GetLpLogic();
  for (auto [level, expected] : {std::pair{10, 900}, {11, 900}, {1, 0}, {5, 400}, {0, 0}}) {
    const std::vector<unsigned char> body = FakeTable::Encode(msgRobotLevel{static_cast<unsigned char>(level)});
    t.logic.OnRobotLevel(RefPtr<IUser>(&t.user(0)), reinterpret_cast<const char*>(body.data()),
                         static_cast<int>(body.size()));
    EXPECT_EQ(mah.GetRobotAutoOutAIPlayProp(), expected) << level;
    EXPECT_EQ(mah.GetRobotAutoOutAutoMakeMahjongProp(), expected) << level;
    EXPECT_EQ(mah.GetRobotAutoOutAutoChowProp(), expected) << level;
  }
}

// Choice 0 asks for the table to be disbanded, 1 agrees and 2 refuses. The player who asks counts
// as agreeing, so the votes of the other three complete it.
TEST(GameLogicMessages, DisbandVote) {
  GameTable t;
  SeatUser& looker = t.table.Watch(9, 9, 0, "looker");
  // Drops the packets sent while everybody entered, so the counts below cover the vote alone.
  t.table.Clear();
  // The sender's own seat is relayed, whatever he wrote in the first byte.
  t.table.Post(t.user(1), msgGameReqJieSan{7, 0});
  ASSERT_EQ(t.table.Records<msgGameReqJieSan>(t.user(3)).size(), 1u);
  EXPECT_EQ(t.table.Records<msgGameReqJieSan>(t.user(3))[0].Seat, 1);
  EXPECT_TRUE(t.table.Records<msgGameReqJieSan>(looker).empty());
  // Asking again while a vote is open relays nothing, so the count stays at 1.
  t.table.Post(t.user(1), msgGameReqJieSan{1, 0});
  EXPECT_EQ(t.table.Records<msgGameReqJieSan>(t.user(3)).size(), 1u);
  // A looker's agreement does not count. If it did, the votes of seats 0 and 2 would already close
  // the table and the next checks would fail.
  t.table.Post(looker, msgGameReqJieSan{0, 1});
  t.table.Post(t.user(0), msgGameReqJieSan{0, 1});
  t.table.Post(t.user(2), msgGameReqJieSan{2, 1});
  EXPECT_EQ(t.md().jiesan_done, 0);
  EXPECT_TRUE(t.table.Records<msgGameClose>(t.user(0)).empty());
  t.table.Post(t.user(3), msgGameReqJieSan{3, 1});
  EXPECT_EQ(t.md().jiesan_done, 1);
  // The closing reaches lookers too, although the request did not. Reason 2 marks a vote, where 1
  // marks a score that is too low.
  ASSERT_EQ(t.table.Records<msgGameClose>(looker).size(), 1u);
  EXPECT_EQ(t.table.Records<msgGameClose>(looker)[0].Reason, 2);
}

// A single refusal ends the vote. The looker receives that refusal but not the request before it,
// and the refusal carries the sender's seat 2, not the 0 in its body.
TEST(GameLogicMessages, DisbandRefusalAndShortBody) {
  GameTable t;
  SeatUser& looker = t.table.Watch(9, 9, 0, "looker");
  t.table.Post(t.user(0), msgGameReqJieSan{0, 0});
  t.table.Post(t.user(2), msgGameReqJieSan{0, 2});
  EXPECT_EQ(t.md().jiesan_votes[0], 0);
  ASSERT_EQ(t.table.Records<msgGameReqJieSan>(looker).size(), 1u);
  EXPECT_EQ(t.table.Records<msgGameReqJieSan>(looker)[0].Seat, 2);
  EXPECT_EQ(t.table.Records<msgGameReqJieSan>(looker)[0].Choice, 2);
  t.table.Clear();
  // The body has one byte where the message needs two. It must be logged and dropped, not relayed
  // with a made-up choice.
  t.table.Deliver(t.user(3), msgGameReqJieSan::TYPE, {0});
  EXPECT_TRUE(t.table.Records<msgGameReqJieSan>(t.user(0)).empty());
  EXPECT_TRUE(HasLine(t.table, "malformed body"));
}

TEST(GameLogicMessages, SpeechIsRelayedToEverybody) {
  GameTable t;
  SeatUser& looker = t.table.Watch(9, 9, 0, "looker");
  msgGameSpeak speak{};
  std::strcpy(speak.Text, "hello");
  speak.Value1 = 5;
  t.table.Clear();
  t.table.Post(t.user(2), speak);
  ASSERT_EQ(t.table.Records<msgGameSpeak>(looker).size(), 1u);
  EXPECT_STREQ(t.table.Records<msgGameSpeak>(t.user(0))[0].Text, "hello");
  // EXPECT_EQ takes its arguments by reference, so the field is first copied into a local int.
  const int value1 = t.table.Records<msgGameSpeak>(t.user(0))[0].Value1;
  EXPECT_EQ(value1, 5);
  EXPECT_FALSE(HasLine(t.table, "err_code"));
}

// The packets of the entry are recorded as the users come in, so this test must not clear the
// table first. Players and lookers get the same messages except for the score, which goes to
// players only.
TEST(GameLogicEntry, WhatAnEnteringUserIsSent) {
  GameTable t("IsShowJF='1';HELPURL='http://help';IsZhuaDa='0';WaitLastReadyType='1';");
  SeatUser& looker = t.table.Watch(9, 9, 0, "looker");
  for (SeatUser* user : {&t.user(0), &looker}) {
    EXPECT_STREQ(t.table.Records<msgGameUrl>(*user).back().HelpUrl, "http://help");
    EXPECT_EQ(t.table.Records<msgGameRuleZhuaDa>(*user).back().ZhuaDa, 0);
    EXPECT_EQ(t.table.Records<msgGameWaitLastType>(*user).back().WaitLastReadyType, 1);
    EXPECT_EQ(t.table.Records<msgAllWinLost>(*user).size(), 1u);
    EXPECT_TRUE(HasHint(t.table, *user, "欢迎进入雾港麻将游戏"));
    EXPECT_TRUE(HasHint(t.table, *user, "本房间是：room"));
  }
  ASSERT_EQ(t.table.Records<msgShowScore>(t.user(0)).size(), 1u);
  const msgShowScore score = t.table.Records<msgShowScore>(t.user(0))[0];
  const int gameScore = score.GameScore;
  const int baseScoreJF = score.BaseScoreJF;
  EXPECT_EQ(gameScore, 13);
  EXPECT_EQ(baseScoreJF, 100);
  EXPECT_TRUE(t.table.Records<msgShowScore>(looker).empty());
}

// The lowest score allowed is the default CanSitMinScoreNum of 100, and the limit itself is
// enough: 50 is turned away and 100 is not. Only the player concerned is told.
TEST(GameLogicEntry, ReadyBelowTheLowestScoreIsToldTheTableCloses) {
  GameTable t("", {50, 100, 100000, 100000});
  t.table.Post(t.user(0), msgPlayerStart{});
  t.table.Post(t.user(1), msgPlayerStart{});
  ASSERT_EQ(t.table.Records<msgGameClose>(t.user(0)).size(), 1u);
  EXPECT_EQ(t.table.Records<msgGameClose>(t.user(0))[0].Reason, 1);
  EXPECT_TRUE(t.table.Records<msgGameClose>(t.user(1)).empty());
}

TEST(GameLogicStart, HintsOfTheStartAndTheTax) {
  GameTable t("BasePlayTypeScore='300';BoolSZSanLaoZhuang='1';");
  // The hand starts once all four seats have reported ready, and the hints checked below are sent
  // at that point.
  for (short seat = 0; seat < 4; ++seat) t.table.Post(t.user(seat), msgPlayerStart{});
  EXPECT_TRUE(HasHint(t.table, t.user(0), "本局游戏开始"));
  EXPECT_TRUE(HasHint(t.table, t.user(2), "本局游戏将消耗您30开心豆"));
  const CSMahJudgeEx& judge = *t.logic.getmjx();
  // The dice are thrown during the start, so the expected text is built from the judge's values
  // afterwards and does not depend on the seed.
  EXPECT_TRUE(HasHint(t.table, t.user(1),
                      "骰子：" + std::to_string(judge.chip1) + "," + std::to_string(judge.chip2)));
}

// The play type is read at each call, so changing it on the same table changes the items at
// indexes 4 and 5.
TEST(GameLogicItems, ShowItemsByPlayTypeAndFalseName) {
  unsigned char kinds[64] = {};
  unsigned char values[64] = {};
  unsigned char count = 0;
  GameTable t;
  t.logic.GetPlayerShowItems(kinds, values, count);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(kinds[4], 15);
  EXPECT_EQ(values[3], 70);
  t.table.playType = 2;
  t.logic.GetPlayerShowItems(kinds, values, count);
  EXPECT_EQ(kinds[4], 14);
  EXPECT_EQ(kinds[5], 32);
  GameTable hidden("FalseName='1';");
  hidden.logic.GetPlayerShowItems(kinds, values, count);
  EXPECT_EQ(count, 1);
  // Index 10 lies beyond the count of 1. The three calls share the two arrays, and nothing clears
  // them in between.
  EXPECT_EQ(kinds[10], 2);
  EXPECT_EQ(values[10], 200);
}

// The result is a whole number, so a negative exponent gives 1, just as 0 does, and not a
// fraction.
TEST(GameLogicPow, StdPow) {
  EXPECT_EQ(CGameLogic::StdPow(2, 3), 8);
  EXPECT_EQ(CGameLogic::StdPow(2, 0), 1);
  EXPECT_EQ(CGameLogic::StdPow(5, -1), 1);
}

}  // namespace

namespace {

TEST(GameLogicMessages, MessageBoxesOnlyWhereChatIsAllowed) {
  // Only the first entry spells out std::pair; the other takes its type from it.
  for (const auto& [rule, forwarded] : {std::pair{"", true}, {"CanChat='0';", false}}) {
    GameTable t(rule);
    msgMessageBox box{};
    std::strcpy(box.Text, "hi");
    t.table.Clear();
    t.table.Post(t.user(1), box);
    const bool handedOn = std::any_of(t.table.calls.begin(), t.table.calls.end(), [](const std::string& c) {
      // With a start position of 0, rfind can match only at the beginning, so this tests the
      // call's name whatever arguments follow it.
      return c.rfind("userFilterChatMsg", 0) == 0;
    });
    EXPECT_EQ(handedOn, forwarded) << rule;
  }
}

}  // namespace
