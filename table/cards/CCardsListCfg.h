#pragma once
// The record of a "CardsList" element, the card-group list: the column
// spacing and card group of its items, the item distances and the first
// item's place; then the nine-slice record's own ("Vertical").

#include "config/CStyleCtrlCfg.h"
#include "config/CfgRecord.h"

class CCardsListCfg : public CCfgRecord<CCardsListCfg, CStyleCtrlCfg> {
 public:
  CCardsListCfg() { Reset(); }
  // The nine-slice record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ColsSpacing", cfg_kind::Count{m_nColsSpacing});
    visit("DefGroupID", cfg_kind::Byte{m_nDefGroupID});
    visit("DisX", cfg_kind::Number{m_fDisX});
    visit("DisY", cfg_kind::Number{m_fDisY});
    visit("StartXHor", cfg_kind::Number{m_fStartXHor});
    visit("StartYVer", cfg_kind::Number{m_fStartYVer});
  }

  UINT m_nColsSpacing;
  BYTE m_nDefGroupID;
  FLOAT m_fDisX;
  FLOAT m_fDisY;
  FLOAT m_fStartXHor;
  FLOAT m_fStartYVer;
};
