#pragma once
// The registration scene (scene 5), whose root is uiRegister. The back key
// returns to the lobby; leaving the scene closes the web view the
// registration page or a help page keeps open.
//
//   SceneFactory::RegisterLayer<SceneRegister>(5);

#include "app/flow/SceneCommon.h"

class SceneRegister : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneRegister* create();

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  // Closes the web view, then the base exit.
  void onExit() override;
  // Removes the loading view and goes to scene 2; on the registration page
  // also closes the web view and the keyboard.
  void keyBackClicked() override;
};
