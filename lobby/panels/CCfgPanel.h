#pragma once
// The configured scroll panel ("Panel"): its record's scroll attributes.

#include "lobby/panels/CCfgPanelBinder.h"
#include "lobby/panels/CPanelCfg.h"
#include "lobby/panels/uiPanel.h"

class CCfgPanel : public CCfgPanelBinder<uiPanel, CPanelCfg> {};
