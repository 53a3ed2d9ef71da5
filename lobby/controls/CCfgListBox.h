#pragma once
// The configured list box ("ListBox"): its record's row pictures and steps
// at creation and live, and its keyed children handed over as the rows'
// templates: "KW_LIST_ITEM_HOVER" (main button), "KW_LIST_ITEM_OPEN",
// "KW_LIST_ITEM_DELETE" and "KW_LIST_ITEM_TEXT".

#include "lobby/controls/uiListBox.h"

#include "config/CCfgBinder.h"
#include "config/CListBoxCfg.h"

class CCfgListBox : public CCfgBinder<uiListBox, CListBoxCfg> {
 public:
  bool CreateChildren() override;
  bool OnUpdateAttribute(const std::string& name, signed char arrange) override;

 protected:
  void ApplyOwnAttributes(CListBoxCfg& cfg) override;
};
