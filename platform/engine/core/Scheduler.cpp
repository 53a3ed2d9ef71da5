/*
 * Keeps one live entry per target, sorted by priority in entries_, with byTarget_ as the index for
 * lookups. While update() walks entries_, changes are deferred: new entries collect in pending_
 * and removed ones are only flagged, then both are settled after the walk. The task queue is
 * separate and has its own mutex; the entries are not locked.
 */
#include "platform/engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Ref* target, int priority, Update update, bool paused) {
  unscheduleUpdate(target);
  auto entry = std::make_unique<Entry>(
      Entry{target, priority, ++sequence_, std::move(update), paused, false});
  // The raw pointer stays valid when the unique_ptr moves between vectors, since the Entry itself
  // stays put on the heap.
  byTarget_[target] = entry.get();
  if (walking_)
    pending_.push_back(std::move(entry));
  else
    insert(std::move(entry));
}

void Scheduler::insert(std::unique_ptr<Entry> entry) {
  // upper_bound lands after equals: adding priority 0 to -1, 0, 5 gives index 2, before the 5.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry->priority,
                             [](int priority, const std::unique_ptr<Entry>& e) {
                               return priority < e->priority;
                             });
  entries_.insert(at, std::move(entry));
}

Scheduler::Entry* Scheduler::find(const Ref* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void Scheduler::unscheduleUpdate(Ref* target) {
  Entry* entry = find(target);
  if (!entry) return;
  byTarget_.erase(target);
  // During a walk the entry may be the one whose callback is running, so destroying it here would
  // free that std::function in mid-call.
  entry->removed = true;
  if (walking_) {
    removedDuringWalk_ = true;
    return;
  }
  purge();
}

void Scheduler::unscheduleAll() {
  for (auto& e : entries_) e->removed = true;
  for (auto& e : pending_) e->removed = true;
  byTarget_.clear();
  if (walking_)
    removedDuringWalk_ = true;
  else
    purge();
}

void Scheduler::purge() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
  std::erase_if(pending_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
}

bool Scheduler::isScheduled(const Ref* target) const { return find(target) != nullptr; }

void Scheduler::pauseTarget(Ref* target) {
  if (Entry* entry = find(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  const Entry* entry = find(target);
  return entry && entry->paused;
}

void Scheduler::update(float dt) {
  walking_ = true;
  // Entries scheduled during the walk wait in pending_, so indices into
  // entries_ stay valid.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.removed || entry.paused) continue;
    // The callback may reschedule its own target, which marks this entry
    // removed and destroys nothing until the purge below.
    entry.update(dt);
  }
  walking_ = false;
  if (removedDuringWalk_) {
    removedDuringWalk_ = false;
    purge();
  }
  std::vector<std::unique_ptr<Entry>> added;
  added.swap(pending_);
  // Entries join in the order they were scheduled, so those of equal priority keep it.
  for (auto& entry : added)
    if (!entry->removed) insert(std::move(entry));
}

void Scheduler::performInMainThread(Task task) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(task));
}

void Scheduler::drainMainThreadQueue() {
  std::vector<Task> tasks;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // The tasks run after the lock is released, so a task may call performInMainThread without
    // deadlocking on the mutex.
    tasks.swap(queue_);
  }
  for (Task& task : tasks) task();
}

}  // namespace engine
