#pragma once
// The configured bitmap-font label ("BMText"), created at the element's
// size (truncated) with its font size, limits, colours, layout, border
// style and text.

#include "config/CBMTextCfg.h"
#include "config/CCfgBinder.h"

#include "GUI/Source/Saturate.h"
#include "GUI/Source/uiBMText.h"

class CCfgBMText : public CCfgBinder<uiBMText, CBMTextCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    const tagSize size = node.GetSize();
    return Create(node.GetCaption().c_str(), TruncateToLong(size.cx),
                  TruncateToLong(size.cy), parent, nullptr);
  }
  void ApplyOwnAttributes(CBMTextCfg& cfg) override;
};
