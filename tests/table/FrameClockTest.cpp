// The table frame's clocks: the once-a-second gates and the user tick
// timers, driven with explicit ticks; and the arithmetic of its gauges.
#include "table/frame/FrameGauges.h"
#include "table/frame/GameTimers.h"
#include "table/frame/TickGate.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(TickGateTest, OpensOncePerIntervalAfterTheFirstLook) {
  struct Row {
    int now;
    bool opens;
  };
  const Row rows[] = {
      {5000, false},  // the first look only starts the count
      {5999, false}, {6000, true},  {6500, false},
      {6999, false}, {7000, true},  {20000, true}, {20001, false},
      // The clock set back (its seam swapped): the count starts again
      // from there instead of waiting for the old time to come round.
      {3000, false}, {3999, false}, {4000, true},  {4999, false},
  };
  TickGate gate(1000);
  for (const Row& row : rows) EXPECT_EQ(gate.Pass(row.now), row.opens) << "at " << row.now;
}

TEST(TickGateTest, OneSharedGateDrivesAtMostOnceASecondForManyCallers) {
  // Three tables asking every 16 ms frame for three seconds.
  TickGate gate(1000);
  int opened = 0;
  for (int now = 0; now <= 3000; now += 16) {
    for (int table = 0; table < 3; ++table) opened += gate.Pass(now) ? 1 : 0;
  }
  EXPECT_EQ(opened, 2);  // at 1008 and at 2016; 3024 is past the walk
}

TEST(TickGateTest, SurvivesTheClockWrappingPastTheIntRange) {
  TickGate gate(1000);
  const int nearTop = 0x7FFFFE00;
  EXPECT_FALSE(gate.Pass(nearTop));
  const int wrapped = static_cast<int>(static_cast<unsigned>(nearTop) + 1000u);
  EXPECT_TRUE(gate.Pass(wrapped));
}

using Firing = std::pair<unsigned, unsigned>;

TEST(GameTimersTest, ATimerOfThreeFiresThreeTimesASecondApart) {
  GameTimers timers;
  timers.Set(7, 3, 0);
  std::vector<Firing> fired;
  for (int now = 0; now <= 5000; now += 250) {
    timers.ForEachDue(now, [&](unsigned id, unsigned& count) {
      fired.emplace_back(id, count);
      if (count != 0) --count;
    });
  }
  EXPECT_EQ(fired, (std::vector<Firing>{{7, 3}, {7, 2}, {7, 1}}));
  EXPECT_EQ(timers.Count(7), 0u);
}

TEST(GameTimersTest, FiresInIdOrderAndOnlyRunningTimersThatAreDue) {
  GameTimers timers;
  timers.Set(300, 2, 0);
  timers.Set(100, 5, 0);
  timers.Set(200, 1, 600);  // not due at 1000
  timers.Set(150, 4, 0);
  timers.Set(150, 0, 0);  // stopped
  std::vector<Firing> fired;
  timers.ForEachDue(1000, [&](unsigned id, unsigned& count) { fired.emplace_back(id, count); });
  EXPECT_EQ(fired, (std::vector<Firing>{{100, 5}, {300, 2}}));
}

TEST(GameTimersTest, StoppingAnAbsentTimerMakesNone) {
  GameTimers timers;
  timers.Set(9, 0, 0);
  int fired = 0;
  timers.ForEachDue(100000, [&](unsigned, unsigned&) { ++fired; });
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(timers.Count(9), 0u);
}

TEST(GameTimersTest, ARestartDuringTheWalkWaitsAWholeInterval) {
  GameTimers timers;
  timers.Set(1, 5, 0);
  std::vector<Firing> fired;
  const auto fire = [&](unsigned id, unsigned& count) {
    fired.emplace_back(id, count);
    if (id == 1) {
      timers.Set(2, 9, 1000);  // started by the firing of 1
      timers.Set(1, 0, 1000);  // and 1 stops itself
    }
  };
  timers.ForEachDue(1000, fire);
  timers.ForEachDue(1999, fire);
  timers.ForEachDue(2000, fire);
  EXPECT_EQ(fired, (std::vector<Firing>{{1, 5}, {2, 9}}));
}

TEST(FrameGaugesTest, WifiFrameFollowsTheLevelWithinTheFrames) {
  struct Row {
    int frames, level, maximum, frame;
  };
  const Row rows[] = {
      {1, 80, 100, 0},  {4, 0, 100, 1},   {4, 50, 100, 2},  {4, 100, 100, 3},
      {4, 250, 100, 3}, {4, -300, 100, 0}, {4, 50, 0, 0},   {4, 50, -5, 0},
      {0, 50, 100, 0},  {5, 3, 4, 4},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FrameGauges::WifiFrame(r.frames, r.level, r.maximum), r.frame)
        << r.frames << " frames, level " << r.level << " of " << r.maximum;
  }
}

TEST(FrameGaugesTest, ScaledWidthIsEmptyWithoutAPositiveMaximum) {
  struct Row {
    int value, width, maximum, scaled;
  };
  const Row rows[] = {
      {50, 80, 100, 40}, {20, 80, 100, 16}, {100, 80, 100, 80}, {33, 200, 100, 66},
      {50, 80, 0, 0},    {50, 80, -1, 0},   {0, 80, 100, 0},
      {2000000000, 2000000000, 2000000000, 2000000000},  // no overflow on the way
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FrameGauges::ScaledWidth(r.value, r.width, r.maximum), r.scaled)
        << r.value << " x " << r.width << " / " << r.maximum;
  }
}

TEST(FrameGaugesTest, VolumeIsThePositionOverTheRangeOrSilence) {
  EXPECT_FLOAT_EQ(FrameGauges::Volume(33, 100), 0.33f);
  EXPECT_FLOAT_EQ(FrameGauges::Volume(100, 100), 1.0f);
  EXPECT_FLOAT_EQ(FrameGauges::Volume(50, 0), 0.0f);
  EXPECT_FLOAT_EQ(FrameGauges::Volume(50, -10), 0.0f);
}

}  // namespace
