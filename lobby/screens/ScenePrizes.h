#pragma once
// The prize exchange scene (scene 8), whose root is uiPrizes. The scene
// flow tells it the scene it was entered from; the back key returns there.
//
//   SceneFactory::RegisterLayer<ScenePrizes>(8);

#include "app/flow/SceneCommon.h"

class ScenePrizes : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static ScenePrizes* create();
  // The scene the back key and the back button return to.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;
};
