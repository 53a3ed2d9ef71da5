// The table area's panels: the robot strength slider with its level, text
// and fill; the in-game menu by mode and hand; the single-player reset
// with its countdown; and the task panel's slides.
#include "tests/table/GameAreaPanelsFixture.h"

#include "rules/CMahData.h"
#include "server/MahMessages.h"
#include "table/widgets/uiButton.h"
#include "table/widgets/uiScrollBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the robot slider, the in-game menu, the single-player reset and the task panel of a real
// table area, and checks widgets, sent packets and the process-wide countdown values. A case makes
// a table, sends it widget commands or calls the area directly, and runs frames where a slide or
// the countdown needs time. Reading the packets with Sent() also empties the list, so a check sees
// what was sent since the one before. Where a case makes one table per row, it removes the table
// before the next row.
constexpr unsigned short kRobotLevel = msgRobotLevel::TYPE;

class GameAreaPanelsCaseTest : public GameAreaPanelsTest {
 protected:
  uiScrollBar* Bar() const { return dynamic_cast<uiScrollBar*>(Get("ScrollBarRobot")); }
  // A missing button, or a widget of another type, also reads as disabled, so the rows that expect
  // it enabled are what prove it is there.
  bool ResetEnabled() const {
    const auto* button = dynamic_cast<const uiButton*>(Get("KW_CONSOLE_RESET"));
    return button != nullptr && button->IsEnabled();
  }
  // The panel's height on the screen tells its state: 150 is its home, tucked in, and 300 is slid
  // out.
  float TaskPanelY() const { return Get("KW_CONSOLETASK_PANEL")->GetStartPosY(); }
};

// ---- Robot strength ----

TEST_F(GameAreaPanelsCaseTest, TheSliderGivesLevelsOneToTenWithTheirTextAndFill) {
  MakeTable(false, 0);
  struct Row {
    int range;
    long position;
    int level;
    float fill;
    bool backShown;
  };
  // The level is ten times the position over the range, rounded down, plus one and at most 10: 55
  // of 100 gives 5 + 1 = 6, and 100 gives 10, not 11. The fill is the same share of 320 in whole
  // pixels: 9 of 100 is 28.8, so 28. Positions outside the range count as its ends, and the back
  // shows once the position is above zero.
  const Row rows[] = {
      {100, 0, 1, 0, false},   {100, 100, 10, 320, true}, {100, 55, 6, 176, true},
      {100, 9, 1, 28, true},   {100, 10, 2, 32, true},    {100, 99, 10, 316, true},
      {40, 20, 6, 160, true},  {100, 150, 10, 320, true}, {100, -5, 1, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.position) + " of " + std::to_string(row.range));
    Bar()->SetScrollRange(row.range, 10, 1);
    area->ShowRobotScroll(row.position);
    EXPECT_EQ(Sent(), (Packets{{kRobotLevel, {static_cast<unsigned char>(row.level)}}}));
    EXPECT_EQ(Text("RobotText"), "Level  " + std::to_string(row.level));
    EXPECT_FLOAT_EQ(Get("CropRobot")->GetGuiW(), row.fill);
    EXPECT_FLOAT_EQ(Get("CropRobot")->GetGuiH(), 16);
    EXPECT_EQ(Shown("RobotScrollBack"), row.backShown);
  }
}

TEST_F(GameAreaPanelsCaseTest, ASliderWithoutARangeDoesNothing) {
  MakeTable(false, 0);
  area->ShowRobotScroll(30);
  // Drops the packet that position 30 sent, so the empty check below speaks for the slider without
  // a range. Level 4 and the fill of 96 also stem from that 30.
  Sent();
  Bar()->SetScrollRange(0, 10, 1);
  area->ShowRobotScroll(50);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Text("RobotText"), "Level  4");
  EXPECT_FLOAT_EQ(Get("CropRobot")->GetGuiW(), 96);
}

