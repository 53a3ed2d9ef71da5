#pragma once
// Sets the target's colour in one step; a node without colour is left
// alone.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/core/Color3B.h"
#include "platform/engine/actions/InstantAction.h"

class TintInstant : public engine::InstantAction {
 public:
  // Autoreleased.
  static TintInstant* create(BYTE red, BYTE green, BYTE blue);
  explicit TintInstant(const engine::Color3B& color) : m_color(color) {}

  engine::Action* clone() const override { return new TintInstant(m_color); }
  engine::Action* reverse() const override { return clone(); }

 protected:
  void execute() override;

 private:
  engine::Color3B m_color;
};
