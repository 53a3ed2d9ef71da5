#pragma once
// Runs actions one after the other; lasts the sum of their durations.
// Instant actions in it take no time. Each action gets its end value before
// the next starts, also when one large step crosses several of them.
//
//   node->runAction(engine::Sequence::create({
//       engine::Wait::create(0.5f),
//       engine::MoveBy::create(1, {100, 0}),
//       engine::CallFunc::create([] { moved(); })}));
//
// The sequence retains its actions. Progress is meant to move forward: a
// progress that goes back (an elastic ease over a sequence) reaches only
// the action now running.

#include "platform/engine/actions/ActionList.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Sequence : public ActionList {
 public:
  // Autoreleased; null entries are skipped. Actions must have a finite
  // duration (no RepeatForever).
  static Sequence* create(std::initializer_list<Action*> actions);
  static Sequence* create(const std::vector<Action*>& actions);

  explicit Sequence(const std::vector<Action*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Action* clone() const override;
  // The reversed actions in reverse order; null when one has no reverse.
  Action* reverse() const override;

 private:
  std::vector<float> begins_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
