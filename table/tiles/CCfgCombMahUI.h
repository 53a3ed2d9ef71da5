#pragma once
// The configured meld ("CombMah") outside a player area: its parameters
// and the offset of its claimed-from mark at creation and live, laid out
// again whenever the meld asks.

#include "table/tiles/CCombMahUICfg.h"
#include "table/tiles/CombMahUI.h"

#include "config/CCfgBinder.h"

class CCfgCombMahUI : public CCfgBinder<CombMahUI, CCombMahUICfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnArrange() override { Arrange(); }

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CCombMahUICfg& cfg) override;
};
