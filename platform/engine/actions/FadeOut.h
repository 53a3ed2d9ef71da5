#pragma once
// Fades a ColorNode target from opaque to transparent over a duration:
// opacity 255 x (1 - t). Targets without opacity are left alone.
//
//   sprite->runAction(engine::FadeOut::create(0.3f));

#include "platform/engine/actions/IntervalAction.h"

namespace engine {

class FadeOut : public IntervalAction {
 public:
  // Autoreleased.
  static FadeOut* create(float duration);
  explicit FadeOut(float duration);

  void update(float t) override;
  Action* clone() const override;
  // A FadeIn of the same duration.
  Action* reverse() const override;
};

}  // namespace engine
