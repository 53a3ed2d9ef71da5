/*
 * Connects the user information scene to its uiUserInfo root. The static uiUserInfo::ms_nFromScene
 * carries the return scene from setFromScene to the back key, independent of any one root.
 */
#include "lobby/screens/SceneUserInfo.h"

#include "lobby/screens/uiUserInfo.h"

#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneUserInfo* SceneUserInfo::create() { return engine::create<SceneUserInfo>(); }

void SceneUserInfo::setFromScene(unsigned id) { uiUserInfo::ms_nFromScene = id; }

int SceneUserInfo::GetSceneID() { return sceneid::USERINFO; }

HGUI SceneUserInfo::CreateRootGui() { return new uiUserInfo(); }

void SceneUserInfo::keyBackClicked() {
  ISceneFlow::goScene(sceneid::USERINFO, static_cast<int>(uiUserInfo::ms_nFromScene), 0);
}
