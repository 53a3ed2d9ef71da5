#pragma once
// The record of a "Gui" element, the plain widget: "Effect", the sound
// played when it is pressed.

#include "config/CfgRecord.h"

#include <string>

class CGUICfg : public CCfgRecord<CGUICfg> {
 public:
  CGUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Effect", cfg_kind::Text{m_strEffect});
  }

  std::string m_strEffect;
};
