#pragma once
// Fades the target, and with children all its descendants, from the
// target's opacity at the start to an end opacity over a duration.
//
//   panel->GetNode()->runAction(FadeToWithChildren::create(0.5f, 0, true));

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/actions/IntervalAction.h"

class FadeToWithChildren : public engine::IntervalAction {
 public:
  // Autoreleased.
  static FadeToWithChildren* create(float duration, BYTE opacity, bool withChildren);
  FadeToWithChildren(float duration, BYTE opacity, bool withChildren);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  engine::Action* clone() const override;
  // None: the opacity reached is absolute.
  engine::Action* reverse() const override { return nullptr; }

  // Sets the value on the target and all its descendants (with children),
  // or on the target alone when it has an opacity.
  static void Apply(engine::Node* target, BYTE value, bool withChildren);

 private:
  bool m_bWithChildren;
  BYTE m_nEnd;
  BYTE m_nStart = 0;
};
