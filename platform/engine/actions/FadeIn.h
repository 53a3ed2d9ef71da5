#pragma once
// Fades a ColorNode target from transparent to opaque over a duration:
// opacity 255 x t, whatever it was before. Targets without opacity are
// left alone.
//
//   sprite->runAction(engine::FadeIn::create(0.3f));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class FadeIn : public IntervalAction {
 public:
  // Autoreleased.
  static FadeIn* create(float duration);
  explicit FadeIn(float duration);

  void update(float t) override;
  Action* clone() const override;
  // A FadeOut of the same duration.
  Action* reverse() const override;
};

}  // namespace engine
