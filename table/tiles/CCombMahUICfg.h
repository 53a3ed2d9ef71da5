#pragma once
// The record of a "CombMah" element, a meld placed on its own: the row's
// attributes of "HandMah" and the offset of its claimed-from mark.

#include "config/CfgRecord.h"

class CCombMahUICfg : public CCfgRecord<CCombMahUICfg> {
 public:
  CCombMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("GatherID", cfg_kind::Byte{m_nGatherID});
    visit("VerArr", cfg_kind::Byte{m_nVerArr});
    visit("BackOrder", cfg_kind::Byte{m_nBackOrder});
    visit("FromOffset", cfg_kind::Point{m_ptFromOffset});
  }

  BYTE m_nGroupID;
  BYTE m_nGatherID;
  BYTE m_nVerArr;
  BYTE m_nBackOrder;
  tagPoint m_ptFromOffset;
};
