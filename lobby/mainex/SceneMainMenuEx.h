#pragma once
// The ruleset's main lobby scene (1 in the main group, else 2): its root
// is always a uiMainEx; the back key closes an open rooms view first.

#include "lobby/main/SceneMainMenu.h"

class SceneMainMenuEx : public SceneMainMenu {
 public:
  // A new scene layer, autoreleased; null when its initialisation fails.
  static SceneMainMenuEx* create();
  ~SceneMainMenuEx() override;

  HGUI CreateRootGui() override;
  // With either room close button shown, the rooms view closes; otherwise
  // the common exit prompt.
  void keyBackClicked() override;
};
