#pragma once
// The scene flow as every screen reaches it: the start of the application,
// the scene data of "SceneData.xml" and the changes of screen by scene id.
// A change is asked for as a pair (from, to); the flow's table turns it
// into a replace, a push or a pop of the engine's scene stack once the
// target's textures are loaded and the running screen's exit animation has
// ended. The single flow object is CSceneFlow::sharedSceneFlow(); these
// statics forward to it. Main thread only.
//
//   ISceneFlow::init();                       // once, when launching has finished
//   ISceneFlow::goScene(1, 4, 0);             // lobby -> help (a push)
//   ISceneFlow::preScene(2, 9);               // load the site list's textures ahead
//   if (ISceneFlow::isMainGroup()) ...
//
// The scene factory (the ruleset's, installed through ISceneFactory) makes
// the scenes and names their layout nodes; uninstalled, no id has a scene.

#include <list>
#include <string>

namespace engine {
class Scene;
}

class ISceneFlow {
 public:
  // One room group of the scene data; the main lobby copies them into the
  // game data cache when the cache holds none.
  struct SFGroupInfo {
    std::string caption;
    std::string name;
    std::string info;
    std::string base;
    int kind = 1;
    int limit = 0;
    int onlinecnt = 0;
  };

  // One extra area of the scene data: the index text ("101" for the first
  // element, then "102", ...), the area id and key, the keys made from the
  // area key and the hint text.
  struct ExtraAreaInfo {
    std::string index;
    std::string areaId;
    std::string areaKey;
    std::string logoKey;
    std::string btnKey;
    std::string regKey;
    std::string hintText;
  };

  // The start-up sequence (configuration, analytics, scene data, animations,
  // font, layouts, resources, resource packs, the start scene).
  static void init();
  // The scene that init runs first (15, the splash, unless set; the
  // desktop launcher's option). For 14 init sets the table's console flag
  // first, as the change from the loading screen does.
  static void setStartScene(int id);
  static int getStartScene();
  // Asks for a change of screen from `from` to `to`; the third argument is
  // not read. Pairs outside the table change nothing but still become the
  // last target.
  static void goScene(int from, int to, int unused = 0);
  // Starts loading the textures of a likely next screen ahead of time.
  static void preScene(int from, int to);

  // The scene data record (every switch false, number 0 and list empty
  // until "SceneData.xml" has been read).
  static bool isMainGroup();
  static bool isMutiConsole();
  static int getBankMinimum();
  static int getBankFineTuneNumber();
  // The n-th help text; false when n is not below the count.
  static bool getHelpText(std::string& out, int n);
  static void getLoginingTips(std::list<std::string>& out);
  static void getHideSign(std::list<std::string>& out);
  static void getSceneRes(std::list<std::string>& out);
  static void getDefaultGIX(std::list<SFGroupInfo>& out);
  static void getExtraAreaInfo(std::list<ExtraAreaInfo>& out);

  // The scene factory (ISceneFactory): a new engine scene holding the
  // screen of the id (autoreleased), or null; and the layout location of
  // the id's screen (file, node key, resolution key), false when no factory
  // is installed (the texts then stay as given).
  static engine::Scene* getScenePtr(int id);
  static bool getSceneNode(int id, std::string& file, std::string& node, std::string& resolution);

 protected:
  ~ISceneFlow() = default;
};
