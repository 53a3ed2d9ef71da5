#pragma once
// The creation idiom of engine objects that need a second initialisation
// step: construct, call init(), and on success hand the object to the
// release pool; on failure delete it and answer null.
//
//   class MenuLayer : public engine::Layer {
//    public:
//     bool init() override { return engine::Layer::init() && loadLogo(); }
//   };
//   MenuLayer* layer = engine::create<MenuLayer>();   // null when init failed
//   scene->addChild(layer);                          // keeps it past the frame

#include <utility>

namespace engine {

template <typename T, typename... Args>
T* create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  if (!object->init()) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
