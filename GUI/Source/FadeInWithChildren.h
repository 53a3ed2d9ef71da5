#pragma once
// Fades the target (and with children all its descendants) in from
// transparent: opacity t x 255 at progress t.

#include "platform/engine/actions/IntervalAction.h"

class FadeInWithChildren : public engine::IntervalAction {
 public:
  // Autoreleased.
  static FadeInWithChildren* create(float duration, bool withChildren);
  FadeInWithChildren(float duration, bool withChildren);

  void update(float t) override;
  engine::Action* clone() const override;
  // A FadeOutWithChildren of the same duration and choice.
  engine::Action* reverse() const override;

 private:
  bool m_bWithChildren;
};
