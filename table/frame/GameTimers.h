#pragma once
// The user tick timers of one table frame: each id keeps the tick (ms, on
// the toolkit's clock) of its last firing and a remaining count. A count of
// 0 means stopped; stopped timers stay, so that a later start reuses them.
//
//   GameTimers timers;
//   timers.Set(7, 3, GetTickCount());
//   timers.ForEachDue(GetTickCount(), [&](unsigned id, unsigned& count) { ... });
//
// Main thread only.
#include "table/frame/TickSpan.h"

#include <map>

class GameTimers {
 public:
  // The firing interval of every timer.
  static constexpr int kIntervalMs = 1000;

  // count not 0: the timer (made when absent) restarts now with that count.
  // count 0: an existing timer stops; an absent one stays absent.
  void Set(unsigned id, unsigned count, int now);

  // The remaining count of the timer; 0 for an absent or stopped one.
  unsigned Count(unsigned id) const;

  // In id order, each running timer whose last firing is at least one
  // interval old fires: its last tick becomes now and fire(id, count) runs
  // with its remaining count, which fire may change. fire may start and
  // stop timers; a timer it starts during the walk first fires a whole
  // interval later.
  template <typename Fire>
  void ForEachDue(int now, Fire&& fire) {
    for (auto& [id, timer] : timers_) {
      if (timer.count == 0 || TickSpan(timer.lastTick, now) < kIntervalMs) continue;
      timer.lastTick = now;
      fire(id, timer.count);
    }
  }

 private:
  struct Timer {
    int lastTick = 0;
    unsigned count = 0;
  };
  std::map<unsigned, Timer> timers_;
};
