#pragma once
// A plain start-image layer: "Default@2x.png" turned back a quarter and
// scaled to cover the window, then the main lobby once the layer's enter
// transition has finished. The flow's splash is SceneTempEx; this layer
// stands for a start without logos.
//
//   engine::Scene* start = SceneTemp::scene();   // null when init fails
//
// The engine's reference counting owns the layer. Main thread only.

#include "platform/engine/core/Layer.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
}  // namespace engine

class SceneTemp : public engine::Layer {
 public:
  // A new engine scene holding a new layer; null when the layer cannot be
  // made.
  static engine::Scene* scene();
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneTemp* create();

  // The layer's init, a frame update at priority -10 and the start image;
  // a missing image leaves the layer empty. False only when the layer's
  // init fails.
  [[nodiscard]] bool init() override;
  // Nothing: the layer only waits for its transition.
  void update(float dt) override;
  // The layer's own hook, then the main lobby (1 for the main group, else 2).
  void onEnterTransitionDidFinish() override;
  // Ends the director: the application stops.
  void menuCloseCallback(engine::Ref* sender);

  // The start image, or null when it is missing.
  engine::Sprite* image() const { return m_pImage; }

 private:
  static constexpr int UPDATE_PRIORITY = -10;

  engine::Sprite* m_pImage = nullptr;
};
