// The table area with the real client logic on a recording frame window:
// seats, leaving, the info box, the clock, the loading overlay, the start
// buttons, the turn vibration, the chat throttle, the game messages it
// reads and the delayed widget shows it drains.
#include "table/area/uiGameArea.h"

#include "client/CCMahJudgeEx.h"
#include "client/CCMahLogicEx.h"
#include "client/DelayObj.h"
#include "client/IClientServices.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "app/caches/LobbyDataCache.h"
#include "client/TableCodes.h"
#include "table/area/GameAreaCodes.h"
#include "rules/CMahData.h"
#include "server/MahMessages.h"
#include "server/bostream.h"
#include "table/TableRegistrar.h"
#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/client/FakeFrameWindow.h"
#include "tools/harness/ServerBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using ::testing::Contains;
using ::testing::Not;

// The frame window with the requests the area makes of it recorded.
class AreaFrame : public FakeFrameWindow {
 public:
  // Requests go into the log the base frame already writes to, as one text line each. A turn timer
  // of 15 seconds on id 1001 reads "timer 1001 15", and cases compare such whole lines.
  bool SetGameTimer(unsigned int id, unsigned int count) override {
    view.log.push_back("timer " + std::to_string(id) + " " + std::to_string(count));
    return true;
  }
  bool SetChatLimit(int windowMs, short count) override {
    view.log.push_back("limit " + std::to_string(windowMs) + " " + std::to_string(count));
    return true;
  }
  bool SendChat(unsigned colour, const std::string& text) override {
    view.log.push_back("sendchat " + std::to_string(colour) + " " + text);
    return true;
  }
  // Nothing is switched or reset here; the log line is the sole trace that the area asked for it.
  int ReqConsoleToOnline() override {
    view.log.push_back("toonline");
    return 0;
  }
  int ReqConsoleResetGame() override {
    view.log.push_back("resetgame");
    return 0;
  }
};

// The area's protected state, read by the cases.
class TestArea : public uiGameArea {
 public:
  using uiGameArea::uiGameArea;
  using uiGameArea::m_bSanZhuoRequested;
  using uiGameArea::m_bVibrateArmed;
  using uiGameArea::m_cWaitLastType;
  using uiGameArea::m_nLoadingDeadline;
  using uiGameArea::m_nSanZhuoState;
};

// Held outside the fixture, because the clock is a free function with no object to read it from.
int g_nowMs = 0;
// Splits the counter the way the toolkit's clock wants it: 61199 ms becomes 61 seconds and 199000
// microseconds.
bool FakeClock(long long& seconds, long& microseconds) {
  seconds = g_nowMs / 1000;
  microseconds = (g_nowMs % 1000) * 1000;
  return true;
}

// Puts a real area with its client logic into a recording frame with four seated players. The own
// player sits at seat 2 and user ids are 1000 plus the seat, so 1002 is the own player and 1001
// another. Cases drive the area directly and read the frame's log, its widgets, or the area's
// state.
class GameAreaTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    g_nowMs = 0;
    // Installed before the frame and the area exist, so that whatever they time starts from zero.
    previousClock = SetTickClock(&FakeClock);
    frame = new AreaFrame();
    frame->Create("frame", 960, 640, nullptr, nullptr);
    root->AppendChild(frame, 0, 0);
    for (short s = 0; s < 4; ++s) frame->seat(s);
    frame->self_at(2);
    area = new TestArea(frame);
    area->Create("GameArea", 960, 640, nullptr, nullptr);
    frame->AppendChild(area, 0, 0);
    // Most cases use the logic without a null check, so the set-up stops here if there is none.
    ASSERT_NE(area->getmlx(), nullptr);
    // These values belong to the process and not to the area. Without setting them to their idle
    // state, one case would see what another left.
    isOnEndPanel = 0;
    haveSomeOneHu = -1;
    nConsolePlayerFaceTouchSeat = -1;
    nPlayerInfoFrameCount = 0;
    nResetGameTimes = -1;
    LobbyDataCache::sharedCache()->setRoomMode(0);
    DelayObj::clear();
  }
  void TearDown() override {
    // The delayed entries refer to widgets, so they go before the widget fixture is torn down. The
    // real clock comes back last, once nothing of this case runs on the counter.
    DelayObj::clear();
    LobbyDataCache::sharedCache()->setRoomMode(0);
    WidgetTest::TearDown();
    SetTickClock(previousClock);
  }

  Lines& log() { return frame->view.log; }
  // Matches a complete line, not a part of one; cases that need a part search the log with a
  // matcher.
  bool Logged(const std::string& line) {
    return std::find(log().begin(), log().end(), line) != log().end();
  }
  // Goes straight to the area, past the frame, and hands back the area's answer.
  int Click(const std::string& key) {
    return area->OnNotifyMessage(tablecode::CMD_CLICK, 0, 0, "", 0, key);
  }
  // Moves the clock first and then runs a single update, however long the step is. Step(170) is
  // therefore one frame to whatever counts frames, but ten units of 17 ms to the delayed objects.
  void Step(int ms) {
    g_nowMs += ms;
    area->OnUpdate(ms / 1000.0f);
  }
  template <class Record>
  void Receive(const Record& rec) {
    // The body is laid out by the server's own writer and passed with its full length, so the area
    // reads it as it would a real packet.
    const std::vector<char> body = ServerBytes(rec);
    area->OnReceivePacket(Record::TYPE, body.data(), static_cast<unsigned short>(body.size()));
  }
  void SetStep(int step) { area->GetLpData()->set_game_step_id(step); }

  AreaFrame* frame = nullptr;
  TestArea* area = nullptr;
  TickClock previousClock = nullptr;
};

