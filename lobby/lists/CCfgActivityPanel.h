#pragma once
// The configured activity panel ("ActivityPanel"): the scroll and grid
// attributes and the templates "KW_ACTPANEL_BTN" (item), "KW_ACT_NAME_TEXT",
// "KW_ACT_TIME_TEXT" and "KW_ACT_DISLINE".

#include "lobby/lists/CActivityPanelCfg.h"
#include "lobby/lists/uiActivityPanel.h"
#include "lobby/panels/CCfgPanelBinder.h"

class CCfgActivityPanel : public CCfgPanelBinder<uiActivityPanel, CActivityPanelCfg> {
 public:
  bool CreateChildren() override;
};
