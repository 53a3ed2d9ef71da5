// The countdown clock: a whole countdown with warning style, sound, blink,
// 1106, kill and pause; pointer turns of zero to three quarters.

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiClock.h"
#include "table/widgets/uiNumber.h"

#include "TableWidgetTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

namespace {

using SoundClock = WithSounds<uiClock>;

// Logs the turns it is asked for: frames and target angle.
class TurningPointer : public GUI {
 public:
  // Notes the request and then passes it on, so the pointer really turns and the tests can check
  // both the order given and the movement.
  UINT AutoRotateTo(UINT frames, FLOAT angle, UINT delay) override {
    turns.emplace_back(frames, angle);
    return GUI::AutoRotateTo(frames, angle, delay);
  }
  std::vector<std::pair<UINT, FLOAT>> turns;
};

// Puts together a clock with two digits, a blinking part and a logging pointer, and steps it by
// frames, sixty to a second. What a countdown does is read from the parts, from the recorded
// sounds and from the commands the owner received.
class ClockTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    clock = new SoundClock();
    ASSERT_TRUE(clock->FromAnimate("clock", "T.Clock", 0, 0, owner, nullptr));
    top->AppendChild(clock, 400, 300);
    // Hidden at first, so that a visible clock proves that SetClock showed it.
    clock->SetVisible(FALSE);
    tens = Digit("tens", 0);
    units = Digit("units", 10);
    blink = MakeWidget("blink", 40, 40);
    clock->AppendChild(blink, 0, 0);
    blink->SetVisible(FALSE);
    pointer = new TurningPointer();
    ASSERT_TRUE(pointer->FromAnimate("pointer", "T.Button1", 0, 0, nullptr, nullptr));
    clock->AppendChild(pointer, 0, 30);
    clock->SetParts(tens, units, blink, pointer);
    clock->SetEffect("T.Beep");
  }
  uiNumber* Digit(const char* caption, float x) {
    auto* digit = new uiNumber();
    EXPECT_TRUE(digit->FromAnimate(caption, "T.Digits", 0, 0, nullptr, nullptr));
    clock->AppendChild(digit, x, 12);
    return digit;
  }
  // Frames until the seconds change; the frames stepped.
  int UntilTick() {
    // Seventy frames are a little more than a second. If no tick comes by then, the -1 fails a
    // caller that expects about 60.
    const UINT before = clock->GetSeconds();
    for (int i = 1; i <= 70; ++i) {
      frame();
      if (clock->GetSeconds() != before) return i;
    }
    return -1;
  }
  static int Shown(const uiNumber* digit) { return digit->GetPosition(0)->GetAniFrameFocus(); }
  // Adding two full turns lifts a negative rotation before the remainder is taken: -90 becomes 630
  // and then 270.
  static float Angle(const GUI* widget) { return std::fmod(widget->GetRotation() + 720.0f, 360.0f); }

  SoundClock* clock = nullptr;
  uiNumber* tens = nullptr;
  uiNumber* units = nullptr;
  GUI* blink = nullptr;
  TurningPointer* pointer = nullptr;
};

struct TickRow {
  UINT seconds;
  int tensFrame, unitsFrame;
  std::size_t sounds;
  bool faceRunning;
  bool blinking;
};

