#pragma once
// The main lobby's scene (scene 1 in the main group, else 2). Its root is
// a uiMain (the main group) or a uiMainMenu; the ruleset's scene builds its
// own uiMainEx.
//
//   SceneFactory::RegisterLayer<SceneMainMenu>(1);
//   class SceneMainMenuEx : public SceneMainMenu {
//     HGUI CreateRootGui() override { return new uiMainEx(); }
//   };

#include "app/flow/SceneCommon.h"

class SceneMainMenu : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneMainMenu* create();

  ~SceneMainMenu() override;

  // 1 when the scene data names the main group, else 2.
  int GetSceneID() override;
  // A uiMain in the main group, else a uiMainMenu.
  HGUI CreateRootGui() override;
};
