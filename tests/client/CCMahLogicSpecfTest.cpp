// The tile-specifying tool: the power bits and their buttons, the pool and
// the chosen tiles moved on touch, the buttons' guards and the requests in
// their steps.

#include "client/TableCodes.h"
#include "tests/client/TableFixture.h"

#include "server/GameSteps.h"

#include "GUI/Source/WidgetCodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace tablecode;

namespace {

class SpecfTest : public TableTest {
 protected:
  // Starts each test at the tile-specifying step with four tiles on offer, 0x11 twice, and drops
  // the lines and packets of the setup so that only the test's own are compared.
  void SetUp() override {
    TableTest::SetUp();
    md()->set_to_specfs({0x11, 0x11, 0x12, 0x35});
    md()->set_game_step_id(STEP_SPECF_MAH);
    view().clear();
    frame->sent.clear();
  }
  std::vector<unsigned short> sent() const {
    std::vector<unsigned short> types;
    for (const SentPacket& p : frame->sent) types.push_back(p.type);
    return types;
  }
  // Keeps the button lines in the order they were logged, repeats included, because a button such
  // as END can be set more than once and its last line is the one that holds.
  std::vector<std::string> buttons() const {
    std::vector<std::string> out;
    for (const std::string& line : frame->view.lines("render"))
      if (line.find("KW_BTN_SPECF_") != std::string::npos) out.push_back(line);
    return out;
  }
  // These return references into the table's live data, so a test can also set the choice
  // directly.
  MAHS& chosen() { return logic.getgld()->specfMahs; }
  MAHS& pool() { return logic.getgld()->toSpecfMahs; }
};

// 5 is 1 + 4: bit 1 brings HAND and bit 4 WALL, each together with END, which is why END appears
// twice and the pool is redrawn twice. 8 brings only REQ, without a redraw.
TEST_F(SpecfTest, PowerBitsShowTheirButtons) {
  struct Row {
    unsigned char bits;
    std::vector<std::string> buttons;
    int redraws;
  } rows[] = {
      {5,
       {"render KW_BTN_SPECF_HAND 1", "render KW_BTN_SPECF_END 1", "render KW_BTN_SPECF_REQ 0",
        "render KW_BTN_SPECF_WALL 1", "render KW_BTN_SPECF_END 1"},
       2},
      {8,
       {"render KW_BTN_SPECF_REQ 1", "render KW_BTN_SPECF_WALL 0", "render KW_BTN_SPECF_END 0"},
       0},
      {0,
       {"render KW_BTN_SPECF_HAND 0", "render KW_BTN_SPECF_DF 0", "render KW_BTN_SPECF_END 0",
        "render KW_BTN_SPECF_REQ 0", "render KW_BTN_SPECF_WALL 0", "render KW_BTN_SPECF_END 0"},
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.bits));
    view().clear();
    EXPECT_EQ(receive(msgSpecfPower{2, row.bits}), 1);
    EXPECT_EQ(buttons(), row.buttons);
    EXPECT_EQ(static_cast<int>(view().lines("outs").size()), row.redraws);
    // A power, even 8 alone, opens the pool to touches and fills it from the rules data; for 0
    // these effects are not checked.
    if (row.bits != 0) {
      EXPECT_EQ(at("KW_TO_SPECF_MAH").enableOut, 1);
      EXPECT_THAT(view().lines("moving"), Contains("moving KW_MATCH_MOVING_TEXT 您可以开始做牌了......"));
      EXPECT_EQ(pool(), MAHS({0x11, 0x11, 0x12, 0x35}));
    }
  }
  receive(msgSpecfPower{2, 1});
  // The pool holds 0x11 twice but the widget shows each face once.
  EXPECT_EQ(Faces(at("KW_TO_SPECF_MAH").outs), std::vector<int>({0x11, 0x12, 0x35}));
}

TEST_F(SpecfTest, TouchesMoveTilesBetweenThePoolAndTheChoice) {
  receive(msgSpecfPower{2, 1});
  logic.OnNotifyMessage(CMD_OUT_MAH, 1, 0x11, "KW_TO_SPECF_MAH");
  EXPECT_EQ(chosen(), MAHS({0x11}));
  // One of the two 0x11 has moved; the other stays on offer.
  EXPECT_EQ(pool(), MAHS({0x11, 0x12, 0x35}));
  logic.OnNotifyMessage(CMD_OUT_MAH, 1, 0x19, "KW_TO_SPECF_MAH");  // not in the pool
  EXPECT_EQ(chosen(), MAHS({0x11}));
  logic.OnNotifyMessage(CMD_OUT_MAH, 1, 0x11, "KW_SPECF_MAH");
  EXPECT_THAT(chosen(), IsEmpty());
  // Only the size is compared, which leaves open where the returned tile is put.
  EXPECT_EQ(pool().size(), 4u);
}

