#include "lobby/main/SceneMainMenu.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

SceneMainMenu::~SceneMainMenu() = default;

int SceneMainMenu::GetSceneID() {
  return ISceneFlow::isMainGroup() ? sceneid::MAIN_GROUP : sceneid::MAIN;
}
