#pragma once
// Runs actions side by side from the same start; lasts as long as the
// longest. Each action stops at its own end.
//
//   node->runAction(engine::Spawn::create({engine::MoveBy::create(1, {0, 50}),
//                                          engine::FadeOut::create(0.5f)}));
//
// The spawn retains its actions.

#include "platform/engine/actions/ActionList.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Spawn : public ActionList {
 public:
  // Autoreleased; null entries are skipped. Actions must have a finite
  // duration (no RepeatForever).
  static Spawn* create(std::initializer_list<Action*> actions);
  static Spawn* create(const std::vector<Action*>& actions);

  explicit Spawn(const std::vector<Action*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Action* clone() const override;
  // The reversed actions side by side; null when one has no reverse.
  Action* reverse() const override;

 private:
  std::vector<bool> finished_;
};

}  // namespace engine
