/*
 * Connects the store scene to its uiStore root. The return scene is kept in a static of uiStore,
 * so it can be set before the root is created.
 */
#include "lobby/screens/SceneStore.h"

#include "lobby/screens/uiStore.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneStore* SceneStore::create() { return engine::create<SceneStore>(); }

void SceneStore::setFromScene(unsigned id) { uiStore::ms_nFromScene = id; }

int SceneStore::GetSceneID() { return sceneid::STORE; }

HGUI SceneStore::CreateRootGui() { return new uiStore(); }

void SceneStore::keyBackClicked() {
  ISceneFlow::goScene(sceneid::STORE, static_cast<int>(uiStore::ms_nFromScene), 0);
}
