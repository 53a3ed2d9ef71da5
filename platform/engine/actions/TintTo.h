#pragma once
// Changes the colour of a ColorNode target to a colour over a duration,
// from its colour at the start; a target without colour is left alone.
//
//   sprite->runAction(engine::TintTo::create(0.5f, {255, 0, 0}));

#include "platform/engine/core/Color3B.h"
#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class TintTo : public IntervalAction {
 public:
  // Autoreleased.
  static TintTo* create(float duration, const Color3B& color);
  TintTo(float duration, const Color3B& color);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute tint has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  Color3B end_;
  Color3B start_;
};

}  // namespace engine
