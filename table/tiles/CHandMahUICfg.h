#pragma once
// The record of a "HandMah" element, a standing row placed on its own: its
// tile group and gather, and any non-zero "VerArr" (a column) and
// "BackOrder" (reverse order).

#include "config/CfgRecord.h"

class CHandMahUICfg : public CCfgRecord<CHandMahUICfg> {
 public:
  CHandMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("GatherID", cfg_kind::Byte{m_nGatherID});
    visit("VerArr", cfg_kind::Byte{m_nVerArr});
    visit("BackOrder", cfg_kind::Byte{m_nBackOrder});
  }

  BYTE m_nGroupID;
  BYTE m_nGatherID;
  BYTE m_nVerArr;
  BYTE m_nBackOrder;
};
