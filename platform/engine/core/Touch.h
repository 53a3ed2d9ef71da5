#pragma once
// One finger on the surface, as the layers receive it: its id, its
// location in the view (design points, origin top-left, y down), its
// previous view location, and the same two in the scene's space (design
// points, origin bottom-left, y up), which node conversions take.
//
//   void touchesBegan(const engine::Touches& touches) override {
//     const engine::Touch& touch = touches.front();
//     engine::Vec2 local = button->convertTouchToNodeSpace(touch);
//   }

#include "platform/engine/core/Vec2.h"

#include <vector>

namespace engine {

class Touch {
 public:
  Touch() = default;
  Touch(int id, const Vec2& view, const Vec2& previousView, const Vec2& location,
        const Vec2& previousLocation)
      : id_(id), view_(view), previousView_(previousView), location_(location),
        previousLocation_(previousLocation) {}

  int getId() const { return id_; }
  // View space: design points, y down.
  const Vec2& getLocationInView() const { return view_; }
  const Vec2& getPreviousLocationInView() const { return previousView_; }
  // Scene space: design points, y up.
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previousLocation_; }

 private:
  int id_ = 0;
  Vec2 view_, previousView_, location_, previousLocation_;
};

// The touches of one event (the launcher reports one at a time).
using Touches = std::vector<Touch>;

}  // namespace engine
