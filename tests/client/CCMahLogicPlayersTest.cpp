// The framework's player events and the table guides: name plates, ready
// marks, the start and change-seat buttons by seat, step, mode and flag,
// the single-player records, the portraits with their delayed placing on
// the toolkit's clock, the history figure and the AI discard hint.

#include "client/DelayObj.h"
#include "client/UserIds.h"
#include "GUI/Source/GuiHelpers.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Fake time in milliseconds. Tests assign it directly, and the toolkit sees the new value at its
// next reading through FakeClock, so no test has to sleep.
long long g_clockMs = 0;
// Splits the fake time into whole seconds and the remainder in microseconds: 1189 ms becomes 1
// second and 189000 microseconds.
bool FakeClock(long long& seconds, long& microseconds) {
  seconds = g_clockMs / 1000;
  microseconds = static_cast<long>(g_clockMs % 1000) * 1000;
  return true;
}

// Runs the table on the fake clock with an empty delay queue and an empty view log, so each test
// sees only what its own calls queue and draw. Seat 2 is the local player throughout.
class PlayersTest : public TableTest {
 protected:
  void SetUp() override {
    g_clockMs = 0;
    // The earlier clock is kept because the clock is process-wide state; TearDown has to put it
    // back for the tests that follow.
    previous = SetTickClock(&FakeClock);
    GetTickCount();
    TableTest::SetUp();
    // The queue is reached through static calls and so outlives a single test; leftovers would
    // spoil the pending counts. The view log is emptied last to discard whatever the base setup
    // drew.
    DelayObj::clear();
    view().clear();
  }
  void TearDown() override {
    // Queued entries refer to widgets, so they go before the base class takes the table down. The
    // real clock returns last, which keeps the whole teardown on fake time.
    DelayObj::clear();
    TableTest::TearDown();
    SetTickClock(previous);
  }
  // Seat 2 is user 1002, for example. Ids below 1000 belong to no seat, which the unknown-user
  // test relies on.
  static long long user(int seat) { return 1000 + seat; }
  std::vector<std::string> renders() const { return frame->view.lines("render"); }
  std::vector<std::string> stubs() const { return frame->view.lines("stub"); }

  TickClock previous = nullptr;
};

