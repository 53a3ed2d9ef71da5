#pragma once
// The record of a "ListBox" element, the list: the backgrounds of its first,
// middle and last items and the offsets from one item to the next.

#include "config/CfgRecord.h"

#include <string>

class CListBoxCfg : public CCfgRecord<CListBoxCfg> {
 public:
  CListBoxCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ResTop", cfg_kind::Text{m_strResTop});
    visit("ResCenter", cfg_kind::Text{m_strResCenter});
    visit("ResBottom", cfg_kind::Text{m_strResBottom});
    visit("DisX", cfg_kind::Number{m_fDisX});
    visit("DisY", cfg_kind::Number{m_fDisY});
  }

  std::string m_strResTop;
  std::string m_strResCenter;
  std::string m_strResBottom;
  FLOAT m_fDisX;
  FLOAT m_fDisY;
};