TEST_F(GameAreaPanelsCaseTest, TheSetUpStartsAtTheStrongestAndTheSliderReportsEachMove) {
  MakeTable(false, 0);
  EXPECT_EQ(Bar()->GetScrollPos(), 100);
  EXPECT_EQ(Text("RobotText"), "Level  10");
  EXPECT_FLOAT_EQ(Get("CropRobot")->GetGuiW(), 320);
  EXPECT_FLOAT_EQ(Get("CropRobot")->GetGuiH(), 16);
  // Command 560 carries the slider's position as its value; 25 of 100 gives level 2 + 1 = 3.
  Command("ScrollBarRobot", 560, 25);
  EXPECT_EQ(Sent(), (Packets{{kRobotLevel, {3}}}));
  EXPECT_EQ(Text("RobotText"), "Level  3");
}

// ---- The in-game menu ----

TEST_F(GameAreaPanelsCaseTest, TheMenuShowsTheRobotButtonAloneAndTheDisbandOnlyOnlineInAHand) {
  struct Row {
    bool online;
    int step;
    bool robot;
    bool disband;
  };
  const Row rows[] = {
      {false, 0, true, false}, {false, 5, true, false}, {false, 12, true, false},
      {true, 0, false, false}, {true, 5, false, true},  {true, 12, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.online ? "online" : "single") + " step " + std::to_string(row.step));
    MakeTable(row.online, 0);
    // The step is set before the menu opens, since opening is when the buttons are chosen. Of the
    // steps tried, 5 is the one inside a hand.
    area->GetLpData()->set_game_step_id(row.step);
    Command("KW_GAMETOOLS");
    EXPECT_TRUE(Shown("MenuPanel"));
    EXPECT_EQ(Shown("BtnRobot"), row.robot);
    EXPECT_EQ(Shown("BtnSanZhuo"), row.disband);
    table->RemoveSelf(TRUE);
  }
}

TEST_F(GameAreaPanelsCaseTest, TheMenuSlidesInFromBesideItsRestAndClosesThroughItsButtons) {
  MakeTable(false, 0);
  Command("KW_GAMETOOLS");
  // It rests where the layout puts it (730, 420), beside its button, and
  // comes in from its own width to the right and its height up.
  EXPECT_FLOAT_EQ(Get("MenuPanel")->GetStartPosX(), 850);
  // The panel is 120 wide and 160 high: 730 + 120 = 850 and 420 - 160 = 260.
  EXPECT_FLOAT_EQ(Get("MenuPanel")->GetStartPosY(), 260);
  Frames(12);
  EXPECT_FLOAT_EQ(Get("MenuPanel")->GetStartPosX(), 730);
  EXPECT_FLOAT_EQ(Get("MenuPanel")->GetStartPosY(), 420);
  // Opened again it comes to the same place.
  Command("KW_BTN_SET");
  // Were the rest taken from wherever the panel stands at opening, it would drift with each new
  // slide.
  Command("KW_GAMETOOLS");
  Frames(12);
  EXPECT_FLOAT_EQ(Get("MenuPanel")->GetStartPosX(), 730);
  EXPECT_FLOAT_EQ(Get("MenuPanel")->GetStartPosY(), 420);
  for (const char* button : {"BtnChat", "KW_BTN_SET", "KW_BTN_CHAT"}) {
    SCOPED_TRACE(button);
    Command("KW_GAMETOOLS");
    // Hidden by hand, so that the check below proves closing the menu brings this button back.
    Get("KW_GAMETOOLS")->SetRender(FALSE);
    Command(button);
    EXPECT_FALSE(Shown("MenuPanel"));
    EXPECT_TRUE(Shown("KW_GAMETOOLS"));
  }
  Command("KW_GAMETOOLS");
  Command("BtnRobot");
  EXPECT_FALSE(Shown("MenuPanel"));
  EXPECT_TRUE(Shown("RobotPanel"));
}

