#pragma once
// The record of a "LoadBar" element, the progress bar: "LoadPercent", the
// filled share in percent, and "Vertical", whether its height rather than
// its width follows it.

#include "config/CfgRecord.h"

#include <string>

class CLoadBarCfg : public CCfgRecord<CLoadBarCfg> {
 public:
  CLoadBarCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("LoadPercent", cfg_kind::Number{m_fLoadPercent});
    visit("Vertical", cfg_kind::Flag{m_bVertical});
  }

  FLOAT m_fLoadPercent;
  BOOL m_bVertical;
};
