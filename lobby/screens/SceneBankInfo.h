#pragma once
// The bank scene (scene 18), whose root is uiBankInfo. The scene flow tells
// it the scene it was entered from; the back key goes there at once,
// without asking the lobby to leave the bank room first.
//
//   SceneFactory::RegisterLayer<SceneBankInfo>(18);

#include "app/flow/SceneCommon.h"

class SceneBankInfo : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneBankInfo* create();
  // The scene the screen returns to.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;
};