// ---- Creation ----

TEST_F(GameAreaTest, TheRegistrarsCreatorMakesTheGameAreaWithItsLogic) {
  // Registering the table types is what installs the creator that the next line relies on; no
  // case-side creator is set here.
  ASSERT_TRUE(RegisterTableTypes());
  GCFW::uiGameInterface* made = GCFW::uiGameInterface::CreateGameInterface(300, 200, root, frame);
  auto* made_area = dynamic_cast<uiGameArea*>(made);
  ASSERT_NE(made_area, nullptr);
  EXPECT_STREQ(made->GetCaption(), "GameArea");
  EXPECT_EQ(made->GetGuiW(), 300);
  EXPECT_EQ(made_area->GetFrameworkInterface(), frame);
  frame->AppendChild(made, 0, 0);
  EXPECT_NE(made_area->getmlx(), nullptr);
  EXPECT_EQ(made_area->GetLpJudge(), made_area->GetLpLogic()->getmj());
  // After the release the accessors must answer null and not hand out what belonged to the
  // released logic.
  EXPECT_TRUE(made_area->ReleaseGameLogic());
  EXPECT_EQ(made_area->GetLpData(), nullptr);
  EXPECT_EQ(made_area->getmjx(), nullptr);
  unsigned long version = 0;
  EXPECT_EQ(made_area->GetClientVersion(version), 1);
  EXPECT_EQ(version, 120110718UL);
}

// ---- Scene entry ----

struct EntryRow {
  // Room mode 300 is what gives the score name its second frame; other modes get the first.
  bool online;
  int roomMode;
  float settingsX;  // where "KW_BTN_SET_INGAME" goes
  LONG scoreFrame;
};

class SceneEntry : public GameAreaTest, public ::testing::WithParamInterface<EntryRow> {};

TEST_P(SceneEntry, ButtonsByMode) {
  const EntryRow row = GetParam();
  frame->online = row.online;
  LobbyDataCache::sharedCache()->setRoomMode(row.roomMode);
  for (const char* key : {"KW_CONSOLE_TO_ONLINE", "KW_BTN_TRUST", "KW_CONSOLE_RESET", "KW_BTN_CHAT",
                          "KW_BTN_SET_INGAME", "KW_CONSOLETASK_PANEL", "KW_BTN_CONSOLETASK"})
    frame->add(key, 10, 10);
  // Two markers give the places for the settings button: online it goes to the one at 100, in
  // single player to the one at 200.
  frame->add("KW_BTN_SET_INGAME_REF_M", 10, 10, 100, 0);
  frame->add("KW_BTN_SET_INGAME_REF_S", 10, 10, 200, 0);
  frame->add("GAMEBAR_SCORE_NAME", 10, 10);
  // Both are set to values a finished hand could leave, so the checks below prove that entering
  // the scene clears them.
  isOnEndPanel = 1;
  haveSomeOneHu = 2;
  area->OnSceneEnter();
  EXPECT_EQ(isOnEndPanel, 0);
  EXPECT_EQ(haveSomeOneHu, -1);
  EXPECT_EQ(frame->widgets["KW_CONSOLE_TO_ONLINE"]->IsVisible(), !row.online);
  EXPECT_EQ(frame->widgets["KW_BTN_TRUST"]->IsVisible(), row.online);
  // Online this button is visible but starts disabled.
  EXPECT_EQ(Logged("enable KW_BTN_TRUST 0"), row.online);
  EXPECT_EQ(frame->widgets["KW_CONSOLE_RESET"]->IsVisible(), !row.online);
  EXPECT_EQ(frame->widgets["KW_BTN_CHAT"]->IsVisible(), row.online);
  EXPECT_EQ(frame->widgets["KW_BTN_SET_INGAME"]->GetStartPos().x, row.settingsX);
  EXPECT_FALSE(frame->widgets["KW_CONSOLETASK_PANEL"]->IsVisible());
  // In single player the task button depends on the saved task state, so this case makes no claim
  // about it there.
  if (row.online) { EXPECT_FALSE(frame->widgets["KW_BTN_CONSOLETASK"]->IsVisible()); }
  EXPECT_TRUE(Logged("frame GAMEBAR_SCORE_NAME " + std::to_string(row.scoreFrame)));
}

INSTANTIATE_TEST_SUITE_P(Rows, SceneEntry,
                         ::testing::Values(EntryRow{true, 0, 100, 1}, EntryRow{true, 300, 100, 2},
                                           EntryRow{false, 0, 200, 1}));

// ---- Widget commands ----

struct CommandRow {
  // A row gives the command and its value, the key it comes from, and the one widget whose
  // visibility it changes.
  unsigned command;
  unsigned value;
  const char* key;
  bool online;
  const char* widget;  // shown before the command
  bool visibleAfter;
};

class Commands : public GameAreaTest, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(Commands, TheTablesOwnWidgets) {
  const CommandRow row = GetParam();
  frame->online = row.online;
  GUI* widget = frame->add(row.widget, 10, 10);
  // The widget starts in the opposite state, so a command that does nothing fails the row.
  widget->SetRender(row.visibleAfter ? FALSE : TRUE);
  area->OnNotifyMessage(row.command, row.value, 0, "", 0, row.key);
  EXPECT_EQ(widget->IsVisible(), row.visibleAfter) << row.key << " " << row.widget;
}

