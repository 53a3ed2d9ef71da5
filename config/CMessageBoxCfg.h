#pragma once
// The record of a "MessageBox" element, the message box: "ReverseCenter"
// (centred again on its parent when a button closes it) and "OutTime"
// (seconds before it closes itself, 0 never).

#include "config/CfgRecord.h"

#include <string>

class CMessageBoxCfg : public CCfgRecord<CMessageBoxCfg> {
 public:
  CMessageBoxCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ReverseCenter", cfg_kind::Flag{m_bReverseCenter});
    visit("OutTime", cfg_kind::Count{m_nOutTime});
  }

  BOOL m_bReverseCenter;
  UINT m_nOutTime;
};
