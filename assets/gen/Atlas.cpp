#include "assets/gen/Atlas.h"

#include <algorithm>

namespace assetgen {

namespace {
// Empty pixels around every picture, so that filtering never reads a
// neighbour's edge.
constexpr int kGap = 2;
}  // namespace

Atlas::Atlas(std::string key, std::string path, int maxWidth)
    : key_(std::move(key)), path_(std::move(path)), maxWidth_(maxWidth) {}

int Atlas::add(const Canvas& picture) {
  if (shelfX_ > 0 && shelfX_ + picture.width() > maxWidth_) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  places_.push_back({shelfX_, shelfY_, picture.width(), picture.height()});
  pictures_.push_back(picture);
  shelfX_ += picture.width() + kGap;
  shelfHeight_ = std::max(shelfHeight_, picture.height());
  return static_cast<int>(places_.size()) - 1;
}

void Atlas::newShelf() {
  if (shelfX_ == 0) return;
  shelfY_ += shelfHeight_ + kGap;
  shelfX_ = 0;
  shelfHeight_ = 0;
}

AniFrameSpec Atlas::frame(int index) const {
  const Place& p = places_.at(static_cast<std::size_t>(index));
  AniFrameSpec frame;
  frame.texture = key_;
  frame.x = p.x, frame.y = p.y, frame.w = p.w, frame.h = p.h;
  return frame;
}

AnimationSpec Atlas::animation(int first, int count) const {
  AnimationSpec animation;
  for (int i = 0; i < count; ++i) animation.frames.push_back(frame(first + i));
  return animation;
}

Canvas Atlas::picture(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }

Canvas Atlas::texture() const {
  int width = 0;
  for (const Place& p : places_) width = std::max(width, p.x + p.w);
  Canvas out(std::max(width, 1), std::max(shelfY_ + shelfHeight_, 1));
  for (std::size_t i = 0; i < places_.size(); ++i) out.draw(pictures_[i], places_[i].x, places_[i].y);
  return out;
}

}  // namespace assetgen
