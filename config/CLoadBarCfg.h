#pragma once
// The record of a "LoadBar" element, the progress bar: "LoadPercent", the filled share in percent, and
// "Vertical", whether its height rather than its width follows it.

#include "config/CCfg.h"

#include <string>

class CLoadBarCfg : public CCfg {
 public:
  CLoadBarCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  bool OnLoadAttribute() override { return LoadAttributes(*this); }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    return UpdateAttributes(*this, name, value);
  }

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("LoadPercent", cfg_kind::Number{m_fLoadPercent});
    visit("Vertical", cfg_kind::Flag{m_bVertical});
  }

  FLOAT m_fLoadPercent;
  BOOL m_bVertical;
};
