// The table frame's own clock: user tick timers, the start and close
// countdowns, the in-process server's tick shared by every table; and its
// commands with the table area taking them first, and the pop-ups closed
// by touches outside them.
#include "tests/table/FrameTest.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"
#include "app/flow/CSceneFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Firing = std::pair<unsigned, unsigned>;

// Tests the table frame by moving a fake clock and sending it widget commands by hand. Each tick()
// advances the clock and runs one update; the results are read from the recording area, the
// recording scene, the consoles and the message text. The once-a-second gates are shared by the
// process, so timing tests call settle() before they start a timer or countdown. The command tests
// follow one route: the area is asked first, and the frame acts only when the area declines.
class FrameUpdateTest : public FrameTest {};

TEST_F(FrameUpdateTest, AnAreaTimerOfThreeTicksThreeTimesASecondApart) {
  MakeTable(true);
  settle();
  table->SetGameTimer(7, 3);
  // Ten half-second ticks are five seconds for three firings, which leaves time for an unwanted
  // fourth to show up. The second number is the count still remaining, this firing included.
  for (int i = 0; i < 10; ++i) tick(500);
  EXPECT_EQ(area->timers, (std::vector<Firing>{{7, 3}, {7, 2}, {7, 1}}));
}

TEST_F(FrameUpdateTest, AnAreaAnswerOtherThanZeroStopsItsTimerAtOnce) {
  MakeTable(true);
  settle();
  // A nonzero answer cancels the rest: of the five firings asked for, only {8, 5} arrives in four
  // seconds.
  area->timerAnswer = 1;
  table->SetGameTimer(8, 5);
  for (int i = 0; i < 4; ++i) tick(1000);
  EXPECT_EQ(area->timers, (std::vector<Firing>{{8, 5}}));
}

TEST_F(FrameUpdateTest, StoppingATimerThatWasNeverStartedChangesNothing) {
  MakeTable(true);
  settle();
  // A count of 0 is the way to stop a timer; for an unknown id it must neither fire nor create
  // one.
  table->SetGameTimer(9, 0);
  tick(5000);
  EXPECT_TRUE(area->timers.empty());
}

TEST_F(FrameUpdateTest, TheCloseCountdownShowsEachSecondThenLeavesTheGame) {
  MakeTable(true);
  settle();
  EXPECT_EQ(table->SetCloseElapse(3), 0);
  const std::vector<std::string> texts = {
      "自动关闭倒计时，剩余3秒", "自动关闭倒计时，剩余2秒", "自动关闭倒计时，剩余1秒",
      "自动关闭倒计时，剩余0秒"};
  for (const std::string& text : texts) {
    // Checked before each tick, so the game may be left only by the fourth tick, the one that
    // shows 0.
    EXPECT_TRUE(scene.calls.empty());
    tick(1000);
    EXPECT_EQ(MessageText(), text);
  }
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"LeaveGame(-1)"}));
  EXPECT_EQ(table->GetCloseElapse(), -1);
  tick(1000);
  tick(1000);
  EXPECT_EQ(scene.calls.size(), 1u);  // idle after the close
  EXPECT_FALSE(area->timers.size());  // the frame's timers never reach the area
}

