#pragma once
// Sets the target's horizontal and then its vertical scale in one step (a
// keyframe of a keyframe animation).

#include "platform/engine/actions/InstantAction.h"

class ScaleInstant : public engine::InstantAction {
 public:
  // Autoreleased.
  static ScaleInstant* create(float scaleX, float scaleY);
  ScaleInstant(float scaleX, float scaleY) : m_fScaleX(scaleX), m_fScaleY(scaleY) {}

  engine::Action* clone() const override { return new ScaleInstant(m_fScaleX, m_fScaleY); }
  engine::Action* reverse() const override { return clone(); }

 protected:
  void execute() override;

 private:
  float m_fScaleX;
  float m_fScaleY;
};
