#pragma once
// The configured room-group panel ("RoomGroupPanel"): the scroll and grid
// attributes and the game key (at creation only), the template sets of
// types 0 to 9 and the page sign found by key, and the remote control: OK
// taps the focused group and reports 544 (2, focus index).

#include "lobby/panels/CCfgListPanelTV.h"
#include "lobby/sites/CRoomGroupPanelCfg.h"
#include "lobby/sites/uiRoomGroupPanel.h"

#include <string>

class CCfgRoomGroupPanel : public CCfgListPanelTV<uiRoomGroupPanel, CRoomGroupPanelCfg> {
 public:
  // The panel's rebuild, the frame then back on the focused item.
  bool UpdateRoomGroupType(unsigned group, unsigned type) override;
  bool CreateChildren() override;
  void OnKeyOK() override;
  const std::string& GetGameKey() const { return m_strGameKey; }

 protected:
  void ApplyPanelAttributes(CRoomGroupPanelCfg& cfg) override { m_strGameKey = cfg.m_strGameKey; }

 private:
  std::string m_strGameKey;
};
