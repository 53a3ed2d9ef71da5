#pragma once
// The user information scene (scene 17), whose root is uiUserInfo. The
// scene flow tells it the scene it was entered from; the back key returns
// there.
//
//   SceneFactory::RegisterLayer<SceneUserInfo>(17);

#include "app/flow/SceneCommon.h"

class SceneUserInfo : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneUserInfo* create();
  // The scene the back key and the back button return to.
  static void setFromScene(unsigned id);

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  void keyBackClicked() override;
};
