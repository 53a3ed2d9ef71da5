#pragma once
// The record of a "Buffer" element, the container that lines up its visible
// children: "DisX" and "DisY", the distances between them.

#include "config/CfgRecord.h"

#include <string>

class CBufferCfg : public CCfgRecord<CBufferCfg> {
 public:
  CBufferCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("DisX", cfg_kind::Number{m_fDisX});
    visit("DisY", cfg_kind::Number{m_fDisY});
  }

  FLOAT m_fDisX;
  FLOAT m_fDisY;
};
