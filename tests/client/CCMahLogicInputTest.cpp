// The local player's input: every row of the dispatch, the meld previews
// and buttons, the kong counter, the robot level, and the ruleset's start,
// seat and result-panel buttons with the out-of-coins notice.

#include "GUI/Source/HandleRegistry.h"
#include "client/CCMahJudgeEx.h"
#include "client/TableCodes.h"
#include "rules/CMahDataEx.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace tablecode;

namespace {

// Plays the local player's clicks, touches, drags and animation ends into OnNotifyMessage as raw
// command numbers, keys and parameters, then checks the packets the frame sent, the lines the view
// logged and the table data. The setup puts the table at step 10 and gives seat 2, the local
// player, a filled power word, so requests are not held back for want of a power. Some tests first
// install writers through which the recording view answers the logic's queries for tiles or scroll
// sizes. Packets and log lines pile up across calls, so a test that notifies more than once clears
// them in between.
class InputTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    md()->set_game_step_id(10);
    md()->set_act_power(2, 0xFFF);
    view().clear();
    frame->sent.clear();
  }
  std::vector<unsigned short> sent() const {
    std::vector<unsigned short> types;
    for (const SentPacket& p : frame->sent) types.push_back(p.type);
    return types;
  }
  // The key comes before w and l, unlike in OnNotifyMessage, so that both parameters can default
  // to 0 where a test does not use them.
  int notify(unsigned command, const std::string& key, unsigned w = 0, std::uintptr_t l = 0) {
    return logic.OnNotifyMessage(command, w, l, key);
  }
  // The local view answers its tiles.
  void ViewHolds(std::vector<int> hand, std::vector<int> danfang) {
    // The writer runs later, when the logic asks, so it captures copies of both lists; references
    // would dangle by then. It fills the caller's reply buffer in place, and the lists must fit
    // the arrays of the record.
    view().writers[EventRequestPlayerMahsData::ID] = [hand, danfang](char* r) {
      auto& rec = *reinterpret_cast<EventRequestPlayerMahsData*>(r);
      rec.result = 1;
      rec.count = static_cast<std::uint8_t>(hand.size());
      for (std::size_t i = 0; i < hand.size(); ++i) rec.hands[i].mah = static_cast<std::int8_t>(hand[i]);
      rec.danfang.count = static_cast<std::uint8_t>(danfang.size());
      for (std::size_t i = 0; i < danfang.size(); ++i)
        rec.danfang.mahs[i].mah = static_cast<std::int8_t>(danfang[i]);
    };
  }
  // Gives OnRobotScroll its two replies: the range, against which the position is measured, and
  // under id 61 the size, from which the cropped width follows. A range of 0 stands for a missing
  // bar.
  void ScrollBar(int range, float width, float height) {
    view().writers[uievent::GET_SCROLL_RANGE] = [range](char* r) {
      reinterpret_cast<EventGetScrollRange*>(r)->range = range;
    };
    view().writers[61] = [width, height](char* r) {
      // The size reply has no record type here: the width is a float at byte 64 and the height one
      // at byte 68. RobotLevels reads the width back at the same offset.
      std::memcpy(r + 64, &width, 4);
      std::memcpy(r + 68, &height, 4);
    };
  }
};

