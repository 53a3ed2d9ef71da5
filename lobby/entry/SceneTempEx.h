#pragma once
// The splash, the first scene of the program (scene 15): the logos
// "Logo@2x_0.png", "Logo@2x_1.png", ... one after the other, each fading
// in, staying and fading out (the last does not fade out), then the main
// lobby. A plain engine layer: no root widget, no layout node, no back key
// of its own.
//
//   engine::Scene* splash = SceneTempEx::scene();   // null when init fails
//
// The logos are stored turned a quarter clockwise; the splash turns each
// back and scales it to cover the window. The engine's reference counting
// owns the layer; the layer holds its logos. Main thread only.

#include "platform/engine/core/Layer.h"
#include "platform/engine/core/RefArray.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneTempEx : public engine::Layer {
 public:
  // Seconds of each logo's fade in, stay and fade out.
  static constexpr float kFadeIn = 0.5f;
  static constexpr float kStay = 1.5f;
  static constexpr float kFadeOut = 0.5f;

  // A new engine scene holding a new splash layer; null when the layer
  // cannot be made.
  static engine::Scene* scene();
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneTempEx* create();

  // The layer's init, then the logos loaded (up to the first file that
  // cannot be loaded or has a zero side). False only when the layer's
  // init fails.
  [[nodiscard]] bool init() override;
  // The layer's own hook, then the first logo.
  void onEnterTransitionDidFinish() override;

  // Shows the next logo, or leaves the splash when none is left.
  void showNext();
  // Goes from the splash to the main lobby (1 for the main group, else 2).
  void changeScene();

  // The scale that makes a logo of w x h pixels, turned a quarter, cover a
  // window of width x height.
  static float CoverScale(float width, float height, float w, float h);

  const engine::RefArray<engine::Sprite>& logos() const { return m_logos; }

 private:
  void loadLogos();

  engine::RefArray<engine::Sprite> m_logos;
  int m_nNext = 0;
};
