#pragma once
// The store scene (scene 11), whose root is uiStore. The scene flow tells
// it the scene it was entered from; the back key returns there.
//
//   SceneFactory::RegisterLayer<SceneStore>(11);

#include "app/flow/SceneCommon.h"

class SceneStore : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneStore* create();
  // The scene the back key and the back button return to.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;
};
