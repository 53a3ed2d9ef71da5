/*
 * Maps rectangles through 2D affine transforms, and chains and inverts those transforms.
 */
#include "platform/engine/core/AffineTransform.h"

#include <algorithm>

namespace engine {

Rect AffineTransform::apply(const Rect& r) const {
  // All four corners are needed, since a rotation can make any of them an extreme. With a=0, b=1,
  // c=-1, d=0 the box from (0, 0) to (2, 1) becomes the one from (-1, 0) to (0, 2).
  const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())),
                           apply(Vec2(r.getMaxX(), r.getMinY())),
                           apply(Vec2(r.getMinX(), r.getMaxY())),
                           apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x;
  float minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::compose(const AffineTransform& in) const {
  return {a * in.a + c * in.b,        b * in.a + d * in.b,
          a * in.c + c * in.d,        b * in.c + d * in.d,
          a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return identity();
  // For a scale of 2 shifted by x 10, det is 4 and k 0.25: the inverse scales by 0.5 and shifts by
  // -5, taking 12 back to 1.
  const float k = 1 / det;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
