#pragma once
// The record of a "Button" element: whether the button is enabled, its
// scale and tint while pressed (for a one-frame button) and its click
// sound.

#include "config/CfgRecord.h"

#include <string>

class CButtonCfg : public CCfgRecord<CButtonCfg> {
 public:
  CButtonCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Enable", cfg_kind::Flag{m_bEnable});
    visit("PushScale", cfg_kind::Number{m_fPushScale});
    visit("PushColor", cfg_kind::Hex{m_dwPushColor});
    visit("Effect", cfg_kind::Text{m_strEffect});
  }

  BOOL m_bEnable;
  FLOAT m_fPushScale;
  DWORD m_dwPushColor;
  std::string m_strEffect;
};
