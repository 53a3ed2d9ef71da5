#pragma once
// The record of a "HandMah" element, a standing row placed on its own: its
// tile group and gather, and any non-zero "VerArr" (a column) and
// "BackOrder" (reverse order). A meld's record ("CombMah") adds to it.

#include "config/CfgRecord.h"

#include <string>

class CHandMahUICfg : public CCfgRecord<CHandMahUICfg> {
 public:
  CHandMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The row's parameter of the fields; flags any non-zero value.
  template <class Row>
  void ApplyParam(Row& row) const {
    row.SetParam(m_nGroupID, m_nGatherID, m_nVerArr != 0, m_nBackOrder != 0);
  }
  // The one parameter field the attribute names; false for another name.
  template <class Row>
  bool ApplyParam(Row& row, const std::string& name) const {
    if (name == "GroupID") row.SetGroupID(m_nGroupID);
    else if (name == "GatherID") row.SetGatherID(m_nGatherID);
    else if (name == "VerArr") row.SetMahArr(m_nVerArr != 0);
    else if (name == "BackOrder") row.SetMahOrder(m_nBackOrder != 0);
    else return false;
    return true;
  }

  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("GatherID", cfg_kind::Byte{m_nGatherID});
    visit("VerArr", cfg_kind::Byte{m_nVerArr});
    visit("BackOrder", cfg_kind::Byte{m_nBackOrder});
  }

  BYTE m_nGroupID;
  BYTE m_nGatherID;
  BYTE m_nVerArr;
  BYTE m_nBackOrder;
};
