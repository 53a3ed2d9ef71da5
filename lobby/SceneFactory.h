#pragma once
// The ruleset's scene factory behind ISceneFlow::getScenePtr and
// getSceneNode: scene ids become scenes through a registration table (each
// screen registers its own maker), and become layout locations through
// the fixed table of node keys. Every screen lives in "FrameworkConfig.xml";
// the resolution key follows the screen size.
//
//   SceneFactory::RegisterScene(14, &SceneMainView::scene);
//   SceneFactory::RegisterLayer<SceneHelp>(4);     // a create()-style layer
//   engine::Scene* table = SceneFactory::instance().getScenePtr(14);
//
// The factory keeps no state besides the registration table; every call
// makes a new scene. Main thread only.

#include "app/flow/ISceneFactory.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Scene.h"

#include <string>

class SceneFactory final : public ISceneFactory {
 public:
  // A maker of a new (autoreleased) scene, or null when it cannot be made.
  using Creator = engine::Scene* (*)();

  // The one factory the registrar installs.
  static SceneFactory& instance();

  // Registers the maker of an id (null removes it); answers the one it
  // replaces. Replacing an id's maker by another logs one line, since two
  // screens claiming one id is a wiring mistake worth seeing.
  static Creator RegisterScene(int id, Creator creator);
  // Registers, for the id, a new empty scene holding a new `Layer` made by
  // its create() (null, and no scene, when that fails).
  template <typename Layer>
  static Creator RegisterLayer(int id) {
    return RegisterScene(id, &LayerScene<Layer>);
  }

  // The scene of the registered maker; an id without one logs one line
  // and gives null.
  engine::Scene* getScenePtr(int id) override;
  // "FrameworkConfig.xml", the resolution key of the screen size and the
  // id's node key (left as given for ids without one); true.
  bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution) override;
  // The id's node key, without the debug line of getSceneNode.
  std::string sceneNodeKey(int id) override;

  // The resolution key of a screen of w x h pixels.
  static std::string ResolutionKey(int w, int h);
  // The layout node key of a scene id; null for an id without one.
  static const char* NodeKey(int id);

 private:
  template <typename Layer>
  static engine::Scene* LayerScene() {
    Layer* layer = Layer::create();
    if (!layer) return nullptr;
    auto* scene = engine::create<engine::Scene>();
    scene->addChild(layer);
    return scene;
  }
};
