#pragma once
// The record of a "Gui" element, the plain widget: "Effect", the sound played when it is pressed.

#include "config/CCfg.h"

#include <string>

class CGUICfg : public CCfg {
 public:
  CGUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  bool OnLoadAttribute() override { return LoadAttributes(*this); }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    return UpdateAttributes(*this, name, value);
  }

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Effect", cfg_kind::Text{m_strEffect});
  }

  std::string m_strEffect;
};
