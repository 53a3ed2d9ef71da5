#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
// Nodes use it for their node-to-parent and node-to-world transforms.
//
//   engine::AffineTransform t = engine::AffineTransform::translation(10, 0);
//   engine::Vec2 p = t.apply({1, 1});                        // (11, 1)
//   engine::AffineTransform back = t.inverse();              // (-10, 0) shift
//   engine::AffineTransform both = outer.compose(inner);     // inner first

#include "platform/engine/core/Rect.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static constexpr AffineTransform translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
  }

  // The point mapped by this transform.
  constexpr Vec2 apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }

  // The axis-aligned box that holds the four mapped corners of the rectangle.
  Rect apply(const Rect& r) const;

  // The transform that applies inner first, then this one.
  AffineTransform compose(const AffineTransform& inner) const;

  // The inverse transform; a singular transform (a scale of 0) gives the
  // identity, so that conversions stay finite.
  AffineTransform inverse() const;
};

}  // namespace engine
