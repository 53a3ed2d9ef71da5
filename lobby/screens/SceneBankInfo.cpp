/*
 * Connects the bank scene to its uiBankInfo root. setFromScene stores the return scene in a static
 * of uiBankInfo, which needs no live root, and the back key passes that value to goScene.
 */
#include "lobby/screens/SceneBankInfo.h"

#include "lobby/screens/uiBankInfo.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneBankInfo* SceneBankInfo::create() { return engine::create<SceneBankInfo>(); }

void SceneBankInfo::setFromScene(unsigned id) { uiBankInfo::ms_nFromScene = id; }

int SceneBankInfo::GetSceneID() { return sceneid::BANKINFO; }

HGUI SceneBankInfo::CreateRootGui() { return new uiBankInfo(); }

void SceneBankInfo::keyBackClicked() {
  ISceneFlow::goScene(sceneid::BANKINFO, static_cast<int>(uiBankInfo::ms_nFromScene), 0);
}
