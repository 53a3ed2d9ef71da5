#pragma once
// The configured room panel ("RoomPanel"): the scroll and grid attributes
// and the table, seat-button, name and face templates of seats 0 to 9
// found by key.

#include "lobby/sites/CRoomPanelCfg.h"
#include "lobby/sites/uiRoomPanel.h"

#include "lobby/panels/CCfgPanelBinder.h"

class CCfgRoomPanel : public CCfgPanelBinder<uiRoomPanel, CRoomPanelCfg> {
 public:
  bool CreateChildren() override;
};
