#pragma once
// A width and a height in floats (a node's content size, a view's size).
//
//   engine::Size design(960, 640);

namespace engine {

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr bool operator==(const Size& o) const {
    return width == o.width && height == o.height;
  }
};

}  // namespace engine
