#pragma once
// The frame loop and the scene stack. The director shows one running
// scene, keeps the pushed scenes below it, owns the scheduler, the action
// manager and the transform stack, and runs one frame per step(dt):
//   1. a requested scene change (run, replace, push, pop) takes effect:
//      the leaving scene gets onExit() (and cleanup() unless it stays on the
//      stack), the new one onEnter() and onEnterTransitionDidFinish();
//   2. the main-thread queue of the scheduler is drained;
//   3. the action manager steps every action;
//   4. the scheduler runs the per-frame updates (lowest priority first);
//   5. the running scene is drawn (visit), between the frame hooks;
//   6. the release pool is drained.
// Actions run before the updates, so that a command queued by an ending
// action reaches a notifier updated in the same frame.
//
//   engine::Director& director = engine::Director::getInstance();
//   director.setView(view);
//   director.setAnimationInterval(1.0 / 60);
//   director.runWithScene(engine::create<engine::Scene>());
//   director.step(1.0f / 60);          // one frame, as tests drive it
//
// The window size is the design resolution of the view ((0, 0) without a
// view). Scene changes never animate. end() stops everything at the next
// frame. Main thread only.

#include "platform/engine/core/ActionManager.h"
#include "platform/engine/core/Scheduler.h"
#include "platform/engine/core/Size.h"
#include "platform/engine/core/TransformStack.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Scene;
class View;

class Director {
 public:
  // The process-wide director.
  static Director& getInstance();

  // The view (retained); null clears it.
  void setView(View* view);
  View* getView() const { return view_; }
  bool hasView() const { return view_ != nullptr; }
  // The design resolution of the view, or (0, 0).
  Size getWindowSize() const;

  // Seconds between frames of mainLoop().
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }

  // The statistics switch; stored for the back ends, nothing drawn here.
  void setDisplayStats(bool display) { displayStats_ = display; }
  bool isDisplayStats() const { return displayStats_; }

  // Scene stack. Each change takes effect at the start of the next frame;
  // the scene is retained while on the stack.
  // The first scene; same as pushScene.
  void runWithScene(Scene* scene);
  // Replaces the running scene (the replaced one is cleaned up); with an
  // empty stack, runs the scene.
  void replaceScene(Scene* scene);
  // Shows the scene over the running one, which stays on the stack.
  void pushScene(Scene* scene);
  // Drops the top scene and shows the one below; popping the last scene
  // ends the director.
  void popScene();
  // The scene shown now (null before the first frame with a scene).
  Scene* getRunningScene() const { return running_; }
  // The number of scenes on the stack.
  std::size_t getSceneCount() const { return stack_.size(); }

  // Frames of mainLoop() stop and start again (background and foreground).
  void stopAnimation() { animating_ = false; }
  void startAnimation();
  bool isAnimating() const { return animating_; }

  // At the next frame: the running scene exits and is cleaned up, the stack
  // is emptied, every action is removed, the view is released and the
  // director is ended until a scene is run again. Scheduled updates of
  // process-wide services stay.
  void end() { endRequested_ = true; }
  bool isEnded() const { return ended_; }
  // Called once each time an end takes effect, before the scenes go and the
  // view is released (a program stores what must outlive the frames); an
  // empty hook removes it.
  void setEndHook(std::function<void()> hook) { endHook_ = std::move(hook); }

  // Runs one frame of dt seconds (the numbered steps above).
  void step(float dt);
  // One frame of the launcher's loop: the view's waiting events handled,
  // then, unless frames are stopped, a step with the time since the last
  // call (the animation interval for the first). Answers false once the
  // director has ended.
  bool mainLoop();

  // Called around the drawing of each frame (a back end clears, then
  // presents); either may be empty.
  void setFrameHooks(std::function<void()> begin, std::function<void()> end);

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  TransformStack& getTransformStack() { return transforms_; }

 private:
  Director() = default;
  void setScene(Scene* next);
  void purge();
  void draw();

  View* view_ = nullptr;
  double animationInterval_ = 1.0 / 60;
  bool displayStats_ = false;
  bool animating_ = true;
  bool endRequested_ = false;
  bool ended_ = false;
  std::vector<Scene*> stack_;
  Scene* running_ = nullptr;
  Scene* next_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
  std::function<void()> frameBegin_;
  std::function<void()> frameEnd_;
  std::function<void()> endHook_;
  Scheduler scheduler_;
  ActionManager actionManager_;
  TransformStack transforms_;
};

}  // namespace engine
