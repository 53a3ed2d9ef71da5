#pragma once
// Fades the target (and with children all its descendants) out to
// transparent: opacity (1 - t) x 255 at progress t.

#include "platform/engine/actions/IntervalAction.h"

class FadeOutWithChildren : public engine::IntervalAction {
 public:
  // Autoreleased.
  static FadeOutWithChildren* create(float duration, bool withChildren);
  FadeOutWithChildren(float duration, bool withChildren);

  void update(float t) override;
  engine::Action* clone() const override;
  // A FadeInWithChildren of the same duration and choice.
  engine::Action* reverse() const override;

 private:
  bool m_bWithChildren;
};
