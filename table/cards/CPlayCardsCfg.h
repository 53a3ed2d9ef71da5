#pragma once
// The record of a "PlayCard" element, a hand of cards: its spacings, line
// limit, fly style and rates, alignment, rectangle selection, default card
// group, fly modes, real moves, self-adaption and spreading, the screen
// margin its column spacing is fitted to ("ToScreenSpacing", -1: none) and
// the layout key of its drag group ("DragGui").

#include "config/CfgRecord.h"

#include <string>
#include <vector>

class CPlayCardsCfg : public CCfgRecord<CPlayCardsCfg> {
 public:
  CPlayCardsCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The fly modes of a "FlyMode" text: each piece between commas as a
  // decimal integer (0 without leading digits); none for an empty text.
  static std::vector<int> SplitFlyMode(const std::string& text);

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("PopupSpacing", cfg_kind::Count{m_nPopupSpacing});
    visit("ColsSpacing", cfg_kind::Count{m_nColsSpacing});
    visit("ToScreenSpacing", cfg_kind::Integer{m_nToScreenSpacing});
    visit("MinColsSpacing", cfg_kind::Count{m_nMinColsSpacing});
    visit("CanColsSpacing", cfg_kind::Count{m_nCanColsSpacing});
    visit("LineSpacing", cfg_kind::Count{m_nLineSpacing});
    visit("LineLimit", cfg_kind::Count{m_nLineLimit});
    visit("FlyStyle", cfg_kind::Byte{m_nFlyStyle});
    visit("FlyRate", cfg_kind::Count{m_nFlyRate});
    visit("MaxFlyRate", cfg_kind::Count{m_nMaxFlyRate});
    visit("MinFlyRate", cfg_kind::Count{m_nMinFlyRate});
    visit("HorLayout", cfg_kind::Integer{m_nHorLayout});
    visit("VerLayout", cfg_kind::Integer{m_nVerLayout});
    visit("CheckRect", cfg_kind::Byte{m_bCheckRect});
    visit("DefGroupID", cfg_kind::Byte{m_nDefGroupID});
    visit("FlyMode", cfg_kind::Text{m_strFlyMode});
    visit("FlyReal", cfg_kind::Byte{m_bFlyReal});
    visit("MaxColsSpacing", cfg_kind::Count{m_nMaxColsSpacing});
    visit("WidenCols", cfg_kind::Count{m_nWidenCols});
    visit("SuitSpacing", cfg_kind::Count{m_nSuitSpacing});
    visit("DragGui", cfg_kind::Text{m_strDragGui});
  }

  UINT m_nPopupSpacing;
  UINT m_nColsSpacing;
  LONG m_nToScreenSpacing;
  UINT m_nMinColsSpacing;
  UINT m_nCanColsSpacing;
  UINT m_nLineSpacing;
  UINT m_nLineLimit;
  BYTE m_nFlyStyle;
  UINT m_nFlyRate;
  UINT m_nMaxFlyRate;
  UINT m_nMinFlyRate;
  LONG m_nHorLayout;
  LONG m_nVerLayout;
  BYTE m_bCheckRect;  // signed 8 bits
  BYTE m_nDefGroupID;
  std::string m_strFlyMode;
  BYTE m_bFlyReal;  // signed 8 bits
  UINT m_nMaxColsSpacing;
  UINT m_nWidenCols;
  UINT m_nSuitSpacing;
  std::string m_strDragGui;
};
