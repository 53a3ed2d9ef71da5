#pragma once
// The record of a "ScrollBar" element, the scroll bar: its page and line
// steps and orientation. "ScrollLine" is read first.

#include "config/CfgRecord.h"

#include <string>

class CScrollBarCfg : public CCfgRecord<CScrollBarCfg> {
 public:
  CScrollBarCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ScrollLine", cfg_kind::Integer{m_nScrollLine});
    visit("ScrollPage", cfg_kind::Integer{m_nScrollPage});
    visit("Vertical", cfg_kind::Flag{m_bVertical});
  }

  LONG m_nScrollPage;
  LONG m_nScrollLine;
  BOOL m_bVertical;
};