// Rows whose effect shows as requests sent or lines of the view's log.
TEST_F(InputTest, DispatchRows) {
  // An empty sent or renders list is a check as well: the row must send nothing, or log no render
  // line.
  struct Row {
    const char* sentence;
    unsigned command;
    const char* key;
    // For command 36 this is the state, 1 pressed and 0 released; for 1544 it is the way the tile
    // was discarded, with 2 for a drag.
    unsigned w;
    // The tile of a discard. The row with 0x115 has a bit set above the low byte and must still
    // send its discard.
    std::uintptr_t l;
    std::vector<unsigned short> sent;
    std::vector<std::string> renders;
  } rows[] = {
      {"any state of the trust panel sends trust off", 36, "KW_TRUST_PANEL", 2, 0,
       {msgTrust::TYPE}, {}},
      {"a touch of the trust panel sends trust off", 37, "KW_TRUST_PANEL", 0, 0,
       {msgTrust::TYPE}, {}},
      {"pressing the robot panel closes it", 36, "KW_ROBOT_PANEL", 1, 0, {},
       {"render KW_ROBOT_PANEL 0"}},
      {"releasing the robot panel leaves it", 36, "KW_ROBOT_PANEL", 0, 0, {}, {}},
      {"the trust button", 544, "KW_BTN_TRUST", 0, 0, {msgTrust::TYPE}, {}},
      {"the not-trust button", 544, "KW_BTN_NOT_TRUST", 0, 0, {msgTrust::TYPE}, {}},
      {"the win button", 544, "KW_ACT_BTN_HU", 0, 0, {msgHu::TYPE},
       {"render KW_COMB_LIST 0", "render KW_ACT_PANEL 0"}},
      {"the pass button", 544, "KW_ACT_BTN_CANCEL", 0, 0, {msgCancel::TYPE},
       {"render KW_COMB_LIST 0", "render KW_ACT_PANEL 0"}},
      {"the ready button with its power", 544, "KW_ACT_BTN_WAIT", 0, 0, {msgTWait::TYPE},
       {"render KW_COMB_LIST 0", "render KW_ACT_PANEL 0"}},
      {"the robot button in single-player", 544, "KW_BTN_ROBOT", 0, 0, {},
       {"render KW_ROBOT_PANEL 1"}},
      {"a discard dragged from the local view", 1544, "KW_PLAYER_MAH_1", 2, 0x115, {msgPlay::TYPE},
       {}},
      {"a discard from another view is ignored", 1544, "KW_PLAYER_MAH_2", 2, 0x15, {}, {}},
      {"the sorted hand shown ends the wait", 1550, "KW_PLAYER_MAH_1", 0, 0, {msgEndWait::TYPE},
       {}},
      {"an animation end not awaited", 224, "ANI_X", 0, 0, {}, {}},
      {"an unknown command", 999, "KW_ACT_BTN_HU", 0, 0, {}, {}},
      {"a known command on an unknown key", 544, "KW_NOTHING", 0, 0, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    view().clear();
    frame->sent.clear();
    // The result is 0 for handled, ignored and unknown input alike, so the two comparisons below
    // are what tells the rows apart.
    EXPECT_EQ(notify(row.command, row.key, row.w, row.l), 0);
    EXPECT_EQ(sent(), row.sent);
    EXPECT_EQ(view().lines("render"), row.renders);
  }
}

// The way of discarding picks the name that is counted, and an online game adds a second call
// after it. The services log is separate from the view's log and is cleared separately.
TEST_F(InputTest, ADiscardIsCountedAndDisablesTheHand) {
  struct Row {
    unsigned how;
    bool online;
    std::vector<std::string> calls;
  } rows[] = {
      {1, false, {"times 双击出牌"}},
      {2, false, {"times 拖拽出牌0"}},
      {1, true, {"times 双击出牌", "point 出牌"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    services.calls.clear();
    frame->online = row.online;
    view().clear();
    frame->sent.clear();
    notify(1544, "KW_PLAYER_MAH_1", row.how, 0x15);
    EXPECT_EQ(services.calls, row.calls);
    // The hand is locked as soon as the request is sent; no answer from the server has arrived at
    // this point.
    EXPECT_EQ(at("KW_PLAYER_MAH_1").enableOut, 0);
    ASSERT_EQ(frame->sent.size(), 1u);
    // The body starts with the seat, so the tile is byte 1.
    EXPECT_EQ(frame->sent[0].body[1], 0x15);
  }
}

// Counterpart of the ANI_X row in DispatchRows: command 224 sends the end of the wait when its key
// is the one set by SetWaitAniKey.
TEST_F(InputTest, TheAwaitedAnimationEndsTheWait) {
  logic.SetWaitAniKey("ANI_DICE");
  notify(224, "ANI_DICE");
  EXPECT_THAT(sent(), ElementsAre(msgEndWait::TYPE));
}

// The sort is written back to the table data and not just drawn: 0x31, 0x11, 0x21 reads back as
// 0x11, 0x21, 0x31.
TEST_F(InputTest, TheDealShownSortsAndShowsTheHand) {
  md()->sethands(2, {0x31, 0x11, 0x21});
  notify(1549, "KW_PLAYER_MAH_1");
  MAHS hand;
  md()->gethands(2, hand);
  EXPECT_EQ(hand, MAHS({0x11, 0x21, 0x31}));
  EXPECT_EQ(at("KW_PLAYER_MAH_1").mode, PLAYER_SORTED);
}

TEST_F(InputTest, APungPreviewLightsTheTilesItUses) {
  ViewHolds({0x11, 0x11, 0x12}, {});
  TCOMB pung;
  pung.kind = TCOMB::KIND_PUNG;
  pung.mahs = {0x11, 0x11, 0x11};
  // The discarded tile counts toward the meld, so the hand supplies the two that remain of the
  // three 0x11. Both stay lit and 0x12 is disabled.
  pung.outmahs = {0x11};
  logic.TestComb(pung);
  EXPECT_EQ(Faces(at("KW_PLAYER_MAH_1").hand), std::vector<int>({0x11, 0x11, 0x12}));
  EXPECT_EQ(Disabled(at("KW_PLAYER_MAH_1").hand), std::vector<int>({0, 0, 1}));
  EXPECT_EQ(at("KW_PLAYER_MAH_1").mode, PLAYER_MARKS);
}

// This meld names no discarded tile, so its three tiles must come from the player's own. The hand
// gives 0x11 and 0x12 and greys 0x15; the tile set aside stays lit when it is the wanted 0x13 and
// is greyed when it is 0x19.
TEST_F(InputTest, APreviewMarksTheSetAsideTile) {
  struct Row {
    int aside;
    int disabled;
  } rows[] = {{0x13, 0}, {0x19, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.aside);
    ViewHolds({0x11, 0x12, 0x15}, {row.aside});
    TCOMB kong;
    kong.mahs = {0x11, 0x12, 0x13};
    logic.TestComb(kong);
    EXPECT_EQ(Disabled(at("KW_PLAYER_MAH_1").danfang), std::vector<int>({row.disabled}));
    EXPECT_EQ(Disabled(at("KW_PLAYER_MAH_1").hand), std::vector<int>({0, 0, 1}));
  }
}

// With no tiles to mark, TestComb has to stop before it sends a player line, or the hand would be
// redrawn from an empty reply.
TEST_F(InputTest, APreviewWithoutViewDataChangesNothing) {
  view().answers[EventRequestPlayerMahsData::ID] = 0;  // answered, but no tiles written
  TCOMB meld;
  meld.mahs = {0x11};
  logic.TestComb(meld);
  EXPECT_THAT(view().lines("player"), IsEmpty());
}

TEST_F(InputTest, LeavingAMeldButtonRedrawsTheMarks) {
  for (const char* key : {"KW_ACT_BTN_CHOW", "KW_ACT_BTN_PUNG", "KW_ACT_BTN_KONG"}) {
    SCOPED_TRACE(key);
    view().clear();
    notify(35, key);
    EXPECT_EQ(at("KW_PLAYER_MAH_1").mode, PLAYER_MARKS);
  }
  view().clear();
  // The counter-case: leaving the win button must not touch the hand.
  notify(35, "KW_ACT_BTN_HU");
  EXPECT_THAT(view().lines("player"), IsEmpty());
}

TEST_F(InputTest, AKongClickWithNoKongHidesThePanelAndStillCounts) {
  md()->sethands(2, {0x11, 0x12, 0x15});
  // The counter belongs to CMahDataEx and not to the type md() returns. The assertion ends the
  // test before a null pointer could be used.
  auto* data = dynamic_cast<CMahDataEx*>(md());
  ASSERT_NE(data, nullptr);
  data->kong_runs[2] = 1;
  notify(544, "KW_ACT_BTN_KONG");
  // The click raises the counter from 1 to 2 although 0x11, 0x12, 0x15 hold no kong and nothing is
  // sent.
  EXPECT_EQ(data->kong_runs[2], 2);
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(InputTest, TheMeldListItems) {
  TCOMB_C item;
  item.kind = 1;
  item.from = 0;
  for (unsigned char m : {0x13, 0x14, 0x15}) {
    TMAH_C tile;
    tile.mah = static_cast<signed char>(m);
    item.mahs.push_back(tile);
  }
  item.mahsCopy = item.mahs;
  // The first tile, 0x13, is the discarded one, which leaves 0x14 and 0x15 to come from the hand.
  item.outMahs = {item.mahs[0]};
  // The list item reaches the logic as a handle in the last parameter, so it must stay registered,
  // and the item alive, while the list can still notify.
  const UINT handle = HandleRegistry::Register(&item);
  notify(1531, "KW_COMB_LIST", 35, handle);
  EXPECT_EQ(at("KW_PLAYER_MAH_1").mode, PLAYER_REDRAW);
  view().clear();
  notify(1531, "KW_COMB_LIST", 36, handle);
  EXPECT_THAT(view().log, Contains("effect Game.snd_CombList 0"));
  EXPECT_THAT(view().lines("render"), Contains("render KW_COMB_LIST 0"));
  // The packets were not cleared after the first notification, so a single msgAction also proves
  // that event 35 sent nothing.
  ASSERT_THAT(sent(), ElementsAre(msgAction::TYPE));
  HandleRegistry::Unregister(handle);
  frame->sent.clear();
  // The same click with a handle that is no longer registered finds no item and must not send a
  // meld.
  notify(1531, "KW_COMB_LIST", 36, handle);
  EXPECT_THAT(sent(), IsEmpty());
}

// Positions 0, 50 and 100 of a range of 100 give levels 1, 6 and 10. Positions outside the range
// are held to its ends, so 250 acts as 100 and -5 as 0.
TEST_F(InputTest, RobotLevels) {
  struct Row {
    int range;
    int pos;
    int level;  // 0: nothing sent
    // The bar's width times position over range: 200 * 50 / 100 = 100.
    float crop;
    int backShown;
  } rows[] = {
      {100, 0, 1, 0, 0},      {100, 50, 6, 100, 1},  {100, 100, 10, 200, 1},
      {100, 250, 10, 200, 1},  // held to the range
      {100, -5, 1, 0, 0},     {0, 50, 0, 0, -1},     // no bar: nothing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.range << " " << row.pos);
    ScrollBar(row.range, 200, 30);
    view().clear();
    frame->sent.clear();
    // Drops the state the row before left under each key, so that the text and the visibility read
    // below come from this row.
    view().model.clear();
    logic.OnRobotScroll(row.pos);
    if (row.level == 0) {
      EXPECT_THAT(frame->sent, IsEmpty());
      EXPECT_THAT(view().lines("render"), IsEmpty());
      continue;
    }
    ASSERT_EQ(frame->sent.size(), 1u);
    EXPECT_EQ(frame->sent[0].body[0], row.level);
    EXPECT_EQ(at("KW_ROBOT_TEXT").text, "Level  " + std::to_string(row.level));
    EXPECT_EQ(at("KW_ROBOT_SCROLL_BACK").visible, row.backShown);
    // The size is taken from the second event from the end, so an event added or moved at the end
    // of OnRobotScroll shifts this index.
    const auto& size = view().events[view().events.size() - 2];
    float width = -1;
    std::memcpy(&width, size.bytes.data() + 64, 4);
    EXPECT_FLOAT_EQ(width, row.crop);
  }
}

TEST_F(InputTest, TheStartButtonStopsItsGuide) {
  GUI* guide = frame->add("kw_ANI_START_GAME0", 50, 50);
  guide->SetRender(1);
  notify(544, "KW_BTN_START_GAME");
  EXPECT_FALSE(guide->IsRender());
}

TEST_F(InputTest, OutOfCoinsRefusesTheStart) {
  auto* text = frame->add<uiTextCtrl>("KW_CONSOLE_RICH_HINTTEXT", 300, 60);
  GUI* hint = frame->add("KW_CONSOLE_RICH_HINT", 300, 100);
  hint->SetRender(0);
  GUI* guide = frame->add("kw_ANI_START_GAME0", 50, 50);
  guide->SetRender(1);
  logic.m_lpConsoleInfo[0] = std::make_unique<ConsolePlayerInfo>();
  ConsolePlayerInfo& record = *logic.m_lpConsoleInfo[0];
  record.llCoin = 0;
  record.llWin = 3;
  record.llLose = 9;
  record.llDraw = 1;
  // Both totals lie beyond a signed 32-bit integer, so they must be formatted as 64-bit values.
  // The loss is stored negative and shown without its sign.
  record.llWinScore = 4000000000LL;
  record.llLoseScore = -4000010000LL;
  notify(544, "KW_BTN_START_GAME");
  EXPECT_TRUE(hint->IsRender());
  EXPECT_TRUE(guide->IsRender());  // the base never ran
  // The 13 matches are 3 won, 9 lost and 1 drawn; the draw counts in the total but is not listed.
  EXPECT_STREQ(text->GetText(),
               "很遗憾！您已经输光啦！战绩为:\n总计赢4000000000开心豆,输4000010000开心豆 \n"
               "总计13场比赛，胜3场，负9场");
  // The result panel's start closes the panel and shows the same notice.
  hint->SetRender(0);
  view().clear();
  notify(544, "KW_END_BTN_START");
  EXPECT_TRUE(hint->IsRender());
  EXPECT_THAT(view().log, Not(Contains("ready")));
  EXPECT_EQ(logic.m_nEndPanelDir, 1);
  // The request flag is raised although the start was refused and no "ready" went out.
  EXPECT_EQ(logic.m_bStartRequested, 1);
}

TEST_F(InputTest, ResultPanelButtons) {
  struct Row {
    const char* sentence;
    const char* key;
    bool online;
    unsigned char matchRoom;
    std::vector<std::string> frameLines;
    std::vector<std::string> buttons;
  } rows[] = {
      {"start, single-player", "KW_END_BTN_START", false, 0, {"ready"},
       {"render KW_BTN_CHANGE_SEAT 1"}},
      {"start in a match room", "KW_END_BTN_START", true, 1, {"ready"}, {}},
      {"change seat online", "BtnChangeSeat", true, 0, {"signup"},
       {"render KW_BTN_START_GAME 1", "render KW_BTN_CHANGE_SEAT 1"}},
      {"change seat single-player", "BtnChangeSeat", false, 0, {},
       {"render KW_BTN_START_GAME 1", "render KW_BTN_CHANGE_SEAT 0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    frame->online = row.online;
    logic.m_bMatchRoom = row.matchRoom;
    // Both globals get values the handler must change. Otherwise the 0 and -1 left by the row
    // before would satisfy the checks.
    isOnEndPanel = 1;
    haveSomeOneHu = 2;
    view().clear();
    notify(544, row.key);
    EXPECT_EQ(isOnEndPanel, 0);
    EXPECT_EQ(haveSomeOneHu, -1);
    // The frame's calls and the view's lines share one log. Comparing just these two kinds lets
    // other lines change without breaking the rows.
    std::vector<std::string> frameLines, buttons;
    for (const std::string& line : view().log)
      if (line == "ready" || line == "signup") frameLines.push_back(line);
    for (const std::string& line : view().lines("render"))
      if (line.rfind("render KW_BTN_START_GAME", 0) == 0 ||
          line.rfind("render KW_BTN_CHANGE_SEAT", 0) == 0)
        buttons.push_back(line);
    EXPECT_EQ(frameLines, row.frameLines);
    EXPECT_EQ(buttons, row.buttons);
  }
}

TEST_F(InputTest, TheRulesetsSeatAndContinueButtons) {
  notify(544, "KW_BTN_CHANGE_SEAT");
  std::vector<std::string> renders = view().lines("render");
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(renders, Contains("render KW_PLAYER_READY_" + std::to_string(i) + " 0"));
    EXPECT_THAT(renders, Contains("render KW_PLAYER_NAME_" + std::to_string(i) + " 0"));
  }
  EXPECT_THAT(renders, Contains("render KW_BTN_START_GAME 1"));
  EXPECT_THAT(renders, Contains("render KW_BTN_CHANGE_SEAT 1"));

  // GAME_TOTAL_NUM stands last because the test removes it through back().
  const char* keys[] = {"KW_BASE_SCORE", "GAME_LAOZHUANG_TEXT", "KW_MY_SCORE", "GAME_TOTAL_NUM"};
  std::vector<GUI*> widgets;
  for (const char* key : keys) {
    widgets.push_back(frame->add(key, 10, 10));
    widgets.back()->SetVisible(0);
  }
  delete widgets.back();
  // The map and the list still point to the deleted widget, so both entries must go before the
  // next click looks it up.
  frame->widgets.erase("GAME_TOTAL_NUM");
  widgets.pop_back();
  notify(544, "KW_BTN_CONTINUE_MATCH");
  // One missing widget of the four keeps the other three hidden; the continue button shows them
  // together or not at all.
  for (GUI* widget : widgets) EXPECT_FALSE(widget->IsVisible());
  widgets.push_back(frame->add("GAME_TOTAL_NUM", 10, 10));
  widgets.back()->SetVisible(0);
  notify(544, "KW_BTN_CONTINUE_MATCH");
  for (GUI* widget : widgets) EXPECT_TRUE(widget->IsVisible());
}

TEST_F(InputTest, WithTrusteeshipTheSortedHandLeavesTheFocus) {
  GUI* trust = frame->add("KW_TRUST_PANEL", 100, 100);
  // The rendered panel is what the logic goes by here: the trust flag of the seat in the table
  // data is not set.
  trust->SetRender(1);
  notify(1550, "KW_PLAYER_MAH_1");
  EXPECT_THAT(sent(), ElementsAre(msgEndWait::TYPE));
  EXPECT_THAT(view().lines("focus"), IsEmpty());
  trust->SetRender(0);
  view().clear();
  frame->sent.clear();
  notify(1550, "KW_PLAYER_MAH_1");
  EXPECT_THAT(sent(), ElementsAre(msgEndWait::TYPE));
  EXPECT_THAT(view().events.back().id, 4u);  // the key focus
}

// The end of the caption ANITYPE_MJJ_1_ZI hides the widget named without _ZI and opens the panel.
// The same form with 9 opens nothing.
TEST_F(InputTest, TheWinCaptionOpensThePanel) {
  notify(224, "ANITYPE_MJJ_1_ZI");
  EXPECT_THAT(view().lines("render"), Contains("render ANITYPE_MJJ_1 0"));
  EXPECT_THAT(view().lines("stub"), Contains("stub ShowEndPanel 1"));
  view().clear();
  notify(224, "ANITYPE_MJJ_9_ZI");
  EXPECT_THAT(view().lines("stub"), IsEmpty());
}

TEST_F(InputTest, AGuideArrowsGlideEndReachesTheHints) {
  GUI* arrow = frame->add("GuiderArrowExist", 40, 30, 300, 200);
  notify(240, "GuiderArrowExist");
  // The arrow is lifted to glide down onto its place again.
  EXPECT_FLOAT_EQ(arrow->GetStartPosY(), 180);
  // The value -1 stands for no glide, so the arrow is moving again.
  EXPECT_NE(logic.m_nHintExistMove, -1);
}

}  // namespace