// The last row is a press on the robot panel itself, which closes it. The others are clicks on
// buttons that open or close some other widget.
INSTANTIATE_TEST_SUITE_P(
    Rows, Commands,
    ::testing::Values(
        CommandRow{tablecode::CMD_CLICK, 0, "KW_BTN_SETPANEL_CLOSE", false, "KW_GUI_SET_INGAME", false},
        CommandRow{tablecode::CMD_CLICK, 0, "BtnRobot", false, "RobotPanel", true},
        CommandRow{tablecode::CMD_CLICK, 0, "KW_CONSOLE_RESET", false, "GameMessageBox", true},
        CommandRow{tablecode::CMD_CLICK, 0, "KW_CONSOLE_RICH_HINT_OK", false, "KW_CONSOLE_RICH_HINT",
                   false},
        CommandRow{GUICMD_BUTTON, BUTTON_PRESSED, "RobotPanel", false, "RobotPanel", false}));

TEST_F(GameAreaTest, TheRobotPanelStaysHiddenOnlineAndTheResetAsksWithPurposeTwo) {
  frame->online = true;
  GUI* panel = frame->add("RobotPanel", 10, 10);
  panel->SetRender(FALSE);
  // The robot's strength can be set in single player alone; online this click must leave the panel
  // hidden.
  Click("BtnRobot");
  EXPECT_FALSE(panel->IsVisible());
  frame->online = false;
  frame->add("GameMessageBox", 10, 10)->SetRender(FALSE);
  Click("KW_CONSOLE_RESET");
  // The message box is shared by several questions. The reason kept in the logic tells its OK what
  // was asked, and 2 stands for the reset.
  EXPECT_EQ(area->getmlx()->m_nMsgBoxReason, 2);
  EXPECT_TRUE(Logged("arrange KW_MESSAGE_BOX_TEXT"));
}

TEST_F(GameAreaTest, OtherCommandsReachTheLogicAndTheLeaveRowsDoNot) {
  SetStep(tablecode::STEP_PLAY);
  log().clear();
  Click("KW_BTN_CHANGE_SEAT");
  // The logic's table clearing hides the hand views.
  EXPECT_THAT(log(), Contains(::testing::StartsWith("render ")));
  frame->online = false;
  log().clear();
  Click("KW_BTN_LEAVE");
  // Exactly one line: the leave is handled once and does not also run through the logic.
  EXPECT_EQ(std::count(log().begin(), log().end(), "close 0"), 1);
}

// ---- Seat mapping ----

struct SeatRow {
  int mySeat;
  short local;
  short seat;
};

class SeatMapping : public GameAreaTest, public ::testing::WithParamInterface<SeatRow> {};

TEST_P(SeatMapping, LocalOneIsTheOwnSeatBothWays) {
  const SeatRow row = GetParam();
  frame->self_at(row.mySeat);
  EXPECT_EQ(area->GetSeatByLocal(row.local), row.seat);
  // Results outside 0 to 3 are not mapped back, because locals 4 and 5 both give 4 and the way
  // back is lost.
  if (row.seat >= 0 && row.seat <= 3) { EXPECT_EQ(area->GetLocalBySeat(row.seat), row.local); }
}

// The seat is the own seat plus the local number less one, round the table of four. With own seat
// 2, local 3 gives 4, which wraps to 0; with own seat 0, local 0 gives -1, which wraps to 3.
// Locals outside the table do not wrap: below it they give -1, above it 4.
INSTANTIATE_TEST_SUITE_P(Rows, SeatMapping,
                         ::testing::Values(SeatRow{2, 1, 2}, SeatRow{2, 0, 1}, SeatRow{2, 2, 3},
                                           SeatRow{2, 3, 0}, SeatRow{0, 0, 3}, SeatRow{0, 2, 1},
                                           SeatRow{3, 2, 0}, SeatRow{1, 1, 1}, SeatRow{2, -1, -1},
                                           SeatRow{2, 5, 4}, SeatRow{2, 4, 4}));

TEST_F(GameAreaTest, SeatsOutsideTheTableMapOutsideAndAnUnknownSelfSitsAtZero) {
  EXPECT_EQ(area->GetLocalBySeat(-1), -1);
  EXPECT_EQ(area->GetLocalBySeat(5), 4);
  // Own seat 2 is local 1, so seat 3 is local 2 and seat 0 comes round as local 3.
  EXPECT_EQ(area->GetLocalBySeat(0), 3);
  // Without an own id the seat falls back to 0, so seat mapping still gives an answer, while
  // asking for the own player gives null.
  frame->self_id.reset();
  EXPECT_EQ(area->GetMySeatNo(), 0);
  EXPECT_EQ(area->GetSeatByLocal(1), 0);
  EXPECT_EQ(area->GetSelfPlayer(), nullptr);
  frame->self_at(2);
  EXPECT_EQ(area->GetPlayerByLocal(2)->getSeat(), 3);
}

TEST_F(GameAreaTest, TheFilterTakesTheSeatedPlayerWhoIsNoLooker) {
  // The same seat twice, differing in state alone, so that the refusal of the second can only come
  // from its being a looker.
  FakePlayer seated(2, 0), looker(2, GCFW::IPLAYER::STATE_LOOKER);
  // Zero lets the player through and -1 refuses. A first argument of 1, another seat, a looker or
  // a null player is refused.
  EXPECT_EQ(area->OnPlayerFilter(0, 2, 0, &seated), 0);
  EXPECT_EQ(area->OnPlayerFilter(0, 1, 0, &seated), -1);
  EXPECT_EQ(area->OnPlayerFilter(1, 2, 0, &seated), -1);
  EXPECT_EQ(area->OnPlayerFilter(0, 2, 0, &looker), -1);
  EXPECT_EQ(area->OnPlayerFilter(0, 2, 0, nullptr), -1);
}

