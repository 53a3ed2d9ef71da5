#pragma once
// The configured TrueType label ("TextCtrl"): font, limits, colour, the
// two layouts, the element's size as its text box, and its text.

#include "config/CCfgBinder.h"
#include "config/CTextCtrlCfg.h"

#include "GUI/Source/uiTextCtrl.h"

class CCfgTextCtrl : public CCfgBinder<uiTextCtrl, CTextCtrlCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CTextCtrlCfg& cfg) override;
};
