#pragma once
// A count of ticks that starts over at 0 once it has passed its top, so a
// table left open for days keeps counting in range.
//
//   WrappingCounter ticks(600000);
//   if (ticks.Tick() % 30 == 0) Calibrate();   // the count before this tick
class WrappingCounter {
 public:
  explicit WrappingCounter(int top) : top_(top) {}

  // The count before this tick; the count then grows by one, back to 0
  // when that takes it above the top.
  int Tick() {
    const int before = count_;
    count_ = count_ >= top_ ? 0 : count_ + 1;
    return before;
  }

 private:
  int top_;
  int count_ = 0;
};
