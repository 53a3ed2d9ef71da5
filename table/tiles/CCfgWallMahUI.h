#pragma once
// The configured wall side ("WallMah"): its group and seat at creation and
// live. Always made with Create, whatever "Res" says; laid out with
// ArrangeEx, and again whenever the wall asks for it.

#include "table/tiles/CWallMahUICfg.h"
#include "table/tiles/WallMahUI.h"

#include "config/CCfgBinder.h"

class CCfgWallMahUI : public CCfgBinder<WallMahUI, CWallMahUICfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;
  void OnArrange() override { Arrange(); }

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CWallMahUICfg& cfg) override {
    SetGroupID(cfg.m_nGroupID);
    SetLocal(cfg.m_nLocal);
  }
  void Layout() override { ArrangeEx(); }
};
