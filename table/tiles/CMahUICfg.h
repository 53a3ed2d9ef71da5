#pragma once
// The record of a "Mah" element, one tile: its tile group and gather.

#include "config/CfgRecord.h"

class CMahUICfg : public CCfgRecord<CMahUICfg> {
 public:
  CMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("GatherID", cfg_kind::Byte{m_nGatherID});
  }

  BYTE m_nGroupID;
  BYTE m_nGatherID;
};