// From 5 seconds on the digits use frames 12 higher, so 5 is shown as 17, and the face starts to
// play. Sound and blink join one tick later, at 4, with one more sound per tick up to 5 at zero,
// where face and blink stop.
TEST_F(ClockTest, CountsDownThroughTheWarningSeconds) {
  clock->SetClock(7, 8);
  EXPECT_TRUE(clock->IsRender());
  EXPECT_EQ(Shown(tens), 0);
  EXPECT_EQ(Shown(units), 8);
  const std::vector<TickRow> rows = {{7, 0, 7, 0, false, false},  {6, 0, 6, 0, false, false},
                                     {5, 12, 17, 0, true, false}, {4, 12, 16, 1, true, true},
                                     {3, 12, 15, 2, true, true},  {2, 12, 14, 3, true, true},
                                     {1, 12, 13, 4, true, true},  {0, 12, 12, 5, false, false}};
  for (const TickRow& row : rows) {
    EXPECT_NEAR(UntilTick(), 60, 1) << "to " << row.seconds;
    EXPECT_EQ(clock->GetSeconds(), row.seconds);
    EXPECT_EQ(Shown(tens), row.tensFrame) << row.seconds;
    EXPECT_EQ(Shown(units), row.unitsFrame) << row.seconds;
    EXPECT_EQ(clock->sounds.size(), row.sounds) << row.seconds;
    EXPECT_EQ(clock->IsAniPlaying() != FALSE, row.faceRunning) << row.seconds;
    EXPECT_EQ(blink->IsVisible() != FALSE, row.blinking) << row.seconds;
    // The time-out must not be sent before the count reaches 0.
    if (row.seconds != 0) {
      EXPECT_TRUE(owner->Of(WidgetCodes::kClockTimeOut).empty());
    }
  }
  // The message carries the id given to SetClock, 7, although the clock has set its own id back to
  // 0 by now.
  EXPECT_EQ(owner->Of(WidgetCodes::kClockTimeOut), (std::vector<Command>{{"clock", WidgetCodes::kClockTimeOut, 7, 0}}));
  EXPECT_FALSE(clock->IsRunning());
  EXPECT_EQ(clock->GetClockID(), 0u);
  EXPECT_EQ(clock->GetAniFrameFocus(), 0);
  EXPECT_TRUE(clock->IsRender());
  // A stopped clock that stays visible must not send the time-out a second time.
  seconds(3);
  EXPECT_EQ(owner->Of(WidgetCodes::kClockTimeOut).size(), 1u);
}

TEST_F(ClockTest, EachBlinkFlashesWithinItsSecond) {
  clock->SetClock(1, 3);
  while (clock->GetSeconds() != 2) frame();
  EXPECT_TRUE(blink->IsVisible());
  // Fifty frames are still within the second, so the flash ends before the next tick starts
  // another.
  frames(50);
  EXPECT_FALSE(blink->IsVisible());
  while (clock->GetSeconds() != 1) frame();
  EXPECT_TRUE(blink->IsVisible());
}

// Two digits can show no more than 99, and 0 would leave nothing to count. Such values leave the
// clock stopped and hidden.
TEST_F(ClockTest, SecondsOutsideOneToNinetyNineChangeNothing) {
  for (UINT seconds : {0u, 100u}) {
    clock->SetClock(1, seconds);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FALSE(clock->IsRender());
  }
  clock->SetClock(1, 99);
  EXPECT_EQ(Shown(tens), 9);
  EXPECT_EQ(Shown(units), 9);
}

TEST_F(ClockTest, KillDuringTheWarningHidesAndSendsNothing) {
  clock->SetClock(3, 4);
  UntilTick();
  ASSERT_TRUE(blink->IsVisible());
  // The clock runs under id 3 and is killed with 0, so the argument need not match the running id.
  clock->KillClock(0);
  EXPECT_FALSE(clock->IsRender());
  EXPECT_FALSE(blink->IsVisible());
  EXPECT_FALSE(clock->IsRunning());
  // Six seconds are more than the three that were left, so a countdown still running would have
  // sent its message.
  seconds(6);
  EXPECT_TRUE(owner->Of(WidgetCodes::kClockTimeOut).empty());
}

// Ten paused seconds take nothing from the three. After the pause the full three seconds have to
// pass, with two frames to spare for a tick that falls slightly late.
TEST_F(ClockTest, PausingDelaysTheTimeOut) {
  clock->SetClock(2, 3);
  clock->PauseClock(0, TRUE);
  seconds(10);
  EXPECT_EQ(clock->GetSeconds(), 3u);
  clock->PauseClock(0, FALSE);
  seconds(3);
  frames(2);
  EXPECT_EQ(owner->Of(WidgetCodes::kClockTimeOut), (std::vector<Command>{{"clock", WidgetCodes::kClockTimeOut, 2, 0}}));
}

