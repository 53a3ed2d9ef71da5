#pragma once
// The record of a "StyleCtrl" element, the nine-slice picture: "Vertical",
// its vertical mode.

#include "config/CfgRecord.h"

#include <string>

class CStyleCtrlCfg : public CCfgRecord<CStyleCtrlCfg> {
 public:
  CStyleCtrlCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Vertical", cfg_kind::Flag{m_bVertical});
  }

  BOOL m_bVertical;
};
