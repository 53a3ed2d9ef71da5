#pragma once
// A rectangle of a y-down space: left, top, right and bottom edges. It is
// empty when left equals right or top equals bottom.

struct tagRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr tagRect() = default;
  constexpr tagRect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }
  constexpr bool operator==(const tagRect&) const = default;
};
