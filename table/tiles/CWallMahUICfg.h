#pragma once
// The record of a "WallMah" element, one side of the wall: its tile group
// and its screen seat (0 left, 1 bottom, 2 right, 3 top).

#include "config/CfgRecord.h"

class CWallMahUICfg : public CCfgRecord<CWallMahUICfg> {
 public:
  CWallMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("Local", cfg_kind::Byte{m_nLocal});
  }

  BYTE m_nGroupID;
  BYTE m_nLocal;
};
