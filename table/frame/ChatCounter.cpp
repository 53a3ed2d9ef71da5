#include "table/frame/ChatCounter.h"

#include <cstdint>

bool ChatCounter::Add(int now, int windowMs, int maxCount) {
  // In 64 bits: the window's end can lie past the 32-bit tick's range.
  const bool inWindow = started_ && std::int64_t{now} < std::int64_t{start_} + windowMs;
  if (!inWindow) {
    started_ = true;
    count_ = 1;
    start_ = now;
    return true;
  }
  const bool allowed = count_ < maxCount;
  ++count_;
  return allowed;
}
