#pragma once
// The configured store panel ("StorePanel"): the scroll and grid
// attributes, the templates (the item button "KW_PANEL_BTN" serving also
// as the buy-button template), and the remote control over its products:
// while the panel has the keys, the arrows move the focus frame from item
// to item and OK taps the focused one and reports 544 (2, index).

#include "lobby/lists/CStorePanelCfg.h"
#include "lobby/lists/uiStorePanel.h"
#include "lobby/panels/CCfgListPanelTV.h"

class CCfgStorePanel : public CCfgListPanelTV<uiStorePanel, CStorePanelCfg> {
 public:
  bool CreateChildren() override;
  void OnKeyOK() override;
};
