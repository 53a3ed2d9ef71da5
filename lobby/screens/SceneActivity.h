#pragma once
// The activities scene (scene 6), whose root is uiActivity. Leaving it in
// any way closes the web view the screen may keep open.
//
//   SceneFactory::RegisterLayer<SceneActivity>(6);

#include "app/flow/SceneCommon.h"

class SceneActivity : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneActivity* create();
  // The scene the screen returns to.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  // Closes the web view, then goes back.
  void keyBackClicked() override;
  // Closes the web view, then the base exit.
  void onExit() override;
};