TEST_F(GameAreaPanelsCaseTest, ATouchOutsideTheOpenMenuClosesIt) {
  MakeTable(false, 0);
  struct Row {
    const char* what;
    bool open;
    long x, y;
    bool stays;
  };
  // At rest the panel spans 730 to 850 across and 420 to 580 down, so 851 is one past its right
  // edge.
  const Row rows[] = {
      {"inside", true, 790, 500, true},
      {"outside", true, 500, 300, false},
      {"just beside", true, 851, 500, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    area->ShowMenu(1);
    // The slide has to end before the touch, because until then the panel is not at the place the
    // rows assume.
    Frames(12);
    area->OnCursorDown(0u, row.x, row.y);
    EXPECT_EQ(Shown("MenuPanel"), row.stays);
  }
  area->ShowMenu(0);
  Get("KW_GAMETOOLS")->SetRender(FALSE);
  area->OnCursorDown(0u, 500L, 300L);
  EXPECT_FALSE(Shown("KW_GAMETOOLS"));  // a closed menu is left alone
}

// ---- The single-player reset ----

TEST_F(GameAreaPanelsCaseTest, TheResetGivesEverySeatANewRecordAndResetsTheTexts) {
  MakeTable(false, 0);
  // Coins of 700 to 703 differ from the fresh 10000, so a record left over from before the reset
  // would show.
  for (short seat = 0; seat < 4; ++seat) PlayedRecord(seat, 700 + seat, 3, 4);
  isOnEndPanel = 1;
  area->ConsoleResetGame();
  for (short seat = 0; seat < 4; ++seat) {
    const ConsolePlayerInfo* record = Logic()->m_lpConsoleInfo[static_cast<std::size_t>(seat)].get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ConsolePlayerInfo::ToString(*record), std::to_string(seat) + "'10000'0'0'0'0'0'0'0");
  }
  // Own seat 0: local 1 is seat 0, local 2 seat 1, local 3 seat 2, local 0 seat 3.
  const char* names[4][2] = {{"KW_PLAYER_NAME_0", "玩家3号  (开心豆10000)"},
                             {"KW_PLAYER_NAME_1", "玩家0号  (开心豆10000)"},
                             {"KW_PLAYER_NAME_2", "玩家1号  (开心豆10000)"},
                             {"KW_PLAYER_NAME_3", "玩家2号  (开心豆10000)"}};
  for (const auto& [key, text] : names) {
    EXPECT_EQ(Text(key), text) << key;
    EXPECT_TRUE(Shown(key)) << key;
  }
  EXPECT_EQ(Text("KW_MY_SCORE"), "10000");
  EXPECT_EQ(Text("GAME_TOTAL_NUM"), "0");
  EXPECT_EQ(isOnEndPanel, 0);
  EXPECT_EQ(scene.resets, 1);
  EXPECT_EQ(nResetGameTimes, 4);
}

TEST_F(GameAreaPanelsCaseTest, TheResetButtonIsDisabledFromTheThirdFrameUntil243FramesAfter) {
  MakeTable(false, 0);
  area->ConsoleResetGame();
  struct Row {
    int frame;
    bool enabled;
  };
  // The disabling comes on frame 3 and four steps of 60 frames follow: 3 + 4 * 60 = 243, the first
  // frame with the button enabled again.
  const Row rows[] = {{1, true}, {2, true}, {3, false}, {63, false}, {183, false},
                      {242, false}, {243, true}, {400, true}};
  int at = 0;
  for (const Row& row : rows) {
    // Rows give frames counted from the reset, so only the difference is run: from 3 to 63 that is
    // 60.
    Frames(row.frame - at);
    at = row.frame;
    EXPECT_EQ(ResetEnabled(), row.enabled) << "frame " << row.frame;
  }
  EXPECT_EQ(nResetGameTimes, -1);
  EXPECT_EQ(nResetGameFrameCount, -3);
}

TEST_F(GameAreaPanelsCaseTest, ASecondResetDuringTheCountdownStartsItsFourStepsAgain) {
  MakeTable(false, 0);
  area->ConsoleResetGame();
  Frames(100);  // two steps done, 37 frames into the third
  EXPECT_EQ(nResetGameTimes, 2);
  area->ConsoleResetGame();
  EXPECT_EQ(nResetGameTimes, 4);
  // The second reset renews the steps but not the frame count inside the current one. The 23
  // frames left of it plus four steps of 60 make 263, so frame 262 is still disabled.
  Frames(262);
  EXPECT_FALSE(ResetEnabled());
  Frames(1);
  EXPECT_TRUE(ResetEnabled());
  EXPECT_EQ(scene.resets, 2);
}

