#pragma once
// The record of a "TextCtrl" element, the outline-font label. "VerLayout" is
// kept for overlays only: the label lays its text out from the top.

#include "config/CfgRecord.h"

#include <string>

class CTextCtrlCfg : public CCfgRecord<CTextCtrlCfg> {
 public:
  CTextCtrlCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("LineLimit", cfg_kind::Count{m_nLineLimit});
    visit("Text", cfg_kind::Text{m_strText});
    visit("EndEllipsis", cfg_kind::Flag{m_bEndEllipsis});
    visit("TextColor", cfg_kind::Hex{m_dwTextColor});
    visit("FontName", cfg_kind::Text{m_strFontName});
    visit("FontSize", cfg_kind::Integer{m_nFontSize});
    visit("HorLayout", cfg_kind::Layout{m_nHorLayout});
    visit("VerLayout", cfg_kind::Layout{m_nVerLayout});
  }

  UINT m_nLineLimit;
  std::string m_strText;
  BOOL m_bEndEllipsis;
  DWORD m_dwTextColor;
  std::string m_strFontName;
  LONG m_nFontSize;
  TextLayout m_nHorLayout;
  TextLayout m_nVerLayout;
};
