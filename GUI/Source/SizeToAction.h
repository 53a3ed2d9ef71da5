#pragma once
// Resizes the target's widget over a duration with GUI::SetSize, which
// keeps the alignment of the widget and its children. The start size is the
// target's content size when the action starts, so a copy run later starts
// from the size of that time. A node without widget is left alone.
//
//   widget->GetNode()->runAction(SizeToAction::create(0.3f, {200, 50}));

#include "platform/engine/actions/IntervalAction.h"
#include "platform/engine/core/Size.h"

class SizeToAction : public engine::IntervalAction {
 public:
  // Autoreleased.
  static SizeToAction* create(float duration, const engine::Size& size);
  SizeToAction(float duration, const engine::Size& size);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  engine::Action* clone() const override;
  // None: the size reached is absolute.
  engine::Action* reverse() const override { return nullptr; }

 private:
  engine::Size m_sizeStart;
  engine::Size m_sizeEnd;
  engine::Size m_sizeDelta;
};