TEST_F(FrameUpdateTest, CloseElapseLeavesTheGameOrTheRoomOnceRemoved) {
  struct Row {
    bool removed;
    int seconds;
    std::vector<std::string> calls;
    int countdownAfter;
  };
  // Starting from a running countdown of 5: -1 leaves the game and ends the countdown, 0 leaves
  // the game but lets the countdown stand, and -2 does nothing. Once removed, both -1 and 0 become
  // LeaveRoom(0) and no countdown is left.
  const Row rows[] = {
      {false, -1, {"LeaveGame(-1)"}, -1},
      {false, 0, {"LeaveGame(0)"}, 5},
      {true, -1, {"LeaveRoom(0)"}, -1},
      {true, 0, {"LeaveRoom(0)"}, -1},
      {false, -2, {}, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.seconds) + (row.removed ? " removed" : ""));
    MakeTable(true);
    table->SetCloseElapse(5);
    // Removed by the lobby: with no network the table goes straight to the
    // lobby, and the leaving flag stays for the next close.
    if (row.removed) table->OnPlayerLeaveEx();
    // The scene is shared by all rows, so only the calls made by the next line may count.
    scene.calls.clear();
    table->SetCloseElapse(row.seconds);
    EXPECT_EQ(scene.calls, row.calls);
    EXPECT_EQ(table->GetCloseElapse(), row.countdownAfter);
    if (row.removed) {
      scene.calls.clear();
      // The first close after a removal takes the room path and clears the flag, so this second
      // close is an ordinary LeaveGame(0).
      table->SetCloseElapse(0);  // the flag was used up
      EXPECT_EQ(scene.calls, (std::vector<std::string>{"LeaveGame(0)"}));
    }
    table->RemoveSelf(TRUE);
  }
}

TEST_F(FrameUpdateTest, RemovedFromTheTableWithoutNetworkItGoesToTheLobby) {
  MakeTable(true);
  CSceneFlow::ms_nLastTarget = 0;
  ASSERT_NE(Get("KW_BTN_START_GAME"), nullptr);
  // Shown by hand first, so that the check below proves the removal hides it.
  Get("KW_BTN_START_GAME")->SetRender(TRUE);
  table->OnPlayerLeaveEx();
  EXPECT_FALSE(Get("KW_BTN_START_GAME")->IsRender());
  // No bridge here: the network cannot be asked, which counts as none.
  EXPECT_TRUE(CSceneFlow::ms_nLastTarget == 1 || CSceneFlow::ms_nLastTarget == 2);
  EXPECT_EQ(table->GetCloseElapse(), -1);
}

TEST_F(FrameUpdateTest, TheStartCountdownShowsEachSecondDownToZero) {
  MakeTable(true);
  settle();
  EXPECT_EQ(table->SetStartElapse(2), 2);
  tick(1000);
  EXPECT_EQ(MessageText(), "自动开始倒计时，剩余2秒");
  // Zero does not cancel: the countdown goes on, and the next tick still shows 1 second.
  EXPECT_EQ(table->SetStartElapse(0), 0);  // leaves the running countdown
  tick(1000);
  EXPECT_EQ(MessageText(), "自动开始倒计时，剩余1秒");
  tick(1000);
  tick(1000);
  // Unlike the close countdown, this one has no text for 0, so the last message stays at 1 while
  // GetStartElapse() reaches 0.
  EXPECT_EQ(MessageText(), "自动开始倒计时，剩余1秒");
  EXPECT_EQ(table->GetStartElapse(), 0);
}

// The box's OK hides it; shown by a close countdown, it closes the table at
// once, leaving the game or, once removed by the lobby, the room.
TEST_F(FrameUpdateTest, TheMessageBoxOkHidesItAndEndsACloseCountdown) {
  struct Row {
    const char* name;
    bool removed;
    int startSeconds;
    int closeSeconds;
    int ticksBefore;
    bool shownBefore;
    std::vector<std::string> calls;
    int closeAfter;
  };
  // The last row presses OK before any tick has shown the box, so the countdown of 5 must survive.
  // In the first row closeAfter is not used, since no close countdown was set.
  const Row rows[] = {
      {"start countdown", false, 5, 0, 1, true, {}, -1},
      {"close countdown", false, 0, 5, 1, true, {"LeaveGame(-1)"}, -1},
      {"close countdown once removed", true, 0, 5, 2, true, {"LeaveRoom(0)"}, -1},
      {"box not yet shown", false, 0, 5, 0, false, {}, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MakeTable(true);
    settle();
    // Removal comes first so that its flag is still unused when OK closes the table, which turns
    // LeaveGame(-1) into LeaveRoom(0).
    if (row.removed) table->OnPlayerLeaveEx();
    table->SetStartElapse(row.startSeconds);
    // Zero must be skipped here, because SetCloseElapse(0) would leave the game at once.
    // SetStartElapse(0) has no such effect and needs no guard.
    if (row.closeSeconds) table->SetCloseElapse(row.closeSeconds);
    for (int i = 0; i < row.ticksBefore; ++i) tick(1000);
    GUI* box = Get("KW_MSGBOX_MAIN");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->IsRender() != FALSE, row.shownBefore);
    const int closeBefore = table->GetCloseElapse();
    scene.calls.clear();
    Command("KW_MESSAGE_BOX_OK", WidgetCodes::kClick);
    EXPECT_FALSE(box->IsRender());
    EXPECT_EQ(scene.calls, row.calls);
    // Without a close countdown, OK must leave the value exactly as it was before the click.
    EXPECT_EQ(table->GetCloseElapse(), row.closeSeconds ? row.closeAfter : closeBefore);
    if (!row.calls.empty()) {
      // Closed: the countdown does not come back with the next seconds.
      tick(1000);
      tick(1000);
      EXPECT_FALSE(box->IsRender());
      EXPECT_EQ(scene.calls, row.calls);
    }
    table->SetStartElapse(0);
    table->RemoveSelf(TRUE);
  }
}

