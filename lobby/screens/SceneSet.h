#pragma once
// The settings scene (scene 7), whose root is uiSet. The scene flow tells
// it the scene its back key and back button return to.
//
//   SceneFactory::RegisterLayer<SceneSet>(7);

#include "app/flow/SceneCommon.h"

class SceneSet : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneSet* create();
  // The scene the screen returns to.
  static void setBackScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;
};
