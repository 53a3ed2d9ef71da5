#pragma once
// The single-player table that the scene flow shows, as the touch player and
// the programs that watch it find it: the table's frame window of the
// current scene and its widgets by layout key.
//
//   ISceneFlow::setStartScene(14);
//   ISceneFlow::init();
//   TouchPlayer player(TableWidget, 1700000000);
//   player.PlayUntil([] { return TableWindow() != nullptr; }, 600);
//
// Both answer null while no table is shown (another scene, or the table
// not built yet); the widgets belong to the widget tree. Main thread only.

#include "app/flow/CSceneFlow.h"
#include "table/frame/MainWnd.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include <string>

inline MainWnd* TableWindow() {
  auto* scene = dynamic_cast<SceneMainView*>(CSceneFlow::getCurScene());
  if (!scene || !scene->GetMainRoot()) return nullptr;
  return dynamic_cast<MainWnd*>(scene->GetMainRoot()->getMainView(0));
}

inline GUI* TableWidget(const std::string& key) {
  MainWnd* window = TableWindow();
  return window ? window->GetCfgGui("", key) : nullptr;
}