// With a first count of 3 the choice may hold two tiles at most. The pool is set before the power
// message, as that message copies it to the table.
TEST_F(SpecfTest, TheChoiceStopsBelowTheFirstDeal) {
  md()->set_first_count(3);
  md()->set_to_specfs({0x11, 0x12, 0x13, 0x14});
  receive(msgSpecfPower{2, 1});
  logic.OnToSpecfMahClick(0x11);
  logic.OnToSpecfMahClick(0x12);
  view().clear();
  logic.OnToSpecfMahClick(0x13);
  EXPECT_EQ(chosen(), MAHS({0x11, 0x12}));
  EXPECT_THAT(view().lines("moving"), ElementsAre("moving KW_MATCH_MOVING_TEXT 您选的手牌太多啦...."));
}

// A request needs a fitting choice and a fitting step: the rows send HAND and DF at the specifying
// step, WALL and REQ in play. A bad choice is told to the player; HAND at the wrong step is
// dropped without a word.
TEST_F(SpecfTest, ButtonsAndTheirGuards) {
  struct Row {
    const char* sentence;
    const char* key;
    MAHS chosen;
    int step;
    std::vector<unsigned short> sent;
    const char* message;  // null: none
  } rows[] = {
      {"hand, nothing chosen", "KW_BTN_SPECF_HAND", {}, STEP_SPECF_MAH, {}, "请选择要做的手牌...."},
      {"hand", "KW_BTN_SPECF_HAND", {0x11, 0x12}, STEP_SPECF_MAH, {msgSpecfHand::TYPE}, nullptr},
      {"hand in play: not sent", "KW_BTN_SPECF_HAND", {0x11}, STEP_PLAY_MAH, {}, nullptr},
      {"set-aside with two", "KW_BTN_SPECF_DF", {0x11, 0x12}, STEP_SPECF_MAH, {},
       "有且只有选择一张麻将子时才能做单放...."},
      {"set-aside", "KW_BTN_SPECF_DF", {0x12}, STEP_SPECF_MAH, {msgSpecfDanFang::TYPE}, nullptr},
      {"wall, nothing chosen", "KW_BTN_SPECF_WALL", {}, STEP_PLAY_MAH, {}, "请选择要做的牌墙...."},
      {"wall", "KW_BTN_SPECF_WALL", {0x35}, STEP_PLAY_MAH, {msgSpecfWall::TYPE}, nullptr},
      {"ask again in play", "KW_BTN_SPECF_REQ", {0x35}, STEP_PLAY_MAH, {msgSpecfReq::TYPE}, nullptr},
      {"end", "KW_BTN_SPECF_END", {}, STEP_SPECF_MAH, {msgSpecfEnd::TYPE}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    view().clear();
    frame->sent.clear();
    md()->set_game_step_id(row.step);
    chosen() = row.chosen;
    logic.OnNotifyMessage(WidgetCodes::kClick, 0, 0, row.key);
    EXPECT_EQ(sent(), row.sent);
    const auto moving = view().lines("moving");
    if (row.message != nullptr) {
      EXPECT_THAT(moving, ElementsAre(std::string("moving KW_MATCH_MOVING_TEXT ") + row.message));
    } else {
      EXPECT_THAT(moving, IsEmpty());
    }
    // Hand, set-aside and wall use up the chosen tiles; the other two requests are left out of
    // this check.
    if (!row.sent.empty() && row.sent[0] != msgSpecfReq::TYPE && row.sent[0] != msgSpecfEnd::TYPE) {
      EXPECT_THAT(chosen(), IsEmpty());
    }
  }
  // As a looker the local player sends nothing, although the step would allow it.
  frame->seat(2, GCFW::IPLAYER::STATE_LOOKER);
  frame->sent.clear();
  md()->set_game_step_id(STEP_SPECF_MAH);
  logic.OnBtnSpecfEnd();
  EXPECT_THAT(frame->sent, IsEmpty());
}

TEST_F(SpecfTest, PoolAndEndMessages) {
  msgSpecfData data{};
  data.Mahs.assign({0x21, 0x22});
  EXPECT_EQ(receive(data), 1);
  MAHS stored;
  md()->get_to_specfs(stored);
  EXPECT_EQ(stored, MAHS({0x21, 0x22}));
  EXPECT_THAT(view().log, Contains("chat FFFF00FF 做牌中。。。 0"));
  // In play, the end of specifying offers REQ and closes the pool to touches.
  md()->set_game_step_id(STEP_PLAY_MAH);
  view().clear();
  EXPECT_EQ(receive(msgSpecfEnd{0}), 1);
  EXPECT_THAT(buttons(), Contains("render KW_BTN_SPECF_REQ 1"));
  EXPECT_EQ(at("KW_TO_SPECF_MAH").enableOut, 0);
}

}  // namespace
