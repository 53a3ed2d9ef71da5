#pragma once
// The record of a "RoomPanel" element: the site panel's, nothing of its own.

#include "lobby/panels/CSitePanelCfg.h"

class CRoomPanelCfg : public CCfgRecord<CRoomPanelCfg, CSitePanelCfg> {
 public:
  template <class Visit>
  void VisitAttributes(Visit&&) {}
};
