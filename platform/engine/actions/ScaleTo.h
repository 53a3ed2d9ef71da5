#pragma once
// Scales the target to the given x and y scale over a duration.
//
//   node->runAction(engine::ScaleTo::create(0.2f, 1.5f, 1.5f));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class ScaleTo : public IntervalAction {
 public:
  // Autoreleased.
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo(float duration, float scaleX, float scaleY);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute scale has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

}  // namespace engine
