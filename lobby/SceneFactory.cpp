/*
 * Turns a scene id into a new scene through a table of makers, and into a layout location through
 * fixed rules for file, node and resolution. Makers must be registered before getScenePtr is asked
 * for their id; the layout lookups work without any registration.
 */
#include "lobby/SceneFactory.h"

#include "app/flow/SceneIds.h"
#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiHelpers.h"

#include <map>

namespace {

constexpr const char* LAYOUT_FILE = "FrameworkConfig.xml";

// Built on first call, so registration from another source's static initialiser finds a
// constructed map.
std::map<int, SceneFactory::Creator>& creators() {
  static std::map<int, SceneFactory::Creator> table;
  return table;
}

}  // namespace

SceneFactory& SceneFactory::instance() {
  static SceneFactory factory;
  return factory;
}

SceneFactory::Creator SceneFactory::RegisterScene(int id, Creator creator) {
  auto& table = creators();
  const auto found = table.find(id);
  const Creator previous = found != table.end() ? found->second : nullptr;
  if (creator) {
    if (previous && previous != creator) WriteLog(0, "[SceneFactory] the maker of scene %d is replaced", id);
    table[id] = creator;
  } else if (found != table.end()) {
    table.erase(found);
  }
  return previous;
}

engine::Scene* SceneFactory::getScenePtr(int id) {
  const auto& table = creators();
  const auto found = table.find(id);
  if (found == table.end()) {
    WriteLog(0, "[SceneFactory] no scene registered for id %d", id);
    return nullptr;
  }
  // A maker may itself answer null, as a layer's does when create() fails; no line is logged here
  // then.
  return found->second();
}

bool SceneFactory::getSceneNode(int id, std::string& file, std::string& node,
                                std::string& resolution) {
  file = LAYOUT_FILE;
  resolution = ResolutionKey(SysFunc::GetScreenWidth(), SysFunc::GetScreenHeight());
  SysFunc::PrintLog(file.c_str());
  // An id without a key, such as SPLASH, leaves the caller's node untouched, and the answer is
  // still true.
  if (const char* key = NodeKey(id)) node = key;
  return true;
}

std::string SceneFactory::sceneNodeKey(int id) {
  const char* key = NodeKey(id);
  return key ? key : "";
}

// Width decides first, from the widest down; height matters only in the 1024 and 960 steps. So
// 1136 x 640 gives "1024-600", and 1280 x 720 gives "1280-800".
std::string SceneFactory::ResolutionKey(int w, int h) {
  if (w >= 1280) return "1280-800";
  if (w >= 1024) return h >= 768 ? "1024-768" : "1024-600";
  if (w >= 960) return h >= 640 ? "960-640" : "960-540";
  if (w >= 854) return "854-480";
  if (w >= 800) return "800-480";
  return "480-320";
}

const char* SceneFactory::NodeKey(int id) {
  using namespace sceneid;
  switch (id) {
    case MAIN_GROUP:
    case MAIN: return "KW_MAINMENU";
    case HELP: return "KW_HELP";
    case REGISTER: return "KW_REGISTER";
    case ACTIVITY: return "KW_ACTIVITY";
    case SET: return "KW_SET";
    case PRIZES: return "KW_PRIZES";
    case SITE: return "KW_SITE";
    case STORE: return "KW_STORE";
    case LOADING: return "KW_LOADING";
    case ONLINE_TABLE:
    case CONSOLE_TABLE: return "KW_FRAMEWORK";
    case USERINFO: return "KW_USERINFO";
    case BANKINFO: return "KW_BANKINFO";
    case SETSOUND: return "KW_SETSOUND";
    case RESDOWN: return "KW_RESDOWN";
    default: return nullptr;
  }
}
