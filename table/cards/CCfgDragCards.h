#pragma once
// The configured drag group ("DragCard"): a uiDragCards with its column
// spacing and card group at creation and live. A hand names it by key
// ("DragGui"), so it is declared before the hand that serves it.

#include "table/cards/CDragCardsCfg.h"
#include "table/cards/uiDragCards.h"

#include "config/CCfgBinder.h"

class CCfgDragCards : public CCfgBinder<uiDragCards, CDragCardsCfg> {
 public:
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  bool CreateWidget(const CCfg& node, GUI* parent) override {
    return Create(node.GetCaption().c_str(), 0, 0, parent, nullptr);
  }
  void ApplyOwnAttributes(CDragCardsCfg& cfg) override;
  // No arrangement: the group is placed where a drag begins.
  void Layout() override {}
};
