#pragma once
// What the scene flow asks of the running screen: its scene id, its exit
// and enter animations and its quit operation. Every screen's scene
// (SceneCommon) implements it; the flow finds it as the first child of the
// running engine scene. A scene that does not implement it (the splash)
// has no animation and no root.
//
//   class SceneCommon : public CBaseScene, public IFlowScreen { ... };

class uiRoot;

namespace engine {
class Ref;
}

class IFlowScreen {
 public:
  // The screen's scene id.
  virtual int GetSceneID() = 0;
  // Plays the configured enter (1) or exit (0) animations and has the flow
  // told animationFinishCallback(kind) when they end; true when an
  // animation started (a time other than 0).
  virtual bool StartSceneAni(signed char kind) = 0;
  // Ends the application (with the analytics of a quit).
  virtual void menuCloseCallback(engine::Ref* sender) = 0;
  // The screen's root widget, or null.
  virtual uiRoot* GetFlowRoot() = 0;

 protected:
  ~IFlowScreen() = default;
};
