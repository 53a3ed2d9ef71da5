#pragma once
// The configured digit-picture number ("Number"): a non-empty "Text" sets
// the number it shows, at creation and live.

#include "config/CCfgBinder.h"
#include "config/CNumberCfg.h"

#include "table/widgets/uiNumber.h"

class CCfgNumber : public CCfgBinder<uiNumber, CNumberCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CNumberCfg& cfg) override;
};