// ---- Leaving ----

struct LeaveRow {
  const char* name;
  bool online;
  int roomMode;
  int step;
  short selfState;
  bool backKey;
  // For rows that warn, the close line appears only after the box is confirmed.
  const char* expected;  // the close line, or "warn"
};

class Leaving : public GameAreaTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(Leaving, ClosesOrWarnsByModeAndHand) {
  const LeaveRow row = GetParam();
  frame->online = row.online;
  LobbyDataCache::sharedCache()->setRoomMode(row.roomMode);
  // Seats the own player again with the row's state, which is how a row makes them a looker.
  frame->seat(2, row.selfState);
  SetStep(row.step);
  // Both start hidden, so the checks below show which of the two the leave brought up.
  frame->add("GameMessageBox", 200, 100)->SetRender(FALSE);
  frame->add("KW_LOADING_BACK", 10, 10)->SetRender(FALSE);
  isOnEndPanel = 1;
  // The back key handler gives no answer to compare, so only the button's return value is checked.
  if (row.backKey)
    area->OnKeyBackClickedInGame();
  else
    EXPECT_EQ(Click("KW_BTN_LEAVE_MY"), 0);
  EXPECT_EQ(isOnEndPanel, 0);
  const bool warned = std::string(row.expected) == "warn";
  EXPECT_EQ(frame->widgets["GameMessageBox"]->IsVisible(), warned) << row.name;
  // Exactly one of the two appears: a leave that closes at once covers the table with the loading
  // overlay, while a warning holds the overlay back.
  EXPECT_EQ(frame->widgets["KW_LOADING_BACK"]->IsVisible(), !warned) << row.name;
  if (warned) {
    EXPECT_EQ(area->getmlx()->m_nMsgBoxReason, 1);
    EXPECT_TRUE(Logged("text KW_MESSAGE_BOX_TEXT 强制离开会扣分,确定要退出？"));
    // The warning alone must not ask for a close; that waits for the OK below.
    EXPECT_EQ(std::count_if(log().begin(), log().end(),
                            [](const std::string& l) { return l.rfind("close", 0) == 0; }),
              0);
    Click("KW_MESSAGE_BOX_OK");
    // A confirmed leave closes with -1 in any room mode, unlike an unwarned one, which uses 0
    // outside mode 300.
    EXPECT_TRUE(Logged("close -1")) << row.name;
    EXPECT_EQ(area->getmlx()->m_nMsgBoxReason, 0);
    EXPECT_TRUE(frame->widgets["KW_LOADING_BACK"]->IsVisible());
  } else {
    EXPECT_TRUE(Logged(row.expected)) << row.name;
    EXPECT_TRUE(Logged("text KW_LOADING_TIP 离开房间,即将进入游戏大厅")) << row.name;
  }
}

// A warning needs an online table, a hand in play and an own player who is no looker. The back key
// in room mode 300 is the exception: it closes at once, even in a hand. Without a warning the code
// is -1 online in mode 300 and otherwise 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, Leaving,
    ::testing::Values(
        LeaveRow{"single player in a hand", false, 0, tablecode::STEP_PLAY, 0, false, "close 0"},
        LeaveRow{"single player back key", false, 0, tablecode::STEP_PLAY, 0, true, "close 0"},
        LeaveRow{"online in a hand", true, 0, tablecode::STEP_PLAY, 0, false, "warn"},
        LeaveRow{"online periodic match in a hand", true, 300, tablecode::STEP_PLAY, 0, false, "warn"},
        LeaveRow{"online between hands", true, 0, tablecode::STEP_END, 0, false, "close 0"},
        LeaveRow{"online before any hand", true, 0, tablecode::STEP_NONE, 0, false, "close 0"},
        LeaveRow{"periodic match between hands", true, 300, tablecode::STEP_END, 0, false, "close -1"},
        LeaveRow{"online looker in a hand", true, 0, tablecode::STEP_PLAY, 5, false, "close 0"},
        LeaveRow{"periodic looker in a hand", true, 300, tablecode::STEP_PLAY, 5, false, "close -1"},
        LeaveRow{"back key online in a hand", true, 0, tablecode::STEP_PLAY, 0, true, "warn"},
        LeaveRow{"back key periodic match in a hand", true, 300, tablecode::STEP_PLAY, 0, true,
                 "close -1"},
        LeaveRow{"back key online looker", true, 0, tablecode::STEP_PLAY, 5, true, "close 0"}));

TEST_F(GameAreaTest, TheMessageBoxOkActsOnlyWhileTheBoxIsUp) {
  GUI* box = frame->add("GameMessageBox", 200, 100);
  box->SetRender(FALSE);
  // The purpose is set although the box is hidden, which shows that a purpose alone is not enough
  // for the OK to act.
  area->getmlx()->m_nMsgBoxReason = 1;
  Click("KW_MESSAGE_BOX_OK");
  EXPECT_FALSE(Logged("close -1"));
  box->SetRender(TRUE);
  Click("KW_MESSAGE_BOX_OK");
  EXPECT_TRUE(Logged("close -1"));
}

struct AnswerRow {
  const char* name;
  int purpose;
  const char* button;
  const char* request;  // what the frame is asked, or nullptr for nothing
  // Also decides the expected purpose: it stays as long as the box does and falls to 0 when the
  // box closes.
  bool boxAfter;
};

