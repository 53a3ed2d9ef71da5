#pragma once
// Milliseconds from one tick of the toolkit's clock (GetTickCount) to a
// later one, exact across the wrap of its 32-bit count.
inline int TickSpan(int from, int to) {
  return static_cast<int>(static_cast<unsigned>(to) - static_cast<unsigned>(from));
}
