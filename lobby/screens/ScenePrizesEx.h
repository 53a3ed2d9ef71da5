#pragma once
// The ruleset's prize exchange scene (scene 8): the framework's scene with
// the ruleset's root, uiPrizesEx, whose exchange runs in the platform's web
// view; leaving the scene by the back key or by any scene change closes
// the view.
//
//   SceneFactory::RegisterLayer<ScenePrizesEx>(8);

#include "lobby/screens/ScenePrizes.h"

class ScenePrizesEx : public ScenePrizes {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static ScenePrizesEx* create();

  HGUI CreateRootGui() override;
  void onExit() override;
  void keyBackClicked() override;
};