TEST_F(FrameUpdateTest, TheServerTicksAtMostOnceASecondForAllTables) {
  MakeTable(false);
  // The next MakeTable overwrites the member, so the first table has to be kept here to be updated
  // later.
  MainWnd* first = table;
  CountingConsole second;
  MakeTable(false);
  // MakeTable gave this table the fixture's console too; a separate one lets each table count its
  // own ticks.
  table->SetConsole(&second);
  MainWnd* other = table;
  settle();
  const int before = console.ticks + second.ticks;
  // The loop makes 188 steps of 16 ms, 3008 ms in all. Counted from the tick in settle(), a second
  // is full at 1008 ms and again at 2016 ms; the next would be at 3024 ms, past the end, so the
  // total is 2.
  for (int ms = 0; ms < 3000; ms += 16) {
    // The clock moves once for both tables. tick() would not do, as it updates only the current
    // table and would move the time on for each call.
    step(16);
    first->OnUpdate(0.016f);
    other->OnUpdate(0.016f);
  }
  // Only the sum is checked, because either table's update may be the one that takes the shared
  // tick.
  EXPECT_EQ(console.ticks + second.ticks - before, 2);
}

TEST_F(FrameUpdateTest, AnOnlineTableNeverTicksAServer) {
  MakeTable(true);
  // MakeTable(true) sets no console, so one is given here; otherwise a count of 0 would prove
  // nothing about online tables.
  table->SetConsole(&console);
  settle();
  for (int i = 0; i < 5; ++i) tick(1000);
  EXPECT_EQ(console.ticks, 0);
}

class FrameCommandTest : public FrameTest {};

TEST_F(FrameCommandTest, TheAreaTakesACommandFirstAndTheFrameThenDoesNothing) {
  MakeTable(true);
  GUI* exitButtons = Get("KW_BUFFER_EXIT_BTNS");
  ASSERT_NE(exitButtons, nullptr);
  area->taken.insert(WidgetCodes::kClick);
  // The answer is 0 when the area has taken the command and -1 when it has not, even if the frame
  // then acts on it.
  EXPECT_EQ(Command("KW_BTN_EXIT_MENU", WidgetCodes::kClick), 0);
  EXPECT_FALSE(exitButtons->IsRender());
  // The scene hears of the command even though the area took it; only the frame's own action is
  // held back.
  EXPECT_EQ(scene.seen, (std::vector<std::string>{"KW_BTN_EXIT_MENU"}));
  area->taken.clear();
  EXPECT_EQ(Command("KW_BTN_EXIT_MENU", WidgetCodes::kClick), -1);
  EXPECT_TRUE(exitButtons->IsRender());
  EXPECT_EQ(area->notified.size(), 2u);
}

