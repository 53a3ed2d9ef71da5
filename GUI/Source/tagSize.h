#pragma once
// A width and a height of the toolkit.

struct tagSize {
  float cx = 0;
  float cy = 0;

  constexpr tagSize() = default;
  constexpr tagSize(float w, float h) : cx(w), cy(h) {}
  constexpr bool operator==(const tagSize&) const = default;
};