class Answering : public GameAreaTest, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(Answering, TheBoxActsByItsPurposeAndCloses) {
  const AnswerRow row = GetParam();
  // Of the purposes tried here, leaving is the one asked at an online table; the rest belong to
  // single player.
  frame->online = row.purpose == GameAreaCodes::kMsgBoxLeave;
  SetStep(tablecode::STEP_PLAY);
  frame->add("GameMessageBox", 200, 100);
  area->getmlx()->m_nMsgBoxReason = row.purpose;
  log().clear();
  Click(row.button);
  // Each known request is checked, the unwanted ones too, so a purpose that triggers the wrong
  // action fails as well.
  for (const char* request : {"close -1", "resetgame", "toonline"}) {
    EXPECT_EQ(Logged(request), row.request != nullptr && std::string(row.request) == request)
        << row.name << ": " << request;
  }
  EXPECT_EQ(frame->widgets["GameMessageBox"]->IsVisible(), row.boxAfter) << row.name;
  EXPECT_EQ(area->getmlx()->m_nMsgBoxReason, row.boxAfter ? row.purpose : 0) << row.name;
}

// OK carries out what was asked, while cancel just closes and clears the purpose. With purpose 0
// an OK does nothing at all and the box stays up.
INSTANTIATE_TEST_SUITE_P(
    Rows, Answering,
    ::testing::Values(AnswerRow{"leave confirmed", 1, "KW_MESSAGE_BOX_OK", "close -1", false},
                      AnswerRow{"reset confirmed", 2, "KW_MESSAGE_BOX_OK", "resetgame", false},
                      AnswerRow{"leave declined", 1, "KW_MESSAGE_BOX_CANCEL", nullptr, false},
                      AnswerRow{"reset declined", 2, "KW_MESSAGE_BOX_CANCEL", nullptr, false},
                      AnswerRow{"task prize declined", 3, "KW_MESSAGE_BOX_CANCEL", nullptr, false},
                      AnswerRow{"nothing asked", 0, "KW_MESSAGE_BOX_OK", nullptr, true}));

TEST_F(GameAreaTest, TheCancelOfAHiddenBoxKeepsThePurpose) {
  frame->add("GameMessageBox", 200, 100)->SetRender(FALSE);
  area->getmlx()->m_nMsgBoxReason = 2;
  Click("KW_MESSAGE_BOX_CANCEL");
  // Had the hidden box's cancel been handled, this would read 0.
  EXPECT_EQ(area->getmlx()->m_nMsgBoxReason, 2);
}

TEST_F(GameAreaTest, TheOnlineSwitchWithoutANetworkKeepsThePurpose) {
  frame->add("GameMessageBox", 200, 100);
  area->getmlx()->m_nMsgBoxReason = 3;
  // Purpose 3 asks to go online. The OK has to find a network first; without one the box and its
  // purpose stay, so the same question can be answered again.
  Click("KW_MESSAGE_BOX_OK");
  // No bridge answers: the network type reads 0.
  EXPECT_FALSE(Logged("toonline"));
  EXPECT_EQ(area->getmlx()->m_nMsgBoxReason, 3);
  EXPECT_TRUE(frame->widgets["GameMessageBox"]->IsVisible());
}

// ---- Info box ----

struct InfoRow {
  const char* face;
  // The seat a face stands for, counted as if the own seat were 0: face 1 is seat 0 and face 0
  // wraps to seat 3. The frame's own seat 2 plays no part.
  short seat;
  long long wins, losses, draws, escapes;
  const char* winRate;
  const char* allGames;
};

class InfoBox : public GameAreaTest, public ::testing::WithParamInterface<InfoRow> {};

TEST_P(InfoBox, APressedFaceShowsItsSeatsStatisticsOnTheSecondFrame) {
  const InfoRow row = GetParam();
  for (const char* key : {"KW_PLAYER_INFO", "KW_PF_TEXT_NAME", "KW_PF_TEXT_SCORE",
                          "KW_PF_TEXT_WINLOST", "KW_PINFO_TEXT_ALLROUNG"})
    frame->add(key, 10, 10);
  // The own player's entry is when the area looks the info widgets up, so they have to be in the
  // frame by now.
  area->OnPlayerEnter(1002, 0);
  auto& record = area->getmlx()->m_lpConsoleInfo[static_cast<std::size_t>(row.seat)];
  record = std::make_unique<ConsolePlayerInfo>();
  record->nSeat = row.seat;
  record->llCoin = 12345;
  record->llWin = row.wins;
  record->llLose = row.losses;
  record->llDraw = row.draws;
  record->llOther = row.escapes;
  record->llWinScore = 7;
  record->llLoseScore = 3;
  // The press does no more than note the seat; the texts are written later, from the update.
  area->OnNotifyMessage(GUICMD_BUTTON, BUTTON_PRESSED, 0, "", 0, row.face);
  EXPECT_EQ(nConsolePlayerFaceTouchSeat, row.seat);
  // The first frame after the press just counts. The texts come on the second, after which the
  // noted seat and the count return to idle.
  Step(17);
  EXPECT_FALSE(Logged("text KW_PF_TEXT_SCORE 12345(赢:7 输:3)"));
  Step(17);
  EXPECT_TRUE(Logged("text KW_PF_TEXT_SCORE 12345(赢:7 输:3)"));
  EXPECT_TRUE(Logged(std::string("text KW_PF_TEXT_WINLOST ") + row.winRate));
  EXPECT_TRUE(Logged(std::string("text KW_PINFO_TEXT_ALLROUNG ") + row.allGames));
  EXPECT_EQ(nConsolePlayerFaceTouchSeat, -1);
  EXPECT_EQ(nPlayerInfoFrameCount, 0);
}

