/*
 * Gives every screen its entry, its Back key, its shake test and its quit. On entry the scene's
 * root becomes the listener that the lobby, the web services, the share bridge and Recharge talk
 * to, so the last scene entered receives their answers. Enter and exit animations are started by
 * the root, which answers how long they take, and the shared flow is handed that time. A scene
 * whose root is no uiRoot skips the wiring and the animations.
 */
#include "app/flow/SceneCommon.h"

#include "app/flow/CSceneFlow.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/ILobby.h"
#include "app/sdk/IYRSDKInvoke.h"
#include "app/sdk/Recharge.h"
#include "app/flow/ScreenCodes.h"
#include "app/flow/uiRoot.h"

#include "GUI/Source/GuiHelpers.h"
#include "config/CBinder.h"

#include "platform/engine/core/Director.h"

#include <cmath>
#include <list>
#include <string>

bool SceneCommon::ms_bNotify = false;

namespace {

// The hidden mode's access sequence is registered by the first scene only.
bool s_bControlRegistered = false;

}  // namespace

bool SceneCommon::init() {
  if (!CBaseScene::init()) return false;
  setKeypadEnabled(true);
  // The flag belongs to the process, not the scene, so later screens do not register the sequence
  // again.
  if (isNotifyControl() && !s_bControlRegistered) {
    s_bControlRegistered = true;
    AddControlList({CONTROL_LEFT, CONTROL_RIGHT, CONTROL_LEFT, CONTROL_RIGHT});
  }
  return true;
}

void SceneCommon::onEnter() {
  CBaseScene::onEnter();
  if (CSceneFlow::sharedSceneFlow()->getGoSceneType() == CSceneFlow::POP) ArrangeSceneAni();
  uiRoot* root = GetFlowRoot();
  if (!root) return;
  if (g_lpLobby) g_lpLobby->SetScene(root);
  HttpManager::sharedHttpManager()->m_pSceneListener = root;
  IYRSDKInvoke::SetScene(root);
  Recharge::shareRecharge()->OnCreate(root->GetRootGameView(), root);
}

void SceneCommon::onEnterTransitionDidFinish() {
  CBaseScene::onEnterTransitionDidFinish();
  setTouchEnabled(true);
  setKeypadEnabled(true);
  StartSceneAni(1);
}

void SceneCommon::keyBackClicked() {
  // The flag outlives this scene: a uiRoot constructed while it is set attaches itself to the
  // prompt's answer.
  ms_bNotify = true;
  if (uiRoot* root = GetFlowRoot()) root->ShowMessageBox("", "确定退出游戏?", FALSE, SCREEN_NOTIFY_EXIT);
}

void SceneCommon::keyMenuClicked() {}

void SceneCommon::accelerated(const engine::Acceleration& acceleration) {
  const int now = GetTickCount();
  // A second sample within the same tick would divide by zero. It is dropped whole, so the next
  // one is measured from the older values.
  if (now == m_nLastTick) return;
  const double dx = acceleration.x - m_dLastX;
  const double dy = acceleration.y - m_dLastY;
  const double dz = acceleration.z - m_dLastZ;
  // With 16 ms between samples a change of 3.84 gives 3.84 / 16 * 10000 = 2400, just enough for a
  // shake.
  const double speed = std::sqrt(dx * dx + dy * dy + dz * dz) / (now - m_nLastTick) * 10000;
  if (speed >= kShakeSpeed) onShake();
  m_dLastX = acceleration.x;
  m_dLastY = acceleration.y;
  m_dLastZ = acceleration.z;
  m_dLastTime = acceleration.timestamp;
  m_nLastTick = now;
}

void SceneCommon::controlSuccessCallback(UINT tag) {
  if (tag != 0 || !isNotifyControl()) return;
  engine::Director::getInstance().setDisplayStats(false);
  uiRoot* root = GetFlowRoot();
  if (!root) return;
  std::string file;
  std::string node;
  std::string resolution;
  root->getSceneNode(file, node, resolution);
  if (auto* binder = dynamic_cast<CBinder*>(root->GetCfgGui(node)))
    if (CBinder* top = binder->GetRoot()) CBinder::StartPretty(top);
}

void SceneCommon::onShake() {}

bool SceneCommon::StartSceneAni(signed char kind) {
  uiRoot* root = GetFlowRoot();
  if (!root) return false;
  // -1 (no window or no screen) is no animation: nothing is timed.
  const int ms = root->StartCfgAni(kind);
  if (ms <= 0) return false;
  SceneAniTiming(kind ? TRUE : FALSE, static_cast<UINT>(ms), CSceneFlow::sharedSceneFlow());
  return true;
}

bool SceneCommon::ArrangeSceneAni() {
  uiRoot* root = GetFlowRoot();
  return root && root->ArrangeCfgAni(0);
}

void SceneCommon::menuCloseCallback(engine::Ref*) {
  IDataCollect& analytics = IDataCollect::Get();
  analytics.pushSceneFlow("退出");
  analytics.pushSituation("关闭");
  analytics.onAppClose();
  engine::Director::getInstance().end();
}

uiRoot* SceneCommon::GetFlowRoot() { return dynamic_cast<uiRoot*>(GetRootGui()); }
