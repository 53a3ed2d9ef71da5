#pragma once
// The record of a "BMText" element, the bitmap-font label; "Style" is its
// border style number.

#include "config/CfgRecord.h"

#include <string>

class CBMTextCfg : public CCfgRecord<CBMTextCfg> {
 public:
  CBMTextCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("LineLimit", cfg_kind::Count{m_nLineLimit});
    visit("Text", cfg_kind::Text{m_strText});
    visit("EndEllipsis", cfg_kind::Flag{m_bEndEllipsis});
    visit("TextColor", cfg_kind::Hex{m_dwTextColor});
    visit("BorderColor", cfg_kind::Hex{m_dwBorderColor});
    visit("FontSize", cfg_kind::Integer{m_nFontSize});
    visit("Style", cfg_kind::Hex{m_dwStyle});
    visit("HorLayout", cfg_kind::Layout{m_nHorLayout});
  }

  UINT m_nLineLimit;
  std::string m_strText;
  BOOL m_bEndEllipsis;
  DWORD m_dwTextColor;
  DWORD m_dwBorderColor;
  LONG m_nFontSize;
  DWORD m_dwStyle;
  TextLayout m_nHorLayout;
};
