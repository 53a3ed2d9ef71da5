#pragma once
// Puts the target at a position (parent space) at once.
//
//   node->runAction(engine::Place::create({10, 20}));

#include "platform/engine/actions/InstantAction.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

class Place : public InstantAction {
 public:
  // Autoreleased.
  static Place* create(const Vec2& position);
  explicit Place(const Vec2& position) : position_(position) {}

  Action* clone() const override { return new Place(position_); }
  // Null: an absolute placement has no reverse.
  Action* reverse() const override { return nullptr; }

 protected:
  void execute() override;

 private:
  Vec2 position_;
};

}  // namespace engine