// Widget names and effects carry a view position, not the seat number. With the local player in
// seat 2, the expected lines across these tests show seat 1 at position 0, seat 2 at 1, seat 3 at
// 2 and seat 0 at 3.
TEST_F(PlayersTest, EntriesBySeatFlagAndMode) {
  struct Row {
    const char* sentence;
    int seat;
    int state;
    unsigned char flag;
    bool online;
    unsigned char matchRoom;
    std::vector<std::string> renders;
    std::vector<std::string> stubs;
  } rows[] = {
      {"another player: the name plate and the entry effect", 3, 0, 0, false, 0,
       {"render KW_PLAYER_NAME_2 1"}, {"stub playActAniParticle 2 4"}},
      {"a looker: nothing shown", 3, 5, 0, false, 0, {}, {}},
      {"the local player online: start and change-seat buttons", 2, 0, 0, true, 0,
       {"render KW_PLAYER_NAME_1 1", "render KW_BTN_CHANGE_SEAT 1", "render KW_BTN_START_GAME 1"},
       {}},
      {"the local player in a match room: no change of seat", 2, 0, 0, true, 1,
       {"render KW_PLAYER_NAME_1 1", "render KW_BTN_START_GAME 1"}, {}},
      {"the local player in single-player: the start button only", 2, 0, 0, false, 0,
       {"render KW_PLAYER_NAME_1 1", "render KW_BTN_START_GAME 1"}, {}},
      {"the local player entering with a flag: no buttons", 2, 0, 1, true, 0,
       {"render KW_PLAYER_NAME_1 1"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    view().clear();
    frame->seat(row.seat, row.state);
    frame->online = row.online;
    logic.m_bMatchRoom = row.matchRoom;
    // All rows share one logic object, so the flag left by an earlier row must be reset.
    // isChangeRoom starts at 1 to make its clearing by the local entry visible.
    logic.m_bEnteredWithFlag = 0;
    isChangeRoom = 1;
    EXPECT_EQ(logic.OnPlayerEnter(user(row.seat), row.flag), 0);
    EXPECT_EQ(renders(), row.renders);
    EXPECT_EQ(stubs(), row.stubs);
    const bool self = row.seat == 2;
    EXPECT_EQ(isChangeRoom, self ? 0 : 1);
    EXPECT_EQ(logic.m_bEnteredWithFlag, self && row.flag != 0 ? 1 : 0);
    // The button group is laid out only when buttons are shown, that is for a local entry without
    // a flag.
    if (self && row.flag == 0) {
      EXPECT_THAT(view().log, Contains("arrange KW_BUFFER_ENTER_BTNS"));
    }
  }
  // This variable is not part of the fixture, so it is put back by hand.
  isChangeRoom = 0;
}

TEST_F(PlayersTest, AFlaggedEntryHidesTheMatchWait) {
  GUI* wait = frame->add("WaitForMatchStart", 100, 30);
  wait->SetVisible(1);
  logic.OnPlayerEnter(user(2), 1);
  EXPECT_FALSE(wait->IsVisible());
}

// One entry by seat 3 fills the records of all four seats, not just its own. The panel moves from
// y 300 to 150 and stops being rendered.
TEST_F(PlayersTest, SinglePlayerEntryMakesEveryRecordAndLiftsTheTaskPanel) {
  GUI* panel = frame->add("KW_CONSOLETASK_PANEL", 200, 100, 40, 300);
  frame->add("KW_BTN_CONSOLETASK", 50, 50);
  logic.OnPlayerEnter(user(3), 0);
  for (short seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    ASSERT_TRUE(logic.m_lpConsoleInfo[seat]);
    EXPECT_EQ(logic.m_lpConsoleInfo[seat]->nSeat, seat);
    EXPECT_EQ(logic.m_lpConsoleInfo[seat]->llCoin, 10000);
  }
  EXPECT_FLOAT_EQ(panel->GetStartPosY(), 150);
  EXPECT_FALSE(panel->IsRender());
  // Records in place: a later entry loads nothing and leaves the panel.
  logic.m_lpConsoleInfo[0]->llCoin = 5;
  // The marker value 5 would turn back into 10000 if the records were made again; the panel must
  // also stay at 150 instead of being lifted a second time.
  logic.OnPlayerEnter(user(1), 0);
  EXPECT_EQ(logic.m_lpConsoleInfo[0]->llCoin, 5);
  EXPECT_FLOAT_EQ(panel->GetStartPosY(), 150);
}

// Being online or entering with a flag is each enough on its own to prevent the records, so the
// two conditions are tried separately.
TEST_F(PlayersTest, NoRecordsOnlineOrWithAFlag) {
  frame->online = true;
  logic.OnPlayerEnter(user(3), 0);
  frame->online = false;
  logic.OnPlayerEnter(user(3), 1);
  for (const auto& record : logic.m_lpConsoleInfo) EXPECT_FALSE(record);
}

TEST_F(PlayersTest, TheLocalEntryShowsTheScoreAndTheHistory) {
  auto* score = frame->add<uiTextCtrl>("KW_MY_SCORE", 100, 20);
  auto* total = frame->add<uiTextCtrl>("GAME_TOTAL_NUM", 100, 20);
  // The value does not fit in 32 bits, so a narrowing anywhere on the way to the text would show.
  frame->seat(2).score = 1234567890123LL;
  frame->online = true;
  logic.m_nTotalScore = -7;
  logic.OnPlayerEnter(user(2), 0);
  EXPECT_STREQ(score->GetText(), "1234567890123");
  EXPECT_STREQ(total->GetText(), "-7");
  EXPECT_TRUE(total->IsRender());
  frame->online = false;
  // The earlier online entry made no records, so this one must create them before it writes the
  // score: 10000 is the starting coin of a fresh record. The total is shown times 100 in this
  // mode, -7 becoming -700.
  logic.OnPlayerEnter(user(2), 0);
  EXPECT_STREQ(score->GetText(), "10000");
  EXPECT_STREQ(total->GetText(), "-700");
}

// The lists are compared in order and with repeats: name, ready, ready, name are each switched
// off, and only then come the buttons or the start guide. Of the steps tried, only 10 brings the
// buttons back, and room mode 300 replaces them by hiding the guide.
TEST_F(PlayersTest, DeparturesBySeatStepAndMode) {
  struct Row {
    const char* sentence;
    int seat;
    int step;
    int roomMode;
    std::vector<std::string> renders;
    std::vector<std::string> stubs;
  } rows[] = {
      {"another player during play: the buttons come back", 3, 10, 0,
       {"render KW_PLAYER_NAME_2 0", "render KW_PLAYER_READY_2 0", "render KW_PLAYER_READY_2 0",
        "render KW_PLAYER_NAME_2 0", "render KW_BTN_CHANGE_SEAT 1", "render KW_BTN_START_GAME 1"},
       {"stub playActAniParticle 2 5"}},
      {"another player after the game: only the seat's marks", 3, 12, 0,
       {"render KW_PLAYER_NAME_2 0", "render KW_PLAYER_READY_2 0", "render KW_PLAYER_READY_2 0",
        "render KW_PLAYER_NAME_2 0"},
       {"stub playActAniParticle 2 5"}},
      {"another player before any game: only the seat's marks", 0, 0, 0,
       {"render KW_PLAYER_NAME_3 0", "render KW_PLAYER_READY_3 0", "render KW_PLAYER_READY_3 0",
        "render KW_PLAYER_NAME_3 0"},
       {"stub playActAniParticle 3 5"}},
      {"another player during a periodic match: the start guide goes", 3, 10, 300,
       {"render KW_PLAYER_NAME_2 0", "render KW_PLAYER_READY_2 0", "render KW_PLAYER_READY_2 0",
        "render KW_PLAYER_NAME_2 0", "render kw_ANI_START_GAME0 0"},
       {"stub playActAniParticle 2 5"}},
      {"the local player: no effect", 2, 10, 0,
       {"render KW_PLAYER_NAME_1 0", "render KW_PLAYER_READY_1 0", "render KW_PLAYER_READY_1 0",
        "render KW_PLAYER_NAME_1 0"},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    view().clear();
    md()->set_game_step_id(row.step);
    services.roomMode = row.roomMode;
    // Nonzero values are set again for each row, so that a reset by the local player's departure
    // can be told from values left alone when another player goes.
    logic.m_nTotalScore = 9;
    logic.m_nLastScore = 3;
    logic.m_bMatchRoom = 1;
    EXPECT_EQ(logic.OnPlayerLeave(user(row.seat), "gone"), 0);
    EXPECT_EQ(renders(), row.renders);
    EXPECT_EQ(stubs(), row.stubs);
    const bool self = row.seat == 2;
    EXPECT_EQ(logic.m_nTotalScore, self ? 0 : 9);
    EXPECT_EQ(logic.m_nLastScore, self ? 0 : 3);
    EXPECT_EQ(logic.m_bMatchRoom, self ? 0 : 1);
  }
}

TEST_F(PlayersTest, ALookerLeavingChangesNothing) {
  frame->seat(3, GCFW::IPLAYER::STATE_LOOKER);
  // At step 10 a seated player's departure would bring the buttons back, so the empty log is due
  // to the looker state alone.
  md()->set_game_step_id(10);
  logic.OnPlayerLeave(user(3), "");
  EXPECT_THAT(view().log, IsEmpty());
}

TEST_F(PlayersTest, ReadyMarksAndTheLocalStart) {
  frame->seat(3).playState = GCFW::IPLAYER::PLAY_STATE_READY;
  logic.OnPlayerData(user(3), nullptr);
  EXPECT_THAT(renders(), ElementsAre("render KW_PLAYER_NAME_2 1", "render KW_PLAYER_READY_2 1"));
  view().clear();
  // Seat 1 was not marked ready, so the same event shows its name plate and no ready mark.
  logic.OnPlayerData(user(1), nullptr);
  EXPECT_THAT(renders(), ElementsAre("render KW_PLAYER_NAME_0 1"));
  view().clear();
  // Another player's start must leave the whole log empty, not just the render lines; only the
  // local start reaches ShowEndPanel.
  logic.OnPlayerStart(user(3), nullptr);
  EXPECT_THAT(view().log, IsEmpty());
  logic.OnPlayerStart(user(2), nullptr);
  EXPECT_THAT(stubs(), Contains("stub ShowEndPanel 0"));
}

TEST_F(PlayersTest, UnknownUsersAndAnUnboundLogicAreIgnored) {
  const std::vector<std::function<int(CCMahLogic&)>> events = {
      [](CCMahLogic& l) { return l.OnPlayerData(77, nullptr); },
      [](CCMahLogic& l) { return l.OnPlayerEnter(77, 0); },
      [](CCMahLogic& l) { return l.OnPlayerLeave(77, ""); },
      [](CCMahLogic& l) { return l.OnPlayerStart(77, nullptr); },
  };
  for (const auto& event : events) EXPECT_EQ(event(logic), 0);
  EXPECT_THAT(view().log, IsEmpty());
  // A logic that was never bound must still answer 0 to entries and departures, even for an id
  // that is valid at the table.
  TableLogic unbound;
  EXPECT_EQ(unbound.OnPlayerEnter(user(2), 0), 0);
  EXPECT_EQ(unbound.OnPlayerLeave(user(2), ""), 0);
}

// Gives seats 0, 2 and 3 a portrait, a target place (REFFACE) and a home place (REFFACE_ORI). Seat
// 1 gets none.
class PortraitTest : public PlayersTest {
 protected:
  void SetUp() override {
    PlayersTest::SetUp();
    logic.realGuides = true;
    for (int seat : {0, 2, 3}) {
      const auto n = std::to_string(seat);
      faces.push_back(frame->add("PlayerFaceBack" + n, 60, 60, 10, 10));
      // The fractions are deliberate: seat 3 has its target at 103.5 and 200.75, and the portrait
      // is expected at 103 and 200, so coordinates are cut, not rounded.
      frame->add("KW_PLAYER_REFFACE_" + n, 60, 60, 100.5F + seat, 200.75F);
      frame->add("KW_PLAYER_REFFACE_ORI_" + n, 60, 60, 10, 10);
    }
  }
  // Filled in the order of seats 0, 2, 3, so index 1 is seat 2. The pointers are borrowed from the
  // frame's widgets.
  std::vector<GUI*> faces;
};

// One delay unit is 17 ms, so 70 units fall due at 1190 ms. At 1189 ms all three entries must
// still wait; one millisecond later they are carried out and leave the queue.
TEST_F(PortraitTest, InSlidesAndPlacesAfterSeventyUnits) {
  logic.MovePlayerFace(1);
  EXPECT_EQ(DelayObj::pending(), 3u);
  g_clockMs = 70 * 17 - 1;
  DelayObj::objDelayShow();
  EXPECT_EQ(DelayObj::pending(), 3u);
  g_clockMs = 70 * 17;
  DelayObj::objDelayShow();
  EXPECT_EQ(DelayObj::pending(), 0u);
  const int seats[] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(seats[i]);
    EXPECT_FLOAT_EQ(faces[i]->GetStartPosX(), static_cast<float>(100 + seats[i]));
    EXPECT_FLOAT_EQ(faces[i]->GetStartPosY(), 200);
  }
}

// Moving back bypasses the queue. Only x decides whether a portrait is already home: seat 2 stands
// at x 10 and keeps its y of 300, while the others return to 10.
TEST_F(PortraitTest, OutPutsBackAtOnce) {
  for (GUI* face : faces) face->SetStartPos(300, 300);
  faces[1]->SetStartPos(10, 300);  // already home in x: left alone
  logic.MovePlayerFace(0);
  EXPECT_FLOAT_EQ(faces[0]->GetStartPosY(), 10);
  EXPECT_FLOAT_EQ(faces[1]->GetStartPosY(), 300);
  EXPECT_FLOAT_EQ(faces[2]->GetStartPosY(), 10);
  EXPECT_EQ(DelayObj::pending(), 0u);
}

TEST_F(PortraitTest, AMissingPlaceMovesNothing) {
  // The name is erased together with the widget so that no lookup finds a dangling pointer. Seat 3
  // comes last, yet nothing is queued for seats 0 and 2 either: one missing place cancels the
  // whole move.
  delete frame->widgets["KW_PLAYER_REFFACE_3"];
  frame->widgets.erase("KW_PLAYER_REFFACE_3");
  logic.MovePlayerFace(1);
  EXPECT_EQ(DelayObj::pending(), 0u);
}

// Accepted delays run from 1 to 3600 units; the longest falls due at 3600 * 17 = 61200 ms. Refused
// ones never enter the queue.
TEST_F(PlayersTest, DelayedShowsAndMoves) {
  struct Row {
    const char* sentence;
    int delay;
    int kind;
    long long after;
    bool queued;
    bool performed;
  } rows[] = {
      {"a delay of 0 is refused", 0, DelayObj::KIND_SHOW, 1000, false, false},
      {"a delay above 3600 is refused", 3601, DelayObj::KIND_SHOW, 100000, false, false},
      {"one unit: due after 17 ms", 1, DelayObj::KIND_SHOW, 17, true, true},
      {"one unit: not yet after 16 ms", 1, DelayObj::KIND_SHOW, 16, true, false},
      {"the longest delay", 3600, DelayObj::KIND_MOVE, 3600 * 17, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sentence);
    DelayObj::clear();
    // The clock goes back to 0 before the push, since the due time counts from the moment of
    // queueing.
    g_clockMs = 0;
    GUI* widget = frame->add("delayed", 10, 10, 5, 5);
    widget->SetRender(0);
    DelayObj::pushDelayObj(widget, row.delay, row.kind, 70, 80);
    EXPECT_EQ(DelayObj::pending(), row.queued ? 1u : 0u);
    g_clockMs = row.after;
    DelayObj::objDelayShow();
    const bool moved = widget->GetStartPosX() == 70;
    // A show is judged by the render flag, a move by x having gone from 5 to 70.
    EXPECT_EQ(row.kind == DelayObj::KIND_SHOW ? widget->IsRender() != 0 : moved, row.performed);
    EXPECT_EQ(DelayObj::pending(), row.queued && !row.performed ? 1u : 0u);
    // The row at 16 ms leaves an entry for this deleted widget in the queue; the clear at the top
    // of the next row removes it before the queue runs again.
    delete widget;
    frame->widgets.erase("delayed");
  }
}

TEST_F(PlayersTest, ADueEntryOfAGoneWidgetIsDropped) {
  GUI* widget = frame->add("gone", 10, 10);
  DelayObj::pushDelayObj(widget, 1, DelayObj::KIND_SHOW, 0, 0);
  DelayObj::pushDelayObj(nullptr, 1, DelayObj::KIND_SHOW, 0, 0);
  // Two pushes but one entry: a null widget is refused at once, whereas a widget deleted later is
  // noticed only when its entry falls due, and the entry is then dropped.
  EXPECT_EQ(DelayObj::pending(), 1u);
  delete widget;
  frame->widgets.erase("gone");
  g_clockMs = 17;
  DelayObj::objDelayShow();
  EXPECT_EQ(DelayObj::pending(), 0u);
}

}  // namespace
