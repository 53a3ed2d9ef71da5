#pragma once
// The resources of the separator lines ("ResHor", "ResVer") that the chat
// and announcement panels' records read on top of the site panel's,
// written once for both.

#include "lobby/panels/CSitePanelCfg.h"

#include <string>

struct SeparatorFields {
  std::string m_strResHor;
  std::string m_strResVer;
};

template <class Record>
class CSeparatorPanelRecord : public CCfgRecord<Record, CSitePanelCfg>, public SeparatorFields {
 public:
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
};
