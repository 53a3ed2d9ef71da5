// The result of a hand: single-player statistics and online scores, drawn
// hands, one and two winners, the win animation, the ruleset's panel rows
// and flags, and the panel dropped in and closed.

#include "client/DelayObj.h"
#include "rules/CMahData.h"
#include "rules/CMahDataEx.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <climits>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The flag list and the delayed calls are global state that outlives a test's logic, so the
// fixture empties both before and after each test.
class ResultTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    EndHuFlagList.clear();
    DelayObj::clear();
    view().clear();
  }
  void TearDown() override {
    DelayObj::clear();
    EndHuFlagList.clear();
    TableTest::TearDown();
  }
  // Gives each seat a fresh statistics record, which starts with 10000 coins; the expected values
  // below build on that. Tests that read m_lpConsoleInfo call this before the result arrives.
  void Records() {
    for (short s = 0; s < 4; ++s) {
      logic.m_lpConsoleInfo[s] = std::make_unique<ConsolePlayerInfo>();
      logic.m_lpConsoleInfo[s]->nSeat = s;
    }
  }
  // Builds a result from the four seats' scores in seat order. Value-initialisation zeroes the
  // other fields, and the fixed tile 0x15 is what the animation test expects back in
  // m_byHuDanFang.
  static msgResult Result(long long a, long long b, long long c, long long d) {
    msgResult r{};
    r.Scores[0] = a;
    r.Scores[1] = b;
    r.Scores[2] = c;
    r.Scores[3] = d;
    r.ResultMah = 0x15;
    return r;
  }
  // Returns the last text written to a widget, or "none" if it got none. The space after the key
  // keeps KW_END_NAME_1 from matching a longer key; with a 13-letter key such as KW_END_NAME_0 the
  // value starts at 6 + 13 = 19.
  std::string lastText(const std::string& key) const {
    std::string text = "none";
    for (const std::string& line : frame->view.lines("text"))
      if (line.rfind("text " + key + " ", 0) == 0) text = line.substr(6 + key.size());
    return text;
  }
};

// Coins move by 100 per point. Both seats with -5 go below zero: seat 0 ends at 400 - 500 = -100
// and stays there, while seat 3 reaches 300 - 500 = -200 and is refilled by 10000 to 9800.
TEST_F(ResultTest, SinglePlayerStatisticsOfOneWinner) {
  Records();
  logic.m_lpConsoleInfo[3]->llCoin = 300;
  logic.m_lpConsoleInfo[0]->llCoin = 400;
  md()->set_hu_idx(1, 1);
  EXPECT_EQ(receive(Result(-5, 10, 0, -5)), 0);
  struct Row {
    long long coin, win, lose, draw, winScore, loseScore;
  } expected[] = {
      {-100, 0, 1, 0, 0, -500},            // seat 0 is not refilled
      {11000, 1, 0, 0, 1000, 0},
      {10000, 0, 1, 0, 0, 0},              // a result of 0 counts as lost
      {300 - 500 + 10000, 0, 1, 0, 0, -500},
  };
  for (short s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    const ConsolePlayerInfo& r = *logic.m_lpConsoleInfo[s];
    EXPECT_EQ(r.llCoin, expected[s].coin);
    EXPECT_EQ(r.llWin, expected[s].win);
    EXPECT_EQ(r.llLose, expected[s].lose);
    EXPECT_EQ(r.llDraw, expected[s].draw);
    EXPECT_EQ(r.llWinScore, expected[s].winScore);
    EXPECT_EQ(r.llLoseScore, expected[s].loseScore);
    // The rules data keeps the raw points, not the points times 100.
    EXPECT_EQ(md()->get_win_lost(s), std::vector<int>({-5, 10, 0, -5})[s]);
  }
  EXPECT_EQ(logic.m_nLastScore, 0);  // the local player sits at seat 2
  EXPECT_TRUE(logic.IsWillShowBtnStart() == false);  // no animation widgets
  EXPECT_THAT(view().log, Contains("effect Game.snd_Face 0"));
}

// No winner index is set, so every seat gets a draw. The fixture's ShowEndPanel only logs the
// call, as a stub line.
TEST_F(ResultTest, ADrawnHandOpensThePanelAtOnce) {
  Records();
  receive(Result(0, 0, 0, 0));
  for (const auto& r : logic.m_lpConsoleInfo) EXPECT_EQ(r->llDraw, 1);
  EXPECT_THAT(view().lines("stub"), Contains("stub ShowEndPanel 1"));
  EXPECT_THAT(view().log, Contains("effect Game.snd_Drawn 0"));
}

