#pragma once
// The ruleset's scene factory behind ISceneFlow::getScenePtr and
// getSceneNode: scene ids become scenes through a registration table (each
// screen registers its own maker), and become layout locations through
// the fixed table of node keys. Every screen lives in "FrameworkConfig.xml";
// the resolution key follows the screen size.
//
//   SceneFactory::RegisterScene(14, &SceneMainView::scene);
//   engine::Scene* table = SceneFactory::instance().getScenePtr(14);
//
// The factory keeps no state besides the registration table; every call
// makes a new scene. Main thread only.

#include "app/flow/ISceneFactory.h"

#include <string>

class SceneFactory final : public ISceneFactory {
 public:
  // A maker of a new (autoreleased) scene, or null when it cannot be made.
  using Creator = engine::Scene* (*)();

  // The one factory the registrar installs.
  static SceneFactory& instance();

  // Registers the maker of an id (null removes it); answers the one it
  // replaces.
  static Creator RegisterScene(int id, Creator creator);

  // The scene of the registered maker; an id without one logs one line
  // and gives null.
  engine::Scene* getScenePtr(int id) override;
  // "FrameworkConfig.xml", the resolution key of the screen size and the
  // id's node key (left as given for ids without one); true.
  bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution) override;

  // The resolution key of a screen of w x h pixels.
  static std::string ResolutionKey(int w, int h);
  // The layout node key of a scene id; null for an id without one.
  static const char* NodeKey(int id);
};
