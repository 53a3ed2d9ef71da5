/*
 * Keeps the scales and the viewport derived from the frame and design sizes, so both setters end
 * in update() and the conversions only read its results.
 */
#include "platform/engine/core/View.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(float width, float height) {
  frame_ = {width, height};
  // Only an unset design follows the frame; later frame changes rescale the existing design.
  if (design_.width <= 0 || design_.height <= 0) design_ = frame_;
  update();
}

void View::setDesignResolutionSize(float width, float height, Policy policy) {
  if (width <= 0 || height <= 0) return;
  design_ = {width, height};
  policy_ = policy;
  update();
}

void View::update() {
  if (design_.width <= 0 || design_.height <= 0) return;
  scaleX_ = frame_.width / design_.width;
  scaleY_ = frame_.height / design_.height;
  if (policy_ == Policy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
  // A frame of 800 x 600 over a design of 400 x 200 scales by min(2, 3) = 2, giving the viewport
  // (0, 100, 800, 400).
  const float w = design_.width * scaleX_, h = design_.height * scaleY_;
  viewport_ = {(frame_.width - w) / 2, (frame_.height - h) / 2, w, h};
}

Vec2 View::frameToDesign(const Vec2& pixel) const {
  if (scaleX_ == 0 || scaleY_ == 0) return {};
  return {(pixel.x - viewport_.origin.x) / scaleX_, (pixel.y - viewport_.origin.y) / scaleY_};
}

Vec2 View::designToGL(const Vec2& point) const { return {point.x, design_.height - point.y}; }

}  // namespace engine
