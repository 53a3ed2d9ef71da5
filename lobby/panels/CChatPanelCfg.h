#pragma once
// The record of a "ChatPanel" element: the site panel's and the resources
// of the separator lines ("ResHor", "ResVer").

#include "lobby/panels/CSitePanelCfg.h"

#include <string>

class CChatPanelCfg : public CCfgRecord<CChatPanelCfg, CSitePanelCfg> {
 public:
  CChatPanelCfg() { Reset(); }
  void Reset() {
    CSitePanelCfg::Reset();
    m_strResHor.clear();
    m_strResVer.clear();
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ResHor", cfg_kind::Text{m_strResHor});
    visit("ResVer", cfg_kind::Text{m_strResVer});
  }

  std::string m_strResHor;
  std::string m_strResVer;
};
