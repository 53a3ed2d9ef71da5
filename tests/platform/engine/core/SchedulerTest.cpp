/*
 * Drives a scheduler by hand, without a director: update calls walk the registered callbacks, and
 * drain calls run the tasks posted from any thread. The nodes serve only as targets that identify
 * entries. Most callbacks append a name to the log, so comparing the log checks both who ran and
 * in which order.
 */
#include "platform/engine/core/Node.h"
#include "platform/engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Node;
using engine::Scheduler;

class SchedulerTest : public ::testing::Test {
 protected:
  Scheduler scheduler;
  std::vector<std::string> log;
  Node a, b, c, d;

  void schedule(Node& target, int priority, const std::string& name) {
    // The name is captured by value, because the callback runs long after the argument is gone.
    scheduler.scheduleUpdate(&target, priority, [this, name](float) { log.push_back(name); });
  }
};

TEST_F(SchedulerTest, LowerPrioritiesRunFirstAndTiesInSchedulingOrder) {
  schedule(a, 0, "scene-b");
  schedule(b, -10, "scene-a");
  schedule(c, -11, "notifier");
  schedule(d, -10, "scene-c");
  scheduler.update(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"notifier", "scene-a", "scene-c", "scene-b"}));
}

TEST_F(SchedulerTest, SchedulingAgainMovesTheTarget) {
  schedule(a, 0, "a");
  schedule(b, 0, "b");
  // A target has at most one entry: the second call replaces the callback and puts the target
  // behind its equals, so the old name is never logged.
  schedule(a, 0, "a2");
  scheduler.update(0);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a2"}));
}

TEST_F(SchedulerTest, ChangesDuringTheWalk) {
  // The flag lives inside the stored callback and keeps its value between updates, so the changes
  // are made in the first walk only.
  scheduler.scheduleUpdate(&a, 0, [this, first = true](float) mutable {
    log.push_back("a");
    if (!first) return;
    first = false;
    scheduler.unscheduleUpdate(&b);
    scheduler.pauseTarget(&c);
    schedule(d, -5, "d");
  });
  schedule(b, 1, "b");
  schedule(c, 2, "c");
  scheduler.update(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // b gone, c paused, d next frame
  log.clear();
  scheduler.resumeTarget(&c);
  scheduler.update(0);
  EXPECT_EQ(log, (std::vector<std::string>{"d", "a", "c"}));
}

TEST_F(SchedulerTest, AnUpdateMayUnscheduleItself) {
  int calls = 0;
  scheduler.scheduleUpdate(&a, 0, [&](float) {
    ++calls;
    // The entry is removed while its own callback is running, and the walk has to cope with that.
    scheduler.unscheduleUpdate(&a);
  });
  scheduler.update(0);
  scheduler.update(0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(scheduler.isScheduled(&a));
}

TEST_F(SchedulerTest, PausedEntriesWaitAndGetTheFrameTime) {
  float seen = 0;
  scheduler.scheduleUpdate(&a, 0, [&](float dt) { seen = dt; }, true);
  EXPECT_TRUE(scheduler.isTargetPaused(&a));
  scheduler.update(0.5f);
  EXPECT_EQ(seen, 0);
  scheduler.resumeTarget(&a);
  scheduler.update(0.25f);
  // The half second spent paused is not made up later: the callback sees 0.25, not 0.75.
  EXPECT_EQ(seen, 0.25f);
}

TEST_F(SchedulerTest, WorkerPostsRunOnTheMainThreadInOrder) {
  std::vector<int> seen;
  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) scheduler.performInMainThread([&seen, i] { seen.push_back(i); });
  });
  worker.join();
  // Posting only queues. Nothing runs on the worker, so the list is touched by the main thread
  // alone and needs no lock.
  EXPECT_TRUE(seen.empty());
  scheduler.drainMainThreadQueue();
  ASSERT_EQ(seen.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

TEST_F(SchedulerTest, TasksQueuedWhileDrainingWaitForTheNextDrain) {
  std::vector<std::string> seen;
  scheduler.performInMainThread([&] {
    seen.push_back("first");
    // Posted from inside a running task; a drain handles only what was queued when it began, so a
    // task that posts again cannot keep it busy forever.
    scheduler.performInMainThread([&] { seen.push_back("later"); });
  });
  scheduler.drainMainThreadQueue();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  scheduler.drainMainThreadQueue();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "later"}));
}

}  // namespace
