#pragma once
// The root of the loading screen (scene 12): it shows the platform's
// native loading view on its fourth update and, once the scene's enter
// transition has finished too, asks the flow to continue to the scene it
// was given.
//
//   SceneLoading::setGoScene(14);    // the flow, before it switches to 12
//
// The scene owns the root. Main thread only.

#include "app/flow/uiRoot.h"

#include <string>

class uiLoading : public uiRoot {
 public:
  // The scene to continue to; -1 until the flow names one.
  static int ms_nGoScene;
  // The scene's enter transition has finished.
  static bool ms_bGoScene;

  // The frame's creation, then the update count starts at 1.
  BOOL OnCreate(LONG w, LONG h) override;
  // The native view on the fourth update, the continuation once both the
  // view and the transition are there, then the frame's update.
  BOOL OnUpdate(FLOAT dt) override;
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override;
  int OnEventChildCommand(IClientUnknown* caller, const char* record, unsigned size) override;

  bool IsViewShown() const { return m_bViewShown; }

 private:
  // The updates after which the native view shows.
  static constexpr int VIEW_AFTER_UPDATES = 4;

  int m_nUpdates = 0;
  bool m_bViewShown = false;
};
