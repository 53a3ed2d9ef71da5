/*
 * Connects the settings scene to its uiSet root. The back target lives in the static
 * uiSet::ms_nBackScene, written by setBackScene and read when the back key is pressed.
 */
#include "lobby/screens/SceneSet.h"

#include "lobby/screens/uiSet.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneSet* SceneSet::create() { return engine::create<SceneSet>(); }

void SceneSet::setBackScene(unsigned id) { uiSet::ms_nBackScene = id; }

int SceneSet::GetSceneID() { return sceneid::SET; }

HGUI SceneSet::CreateRootGui() { return new uiSet(); }

void SceneSet::keyBackClicked() { ISceneFlow::goScene(sceneid::SET, static_cast<int>(uiSet::ms_nBackScene), 0); }
