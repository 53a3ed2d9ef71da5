#pragma once
// The base of easings: an interval action that runs an inner interval
// action over the same duration with its progress reshaped by ease(t).
// The inner action is retained.
//
//   class Snap : public engine::EaseAction {   // jumps to the end at once
//    public:
//     using EaseAction::EaseAction;
//     float ease(float t) const override { return t < 0 ? 0 : 1; }
//     Action* clone() const override { return new Snap(cloneInner()); }
//     Action* reverse() const override { return nullptr; }
//   };

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class EaseAction : public IntervalAction {
 public:
  // Takes one reference on inner (which must not be null).
  explicit EaseAction(IntervalAction* inner);
  ~EaseAction() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  // The inner action's update(ease(t)).
  void update(float t) override;

  // The reshaped progress.
  virtual float ease(float t) const = 0;

  IntervalAction* getInner() const { return inner_; }

 protected:
  // A fresh copy of the inner action, owned by the caller.
  IntervalAction* cloneInner() const;
  // The reverse of the inner action (owned by the caller), or null.
  IntervalAction* reverseInner() const;

 private:
  IntervalAction* inner_;
};

}  // namespace engine
