// The framework's own end panel: the rows of its text lists for winners and
// drawn hands, what each kind of win writes, the fan and result lists, and
// a seat's tiles on the panel in both the framework's and the ruleset's form.

#include "rules/CMahData.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cells = std::map<std::string, std::map<std::string, std::string>>;

namespace {

// Runs the end of a hand on the framework's panel and checks what lands in its rows, lists and
// signs. OneWinner fills the hand's data, an operation of logic reads it, and the outcome is read
// from panelSteps for the order or from at(key).cells, which map a row key to its columns, for the
// text. SetUp turns basePanel on so that the framework's version runs; the last test turns it off
// for the ruleset's. In the framework's form the row number is the server seat, so seat 1 fills
// KW_END_PLAYER_1.
class EndPanelTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    logic.basePanel = true;
    view().clear();
  }
  // Seat 1 wins on seat 0's discard; seat 3 deals in its second run.
  void OneWinner() {
    md()->set_hu_idx(1, 1);
    // The test of the win kinds overwrites this type and keeps the rest, so the discarding seat is
    // set even for kinds that do not print it.
    md()->set_hu_type(1, 2);
    md()->setdiscard(1, 0);
    md()->setbanker(3);
    md()->set_lao_zhuang(2);
    md()->sethands(1, {0x11, 0x12, 0x13, 0x15, 0x15});
    md()->set_hu_fancnts(1, {{1001, 3}});
    for (short s = 0; s < 4; ++s) md()->set_win_lost(s, std::vector<long>{-5, 10, 0, -5}[s]);
  }
  // The log lines of the panel's lists and rows, in order.
  std::vector<std::string> panelSteps() {
    std::vector<std::string> out;
    // A search from the back limited to position 0 can match only at the start, which makes it a
    // prefix test. The prefix "arrange" takes in "arrangeex" as well.
    for (const std::string& line : view().log)
      if (line.rfind("player ", 0) == 0 || line.rfind("reset ", 0) == 0 ||
          line.rfind("render KW_END_", 0) == 0 || line.rfind("arrange", 0) == 0)
        out.push_back(line);
    return out;
  }
};

TEST_F(EndPanelTest, AWinnerGetsTilesFactsAndFansBeforeItsRowShows) {
  OneWinner();
  logic.ShowEndPanel(1);
  // Rows of seats that did not win are hidden. The panel itself is rendered after its rows and the
  // result list are filled, so it does not appear with the contents of the last hand.
  EXPECT_THAT(
      panelSteps(),
      ElementsAre("render KW_END_PLAYER_0 0", "player KW_END_MAH_1 0", "render KW_END_MAH_1 1",
                  "arrange KW_END_MAH_1", "arrangeex KW_END_MAH_1", "reset KW_END_INFO_1 1",
                  "reset KW_FAN_INFO_1 1", "arrangeex KW_FAN_INFO_1", "render KW_END_PLAYER_1 1",
                  "render KW_END_PLAYER_2 0", "render KW_END_PLAYER_3 0", "render KW_END_DRAWN 0",
                  "reset KW_END_RESULT 1", "arrangeex KW_END_RESULT", "render KW_END_PANEL 1",
                  "arrange KW_END_BUFFER", "arrange KW_END_PANEL"));
  EXPECT_EQ(Faces(at("KW_END_MAH_1").hand), (std::vector<int>{0x11, 0x12, 0x13, 0x15, 0x15}));
  // The fan's code is the row key. Its columns are the name, the value 2 and the 3 that OneWinner
  // stored with the code.
  EXPECT_EQ(at("KW_FAN_INFO_1").cells, (Cells{{"1001", {{"1", "爆头"}, {"2", "2"}, {"3", "3"}}}}));
}

TEST_F(EndPanelTest, ADrawnHandShowsTheSignAndOnlyTheResult) {
  // No seat has a winning place here, so the four rows are hidden and the drawn sign is on; the
  // result list is still written.
  logic.ShowEndPanel(1);
  EXPECT_THAT(panelSteps(), ElementsAre("render KW_END_PLAYER_0 0", "render KW_END_PLAYER_1 0",
                                        "render KW_END_PLAYER_2 0", "render KW_END_PLAYER_3 0",
                                        "render KW_END_DRAWN 1", "reset KW_END_RESULT 1",
                                        "arrangeex KW_END_RESULT", "render KW_END_PANEL 1",
                                        "arrange KW_END_BUFFER", "arrange KW_END_PANEL"));
}

TEST_F(EndPanelTest, HidingTouchesOnlyThePanel) {
  // A winner is set up so that row or list lines would turn up in the log if hiding went through
  // them.
  OneWinner();
  logic.ShowEndPanel(0);
  EXPECT_THAT(view().log, ElementsAre("render KW_END_PANEL 0"));
}

