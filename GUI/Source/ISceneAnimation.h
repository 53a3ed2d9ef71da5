#pragma once
// The listener of a scene's enter and exit animation time
// (CBaseScene::SceneAniTiming): told kind 1 (TRUE) after the enter
// animation and 0 (FALSE) after the exit animation. The scene flow
// implements it.

class ISceneAnimation {
 public:
  virtual void animationFinishCallback(signed char kind) = 0;

 protected:
  ~ISceneAnimation() = default;
};
