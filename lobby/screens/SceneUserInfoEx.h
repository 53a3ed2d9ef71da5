#pragma once
// The ruleset's user information scene (scene 17): the framework's scene
// with the ruleset's root, uiUserInfoEx.
//
//   SceneFactory::RegisterLayer<SceneUserInfoEx>(17);

#include "lobby/screens/SceneUserInfo.h"

class SceneUserInfoEx : public SceneUserInfo {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneUserInfoEx* create();

  HGUI CreateRootGui() override;
};
