#pragma once
// The record of a "CombMah" element, a meld placed on its own: the row's
// attributes of "HandMah" and the offset of its claimed-from mark.

#include "table/tiles/CHandMahUICfg.h"

#include "config/CfgRecord.h"

class CCombMahUICfg : public CCfgRecord<CCombMahUICfg, CHandMahUICfg> {
 public:
  CCombMahUICfg() { Reset(); }
  // The row's record and the offset to their defaults.
  void Reset();

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("FromOffset", cfg_kind::Point{m_ptFromOffset});
  }

  tagPoint m_ptFromOffset;
};