// The rate is wins over games of every kind, in whole percent rounded down: 1 of 3 gives 33, and 3
// of 4 with a draw gives 75. With no games it is 0 and nothing is divided by zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, InfoBox,
    ::testing::Values(InfoRow{"KW_PLAYER_FACE_1", 0, 0, 0, 0, 0, "0%", "总:0 胜:0 负:0 平:0 逃:0"},
                      InfoRow{"KW_PLAYER_FACE_0", 3, 1, 2, 0, 0, "33%", "总:3 胜:1 负:2 平:0 逃:0"},
                      InfoRow{"KW_PLAYER_FACE_2", 1, 3, 0, 1, 0, "75%", "总:4 胜:3 负:0 平:1 逃:0"},
                      InfoRow{"KW_PLAYER_FACE_3", 2, 1, 1, 1, 1, "25%", "总:4 胜:1 负:1 平:1 逃:1"}));

TEST_F(GameAreaTest, TheInfoBoxWaitsWhileItIsHiddenAndFacesCountOnlyInSinglePlayer) {
  for (const char* key : {"KW_PLAYER_INFO", "KW_PF_TEXT_NAME", "KW_PF_TEXT_SCORE",
                          "KW_PF_TEXT_WINLOST", "KW_PINFO_TEXT_ALLROUNG"})
    frame->add(key, 10, 10);
  area->OnPlayerEnter(1002, 0);
  // While the box is hidden the noted seat is kept and no frames are counted, so the two-frame
  // wait has not begun.
  frame->widgets["KW_PLAYER_INFO"]->SetRender(FALSE);
  nConsolePlayerFaceTouchSeat = 0;
  Step(17);
  Step(17);
  EXPECT_EQ(nConsolePlayerFaceTouchSeat, 0);
  EXPECT_EQ(nPlayerInfoFrameCount, 0);
  nConsolePlayerFaceTouchSeat = -1;
  frame->online = true;
  area->OnNotifyMessage(GUICMD_BUTTON, BUTTON_PRESSED, 0, "", 0, "KW_PLAYER_FACE_1");
  EXPECT_EQ(nConsolePlayerFaceTouchSeat, -1);
}

TEST_F(GameAreaTest, AnInfoWidgetDeletedAfterTheLookUpReadsAsMissing) {
  for (const char* key : {"KW_PLAYER_INFO", "KW_PF_TEXT_NAME", "KW_PF_TEXT_SCORE",
                          "KW_PF_TEXT_WINLOST", "KW_PINFO_TEXT_ALLROUNG"})
    frame->add(key, 10, 10);
  area->OnPlayerEnter(1002, 0);
  GUI* score = frame->widgets["KW_PF_TEXT_SCORE"];
  // Taken out of the frame's map before the delete, so the map keeps no pointer to a dead widget.
  // What is under test is the area's own memory of it.
  frame->widgets.erase("KW_PF_TEXT_SCORE");
  delete score;
  nConsolePlayerFaceTouchSeat = 0;
  Step(17);
  Step(17);
  // One missing widget holds back the name, score and win rate together, and the noted seat stays
  // pending.
  EXPECT_THAT(log(), Not(Contains(::testing::StartsWith("text KW_PF_TEXT"))));
  EXPECT_EQ(nConsolePlayerFaceTouchSeat, 0);
}

// ---- Clock ----

TEST_F(GameAreaTest, TheClockRedrawsOnAChangeOrWhenForcedAndOnAnArrival) {
  const char* keys[] = {"KW_TIME_0", "KW_TIME_1", "KW_TIME_2", "KW_TIME_3"};
  // Digits are drawn as picture frames, so a 0 drawn on a widget logs "frame", its key and 0.
  // Counting those lines tells how often the clock was redrawn.
  const auto draws = [&](const char* key) { return std::count(log().begin(), log().end(), std::string("frame ") + key + " 0"); };
  // An hour and minute no clock can show, so the first update sees a change.
  nClockMemoHour = -1;
  nClockMemoMinute = -1;
  area->updateTime(0);
  // Without a digit nothing is drawn, yet the minute is noted.
  for (const char* key : keys) EXPECT_EQ(draws(key), 0);
  EXPECT_EQ(nClockMemoHour, 0);
  for (const char* key : keys) frame->add(key, 10, 10);
  // The digits exist now, but the minute was already noted above, so an unforced update finds no
  // change and draws nothing.
  area->updateTime(0);
  for (const char* key : keys) EXPECT_EQ(draws(key), 0);
  area->updateTime(1);
  // Without a bridge the calendar reads 0:00.
  for (const char* key : keys) EXPECT_EQ(draws(key), 1);
  // A false memo stands in for a passing minute: the next update redraws once and corrects it, and
  // the one after that stays quiet.
  nClockMemoMinute = 59;
  Step(17);
  for (const char* key : keys) EXPECT_EQ(draws(key), 2);
  Step(17);
  for (const char* key : keys) EXPECT_EQ(draws(key), 2);
  // Another player's arrival is enough to force a redraw, though the minute is unchanged.
  area->OnPlayerEnter(1001, 0);
  for (const char* key : keys) EXPECT_EQ(draws(key), 3);
}

// ---- Loading overlay ----

