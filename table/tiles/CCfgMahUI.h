#pragma once
// The configured single tile ("Mah"): its group and gather at creation and
// live. Always made with Create, whatever "Res" says; laid out with
// ArrangeEx.

#include "table/tiles/CMahUICfg.h"
#include "table/tiles/MahUI.h"

#include "config/CCfgBinder.h"

class CCfgMahUI : public CCfgBinder<MahUI, CMahUICfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CMahUICfg& cfg) override {
    SetGroupID(cfg.m_nGroupID);
    SetGatherID(cfg.m_nGatherID);
  }
  void Layout() override { ArrangeEx(); }
};
