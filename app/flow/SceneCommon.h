#pragma once
// The scene base of every screen: the toolkit's scene layer with what all
// screens share, the enter and exit animations the scene flow waits for,
// the Back key's exit prompt, shake detection from the accelerometer and,
// at the entry of the scene, the wiring of its root as the one listener of
// the lobby, the web services and the share bridge, and as Recharge's
// screen.
//
//   class SceneHelp : public SceneCommon {
//     HGUI CreateRootGui() override { return new uiHelp(); }
//     int GetSceneID() override { return 4; }
//   };
//
// The screen's root is a uiRoot (CreateRootGui); a scene whose root is no
// uiRoot has no animation and no exit prompt. Main thread only.

#include "app/flow/IFlowScreen.h"

#include "GUI/Source/CBaseScene.h"

namespace engine {
class Ref;
}

class uiRoot;

class SceneCommon : public CBaseScene, public IFlowScreen {
 public:
  SceneCommon() = default;
  ~SceneCommon() override = default;

  // An exit prompt is pending (the Back key asked it, its answer clears it).
  static bool ms_bNotify;

  // The toolkit scene's initialisation, then the keypad on; in control
  // mode the first scene of the process also registers the hidden mode's
  // access sequence (left, right, left, right).
  [[nodiscard]] bool init() override;
  // The toolkit's entry; after a pop the uncovered screen rearranges its
  // animations; then the running root becomes the listener of the lobby,
  // the web services and the share bridge, and Recharge's screen.
  void onEnter() override;
  // Touch and keypad on, then the enter animation.
  void onEnterTransitionDidFinish() override;
  // Asks "确定退出游戏?" (notify id 2) through the root.
  void keyBackClicked() override;
  // The menu key does nothing.
  void keyMenuClicked() override;
  // Shake detection: a speed of at least 2400 calls onShake.
  void accelerated(const engine::Acceleration& acceleration) override;

  // In control mode, tag 0 opens the layout designer on the screen's tree.
  void controlSuccessCallback(UINT tag) override;

  // Own virtual operations, in slot order -------------------------------------

  // Does nothing; screens override it.
  virtual void onShake();
  // The configured enter (1) or exit (0) animations; the flow is told their
  // end. True when they take a time other than 0; false without a uiRoot
  // or when the window answers no time.
  bool StartSceneAni(signed char kind) override;
  // The configured animations arranged again (after the screen was
  // uncovered); false without a uiRoot.
  virtual bool ArrangeSceneAni();
  int GetSceneID() override = 0;

  // Analytics of a quit, then the engine ends.
  void menuCloseCallback(engine::Ref* sender) override;
  // The root as a uiRoot, or null.
  uiRoot* GetFlowRoot() override;

  // The scene's own layer, whose touch input the flow switches off.
  engine::Layer* GetSelfLayer() { return m_pSelfLayer; }

 private:
  // Speed of the change between two samples, in the detector's units.
  static constexpr double kShakeSpeed = 2400;

  engine::Layer* m_pSelfLayer = this;
  double m_dLastX = 0;
  double m_dLastY = 0;
  double m_dLastZ = 0;
  double m_dLastTime = 0;
  int m_nLastTick = 0;
};
