#pragma once
// The configured countdown clock ("Clock"): its digits, blinking back and
// arrow from the keyed children "KW_LEFT_NUM", "KW_RIGHT_NUM",
// "KW_BLINK_BACK" (hidden at once) and "KW_ASPECT"; its warning sound and
// seconds at creation and live.

#include "config/CCfgBinder.h"
#include "config/CClockCfg.h"

#include "table/widgets/uiClock.h"

class CCfgClock : public CCfgBinder<uiClock, CClockCfg> {
 public:
  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CClockCfg& cfg) override {
    SetEffect(cfg.m_strEffect);
    SetEffectTime(cfg.m_nEffectTime);
  }
};
