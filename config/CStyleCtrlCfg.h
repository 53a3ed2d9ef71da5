#pragma once
// The record of a "StyleCtrl" element, the nine-slice picture: "Vertical", its vertical mode.

#include "config/CCfg.h"

#include <string>

class CStyleCtrlCfg : public CCfg {
 public:
  CStyleCtrlCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  bool OnLoadAttribute() override { return LoadAttributes(*this); }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    return UpdateAttributes(*this, name, value);
  }

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Vertical", cfg_kind::Flag{m_bVertical});
  }

  BOOL m_bVertical;
};