TEST_F(FrameCommandTest, ButtonsShowAndHideTheirPanels) {
  struct Row {
    const char* button;
    unsigned command;
    const char* panel;
    bool shown;
  };
  // The rows share one table and their order matters: a row that expects a hidden panel mostly
  // follows one that opened it, as KW_BTN_LEAVE follows KW_BTN_EXIT_MENU. KW_CHAT_PANEL_BTN_SEND
  // closes the chat although no text was typed.
  const Row rows[] = {
      {"KW_BTN_EXIT_MENU", WidgetCodes::kClick, "KW_BUFFER_EXIT_BTNS", true},
      {"KW_BTN_EXIT_MENU", WidgetCodes::kClick, "KW_BTN_LEAVE_GAME", true},
      {"KW_BTN_LEAVE", WidgetCodes::kClick, "KW_BUFFER_EXIT_BTNS", false},
      {"KW_BTN_SET_INGAME", WidgetCodes::kClick, "KW_GUI_SET_INGAME", true},
      {"KW_BTN_CHAT", WidgetCodes::kClick, "KW_GUI_CHAT_BACK", true},
      {"KW_BTN_EMOTION", WidgetCodes::kClick, "KW_GUI_EMOTION_BACK", true},
      {"KW_CHAT_PANEL_BTN_SEND", WidgetCodes::kClick, "KW_GUI_CHAT_BACK", false},
      {"KW_CHAT_PANEL_BTN_COMMON", WidgetCodes::kRadioChosen, "KW_CROP_CHAT_COMMON", true},
      {"KW_CHAT_PANEL_BTN_COMMON", WidgetCodes::kRadioChosen, "KW_CROP_CHAT_HISTORY", false},
      {"KW_CHAT_PANEL_BTN_HISTORY", WidgetCodes::kRadioChosen, "KW_CROP_CHAT_HISTORY", true},
      {"KW_CHAT_PANEL_BTN_HISTORY", WidgetCodes::kRadioChosen, "KW_CROP_CHAT_EMOTION", false},
      {"KW_CHAT_PANEL_BTN_EMOTION", WidgetCodes::kRadioChosen, "KW_CROP_CHAT_EMOTION", true},
  };
  MakeTable(true);
  for (const Row& row : rows) {
    GUI* panel = Get(row.panel);
    ASSERT_NE(panel, nullptr) << row.panel;
    EXPECT_EQ(Command(row.button, row.command), -1);
    EXPECT_EQ(panel->IsRender() != FALSE, row.shown) << row.button << " -> " << row.panel;
  }
}

TEST_F(FrameCommandTest, TheInGameSettingsPanelTakesTheHandsTouchesWhileOpen) {
  MakeTable(true);
  GUI* hand = Get("KW_HAND_CARDS_1");
  if (!hand) GTEST_SKIP() << "the layout has no local hand";
  Command("KW_BTN_SET_INGAME", WidgetCodes::kClick);
  // While the panel is open the hand does not capture touches, so a touch meant for a setting
  // cannot reach the cards.
  EXPECT_FALSE(hand->IsCapture());
  table->OnCursorDown(0, 1, 1);  // outside the panel
  EXPECT_FALSE(Get("KW_GUI_SET_INGAME")->IsRender());
  // Closing by an outside touch must give capture back, or the hand would stay deaf after the
  // panel is gone.
  EXPECT_TRUE(hand->IsCapture());
}

TEST_F(FrameCommandTest, ATouchOutsideAPopUpClosesItAndOneInsideKeepsIt) {
  MakeTable(true);
  frame();
  for (const char* key : {"KW_GUI_CHAT_BACK", "KW_GUI_EMOTION_BACK", "KW_BUFFER_EXIT_BTNS"}) {
    GUI* panel = Get(key);
    ASSERT_NE(panel, nullptr) << key;
    // Opened directly, without its button, so only the touch handling is tested. Each round ends
    // with the panel closed, so the next one starts alone.
    panel->SetRender(TRUE);
    Rect world;
    panel->GetWorldRect(world);
    // The middle of the panel's world rectangle is surely inside it; (1, 1) below serves as the
    // point outside.
    const float x = (world.left + world.right) / 2;
    const float y = (world.top + world.bottom) / 2;
    table->OnCursorDown(0, x, y);
    EXPECT_TRUE(panel->IsRender()) << key << " inside";
    table->OnCursorDown(0, 1, 1);
    EXPECT_FALSE(panel->IsRender()) << key << " outside";
  }
}

