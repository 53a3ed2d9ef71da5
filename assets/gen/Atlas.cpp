#include "assets/gen/Atlas.h"

#include <algorithm>

namespace assetgen {

namespace {
// Pixels around every picture, so that filtering never reads a
// neighbour's edge.
constexpr int kGap = 2;

// Repeats a picture's outer pixels one pixel outwards. A filtered sample at
// the picture's edge then blends with the same colour rather than with the
// empty gap, so a slice stretched many times over (the thin edges of a
// nine-slice) keeps a sharp, even edge instead of fading into a band.
void extrude(Canvas& out, const Canvas& picture, int x, int y) {
  const int w = picture.width(), h = picture.height();
  for (int i = 0; i < w; ++i) {
    out.set(x + i, y - 1, picture.at(i, 0));
    out.set(x + i, y + h, picture.at(i, h - 1));
  }
  for (int j = -1; j <= h; ++j) {
    const int row = std::clamp(j, 0, h - 1);
    out.set(x - 1, y + j, picture.at(0, row));
    out.set(x + w, y + j, picture.at(w - 1, row));
  }
}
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
  for (std::size_t i = 0; i < places_.size(); ++i) {
    extrude(out, pictures_[i], places_[i].x, places_[i].y);
    out.draw(pictures_[i], places_[i].x, places_[i].y);
  }
  return out;
}

}  // namespace assetgen
