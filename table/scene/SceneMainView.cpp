/*
 * Bridges the engine's scene layer to the table root. The class-wide flags live in uiMainView, so
 * they can be set before a layer or root exists. Engine events run the base class first where it
 * has a part, then go to the root, which passes them on to its windows.
 */
#include "table/scene/SceneMainView.h"

#include "table/scene/uiMainView.h"

#include "app/sdk/Recharge.h"
#include "app/flow/SceneIds.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Scene.h"

engine::Scene* SceneMainView::scene() {
  SceneMainView* layer = create();
  // Checked before the holder is made, so a failed init leaves no empty scene behind.
  if (!layer) return nullptr;
  auto* holder = engine::create<engine::Scene>();
  holder->addChild(layer);
  return holder;
}

SceneMainView* SceneMainView::create() { return engine::create<SceneMainView>(); }

void SceneMainView::setConsole(bool console) { uiMainView::ms_bConsole = console; }

void SceneMainView::startOnLine() { uiMainView::ms_bStartOnLine = true; }

int SceneMainView::GetSceneID() {
  return uiMainView::ms_bConsole ? sceneid::CONSOLE_TABLE : sceneid::ONLINE_TABLE;
}

bool SceneMainView::init() {
  if (!SceneCommon::init()) return false;
  uiMainView::ms_bInit = true;
  return true;
}

HGUI SceneMainView::CreateRootGui() {
  m_pRoot = new uiMainView();
  m_pRoot->SetScene(this);
  return m_pRoot;
}

void SceneMainView::onEnter() {
  SceneCommon::onEnter();
  // Stays null until CreateRootGui has run, so each event handler tests it.
  if (!m_pRoot) return;
  // The root's view and shell are the table window's, which the scene base
  // does not see: the recharge hint shows on the table.
  Recharge::shareRecharge()->OnCreate(m_pRoot->GetGameView(), m_pRoot->GetGameShell());
  m_pRoot->OnSceneEnter();
}

void SceneMainView::onExit() {
  SceneCommon::onExit();
  if (m_pRoot) m_pRoot->OnSceneExit();
}

void SceneMainView::keyBackClicked() {
  if (m_pRoot) m_pRoot->OnKeyBackClicked();
}

void SceneMainView::onShake() {
  if (m_pRoot) m_pRoot->OnSceneShake();
}
