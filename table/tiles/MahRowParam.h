#pragma once
// The parameter attributes that a configured standing row ("HandMah") and
// a configured meld ("CombMah") share: "GroupID", "GatherID", and any
// non-zero "VerArr" (a column) or "BackOrder" (reverse order).
//
//   ApplyRowParam(*this, cfg);            // all four, at creation
//   ApplyRowParam(*this, cfg, "VerArr");  // one, live

#include <string>

template <class Row, class Cfg>
void ApplyRowParam(Row& row, const Cfg& cfg) {
  row.SetParam(cfg.m_nGroupID, cfg.m_nGatherID, cfg.m_nVerArr != 0, cfg.m_nBackOrder != 0);
}

// False for a name that is none of the four.
template <class Row, class Cfg>
bool ApplyRowParam(Row& row, const Cfg& cfg, const std::string& name) {
  if (name == "GroupID") row.SetGroupID(cfg.m_nGroupID);
  else if (name == "GatherID") row.SetGatherID(cfg.m_nGatherID);
  else if (name == "VerArr") row.SetMahArr(cfg.m_nVerArr != 0);
  else if (name == "BackOrder") row.SetMahOrder(cfg.m_nBackOrder != 0);
  else return false;
  return true;
}
