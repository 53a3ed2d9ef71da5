#pragma once
// The record of a "PushButton" element, the check or radio button: "Enable"
// (presses count only when set), "Check" (its state), "Radio" (its group;
// all bits set is none) and "Effect" (the press sound). "Radio" is read
// first.

#include "config/CfgRecord.h"

#include <string>

class CPushButtonCfg : public CCfgRecord<CPushButtonCfg> {
 public:
  CPushButtonCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Radio", cfg_kind::Count{m_nRadio});
    visit("Enable", cfg_kind::Flag{m_bEnable});
    visit("Check", cfg_kind::Flag{m_bCheck});
    visit("Effect", cfg_kind::Text{m_strEffect});
  }

  BOOL m_bEnable;
  BOOL m_bCheck;
  UINT m_nRadio;
  std::string m_strEffect;
};
