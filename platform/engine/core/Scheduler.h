#pragma once
// Per-frame updates and the main-thread queue. Any reference-counted
// object can ask for a callback once per frame at an integer priority:
// lower priorities run first, equal ones in the order they were scheduled.
// Other threads hand work to the main thread with performInMainThread();
// the director drains that queue at the start of every frame.
//
//   scheduler.scheduleUpdate(notifier, -11, [notifier](float dt) { notifier->step(dt); });
//   scheduler.performInMainThread([] { showReply(); });   // from a worker
//
// The scheduler does not retain its targets: a target unschedules itself
// before it dies (Node does so in its destructor and in cleanup()).
// Scheduling, unscheduling, pausing and resuming are safe inside an update:
// an entry removed during the walk is not called again, a new entry first
// runs in the next frame.

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
 public:
  using Update = std::function<void(float dt)>;
  using Task = std::function<void()>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Asks for update(dt) of the target once per frame at the priority. A
  // target already scheduled is scheduled anew (new priority, new place
  // among its equals, new callback). A paused entry is skipped until
  // resumeTarget.
  void scheduleUpdate(Ref* target, int priority, Update update, bool paused = false);
  // Removes the target's entry; nothing when it has none.
  void unscheduleUpdate(Ref* target);
  // Removes every entry.
  void unscheduleAll();
  bool isScheduled(const Ref* target) const;

  // Skips or runs again the target's entry; nothing without an entry.
  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  // Calls every entry that is not paused, lowest priority first.
  void update(float dt);

  // Thread-safe: queues the task for the main thread.
  void performInMainThread(Task task);
  // Runs the queued tasks in the order they were queued; tasks queued while
  // draining wait for the next drain. The director calls it each frame.
  void drainMainThreadQueue();

 private:
  struct Entry {
    Ref* target;
    int priority;
    std::uint64_t sequence;
    Update update;
    bool paused;
    bool removed;
  };

  void insert(std::unique_ptr<Entry> entry);
  Entry* find(const Ref* target) const;
  void purge();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> pending_;
  std::unordered_map<const Ref*, Entry*> byTarget_;
  std::uint64_t sequence_ = 0;
  bool walking_ = false;
  bool removedDuringWalk_ = false;

  mutable std::mutex queueMutex_;
  std::vector<Task> queue_;
};

}  // namespace engine