// A receiver of 1106 may start the clock again at once.
class RestartingOwner : public CommandOwner {
 public:
  // Restarts the clock from inside its own message, with the next id, and then lets the base
  // record the command as usual. The cast holds because the clock is the one widget given this
  // owner.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
    if (cmd == WidgetCodes::kClockTimeOut) static_cast<uiClock*>(from)->SetClock(w + 1, 5);
    return CommandOwner::OnChildCommand(from, cmd, w, l);
  }
};

// The count goes from 1 to 0 and back up to 5 within one frame, so UntilTick returns with 5
// seconds showing. The clock must finish its own clean-up before it sends the message, or it would
// wipe out the new countdown and id 5.
TEST_F(ClockTest, ATimeOutHandlerMayRestartTheClock) {
  RestartingOwner restarter;
  clock->SetOwner(&restarter);
  clock->SetClock(4, 1);
  UntilTick();
  EXPECT_TRUE(clock->IsRunning());
  EXPECT_EQ(clock->GetClockID(), 5u);
  EXPECT_EQ(clock->GetSeconds(), 5u);
  // The restarter is a local object and goes away before the clock does, so the fixture's owner is
  // put back.
  clock->SetOwner(owner);
}

struct TurnCase {
  short from, to;
  std::vector<std::pair<UINT, FLOAT>> turns;  // frames and target of each turn
  float last;                                 // the angle at rest
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << "seat " << c.from << " to " << c.to; }

class ClockPointerTest : public ClockTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ClockPointerTest, TurnsTowardsDecreasingAngles) {
  const TurnCase& c = GetParam();
  clock->SetLocal(c.from);
  // Both kinds of turn take 20 frames altogether, so 40 let the first one come to rest. The log is
  // then cleared, leaving the turn under test.
  frames(40);
  pointer->turns.clear();
  float previous = pointer->GetRotation();
  clock->SetLocal(c.to);
  for (int i = 0; i < 40; ++i) {
    frame();
    // The rotation may fall or stand still but not rise, however the target angle is written.
    EXPECT_LE(pointer->GetRotation(), previous + 0.001f) << "frame " << i;
    previous = pointer->GetRotation();
  }
  EXPECT_EQ(pointer->turns, c.turns);
  EXPECT_NEAR(Angle(pointer), c.last, 0.5f);
  // The value -1 says that no second half of a turn is waiting.
  EXPECT_FLOAT_EQ(clock->GetPendingAngle(), -1.0f);
}

// Seat n rests at 360 - 90n degrees, with seat 0 at 0. A quarter turn or less is one move of 20
// frames; longer ones are split into two halves of 10. From seat 0 to 3 the pointer goes back 270
// degrees, by 135 to 225 and by 135 more to 90. From 2 to 1 the halfway target is 405, which is 45
// plus a full turn.
INSTANTIATE_TEST_SUITE_P(Turns, ClockPointerTest,
                         ::testing::Values(TurnCase{0, 0, {{20, 0}}, 0}, TurnCase{0, 1, {{20, 270}}, 270},
                                           TurnCase{0, 2, {{10, 270}, {10, 180}}, 180},
                                           TurnCase{0, 3, {{10, 225}, {10, 90}}, 90}, TurnCase{1, 2, {{20, 180}}, 180},
                                           TurnCase{3, 0, {{20, 0}}, 0}, TurnCase{2, 1, {{10, 405}, {10, 270}}, 270},
                                           TurnCase{1, 0, {{10, 135}, {10, 0}}, 0}));

// Seats run from 0 to 3; the values just outside must not start a turn, and 30 frames would be
// enough to see one.
TEST_F(ClockTest, OtherSeatsDoNothing) {
  for (short seat : {-1, 4}) clock->SetLocal(seat);
  frames(30);
  EXPECT_FLOAT_EQ(pointer->GetRotation(), 0.0f);
}

}  // namespace
