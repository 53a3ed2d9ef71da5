#pragma once
// The record of a "Zoumadeng" element, the marquee: "FontSize" of its
// messages and "MoveSpeed", frames per unit of travel.

#include "config/CfgRecord.h"

#include <string>

class CZoumadengCfg : public CCfgRecord<CZoumadengCfg> {
 public:
  CZoumadengCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("FontSize", cfg_kind::Integer{m_nFontSize});
    visit("MoveSpeed", cfg_kind::Number{m_fMoveSpeed});
  }

  LONG m_nFontSize;
  FLOAT m_fMoveSpeed;
};
