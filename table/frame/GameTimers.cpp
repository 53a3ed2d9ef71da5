/*
 * Starts overwrite and stops only zero a map entry; nothing is erased, so ForEachDue's walk
 * survives calls from fire.
 */
#include "table/frame/GameTimers.h"

void GameTimers::Set(unsigned id, unsigned count, int now) {
  if (count != 0) {
    timers_[id] = Timer{now, count};
    return;
  }
  const auto found = timers_.find(id);
  if (found != timers_.end()) found->second.count = 0;
}

unsigned GameTimers::Count(unsigned id) const {
  const auto found = timers_.find(id);
  return found == timers_.end() ? 0 : found->second.count;
}
