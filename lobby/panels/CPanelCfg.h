#pragma once
// The record of a "Panel" element and the base of every list panel's: the
// scroll panel's size style, automatic moves, scrolling axes and the grid's
// item flow.

#include "config/CfgRecord.h"

class CPanelCfg : public CCfgRecord<CPanelCfg> {
 public:
  CPanelCfg() { Reset(); }
  void Reset() {
    CCfg::Reset();
    m_nSizeStyle = 1;
    m_bAutoScroll = 1;
    m_bHorScroll = 1;
    m_bVerScroll = 1;
    m_bVertical = 0;
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("SizeStyle", cfg_kind::Count{m_nSizeStyle});
    visit("AutoScroll", cfg_kind::Flag{m_bAutoScroll});
    visit("HorScroll", cfg_kind::Flag{m_bHorScroll});
    visit("VerScroll", cfg_kind::Flag{m_bVerScroll});
    visit("Vertical", cfg_kind::Flag{m_bVertical});
  }

  UINT m_nSizeStyle;
  BOOL m_bAutoScroll;
  BOOL m_bHorScroll;
  BOOL m_bVerScroll;
  BOOL m_bVertical;
};
