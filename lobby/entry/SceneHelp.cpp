/*
 * Ties the help screen's root to the scene flow and closes the web view whenever the scene is
 * left.
 */
#include "lobby/entry/SceneHelp.h"

#include "lobby/entry/uiHelp.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneHelp* SceneHelp::create() { return engine::create<SceneHelp>(); }

void SceneHelp::setBackScene(unsigned id) { uiHelp::ms_nBackScene = id; }

int SceneHelp::GetSceneID() { return sceneid::HELP; }

HGUI SceneHelp::CreateRootGui() { return new uiHelp(); }

void SceneHelp::keyBackClicked() {
  uiHelp::CloseWebView();
  // The back key goes to the main lobby whatever setBackScene stored; that id serves the root's
  // back button.
  ISceneFlow::goScene(sceneid::HELP, sceneid::MAIN, 0);
}

void SceneHelp::onExit() {
  uiHelp::CloseWebView();
  SceneCommon::onExit();
}