TEST_F(GameAreaPanelsCaseTest, TheRichHintsOkResets) {
  MakeTable(false, 0);
  Command("KW_CONSOLE_RICH_HINT_OK");
  EXPECT_EQ(scene.resets, 1);
  EXPECT_EQ(nResetGameTimes, 4);
}

// ---- The task panel ----

TEST_F(GameAreaPanelsCaseTest, TheTaskButtonSlidesThePanelOutWithTheGamesAndBackIn) {
  MakeTable(false, 0);
  PlayedRecord(0, 9000, 3, 2);
  Command("KW_BTN_CONSOLETASK");
  EXPECT_TRUE(Shown("KW_CONSOLETASK_PANEL"));
  EXPECT_EQ(Text("KW_CONSOLETASK_NUM"), "5/10");
  // Eight of the slide's frames leave the panel between its two ends.
  Frames(8);
  const float halfway = TaskPanelY();
  EXPECT_GT(halfway, 150);
  EXPECT_LT(halfway, 300);
  Command("KW_BTN_CONSOLETASK");  // a panel on its way is left to it
  // With these, 18 frames have passed since the first press. Had the second press turned the panel
  // round, it would not stand at 300.
  Frames(10);
  EXPECT_FLOAT_EQ(TaskPanelY(), 300);
  PlayedRecord(0, 9000, 4, 2);
  Command("KW_BTN_CONSOLETASK");
  Frames(18);
  EXPECT_FLOAT_EQ(TaskPanelY(), 150);
  EXPECT_EQ(Text("KW_CONSOLETASK_NUM"), "5/10");  // refreshed only on the way out
  Command("KW_BTN_CONSOLETASK");
  EXPECT_EQ(Text("KW_CONSOLETASK_NUM"), "6/10");
}

TEST_F(GameAreaPanelsCaseTest, TheResetSlidesTheTaskPanelAndAButtonCanStillTakeItBack) {
  struct Row {
    const char* what;
    bool outBefore;
    float afterReset;
    float afterButton;
  };
  const Row rows[] = {
      {"panel in", false, 300, 150},
      {"panel out", true, 150, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    MakeTable(false, 0);
    if (row.outBefore) {
      Command("KW_BTN_CONSOLETASK");
      Frames(18);
    }
    area->ConsoleResetGame();
    Frames(18);
    EXPECT_FLOAT_EQ(TaskPanelY(), row.afterReset);
    // The count is rewritten on the way out, and by then the reset has already replaced the own
    // record, hence 0 games.
    if (!row.outBefore) {
      EXPECT_EQ(Text("KW_CONSOLETASK_NUM"), "0/10");
    }
    Command("KW_BTN_CONSOLETASK");
    Frames(18);
    EXPECT_FLOAT_EQ(TaskPanelY(), row.afterButton);
    table->RemoveSelf(TRUE);
    // The panel's home and its out mark outlive the table, so the next row would otherwise start
    // from this row's state.
    ForgetProcessValues();
  }
}

TEST_F(GameAreaPanelsCaseTest, AForcedSlideForgetsAnOutMarkThePanelDoesNotMatch) {
  MakeTable(false, 0);
  area->switchConsoleTaskPanel(0);  // takes the home
  Frames(18);
  area->switchConsoleTaskPanel(0);
  Frames(18);
  // The mark now says out while the panel stands at home. The next call must not slide the panel
  // by that mark: it stays at 150, and the last call below still takes it out to 300.
  bConsoleTaskPanelShown = 1;  // as a table left it
  area->switchConsoleTaskPanel(0);
  Frames(18);
  EXPECT_FLOAT_EQ(TaskPanelY(), 150);
  area->switchConsoleTaskPanel(1);
  Frames(18);
  EXPECT_FLOAT_EQ(TaskPanelY(), 150);
  area->switchConsoleTaskPanel(0);
  Frames(18);
  EXPECT_FLOAT_EQ(TaskPanelY(), 300);
}

}  // namespace
