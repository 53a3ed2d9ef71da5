#pragma once
// The record of a "EditCtrl" element, the edit box; "Next" is the key of the
// box the keyboard's next step moves to.

#include "config/CfgRecord.h"

#include <string>

class CEditCtrlCfg : public CCfgRecord<CEditCtrlCfg> {
 public:
  CEditCtrlCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Text", cfg_kind::Text{m_strText});
    visit("HolderText", cfg_kind::Text{m_strHolderText});
    visit("LineLimit", cfg_kind::Count{m_nLineLimit});
    visit("Encrypt", cfg_kind::Flag{m_bEncrypt});
    visit("TextColor", cfg_kind::Hex{m_dwTextColor});
    visit("HolderColor", cfg_kind::Hex{m_dwHolderColor});
    visit("FontName", cfg_kind::Text{m_strFontName});
    visit("FontSize", cfg_kind::Integer{m_nFontSize});
    visit("Next", cfg_kind::Text{m_strNext});
  }

  std::string m_strText;
  std::string m_strHolderText;
  UINT m_nLineLimit;
  BOOL m_bEncrypt;
  DWORD m_dwTextColor;
  DWORD m_dwHolderColor;
  std::string m_strFontName;
  LONG m_nFontSize;
  std::string m_strNext;
};
