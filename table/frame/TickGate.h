#pragma once
// A gate that opens at most once per interval on the toolkit's clock
// (GetTickCount, milliseconds). The first look only starts the count, so
// the first opening comes one interval after it. The table frame keeps
// process-wide gates (the in-process server's timer, the indicators) shared
// by every table, and per-window ones (match and marquee ticks).
//
//   static TickGate serverTick(1000);
//   if (serverTick.Pass(GetTickCount())) console->OnTimer();
//
// Main thread only.
#include "table/frame/TickSpan.h"

class TickGate {
 public:
  explicit TickGate(int intervalMs) : interval_(intervalMs) {}

  // True when at least the interval has passed since the gate last opened
  // (or was first asked); the gate's last tick then becomes now.
  bool Pass(int now) {
    // A clock set back (its seam swapped) starts the count again, as the
    // first look does; else the gate would stay shut until the clock got
    // back to the old time, and every table it drives would stall.
    if (!started_ || TickSpan(last_, now) < 0) {
      started_ = true;
      last_ = now;
    }
    if (TickSpan(last_, now) < interval_) return false;
    last_ = now;
    return true;
  }

 private:
  int interval_;
  int last_ = 0;
  bool started_ = false;
};
