#pragma once
// The configured button ("Button"): a uiButton made from the node's "Res"
// animation (a picture-less widget without one), with its record's enabled
// state, pressed scale and tint and click sound at creation and live.

#include "lobby/CButtonCfg.h"

#include "config/CCfgBinder.h"

#include "table/widgets/uiButton.h"

class CCfgButton : public CCfgBinder<uiButton, CButtonCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override;
  void ApplyOwnAttributes(CButtonCfg& cfg) override;
};
