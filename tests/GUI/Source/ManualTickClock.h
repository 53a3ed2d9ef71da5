#pragma once
// A tick clock (SetTickClock) that moves only when a test moves it: it
// reads 1000 s plus the milliseconds the test has put in `ms`.
//
//   TickClock previous = SetTickClock(&ManualTickClock::Read);
//   ManualTickClock::ms += 250;   // a quarter of a second passes

struct ManualTickClock {
  static bool Read(long long& s, long& us) {
    const auto total = static_cast<long long>(ms * 1000);
    s = 1000 + total / 1000000;
    us = static_cast<long>(total % 1000000);
    return true;
  }

  static inline double ms = 0;
};
