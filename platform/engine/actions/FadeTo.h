#pragma once
// Changes the opacity of a ColorNode target to a value over a duration,
// from its opacity at the start; a target without opacity is left alone.
//
//   sprite->runAction(engine::FadeTo::create(0.5f, 128));

#include "platform/engine/actions/IntervalAction.h"

#include <cstdint>

namespace engine {

class FadeTo : public IntervalAction {
 public:
  // Autoreleased.
  static FadeTo* create(float duration, std::uint8_t opacity);
  FadeTo(float duration, std::uint8_t opacity);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  Action* clone() const override;
  // Null: an absolute fade has no reverse.
  Action* reverse() const override { return nullptr; }

 private:
  std::uint8_t end_;
  std::uint8_t start_ = 255;
};

}  // namespace engine
