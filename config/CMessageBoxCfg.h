#pragma once
// The record of a "MessageBox" element, the message box: "ReverseCenter" (centred again on its parent
// when a button closes it) and "OutTime" (seconds before it closes itself,
// 0 never).

#include "config/CCfg.h"

#include <string>

class CMessageBoxCfg : public CCfg {
 public:
  CMessageBoxCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  bool OnLoadAttribute() override { return LoadAttributes(*this); }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    return UpdateAttributes(*this, name, value);
  }

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ReverseCenter", cfg_kind::Flag{m_bReverseCenter});
    visit("OutTime", cfg_kind::Count{m_nOutTime});
  }

  BOOL m_bReverseCenter;
  UINT m_nOutTime;
};
