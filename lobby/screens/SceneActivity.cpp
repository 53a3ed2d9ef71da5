/*
 * Connects the activity scene to its uiActivity root. The return scene sits in the static
 * uiActivity::ms_nFromScene, so setFromScene can run before any root exists and keyBackClicked
 * later reads the same value.
 */
#include "lobby/screens/SceneActivity.h"

#include "lobby/screens/uiActivity.h"

#include "app/bridge/WebInvoke.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneActivity* SceneActivity::create() { return engine::create<SceneActivity>(); }

void SceneActivity::setFromScene(unsigned id) { uiActivity::ms_nFromScene = id; }

int SceneActivity::GetSceneID() { return sceneid::ACTIVITY; }

HGUI SceneActivity::CreateRootGui() { return new uiActivity(); }

void SceneActivity::keyBackClicked() {
  WebInvoke::cancelWebPage();
  ISceneFlow::goScene(sceneid::ACTIVITY, static_cast<int>(uiActivity::ms_nFromScene), 0);
}

// Covers exits that bypass the back key.
void SceneActivity::onExit() {
  WebInvoke::cancelWebPage();
  SceneCommon::onExit();
}
