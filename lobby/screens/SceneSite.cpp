/*
 * Connects the site scene to its uiSite root. The static uiSite::ms_nFromScene has to be set
 * before onEnter, which reads it to decide whether to reload the score.
 */
#include "lobby/screens/SceneSite.h"

#include "lobby/screens/uiSite.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneSite* SceneSite::create() { return engine::create<SceneSite>(); }

void SceneSite::setFromScene(unsigned id) { uiSite::ms_nFromScene = id; }

int SceneSite::GetSceneID() { return sceneid::SITE; }

HGUI SceneSite::CreateRootGui() { return new uiSite(); }

void SceneSite::onEnter() {
  SceneCommon::onEnter();
  if (uiSite::ms_nFromScene != sceneid::STORE) return;
  if (auto* site = dynamic_cast<uiSite*>(GetRootGui())) site->LoadScore();
}

// Without a uiSite root the key does nothing; otherwise ShowEnter(0) runs before the scene change.
void SceneSite::keyBackClicked() {
  auto* site = dynamic_cast<uiSite*>(GetRootGui());
  if (!site) return;
  site->ShowEnter(0);
  ISceneFlow::goScene(sceneid::SITE, sceneid::MAIN, 0);
}
