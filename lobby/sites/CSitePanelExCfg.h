#pragma once
// The record of a "SitePanelEx" element: the site panel's and "Effect",
// which the panel keeps but does not use.

#include "lobby/panels/CSitePanelCfg.h"

#include <string>

class CSitePanelExCfg : public CCfgRecord<CSitePanelExCfg, CSitePanelCfg> {
 public:
  CSitePanelExCfg() { Reset(); }
  void Reset() {
    CSitePanelCfg::Reset();
    m_strEffect.clear();
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Effect", cfg_kind::Text{m_strEffect});
  }

  std::string m_strEffect;
};
