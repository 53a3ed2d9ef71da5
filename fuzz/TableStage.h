#pragma once
// The stage of the table targets: the shipped assets first among the
// search paths, the program's widget types and binders registered (the
// configured layer's, the table's and the lobby's) as the library's
// start-up has them, and every table window made from the table area's
// panels screen of the test fixtures, which builds without drawing (the
// shipped screens need the generated pictures of the program's build).
#include "GUI/Source/CGAtr.h"
#include "app/flow/ISceneFactory.h"
#include "config/ConfigRegistrar.h"
#include "fuzz/Stage.h"
#include "lobby/LobbyRegistrar.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "table/TableRegistrar.h"

#include <string>

namespace TableStage {

class FixtureScreens : public ISceneFactory {
 public:
  engine::Scene* getScenePtr(int) override { return nullptr; }
  bool getSceneNode(int, std::string& file, std::string& node, std::string& resolution) override {
    file = MAHJONG_TABLE_SCREEN;
    node = "KW_FRAMEWORK";
    resolution = "960-640";
    return true;
  }
};

inline GUI* Root() {
  static GUI* const root = [] {
    GUI* const widget = Stage::Root();
    engine::Files::instance().addSearchPathInFront(MAHJONG_ASSETS);
    static FixtureScreens screens;
    ISceneFactory::Install(&screens);
    RegisterConfigTypes();
    RegisterTableTypes();
    RegisterLobbyTypes();
    return widget;
  }();
  return root;
}

// The widgets an input let go, and what they left to the release pool.
inline void Clear() {
  CGAtr::ReleaseWillDeletes();
  engine::ReleasePool::instance().drain();
}

}  // namespace TableStage
