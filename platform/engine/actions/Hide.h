#pragma once
// Makes the target invisible at once.
//
//   node->runAction(engine::Sequence::create({fadeOut, engine::Hide::create()}));

#include "platform/engine/actions/InstantAction.h"

namespace engine {

class Hide : public InstantAction {
 public:
  // Autoreleased.
  static Hide* create();

  Action* clone() const override { return new Hide(); }
  // A Show.
  Action* reverse() const override;

 protected:
  void execute() override;
};

}  // namespace engine
