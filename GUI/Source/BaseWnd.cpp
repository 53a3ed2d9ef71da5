/*
 * Makes a scene under a parent node and hands its root widget to an overridable hook; the default
 * hooks only answer TRUE.
 */
#include "GUI/Source/BaseWnd.h"

#include "GUI/Source/CBaseScene.h"

RuntimeClassInfo BaseWnd::classBaseWnd = {"BaseWnd", sizeof(BaseWnd), &BaseWnd::classBaseWnd};

BOOL BaseWnd::OnFrameworkLoad(HGUI) { return TRUE; }
BOOL BaseWnd::OnFrameworkInit(HGUI) { return TRUE; }
BOOL BaseWnd::OnFrameworkShow(HGUI) { return TRUE; }
BOOL BaseWnd::OnFrameworkExit(HGUI) { return TRUE; }

CBaseScene* BaseWnd::Create(void* parent) {
  if (!parent) return nullptr;
  CBaseScene* scene = CBaseScene::create();
  if (!scene) return nullptr;
  static_cast<engine::Node*>(parent)->addChild(scene);
  // The hook's answer is not used: even after FALSE the scene stays attached and is returned.
  OnFrameworkInit(scene->GetRootGui());
  return scene;
}
