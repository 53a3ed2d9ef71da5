/*
 * Runs the frame loop and the scene stack. Scene calls change stack_ at once but only note the
 * scene to show in next_; the following step() makes the switch through setScene(), then runs
 * actions, updates and drawing. The stack and running_ hold separate references, so a scene taken
 * off the stack lives on until it has exited. An end likewise waits for the next step(), which
 * then purges instead of running a frame.
 */
#include "platform/engine/core/Director.h"

#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <algorithm>

namespace engine {

Director& Director::getInstance() {
  // Never destroyed: nodes that die at exit still reach the scheduler and
  // the action manager through it.
  static Director* director = new Director();
  return *director;
}

void Director::setView(View* view) {
  // Retained before the old view is released, so that setting the same view again cannot destroy
  // it.
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getWindowSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size();
}

void Director::runWithScene(Scene* scene) { pushScene(scene); }

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (stack_.empty()) {
    pushScene(scene);
    return;
  }
  scene->retain();
  stack_.back()->release();
  stack_.back() = scene;
  next_ = scene;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  stack_.push_back(scene);
  next_ = scene;
  ended_ = false;
}

void Director::popScene() {
  if (stack_.empty()) return;
  stack_.back()->release();
  stack_.pop_back();
  if (stack_.empty()) {
    end();
    return;
  }
  next_ = stack_.back();
}

void Director::startAnimation() {
  animating_ = true;
  // The first frame after a restart then takes the animation interval as its dt, not the time
  // spent stopped.
  lastFrame_.reset();
}

void Director::setScene(Scene* next) {
  Scene* old = running_;
  // A push and a pop within one frame lead back to the running scene, which then gets no exit or
  // enter calls.
  if (old == next) return;
  next->retain();
  running_ = next;
  if (old) {
    old->onExit();
    // A scene pushed over keeps its actions and updates for its return.
    if (std::find(stack_.begin(), stack_.end(), old) == stack_.end()) old->cleanup();
  }
  next->onEnter();
  next->onEnterTransitionDidFinish();
  if (old) old->release();
}

void Director::purge() {
  endRequested_ = false;
  // The hook runs while the scenes and the view still exist.
  if (endHook_) endHook_();
  next_ = nullptr;
  if (Scene* old = running_) {
    running_ = nullptr;
    old->onExit();
    old->cleanup();
    old->release();
  }
  std::vector<Scene*> stack;
  // Swapped out first, so that the stack is already empty if releasing a scene calls back into the
  // director.
  stack.swap(stack_);
  for (Scene* scene : stack) scene->release();
  actionManager_.removeAllActions();
  setView(nullptr);
  ReleasePool::instance().drain();
  lastFrame_.reset();
  ended_ = true;
}

void Director::draw() {
  transforms_.reset();
  if (frameBegin_) frameBegin_();
  if (running_) running_->visit();
  if (frameEnd_) frameEnd_();
}

void Director::step(float dt) {
  if (endRequested_) {
    purge();
    return;
  }
  if (Scene* next = next_) {
    // Cleared before the switch, so that a scene change requested from onExit() or onEnter() is
    // kept for the next frame.
    next_ = nullptr;
    setScene(next);
  }
  scheduler_.drainMainThreadQueue();
  actionManager_.update(dt);
  scheduler_.update(dt);
  draw();
  ReleasePool::instance().drain();
}

bool Director::mainLoop() {
  if (ended_) return false;
  if (view_) view_->handleEvents();
  const auto now = std::chrono::steady_clock::now();
  const float dt = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count()
                              : static_cast<float>(animationInterval_);
  lastFrame_ = now;
  // An end asked for while frames are stopped still ends.
  if (animating_ || endRequested_) step(dt);
  return !ended_;
}

void Director::setFrameHooks(std::function<void()> begin, std::function<void()> end) {
  frameBegin_ = std::move(begin);
  frameEnd_ = std::move(end);
}

}  // namespace engine