// The shown score and the running total are two separate figures, and both grow by the local
// seat's 3 points: 100 + 3 in the widget, 4 + 3 in m_nTotalScore.
TEST_F(ResultTest, OnlineTheScoreGrowsByTheLocalResult) {
  frame->online = true;
  auto* score = frame->add<uiTextCtrl>("KW_MY_SCORE", 100, 20);
  score->SetText("100", 0);
  Records();
  md()->set_hu_idx(2, 1);
  logic.m_nTotalScore = 4;
  receive(Result(-1, -1, 3, -1));
  EXPECT_STREQ(score->GetText(), "103");
  EXPECT_EQ(logic.m_nTotalScore, 7);
  EXPECT_EQ(logic.m_lpConsoleInfo[2]->llCoin, 10000);  // statistics are single-player's
}

TEST_F(ResultTest, LargeOnlineScoresAddUpWithoutWrapping) {
  frame->online = true;
  auto* score = frame->add<uiTextCtrl>("KW_MY_SCORE", 300, 20);
  Records();
  md()->set_hu_idx(2, 1);
  struct Case {
    const char* what;
    long long total;
    const char* shown;
    long long result;  // the local seat's, its low 32 bits read
    long long totalAfter;
    const char* shownAfter;
  };
  // Sums are 64-bit and stop at the ends of that range. Third row: 9223372036854775800 +
  // 2147483647 would pass the top by 2147483640, so the top is shown. Fifth row: a text too large
  // to hold already counts as the top. Last row: the total is held while the text, starting from
  // 0, simply becomes 5.
  const Case cases[] = {
      {"past the 32-bit range", INT_MAX, "2147483647", INT_MAX, 2LL * INT_MAX, "4294967294"},
      {"below it", INT_MIN, "-2147483648", INT_MIN, 2LL * INT_MIN, "-4294967296"},
      {"the shown score held at the top", 0, "9223372036854775800", INT_MAX, INT_MAX, "9223372036854775807"},
      {"held at the bottom", 0, "-9223372036854775800", INT_MIN, INT_MIN, "-9223372036854775808"},
      {"a shown score past the range", 0, "99999999999999999999", 1, 1, "9223372036854775807"},
      {"the total held at the top", LLONG_MAX - 1, "0", 5, LLONG_MAX, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logic.m_nTotalScore = c.total;
    score->SetText(c.shown, 0);
    receive(Result(-1, -1, c.result, -1));
    EXPECT_EQ(logic.m_nLastScore, static_cast<int>(c.result));
    EXPECT_EQ(logic.m_nTotalScore, c.totalAfter);
    EXPECT_STREQ(score->GetText(), c.shownAfter);
  }
}

// Seat 3 is local seat 2 when the player sits at seat 2, hence the _2 widgets. While the animation
// plays the panel stays closed and the start button is still to come.
TEST_F(ResultTest, TheWinAnimationPlaysWhenItsWidgetsExist) {
  md()->set_hu_idx(3, 1);  // local seat 2
  GUI* body = frame->add("ANITYPE_MJJ_2", 100, 100);
  GUI* caption = frame->add("ANITYPE_MJJ_2_ZI", 100, 30);
  receive(Result(-1, -1, -1, 3));
  EXPECT_THAT(view().lines("stub"), Not(Contains("stub ShowEndPanel 1")));
  EXPECT_THAT(view().lines("render"), Contains("render ANITYPE_MJJ_2 1"));
  EXPECT_THAT(view().lines("render"), Contains("render ANITYPE_MJJ_2_ZI 1"));
  EXPECT_TRUE(logic.IsWillShowBtnStart());
  EXPECT_EQ(logic.m_byHuDanFang, 0x15);
  (void)body;
  (void)caption;
}

// Nine wins on seat 0's record plus the draw this hand adds make the ten shown.
TEST_F(ResultTest, TheTaskCountAfterEachResult) {
  Records();
  logic.m_lpConsoleInfo[0]->llWin = 9;
  auto* count = frame->add<uiTextCtrl>("KW_CONSOLETASK_NUM", 100, 20);
  receive(Result(0, 0, 0, 0));
  EXPECT_STREQ(count->GetText(), "10/10");
}

// An accepted result also answers 0, so the return value alone proves nothing; the empty log shows
// that neither the wrong size nor the null record had an effect on the view.
TEST_F(ResultTest, SizeAndCheckGuardTheResult) {
  msgResult r = Result(1, 2, 3, 4);
  EXPECT_EQ(logic.OnMsgResult(&r, 32), 0);
  EXPECT_EQ(logic.OnMsgResult(nullptr, sizeof r), 0);
  EXPECT_THAT(view().log, IsEmpty());
}

TEST_F(ResultTest, RowsOfTheClientSeats) {
  // Indexed by winner, then seat. Seats before the winner move one row down and seats after it
  // keep their number, which frees row 0: with winner 2, seats 0 and 1 take rows 1 and 2 and seat
  // 3 stays on 3. Winner -1, a drawn hand, changes nothing.
  const int rows[5][4] = {{0, 1, 2, 3}, {1, 1, 2, 3}, {1, 2, 3, 3}, {1, 2, 3, 4}, {0, 1, 2, 3}};
  const int winners[5] = {0, 1, 2, 3, -1};
  for (int w = 0; w < 5; ++w)
    for (int s = 0; s < 4; ++s) EXPECT_EQ(CCMahLogicEx::TransToClientSeat(winners[w], s), rows[w][s]);
  // The local player sits at seat 2.
  EXPECT_EQ(logic.EndSeatToLocal(2), 0);
  // Counts from 0 at the local player, (seat - 2 + 4) % 4 here, so seat 1 gives 3. GetLocalBySeat
  // differs: it gives the own seat 1.
  EXPECT_EQ(logic.EndSeatToLocal(3), 1);
  EXPECT_EQ(logic.EndSeatToLocal(1), 3);
}

TEST_F(ResultTest, TheDrawnPanel) {
  logic.m_strNickName = {"a", "b", "c", "d"};
  // The qualified call runs the ruleset's own method past the fixture's logging override.
  logic.CCMahLogicEx::ShowEndPanel(1);
  const auto renders = view().lines("render");
  EXPECT_THAT(renders, Contains("render KW_END_DRAWN 1"));
  EXPECT_THAT(renders, Contains("render KW_END_FLAG_LJ_0 1"));
  for (const std::string& line : renders) EXPECT_EQ(line.find("EndFlagKe"), std::string::npos);
  EXPECT_EQ(lastText("KW_END_NAME_0"), "对家:a");
  EXPECT_EQ(lastText("KW_END_NAME_3"), "下家:d");
  EXPECT_EQ(logic.m_nEndPanelDir, 0);
}

// Winners are written in seat order to the same row, so seat 3 overwrites seat 1: its 4 points
// become 400 and its name stays, although seat 1 has the lower winner index and more points.
TEST_F(ResultTest, TwoWinnersBothWriteRowZero) {
  logic.m_strNickName = {"a", "b", "c", "d"};
  md()->set_hu_idx(1, 1);
  md()->set_hu_idx(3, 2);
  md()->set_hu_type(1, 1);
  md()->set_hu_type(3, 1);
  md()->set_win_lost(1, 6);
  md()->set_win_lost(3, 4);
  logic.CCMahLogicEx::ShowEndPanel(1);
  EXPECT_EQ(lastText("KW_END_SCORE_0"), "400");  // single-player: x 100, the higher seat last
  EXPECT_EQ(lastText("KW_END_NAME_0"), "下家:d");
  EXPECT_THAT(view().lines("render"), Contains("render KW_END_DRAWN 0"));
  EXPECT_THAT(view().lines("render"), Contains("render EndFlagKe0 1"));
}

// The rows shown are the rows that carry the names: the winner's on row 0,
// whichever seat won, and the others on the rows after it in seat order.
TEST_F(ResultTest, TheShownRowsAreTheFilledRows) {
  struct Case {
    short winner;  // -1: a drawn hand
    std::vector<std::string> names;  // the name text of rows 0 to 3
  };
  const Case cases[] = {
      {-1, {"对家:a", "上家:b", "自家:c", "下家:d"}},
      {0, {"对家:a", "上家:b", "自家:c", "下家:d"}},
      {1, {"上家:b", "对家:a", "自家:c", "下家:d"}},
      {2, {"自家:c", "对家:a", "上家:b", "下家:d"}},
      {3, {"下家:d", "对家:a", "上家:b", "自家:c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    view().clear();
    // The rules data is shared by all cases; without this the winner of the case before would
    // still count.
    for (short s = 0; s < 4; ++s) md()->set_hu_idx(s, 0);
    logic.m_strNickName = {"a", "b", "c", "d"};
    if (c.winner >= 0) {
      md()->set_hu_idx(c.winner, 1);
      md()->set_hu_type(c.winner, 1);
    }
    logic.CCMahLogicEx::ShowEndPanel(1);
    const auto renders = view().lines("render");
    for (int row = 0; row < 4; ++row) {
      const std::string key = "KW_END_PLAYER_" + std::to_string(row);
      EXPECT_THAT(renders, Contains("render " + key + " 1")) << key;
      EXPECT_EQ(lastText("KW_END_NAME_" + std::to_string(row)), c.names[row]);
    }
  }
}

TEST_F(ResultTest, OpeningStampsTheFlagsAndEmptiesTheList) {
  GUI* panel = frame->add("KW_END_PANEL", 400, 300, 100, 600);
  GUI* flag = frame->add("KW_END_FLAG_ZM_0", 40, 40);
  EndHuFlagList = {"KW_END_FLAG_ZM_0", "KW_END_FLAG_GONE"};
  logic.MoveEndPanelII(0);
  EXPECT_FLOAT_EQ(panel->GetStartPosY(), 100);  // dropped from 500 above
  EXPECT_FLOAT_EQ(flag->GetScaleX(), 5.52F);
  EXPECT_EQ(DelayObj::pending(), 1u);
  EXPECT_THAT(EndHuFlagList, IsEmpty());
  EXPECT_THAT(view().lines("render"), Contains("render KW_ACT_PANEL 0"));
  // Without a panel the list is emptied too.
  delete panel;
  // The map would still hand out the deleted panel under its key, so the entry is taken out as
  // well.
  frame->widgets.erase("KW_END_PANEL");
  EndHuFlagList = {"KW_END_FLAG_ZM_0"};
  logic.MoveEndPanelII(0);
  EXPECT_THAT(EndHuFlagList, IsEmpty());
}

TEST_F(ResultTest, ClosingResetsTheTable) {
  auto* data = dynamic_cast<CMahDataEx*>(md());
  ASSERT_NE(data, nullptr);
  data->kong_runs[1] = 3;
  GUI* holder = frame->add("EndFlagKe2", 40, 40, 50, 50);
  holder->SetScale(0.72F);
  // Map key 2 belongs to the holder EndFlagKe2: closing must undo its scale and position as well
  // as empty the map.
  logic.m_mapScaledFlag[2] = 2;
  isOnEndPanel = 1;
  logic.MoveEndPanelII(1);
  EXPECT_EQ(data->kong_runs[1], 0);
  EXPECT_FLOAT_EQ(holder->GetScaleX(), 1.0F);
  EXPECT_FLOAT_EQ(holder->GetStartPosX(), 20);
  EXPECT_THAT(logic.m_mapScaledFlag, IsEmpty());
  EXPECT_EQ(isOnEndPanel, 0);
  view().clear();
  // A start request waits for the end of the panel's closing move; that notification sends the
  // ready and clears the request. Nothing was opened here, so the first end counts as the close's.
  logic.m_bStartRequested = 1;
  logic.OnNotifyMessage(240, 0, 0, "KW_END_PANEL");
  EXPECT_THAT(view().log, Contains("ready"));
  EXPECT_EQ(logic.m_bStartRequested, 0);
}

// The start button may close the panel while it still falls and jumps;
// the ends of those moves come after the close, when the next hand may be
// dealt already: they are the opening's and touch nothing. A move of the
// closed panel after them still resets the table and readies.
TEST_F(ResultTest, TheOpeningsMoveEndsAfterAQuickCloseLeaveTheNextDealAlone) {
  frame->add("KW_END_PANEL", 400, 300, 100, 600);
  // Opening leaves two move ends outstanding. They still arrive after the close, so only the third
  // notification may act on the start request.
  logic.MoveEndPanelII(0);
  logic.m_bStartRequested = 1;
  logic.MoveEndPanelII(1);
  view().clear();
  logic.OnNotifyMessage(240, 0, 0, "KW_END_PANEL");  // the fall
  logic.OnNotifyMessage(240, 0, 0, "KW_END_PANEL");  // the jumps
  EXPECT_THAT(view().log, IsEmpty());
  EXPECT_EQ(logic.m_bStartRequested, 1);
  logic.OnNotifyMessage(240, 0, 0, "KW_END_PANEL");
  EXPECT_THAT(view().log, Contains("ready"));
  EXPECT_EQ(logic.m_bStartRequested, 0);
}

}  // namespace
