#pragma once
// Sets the target's opacity in one step; with children also that of each
// direct child that has an opacity (one level only). Nodes without opacity
// are left alone.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/actions/InstantAction.h"

class OpacityInstant : public engine::InstantAction {
 public:
  // Autoreleased.
  static OpacityInstant* create(BYTE opacity, bool withChildren);
  OpacityInstant(BYTE opacity, bool withChildren) : m_bWithChildren(withChildren), m_nOpacity(opacity) {}

  engine::Action* clone() const override { return new OpacityInstant(m_nOpacity, m_bWithChildren); }
  engine::Action* reverse() const override { return clone(); }

 protected:
  void execute() override;

 private:
  bool m_bWithChildren;
  BYTE m_nOpacity;
};
