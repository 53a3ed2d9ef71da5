#pragma once
// The toolkit's tick clock at a time the test moves, for the screens whose
// requests repeat on it. While one lives, GetTickCount reads it; it starts
// past 0, which a screen's tick would read as none.
//
//   FakeTicks ticks;                 // a fixture member
//   FakeTicks::advance(30000);
//   director().step(1.0f / 60);

#include "GUI/Source/GuiHelpers.h"

class FakeTicks {
 public:
  FakeTicks() : m_previous(SetTickClock(&read)) {
    now() = 5000;
    GetTickCount();
    now() += 1234;
  }
  ~FakeTicks() { SetTickClock(m_previous); }
  FakeTicks(const FakeTicks&) = delete;
  FakeTicks& operator=(const FakeTicks&) = delete;

  static void advance(long long ms) { now() += ms; }

 private:
  static long long& now() {
    static long long ms = 5000;
    return ms;
  }
  static bool read(long long& seconds, long& microseconds) {
    seconds = now() / 1000;
    microseconds = static_cast<long>(now() % 1000) * 1000;
    return true;
  }

  TickClock m_previous;
};
