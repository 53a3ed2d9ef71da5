#pragma once
// The record of a "Number" element, the number drawn with digit images:
// "Text", the number shown (empty: none set).

#include "config/CfgRecord.h"

#include <string>

class CNumberCfg : public CCfgRecord<CNumberCfg> {
 public:
  CNumberCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Text", cfg_kind::Text{m_strText});
  }

  std::string m_strText;
};
