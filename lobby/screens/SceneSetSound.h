#pragma once
// The sound-choice scene (scene 19), whose root is uiSetSound. It is opened
// from the settings screen, and its back key always returns there.
//
//   SceneFactory::RegisterLayer<SceneSetSound>(19);

#include "app/flow/SceneCommon.h"

class SceneSetSound : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneSetSound* create();
  // The scene the screen was entered from.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;
};
