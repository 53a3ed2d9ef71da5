#pragma once
// The configured marquee ("Zoumadeng"): its font size and speed at
// creation and live.

#include "config/CCfgBinder.h"
#include "config/CZoumadengCfg.h"

#include "table/widgets/uiZoumadeng.h"

class CCfgZoumadeng : public CCfgBinder<uiZoumadeng, CZoumadengCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CZoumadengCfg& cfg) override {
    SetFontSize(cfg.m_nFontSize);
    SetMoveSpeed(cfg.m_fMoveSpeed);
  }
};
