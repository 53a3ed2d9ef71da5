#pragma once
// Makes the target visible at once.
//
//   node->runAction(engine::Sequence::create({engine::Show::create(), fadeIn}));

#include "platform/engine/actions/InstantAction.h"

namespace engine {

class Show : public InstantAction {
 public:
  // Autoreleased.
  static Show* create();

  Action* clone() const override { return new Show(); }
  // A Hide.
  Action* reverse() const override;

 protected:
  void execute() override;
};

}  // namespace engine