TEST_F(EndPanelTest, EachKindOfWinWritesItsFacts) {
  OneWinner();
  // Row numbers have no gaps. Types 2, 3 and 4 name the discarding seat in row 3, which moves
  // dealer and repeat count to rows 4 and 5; types 1 and 6 skip it, so the dealer takes row 3.
  // Types 5 and 0 write no facts.
  struct Case {
    unsigned char type;
    Cells cells;
  } cases[] = {
      {1,
       {{"1", {{"1", "类型"}, {"2", "自摸"}}},
        {"2", {{"1", "胡牌"}, {"2", "p1"}}},
        {"3", {{"1", "庄家"}, {"2", "p3"}}},
        {"4", {{"1", "连庄"}, {"2", "2"}}}}},
      {6,
       {{"1", {{"1", "类型"}, {"2", "查叫"}}},
        {"2", {{"1", "胡牌"}, {"2", "p1"}}},
        {"3", {{"1", "庄家"}, {"2", "p3"}}},
        {"4", {{"1", "连庄"}, {"2", "2"}}}}},
      {2,
       {{"1", {{"1", "类型"}, {"2", "点炮"}}},
        {"2", {{"1", "胡牌"}, {"2", "p1"}}},
        {"3", {{"1", "点炮"}, {"2", "p0"}}},
        {"4", {{"1", "庄家"}, {"2", "p3"}}},
        {"5", {{"1", "连庄"}, {"2", "2"}}}}},
      {3,
       {{"1", {{"1", "类型"}, {"2", "抢杠"}}},
        {"2", {{"1", "胡牌"}, {"2", "p1"}}},
        {"3", {{"1", "点炮"}, {"2", "p0"}}},
        {"4", {{"1", "庄家"}, {"2", "p3"}}},
        {"5", {{"1", "连庄"}, {"2", "2"}}}}},
      {4,
       {{"1", {{"1", "类型"}, {"2", "抢花"}}},
        {"2", {{"1", "胡牌"}, {"2", "p1"}}},
        {"3", {{"1", "点炮"}, {"2", "p0"}}},
        {"4", {{"1", "庄家"}, {"2", "p3"}}},
        {"5", {{"1", "连庄"}, {"2", "2"}}}}},
      {5, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    // The type is an unsigned char, which a stream would print as a character; the cast makes the
    // trace show its number.
    SCOPED_TRACE(static_cast<int>(c.type));
    md()->set_hu_type(1, c.type);
    view().clear();
    logic.SetEndInfo(1);
    // The list is emptied before it is written. Type 5 runs right after type 4 and would otherwise
    // still hold its five rows.
    EXPECT_EQ(view().log.front(), "reset KW_END_INFO_1 1");
    EXPECT_EQ(at("KW_END_INFO_1").cells, c.cells);
  }
}

TEST_F(EndPanelTest, TheResultListHoldsNamesScoresAndTheResultText) {
  OneWinner();
  frame->players.erase(1002);  // seat 2 has left: its name is empty
  // Entries end at semicolons. The text before the comma is the column, and the values after it,
  // split at the apostrophe, become a row each, so the first entry gives rows a and b. The empty
  // entry and the one without a comma add nothing.
  md()->setresult("门清,a'b;;不完整;平胡,c");
  logic.SetEndResult();
  EXPECT_EQ(at("KW_END_RESULT").cells, (Cells{{"0", {{"NM", "p0"}, {"WL", "-5"}}},
                                              {"1", {{"NM", "p1"}, {"WL", "10"}}},
                                              {"2", {{"NM", ""}, {"WL", "0"}}},
                                              {"3", {{"NM", "p3"}, {"WL", "-5"}}},
                                              {"a", {{"门清", "a"}}},
                                              {"b", {{"门清", "b"}}},
                                              {"c", {{"平胡", "c"}}}}));
}

TEST_F(EndPanelTest, ASeatWithoutFansGetsAnEmptyList) {
  // The reset comes even without fans, so rows of an earlier hand cannot remain.
  logic.SetFanInfo(2);
  EXPECT_THAT(view().log, ElementsAre("reset KW_FAN_INFO_2 1", "arrangeex KW_FAN_INFO_2"));
  EXPECT_THAT(at("KW_FAN_INFO_2").cells, IsEmpty());
}

// The ruleset's form: the row is the seat's place from the local player
// (seat 2), and a winner's last tile is marked apart with its circle.
TEST_F(EndPanelTest, TheRulesetShowsTheWinningTileApart) {
  OneWinner();
  logic.basePanel = false;
  logic.SetHuDanFang(0x15);
  // This place is not the local seat of the table views. The local player counts as 0 here, so
  // seat 1 is (1 - 2 + 4) mod 4 = 3 and seat 3 is 1.
  logic.SetEndMahs(1);  // three places on from the local player
  EXPECT_EQ(at("KW_END_PLAYER_BACK_3").visible, 0);
  EXPECT_EQ(at("KW_END_MAH_CIRCLE_3").visible, 1);
  EXPECT_EQ(Faces(at("KW_END_MAH_3").hand), (std::vector<int>{0x11, 0x12, 0x13, 0x15, 0x15}));
  // The hand holds two 0x15 tiles and the first alone is marked, as a single tile completed the
  // hand.
  EXPECT_EQ(Disabled(at("KW_END_MAH_3").hand), (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_EQ(view().log.back(), "arrangeex KW_END_MAH_3");

  // Seat 3 also holds a 0x15, still set as the winning tile, so its unmarked hand shows that the
  // mark depends on the seat having won.
  md()->sethands(3, {0x15, 0x16});
  logic.SetEndMahs(3);  // the next seat, not a winner
  EXPECT_EQ(at("KW_END_PLAYER_BACK_1").visible, 1);
  EXPECT_EQ(at("KW_END_MAH_CIRCLE_1").visible, 0);
  EXPECT_EQ(Disabled(at("KW_END_MAH_1").hand), (std::vector<int>{0, 0}));
}

}  // namespace
