#pragma once
// The record of a "Clock" element, the countdown clock: "EffectTime", the
// last seconds in which it plays "Effect" each second and blinks.

#include "config/CfgRecord.h"

#include <string>

class CClockCfg : public CCfgRecord<CClockCfg> {
 public:
  CClockCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("EffectTime", cfg_kind::Count{m_nEffectTime});
    visit("Effect", cfg_kind::Text{m_strEffect});
  }

  UINT m_nEffectTime;
  std::string m_strEffect;
};
