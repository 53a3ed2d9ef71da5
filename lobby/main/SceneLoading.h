#pragma once
// The loading scene (scene 12), whose root is uiLoading: the flow passes
// through it before the first single-player table from the lobby.
//
//   SceneFactory::RegisterLayer<SceneLoading>(12);

#include "app/flow/SceneCommon.h"

class SceneLoading : public SceneCommon {
 public:
  // The layer, initialised and autoreleased; null when its init fails.
  static SceneLoading* create();
  // Stores the scene to continue to; answers it.
  static int setGoScene(unsigned id);

  // Removes the native loading view.
  ~SceneLoading() override;

  int GetSceneID() override;
  HGUI CreateRootGui() override;
  // The base's handling, then the continuation may start.
  void onEnterTransitionDidFinish() override;
};
