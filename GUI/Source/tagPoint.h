#pragma once
// A point of the toolkit's GUI spaces (top-left origin, y down).

struct tagPoint {
  float x = 0;
  float y = 0;

  constexpr tagPoint() = default;
  constexpr tagPoint(float px, float py) : x(px), y(py) {}
  constexpr bool operator==(const tagPoint&) const = default;
};
