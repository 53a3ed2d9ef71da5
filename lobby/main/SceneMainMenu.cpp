/*
 * Picks both the scene id and the root window by asking ISceneFlow::isMainGroup() at the time of
 * each call, so the two agree only while that answer stays the same.
 */
#include "lobby/main/SceneMainMenu.h"

#include "lobby/main/uiMain.h"
#include "lobby/main/uiMainMenu.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneMainMenu* SceneMainMenu::create() { return engine::create<SceneMainMenu>(); }

SceneMainMenu::~SceneMainMenu() = default;

int SceneMainMenu::GetSceneID() {
  return ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN;
}

HGUI SceneMainMenu::CreateRootGui() {
  if (ISceneFlow::isMainGroup()) return new uiMain();
  return new uiMainMenu();
}
