#pragma once
// The record of a "DragCard" element, a dragged card group: its column
// spacing and default card group.

#include "config/CfgRecord.h"

class CDragCardsCfg : public CCfgRecord<CDragCardsCfg> {
 public:
  CDragCardsCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ColsSpacing", cfg_kind::Integer{m_nColsSpacing});
    visit("DefGroupID", cfg_kind::Byte{m_nDefGroupID});
  }

  LONG m_nColsSpacing;
  BYTE m_nDefGroupID;
};
