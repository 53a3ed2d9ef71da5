#pragma once
// The record of a "MovingText" element, the queue of drifting texts: their
// look, the delay in ms between two starts, their travel and frames, and the
// least distance between two texts ("DisType" 1 edge to edge, 0 start to
// start).

#include "config/CfgRecord.h"

#include <string>

class CMovingTextCfg : public CCfgRecord<CMovingTextCfg> {
 public:
  CMovingTextCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("LineLimit", cfg_kind::Count{m_nLineLimit});
    visit("TextColor", cfg_kind::Hex{m_dwTextColor});
    visit("FontName", cfg_kind::Text{m_strFontName});
    visit("FontSize", cfg_kind::Integer{m_nFontSize});
    visit("Delay", cfg_kind::Hex{m_dwDelay});
    visit("MoveWidth", cfg_kind::Number{m_fMoveWidth});
    visit("MoveHeight", cfg_kind::Number{m_fMoveHeight});
    visit("MoveFrame", cfg_kind::Integer{m_nMoveFrame});
    visit("FadeInFrame", cfg_kind::Integer{m_nFadeInFrame});
    visit("FadeOutFrame", cfg_kind::Integer{m_nFadeOutFrame});
    visit("DisX", cfg_kind::Number{m_fDisX});
    visit("DisY", cfg_kind::Number{m_fDisY});
    visit("DisType", cfg_kind::Byte{m_byDisType});
  }

  UINT m_nLineLimit;
  DWORD m_dwTextColor;
  std::string m_strFontName;
  LONG m_nFontSize;
  DWORD m_dwDelay;
  FLOAT m_fMoveWidth;
  FLOAT m_fMoveHeight;
  LONG m_nMoveFrame;
  LONG m_nFadeInFrame;
  LONG m_nFadeOutFrame;
  FLOAT m_fDisX;
  FLOAT m_fDisY;
  BYTE m_byDisType;
};
