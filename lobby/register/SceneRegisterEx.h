#pragma once
// The ruleset's registration scene (registered as 5): the framework's
// scene with the ruleset's root, uiRegisterEx; the back key also closes a
// help page left open.
//
//   SceneFactory::RegisterLayer<SceneRegisterEx>(5);

#include "lobby/register/SceneRegister.h"

class SceneRegisterEx : public SceneRegister {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneRegisterEx* create();

  HGUI CreateRootGui() override;
  // Closes the web view, then the base back key.
  void keyBackClicked() override;
};