TEST_F(GameAreaTest, TheLoadingOverlayHidesItselfAtItsDeadline) {
  GUI* back = frame->add("KW_LOADING_BACK", 10, 10);
  GUI* animation = frame->add("KW_LOADING_ANI", 10, 10);
  area->ShowLoading(1, 10, "tip");
  EXPECT_TRUE(back->IsVisible());
  EXPECT_TRUE(animation->IsVisible());
  EXPECT_TRUE(Logged("text KW_LOADING_TIP tip"));
  // Ten seconds from a clock at zero, kept in milliseconds. The overlay is still up at 9999 and
  // goes at exactly 10000.
  EXPECT_EQ(area->m_nLoadingDeadline, 10000);
  Step(9999);
  EXPECT_TRUE(back->IsVisible());
  Step(1);
  EXPECT_FALSE(back->IsVisible());
  EXPECT_FALSE(animation->IsVisible());
  EXPECT_EQ(area->m_nLoadingDeadline, 0);
  // Zero seconds means no deadline: the overlay then stays until something else hides it, here for
  // a full minute.
  area->ShowLoading(1, 0, "");
  EXPECT_EQ(area->m_nLoadingDeadline, 0);
  Step(60000);
  EXPECT_TRUE(back->IsVisible());
}

// ---- Start buttons ----

struct ButtonRow {
  const char* name;
  unsigned char endPanel;
  unsigned char show;
  int someoneHu;
  bool willShow;
  // What the call returns: 1 where it set the two buttons, shown or hidden, and 0 where it left
  // them alone.
  int answer;
  int startVisible;  // -1 not touched
  int seatVisible;
};

class StartButtons : public GameAreaTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(StartButtons, AfterAHand) {
  const ButtonRow row = GetParam();
  frame->online = true;
  isOnEndPanel = row.endPanel;
  haveSomeOneHu = row.someoneHu;
  area->getmlx()->SetWillShowBtnStart(row.willShow);
  log().clear();
  EXPECT_EQ(area->OnShowBtn(row.show), row.answer) << row.name;
  // Searches from the newest line back, so the last change counts. The final character of a
  // "render" line is its 0 or 1, and -1 means the widget was not touched.
  const auto visible = [&](const std::string& key) {
    for (auto it = log().rbegin(); it != log().rend(); ++it)
      if (it->rfind("render " + key + " ", 0) == 0) return it->back() - '0';
    return -1;
  };
  EXPECT_EQ(visible("KW_BTN_START_GAME"), row.startVisible) << row.name;
  EXPECT_EQ(visible("KW_BTN_CHANGE_SEAT"), row.seatVisible) << row.name;
  // A noted win is used up by the call that hides the buttons for it, so a later call can show
  // them.
  if (row.someoneHu != -1 && row.endPanel == 0 && (row.show & 1)) { EXPECT_EQ(haveSomeOneHu, -1); }
}

// An end panel or a noted win hides both buttons. A show value with its lowest bit clear, such as
// 2, or a logic that does not want them shown, changes nothing. Otherwise both appear, as with 3,
// whose lowest bit is set.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartButtons,
    ::testing::Values(ButtonRow{"end panel up", 1, 1, -1, true, 1, 0, 0},
                      ButtonRow{"lowest bit clear", 0, 2, -1, true, 0, -1, -1},
                      ButtonRow{"someone won", 0, 1, 3, true, 1, 0, 0},
                      ButtonRow{"not to be shown", 0, 1, -1, false, 0, -1, -1},
                      ButtonRow{"to be shown", 0, 3, -1, true, 1, 1, 1}));

// ---- Vibration ----

struct VibrateRow {
  const char* name;
  unsigned char waitLastType;
  long long user;  // whose turn timer
  bool armed;
};

class Vibration : public GameAreaTest, public ::testing::WithParamInterface<VibrateRow> {};

TEST_P(Vibration, TheOwnTurnTimerArmsItAfterANonZeroWaitType) {
  const VibrateRow row = GetParam();
  msgGameWaitLastType wait{};
  wait.WaitLastReadyType = row.waitLastType;
  // The wait type has to arrive before the turn timer, because the timer looks at the last one
  // received to decide whether to arm.
  Receive(wait);
  area->OnPlayerTimer(static_cast<unsigned long long>(row.user), 0, 15);
  EXPECT_EQ(area->m_bVibrateArmed, row.armed ? 1 : 0) << row.name;
  // Here 1001 is the id of a frame timer, not the user 1001: the line appears in the row of the
  // own player, 1002. Arming starts that timer with the turn's 15 seconds.
  EXPECT_EQ(Logged("timer 1001 15"), row.armed) << row.name;
  const short local = area->GetLocalBySeat(static_cast<short>(row.user - 1000));
  // The turn clock is set in every row, armed or not; the local seat only labels a failure.
  EXPECT_THAT(log(), Contains(::testing::StartsWith("clock"))) << row.name << " local " << local;
}

INSTANTIATE_TEST_SUITE_P(Rows, Vibration,
                         ::testing::Values(VibrateRow{"own timer, wait type set", 1, 1002, true},
                                           VibrateRow{"own timer, wait type clear", 0, 1002, false},
                                           VibrateRow{"another's timer", 1, 1001, false}));

TEST_F(GameAreaTest, TheVibrationFiresOnceAtFiveSecondsForAPlayingSelf) {
  struct Row {
    unsigned remaining;
    short selfState;
    bool stillArmed;
  };
  // Six seconds left is too early. From five down it fires, even if the first tick seen is 0,
  // provided the own state allows it: 0 and 3 do, 4 does not. Firing is seen through the mark,
  // which it clears so that it cannot fire again.
  for (const Row row : {Row{6, 0, true}, Row{5, 4, true}, Row{5, 3, false}, Row{0, 0, false}}) {
    area->m_bVibrateArmed = 1;
    frame->seat(2, row.selfState);
    area->OnGameTimer(7, row.remaining);
    EXPECT_EQ(area->m_bVibrateArmed, row.stillArmed ? 1 : 0) << row.remaining << " " << row.selfState;
  }
  area->m_bVibrateArmed = 1;
  frame->seat(2, 0);
  // The own player's start also clears the mark, so a vibration armed earlier does not carry over.
  area->OnPlayerStart(1002, 0);
  EXPECT_EQ(area->m_bVibrateArmed, 0);
}

