#pragma once
// The drawing surface as the director sees it: the frame size (the
// window's or surface's size in pixels) and the design resolution that the
// program lays out in. With the show-all policy the whole design area is
// scaled uniformly into the frame and centred, with bars on two sides when
// the aspects differ.
//
//   auto* view = new engine::View();
//   view->setFrameSize(1280, 720);
//   view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
//   director.setView(view);      // the director holds it
//   view->release();
//   // view->getViewport() is (112.5, 0, 1055, 720): scale 1.125, bars left and right.
//
// Back ends (a window, a headless surface) derive from it to own the GL
// context; the core needs only the sizes.

#include "platform/engine/core/Rect.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Size.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class View : public Ref {
 public:
  enum class Policy {
    // Uniform scale that shows the whole design area (letterboxing).
    ShowAll,
    // Scales x and y separately to fill the frame exactly.
    ExactFit,
  };

  // The frame in pixels; the design resolution starts equal to it.
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frame_; }

  // The design resolution in points; sizes of 0 or less are ignored.
  void setDesignResolutionSize(float width, float height, Policy policy);
  const Size& getDesignResolutionSize() const { return design_; }

  // The frame rectangle (pixels, origin top-left) that shows the design area.
  const Rect& getViewport() const { return viewport_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // A frame pixel (origin top-left, y down) as a design point (y down),
  // and a design point (y down) as a design point of the scene (y up).
  Vec2 frameToDesign(const Vec2& pixel) const;
  Vec2 designToGL(const Vec2& point) const;

  // Handles what the platform has waiting for the view (a window's input
  // and its own events); nothing by default. The director's mainLoop()
  // calls it each frame, frames stopped or not, so a window minimised with
  // its frames stopped still hears that it was restored.
  virtual void handleEvents() {}

 private:
  void update();

  Size frame_;
  Size design_;
  Policy policy_ = Policy::ShowAll;
  Rect viewport_;
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
