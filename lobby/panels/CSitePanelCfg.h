#pragma once
// The record of a "SitePanel" element and the base of the chat panel's: the
// grid numbers and the game key.

#include "lobby/panels/CGridPanelCfg.h"

#include <string>

class CSitePanelCfg : public CCfgRecord<CSitePanelCfg, CPanelCfg>, public GridFields {
 public:
  CSitePanelCfg() { Reset(); }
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

  std::string m_strGameKey;
};
