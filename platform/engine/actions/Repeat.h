#pragma once
// Runs an interval action a number of times in a row, restarting it from
// the target's values at each cycle; lasts the cycles' total. A count of 0
// does nothing and is done at its first step.
//
//   node->runAction(engine::Repeat::create(
//       engine::Sequence::create({engine::FadeIn::create(0.1f), engine::FadeOut::create(0.1f)}), 3));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class Repeat : public IntervalAction {
 public:
  // Autoreleased; null for a null inner action. A negative count is 0.
  static Repeat* create(IntervalAction* inner, int times);
  Repeat(IntervalAction* inner, int times);
  ~Repeat() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Action* clone() const override;
  // The reverse of the inner action repeated as often; null without one.
  Action* reverse() const override;

  IntervalAction* getInner() const { return inner_; }
  int getTimes() const { return times_; }

 private:
  IntervalAction* inner_;
  int times_;
  int completed_ = 0;
};

}  // namespace engine
