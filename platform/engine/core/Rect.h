#pragma once
// An axis-aligned rectangle: origin (the corner with the smallest x and y)
// and size, in a y-up or y-down space as its user states.
//
//   engine::Rect box(0, 0, 100, 40);
//   bool in = box.containsPoint({50, 20});   // true; edges count as inside

#include "platform/engine/core/Size.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidX() const { return origin.x + size.width / 2; }
  constexpr float getMidY() const { return origin.y + size.height / 2; }

  // Whether the point lies inside or on an edge.
  constexpr bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }

  // Whether the rectangles overlap or touch.
  constexpr bool intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() ||
             getMaxY() < o.getMinY() || o.getMaxY() < getMinY());
  }

  constexpr bool operator==(const Rect& o) const {
    return origin == o.origin && size == o.size;
  }
};

}  // namespace engine
