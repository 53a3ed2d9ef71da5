#pragma once
// The configured standing row ("HandMah") outside a player area: its
// parameters at creation and live, laid out again whenever the row asks.

#include "table/tiles/CHandMahUICfg.h"
#include "table/tiles/HandMahUI.h"

#include "config/CCfgBinder.h"

class CCfgHandMahUI : public CCfgBinder<HandMahUI, CHandMahUICfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnArrange() override { Arrange(); }

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CHandMahUICfg& cfg) override;
};