TEST_F(FrameCommandTest, AShortRecordIsDroppedBeforeAnyoneSeesIt) {
  MakeTable(true);
  EventChildCmd cmd;
  cmd.SetKey("KW_BTN_EXIT_MENU");
  cmd.command = WidgetCodes::kClick;
  // One byte less than a full record. The answer -1 is also what a handled command gives, so the
  // checks that follow are what prove that neither the area, the scene nor the frame acted.
  EXPECT_EQ(table->Invoke(nullptr, EventChildCmd::ID, cmd.data(), sizeof cmd - 1), -1);
  EXPECT_TRUE(area->notified.empty());
  EXPECT_TRUE(scene.seen.empty());
  EXPECT_FALSE(Get("KW_BUFFER_EXIT_BTNS")->IsRender());
}

TEST_F(FrameCommandTest, ChatTextGoesToTheAreaAndTheBoxIsClearedEmptyOrNot) {
  MakeTable(true);
  auto* edit = dynamic_cast<uiEditCtrl*>(Get("KW_EDIT_CHAT"));
  ASSERT_NE(edit, nullptr);
  Command("KW_CHAT_PANEL_BTN_SEND", WidgetCodes::kClick);
  EXPECT_TRUE(area->chats.empty());  // nothing typed, nothing offered
  edit->SetText("你好", 0);
  Command("KW_CHAT_PANEL_BTN_SEND", WidgetCodes::kClick);
  // Exactly one entry means that the earlier empty send offered nothing and this one was offered
  // once. The box is cleared although the area reports that it sends the text itself.
  EXPECT_EQ(area->chats, (std::vector<std::string>{"你好"}));
  EXPECT_STREQ(edit->GetText(), "");
}

}  // namespace

// The hint panel's move end (command 240) leads its cycle: an arrived hint
// leaves, and a hint that waited comes in once the panel has left.
TEST_F(FrameCommandTest, TheHintPanelsMoveEndLeadsItsCycle) {
  MakeTable(false);
  table->OnEnter();
  GUI* panel = Get("KW_GUI_DIALOG_HINT");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsVisible()) << "prepared out of sight on entry";
  ASSERT_TRUE(table->ShowDialogHint(true, "HINT", "first"));
  EXPECT_TRUE(panel->IsVisible());
  table->ShowDialogHint(true, "HINT", "second");
  // No clock runs in this test; each command plays the end of one move. Here the first hint has
  // arrived, and it starts to leave.
  Command("KW_GUI_DIALOG_HINT", GUICMD_MOVE_END);
  EXPECT_TRUE(panel->IsVisible()) << "the first hint is on its way out";
  // The first hint is now out, so the waiting "second" starts to come in.
  Command("KW_GUI_DIALOG_HINT", GUICMD_MOVE_END);
  EXPECT_TRUE(panel->IsVisible()) << "the waiting hint comes in";
  // The last two ends finish the second hint: it arrives and turns back, then is out. Only then,
  // with an empty queue, is the panel hidden.
  Command("KW_GUI_DIALOG_HINT", GUICMD_MOVE_END);
  Command("KW_GUI_DIALOG_HINT", GUICMD_MOVE_END);
  EXPECT_FALSE(panel->IsVisible()) << "nothing waits any more";
}

// The tip's text goes to the panel's first child, a text control as the
// shipped layout has it.
TEST_F(FrameCommandTest, TheTipIsTheTextOfThePanelsTextControl) {
  MakeTable(false);
  // The test finds the control by key while the frame writes to the panel's first child, so a
  // layout that puts another child in front would break this.
  auto* text = dynamic_cast<uiTextCtrl*>(Get("KW_TIPS_TEXT"));
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(table->ShowTipInfo(true, "对局开始"));
  EXPECT_TRUE(Get("KW_TIPS_BACK")->IsVisible());
  EXPECT_STREQ(text->GetText(), "对局开始");
}
