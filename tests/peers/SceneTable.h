#pragma once
// The table window of the scene flow's current scene, when that scene is a
// table (single-player or online), and its widgets by layout key: what a
// touch player's finder answers; and the end of the scenes.
//
//   TouchPlayer player([](const std::string& key) { return SceneTable::Find(key); }, start);
//   if (MainWnd* table = SceneTable::Window()) ...

#include "app/flow/CSceneFlow.h"
#include "GUI/Source/CGAtr.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/ReleasePool.h"
#include "table/frame/MainWnd.h"
#include "table/scene/SceneMainView.h"
#include "table/scene/uiMainView.h"

#include <string>

namespace SceneTable {

// Null while the current scene is no table scene or has no window yet.
inline MainWnd* Window() {
  auto* scene = dynamic_cast<SceneMainView*>(CSceneFlow::getCurScene());
  if (!scene || !scene->GetMainRoot()) return nullptr;
  return dynamic_cast<MainWnd*>(scene->GetMainRoot()->getMainView(0));
}

// The window's widget of the key; null without a window or widget.
inline GUI* Find(const std::string& key) {
  MainWnd* window = Window();
  return window ? window->GetCfgGui("", key) : nullptr;
}

// Ends the director's scenes and lets go of what they held, the table's
// window and its server among them.
inline void EndScenes() {
  CGAtr::ReleaseWillDeletes();
  engine::Director::getInstance().end();
  engine::Director::getInstance().step(0);
  engine::ReleasePool::instance().drain();
}

}  // namespace SceneTable
