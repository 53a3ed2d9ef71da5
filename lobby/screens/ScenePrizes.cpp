/*
 * Creates the prize scene and its uiPrizes root. The return scene is a static int of uiPrizes, so
 * the cast happens when setFromScene stores it and the back key passes it unchanged.
 */
#include "lobby/screens/ScenePrizes.h"

#include "lobby/screens/uiPrizes.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

ScenePrizes* ScenePrizes::create() { return engine::create<ScenePrizes>(); }

void ScenePrizes::setFromScene(unsigned id) { uiPrizes::ms_nFromScene = static_cast<int>(id); }

int ScenePrizes::GetSceneID() { return sceneid::PRIZES; }

HGUI ScenePrizes::CreateRootGui() { return new uiPrizes(); }

void ScenePrizes::keyBackClicked() { ISceneFlow::goScene(sceneid::PRIZES, uiPrizes::ms_nFromScene, 0); }
