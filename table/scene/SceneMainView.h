#pragma once
// The table scene: the scene layer of the online table (scene 13) and of
// the single-player table (14), whose root (uiMainView) makes the table
// windows. The scene flow sets the two class-wide flags before it switches
// to the table (setConsole, startOnLine); the scene factory makes it with
// scene().
//
//   SceneMainView::setConsole(true);
//   engine::Scene* table = SceneMainView::scene();   // null when init fails
//   engine::Director::getInstance().replaceScene(table);
//
// The engine's reference counting owns the layer; the layer owns its root.
// Main thread only.

#include "app/flow/SceneCommon.h"

namespace engine {
class Scene;
}

class uiMainView;

class SceneMainView : public SceneCommon {
 public:
  // A new engine scene holding a new table layer (autoreleased); null when
  // the layer cannot be made.
  static engine::Scene* scene();
  // The layer, initialised and autoreleased; null (and deleted) when its
  // init fails.
  static SceneMainView* create();
  // The next table is single-player.
  static void setConsole(bool console);
  // The next online table starts its game on entry.
  static void startOnLine();

  // 14 for a single-player table, else 13.
  int GetSceneID() override;
  // The scene base's init; on success the first console entry is armed.
  [[nodiscard]] bool init() override;
  // Makes the root and gives it this scene.
  HGUI CreateRootGui() override;
  // The scene base's entry, the table as the recharge service's screen,
  // then the root's (the first console entry, the windows' entry, the
  // online start).
  void onEnter() override;
  // The layer's exit, then every window's.
  void onExit() override;
  // Every window's back key; no exit prompt at the table.
  void keyBackClicked() override;
  // Every window's shake.
  void onShake() override;

  uiMainView* GetMainRoot() const { return m_pRoot; }

 private:
  uiMainView* m_pRoot = nullptr;
};