// ---- Game messages ----

TEST_F(GameAreaTest, ShortMessagesAreDroppedAndWholeOnesRead) {
  const char one = 1;
  // The byte is there but the given length is 0, and the length decides: nothing is read.
  area->OnReceivePacket(msgGameWaitLastType::TYPE, &one, 0);
  EXPECT_EQ(area->m_cWaitLastType, 0);
  area->OnReceivePacket(msgGameWaitLastType::TYPE, &one, 1);
  EXPECT_EQ(area->m_cWaitLastType, 1);

  area->m_bSanZhuoRequested = 1;
  const std::vector<char> result = ServerBytes(msgResult{});
  // One byte short of a whole result, so it must leave the request mark as it was. The full record
  // on the next try clears it.
  area->OnReceivePacket(msgResult::TYPE, result.data(), static_cast<unsigned short>(result.size() - 1));
  EXPECT_EQ(area->m_bSanZhuoRequested, 1);
  area->OnReceivePacket(msgResult::TYPE, result.data(), static_cast<unsigned short>(result.size()));
  EXPECT_EQ(area->m_bSanZhuoRequested, 0);
}

// ---- Chat throttle ----

TEST_F(GameAreaTest, TheThrottleDropsChatsAndPhrasesOverTheLimit) {
  const char* tooFast = "【系统提示】您说的太快了，累了吧，请休息会儿！！！";
  // The last argument tells whether the chat is within the limit. The answer 0 lets it go out, and
  // 1 stops it and shows the notice.
  EXPECT_EQ(area->OnSendChat(5, "hi", 1), 0);
  EXPECT_THAT(log(), Not(Contains(::testing::HasSubstr(tooFast))));
  EXPECT_EQ(area->OnSendChat(5, "hi", 0), 1);
  EXPECT_THAT(log(), Contains(::testing::HasSubstr(tooFast)));
  // Cleared so that the notice found next belongs to the phrase and not to the chat above.
  log().clear();
  EXPECT_EQ(area->OnSendTalk(7, 2, "phrase", 0), 1);
  EXPECT_THAT(log(), Contains(::testing::HasSubstr(tooFast)));
  EXPECT_FALSE(Logged("sendchat 7 phrase"));
  EXPECT_EQ(area->OnSendTalk(7, 2, "phrase", 1), 0);
  // A phrase within the limit is sent by the area itself through the frame, with the colour it was
  // given.
  EXPECT_TRUE(Logged("sendchat 7 phrase"));
}

TEST_F(GameAreaTest, TheFrameworkSetUpSetsTheChatLimit) {
  area->OnFrameworkCreated();
  // Five chats in a window of 10000 ms.
  EXPECT_TRUE(Logged("limit 10000 5"));
}

// ---- Delayed objects ----

TEST_F(GameAreaTest, TheFrameDrainsDueObjectsAndSkipsOneWhoseWidgetDied) {
  GUI* shown = frame->add("shown", 10, 10);
  GUI* moved = frame->add("moved", 10, 10);
  GUI* doomed = frame->add("doomed", 10, 10);
  shown->SetRender(FALSE);
  doomed->SetRender(FALSE);
  // Delays count units of 17 ms, so 70 is due at 1190 ms and 3600 at 61200 ms.
  DelayObj::pushDelayObj(shown, 70, DelayObj::KIND_SHOW, 0, 0);
  DelayObj::pushDelayObj(doomed, 10, DelayObj::KIND_SHOW, 0, 0);
  DelayObj::pushDelayObj(moved, 3600, DelayObj::KIND_MOVE, 40, 50);
  // A delay of 0 and one of 3601 are both refused, which leaves three of the five pushes pending.
  DelayObj::pushDelayObj(moved, 0, DelayObj::KIND_MOVE, 1, 1);
  DelayObj::pushDelayObj(moved, 3601, DelayObj::KIND_MOVE, 1, 1);
  EXPECT_EQ(DelayObj::pending(), 3U);
  frame->widgets.erase("doomed");
  delete doomed;
  // The dead widget's entry falls due at 170 ms. It must leave the queue without touching the
  // freed widget.
  Step(10 * 17);
  EXPECT_EQ(DelayObj::pending(), 2U);
  // Brings the clock to 1189 ms, one short of the 1190 at which the widget is due.
  Step(60 * 17 - 1);
  EXPECT_FALSE(shown->IsVisible());
  Step(1);
  EXPECT_TRUE(shown->IsVisible());
  EXPECT_EQ(DelayObj::pending(), 1U);
  g_nowMs = 3600 * 17 - 1;
  // An elapsed time of 0 still drains the queue by the clock, so what counts is the clock's
  // reading and not the sum of the update times.
  area->OnUpdate(0);
  EXPECT_NE(moved->GetStartPos().x, 40);
  Step(1);
  EXPECT_EQ(moved->GetStartPos().x, 40);
  EXPECT_EQ(moved->GetStartPos().y, 50);
  EXPECT_EQ(DelayObj::pending(), 0U);
}

}  // namespace
