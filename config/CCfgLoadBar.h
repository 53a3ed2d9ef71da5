#pragma once
// The configured progress bar ("LoadBar"): made from its "Res" in the
// direction of "Vertical", filled to "LoadPercent" at creation and live.

#include "config/CCfgBinder.h"
#include "config/CLoadBarCfg.h"

#include "table/widgets/uiLoadBar.h"

class CCfgLoadBar : public CCfgBinder<uiLoadBar, CLoadBarCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CLoadBarCfg& cfg) override { SetLoadPercent(cfg.m_fLoadPercent); }
};
