#pragma once
// The record of a "ChatPanel" element: the site panel's attributes and
// the resources of the separator lines ("ResHor", "ResVer").

#include "lobby/panels/SeparatorFields.h"

class CChatPanelCfg : public CSeparatorPanelRecord<CChatPanelCfg> {
 public:
  CChatPanelCfg() { Reset(); }
};
