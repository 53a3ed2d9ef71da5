#pragma once
// The configured nine-slice picture ("StyleCtrl"): "Vertical" at creation
// and live.

#include "config/CCfgBinder.h"
#include "config/CStyleCtrlCfg.h"

#include "GUI/Source/uiStyleCtrl.h"

class CCfgStyleCtrl : public CCfgBinder<uiStyleCtrl, CStyleCtrlCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CStyleCtrlCfg& cfg) override { SetVertical(cfg.m_bVertical); }
};
