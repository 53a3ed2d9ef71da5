#pragma once
// The record of a "RoomGroupPanel" element: the grid numbers and the game
// key, which, unlike the site panel's, an overlay cannot change.

#include "lobby/panels/CGridPanelCfg.h"

#include <string>

class CRoomGroupPanelCfg : public CCfgRecord<CRoomGroupPanelCfg, CPanelCfg>, public GridFields {
 public:
  CRoomGroupPanelCfg() { Reset(); }
  void Reset() {
    CPanelCfg::Reset();
    ResetGrid();
    m_strGameKey.clear();
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    VisitGrid(visit);
    visit("GameKey", cfg_kind::Text{m_strGameKey});
  }

  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    if (name == "GameKey") return CPanelCfg::OnUpdateAttribute(name, value);
    return CCfgRecord::OnUpdateAttribute(name, value);
  }

  std::string m_strGameKey;
};
