#pragma once
// The record of a "PlayerFace" element, the player face: "ElapseTime", the milliseconds its information
// panel stays up after a tap.

#include "config/CCfg.h"

#include <string>

class CPlayerFaceCfg : public CCfg {
 public:
  CPlayerFaceCfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  bool OnLoadAttribute() override { return LoadAttributes(*this); }
  bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
    return UpdateAttributes(*this, name, value);
  }

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("ElapseTime", cfg_kind::Hex{m_dwElapseTime});
  }

  DWORD m_dwElapseTime;
};
