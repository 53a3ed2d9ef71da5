#pragma once
// The ruleset's scene factory as the scene flow calls it (through
// ISceneFlow::getScenePtr and getSceneNode). The lobby installs its
// factory at start-up; until then no id has a scene, which the flow logs,
// and no id has a layout node.
//
//   class Factory : public ISceneFactory { ... };
//   ISceneFactory::Install(&factory);       // not owned

#include <string>

namespace engine {
class Scene;
}

class ISceneFactory {
 public:
  virtual ~ISceneFactory() = default;

  // A new scene (autoreleased) holding the screen of the id, or null.
  virtual engine::Scene* getScenePtr(int id) = 0;
  // Sets the layout file and resolution key, and the node key for ids that
  // have one (other ids leave `node` as given); answers true.
  virtual bool getSceneNode(int id, std::string& file, std::string& node,
                            std::string& resolution) = 0;
  // The id's node key alone, for the start-up's preload of the one layout
  // file; empty for an id without one. By default through getSceneNode.
  virtual std::string sceneNodeKey(int id) {
    std::string file;
    std::string node;
    std::string resolution;
    return getSceneNode(id, file, node, resolution) ? node : std::string();
  }

  // Installs the factory (not owned; null uninstalls).
  static void Install(ISceneFactory* factory);
  // The installed factory, or null.
  static ISceneFactory* Get();
};
