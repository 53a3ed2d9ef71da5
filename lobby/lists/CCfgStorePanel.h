#pragma once
// The configured store panel ("StorePanel"): the scroll and grid
// attributes, the templates (the item button "KW_PANEL_BTN" serving also
// as the buy-button template), and the remote control over its products:
// while the panel has the keys, the arrows move the focus frame from item
// to item and OK taps the focused one and reports 544 (2, index).

#include "lobby/lists/BrowseTVFocus.h"
#include "lobby/lists/CStorePanelCfg.h"
#include "lobby/lists/uiStorePanel.h"
#include "lobby/panels/CCfgPanelBinder.h"

class CCfgStorePanel : public CCfgPanelBinder<uiStorePanel, CStorePanelCfg> {
 public:
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  void OnKeyDown(UINT key, UINT value) override;
  bool CreateChildren() override;

  // Frames the focused item, when there is one.
  void RefreshTVFocus();
  GUI* GetFocusGui() const { return m_tvFocus.Item(); }
  UINT GetTVFocusIndex() const { return m_tvFocus.Index(); }

 private:
  BrowseTVFocus m_tvFocus{*this};
};
