#pragma once
// The configured moving texts ("MovingText"): every value of its record
// copied into the widget, the two travel sizes through SetMoveSize.

#include "config/CCfgBinder.h"
#include "config/CMovingTextCfg.h"

#include "table/widgets/uiMovingText.h"

class CCfgMovingText : public CCfgBinder<uiMovingText, CMovingTextCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CMovingTextCfg& cfg) override;
};
