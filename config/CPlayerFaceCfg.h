#pragma once
// The record of a "PlayerFace" element, the player face: "ElapseTime", the
// milliseconds its information panel stays up after a tap.

#include "config/CfgRecord.h"

#include <string>

class CPlayerFaceCfg : public CCfgRecord<CPlayerFaceCfg> {
 public:
  CPlayerFaceCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ElapseTime", cfg_kind::Hex{m_dwElapseTime});
  }

  DWORD m_dwElapseTime;
};
