/*
 * Implements actions that do their whole work in one execute call on the node they run on. Each
 * create stores the values in a new autoreleased action; execute later applies them, either to the
 * node itself or to the widget belonging to it. Targets that lack the needed kind of node or
 * widget are passed over silently, so such a step does not break a sequence.
 */
#include "GUI/Source/GoFrameAction.h"
#include "GUI/Source/OpacityInstant.h"
#include "GUI/Source/PlaySoundInstant.h"
#include "GUI/Source/RotateInstant.h"
#include "GUI/Source/ScaleInstant.h"
#include "GUI/Source/TintInstant.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/NodeWidget.h"

#include "platform/engine/core/ColorNode.h"

namespace {

// Hands the new action to the autorelease pool, so a caller that wants to keep it beyond the
// pool's next clearing must retain it.
template <typename Action, typename... Args>
Action* autoreleased(Args&&... args) {
  auto* action = new Action(std::forward<Args>(args)...);
  action->autorelease();
  return action;
}

void setOpacity(engine::Node* node, BYTE opacity) {
  // Plain nodes carry no opacity; the cast leaves them unchanged.
  if (auto* tinted = dynamic_cast<engine::ColorNode*>(node)) tinted->setOpacity(opacity);
}

}  // namespace

ScaleInstant* ScaleInstant::create(float scaleX, float scaleY) {
  return autoreleased<ScaleInstant>(scaleX, scaleY);
}

void ScaleInstant::execute() {
  getTarget()->setScaleX(m_fScaleX);
  getTarget()->setScaleY(m_fScaleY);
}

RotateInstant* RotateInstant::create(float rotationX, float rotationY) {
  return autoreleased<RotateInstant>(rotationX, rotationY);
}

void RotateInstant::execute() {
  getTarget()->setRotationX(m_fRotationX);
  getTarget()->setRotationY(m_fRotationY);
}

OpacityInstant* OpacityInstant::create(BYTE opacity, bool withChildren) {
  return autoreleased<OpacityInstant>(opacity, withChildren);
}

void OpacityInstant::execute() {
  setOpacity(getTarget(), m_nOpacity);
  if (!m_bWithChildren) return;
  // Reaches the direct children only, not their descendants, and includes children that are
  // themselves widgets' nodes.
  for (engine::Node* child : getTarget()->getChildren()) setOpacity(child, m_nOpacity);
}

TintInstant* TintInstant::create(BYTE red, BYTE green, BYTE blue) {
  return autoreleased<TintInstant>(engine::Color3B{red, green, blue});
}

void TintInstant::execute() {
  if (auto* tinted = dynamic_cast<engine::ColorNode*>(getTarget())) tinted->setColor(m_color);
}

PlaySoundInstant* PlaySoundInstant::create(const std::string& key) {
  return autoreleased<PlaySoundInstant>(key);
}

void PlaySoundInstant::execute() {
  // The sound goes through the widget, so a target without one stays silent.
  if (HGUI widget = NodeWidget(getTarget())) widget->PlayEffect(m_strKey.c_str(), FALSE);
}

GoFrameAction* GoFrameAction::create(int frame, bool mute) {
  return autoreleased<GoFrameAction>(frame, mute);
}

void GoFrameAction::execute() {
  if (HGUI widget = NodeWidget(getTarget())) widget->GoAniFrame(m_nFrame, m_bMute ? TRUE : FALSE, TRUE);
}
