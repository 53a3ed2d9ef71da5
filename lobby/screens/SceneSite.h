#pragma once
// The site scene (scene 9), whose root is uiSite. The scene flow tells it
// the scene it was entered from; coming back from the store reloads the
// money text, the back key returns to the lobby.
//
//   SceneFactory::RegisterLayer<SceneSite>(9);

#include "app/flow/SceneCommon.h"

class SceneSite : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneSite* create();
  // The scene the screen was entered from.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void onEnter() override;
  void keyBackClicked() override;
};
