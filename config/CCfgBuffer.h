#pragma once
// The configured row or column of children ("Buffer"): the distances
// between them at creation and live; laid out with ArrangeEx.

#include "config/CBufferCfg.h"
#include "config/CCfgBinder.h"

#include "table/widgets/uiBuffer.h"

class CCfgBuffer : public CCfgBinder<uiBuffer, CBufferCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CBufferCfg& cfg) override {
    SetDisX(cfg.m_fDisX);
    SetDisY(cfg.m_fDisY);
  }
  void Layout() override { ArrangeEx(); }
};
