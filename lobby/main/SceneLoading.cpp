/*
 * Connects the loading scene to uiLoading through two static fields: the target scene id is stored
 * before the switch, and the flag set after the enter transition lets the root's update continue.
 */
#include "lobby/main/SceneLoading.h"

#include "lobby/main/uiLoading.h"

#include "app/bridge/SysFunc.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"

SceneLoading* SceneLoading::create() { return engine::create<SceneLoading>(); }

int SceneLoading::setGoScene(unsigned id) {
  uiLoading::ms_nGoScene = static_cast<int>(id);
  return uiLoading::ms_nGoScene;
}

SceneLoading::~SceneLoading() { SysFunc::RemoveLoadingView(); }

int SceneLoading::GetSceneID() { return sceneid::LOADING; }

HGUI SceneLoading::CreateRootGui() { return new uiLoading(); }

void SceneLoading::onEnterTransitionDidFinish() {
  SceneCommon::onEnterTransitionDidFinish();
  // The root polls this flag in OnUpdate, so the scene change happens there and not inside this
  // hook.
  uiLoading::ms_bGoScene = true;
}
