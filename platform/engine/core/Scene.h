#pragma once
// The root of what the director shows: a node as large as the design
// resolution, anchored at its bottom-left corner at (0, 0). Screens add
// their layers to it.
//
//   engine::Scene* scene = engine::create<engine::Scene>();
//   scene->addChild(engine::create<MenuLayer>());
//   engine::Director::getInstance().runWithScene(scene);

#include "platform/engine/core/Node.h"

namespace engine {

class Scene : public Node {
 public:
  // Takes the director's window size as content size; true.
  [[nodiscard]] bool init() override;
};

}  // namespace engine
