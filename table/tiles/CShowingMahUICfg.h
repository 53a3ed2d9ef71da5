#pragma once
// The record of a "ShowingMah" element, the shown tile: tile set, gather,
// column flag and reverse-order flag.

#include "config/CfgRecord.h"

class CShowingMahUICfg : public CCfgRecord<CShowingMahUICfg> {
 public:
  CShowingMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("GatherID", cfg_kind::Byte{m_nGatherID});
    visit("VerArr", cfg_kind::Byte{m_bVerArr});
    visit("BackOrder", cfg_kind::Byte{m_bBackOrder});
  }

  BYTE m_nGroupID;
  BYTE m_nGatherID;
  BYTE m_bVerArr;
  BYTE m_bBackOrder;
};
