/*
 * Starting the action records the node's size and its distance to the end size; each update then
 * sets a size on the widget found through the node at that moment.
 */
#include "GUI/Source/SizeToAction.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/NodeWidget.h"

SizeToAction* SizeToAction::create(float duration, const engine::Size& size) {
  auto* action = new SizeToAction(duration, size);
  action->autorelease();
  return action;
}

SizeToAction::SizeToAction(float duration, const engine::Size& size)
    : IntervalAction(duration), m_sizeEnd(size) {}

void SizeToAction::startWithTarget(engine::Node* target) {
  IntervalAction::startWithTarget(target);
  m_sizeStart = target->getContentSize();
  m_sizeDelta = {m_sizeEnd.width - m_sizeStart.width, m_sizeEnd.height - m_sizeStart.height};
}

// Works from the start size, not the last step, so rounding does not add up: width 100 to 200 at t
// = 0.25 gives 125.
void SizeToAction::update(float t) {
  HGUI widget = NodeWidget(getTarget());
  if (!widget) return;
  widget->SetSize(Size{m_sizeStart.width + m_sizeDelta.width * t,
                       m_sizeStart.height + m_sizeDelta.height * t});
}

engine::Action* SizeToAction::clone() const { return new SizeToAction(getDuration(), m_sizeEnd); }
