#pragma once
// The record of a "Number" element, the number drawn with digit images: "Text", the number shown
// (empty: none set).

#include "config/CCfg.h"

#include <string>

class CNumberCfg : public CCfg {
 public:
  CNumberCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  bool OnLoadAttribute() override { return LoadAttributes(*this); }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    return UpdateAttributes(*this, name, value);
  }

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("Text", cfg_kind::Text{m_strText});
  }

  std::string m_strText;
};
