#pragma once
// The help scene (scene 4), whose root is uiHelp. The scene flow tells it
// the scene it was opened from; the back key and the exit close the web
// view the screen keeps open.
//
//   SceneFactory::RegisterLayer<SceneHelp>(4);

#include "app/flow/SceneCommon.h"

class SceneHelp : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneHelp* create();
  // The scene the help's back button returns to.
  static void setBackScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  // Closes the web view, then goes back to the main lobby.
  void keyBackClicked() override;
  // Closes the web view, then the base exit.
  void onExit() override;
};
