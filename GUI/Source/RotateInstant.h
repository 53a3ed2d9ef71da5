#pragma once
// Sets the target's x-rotation and then its y-rotation (degrees) in one
// step; equal values give a plain rotation.

#include "platform/engine/actions/InstantAction.h"

class RotateInstant : public engine::InstantAction {
 public:
  // Autoreleased.
  static RotateInstant* create(float rotationX, float rotationY);
  RotateInstant(float rotationX, float rotationY) : m_fRotationX(rotationX), m_fRotationY(rotationY) {}

  engine::Action* clone() const override { return new RotateInstant(m_fRotationX, m_fRotationY); }
  engine::Action* reverse() const override { return clone(); }

 protected:
  void execute() override;

 private:
  float m_fRotationX;
  float m_fRotationY;
};
