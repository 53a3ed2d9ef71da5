#pragma once
// The record of an "OutMah" element, one seat's discard area: its tile set,
// seat direction, tiles per line and the sound of a tile landing on it.

#include "config/CfgRecord.h"

#include <string>

class COutMahUICfg : public CCfgRecord<COutMahUICfg> {
 public:
  COutMahUICfg() { Reset(); }
  // The generic record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("Local", cfg_kind::Byte{m_nLocal});
    visit("LineLimit", cfg_kind::Integer{m_nLineLimit});
    visit("PutEffect", cfg_kind::Text{m_strPutEffect});
  }

  BYTE m_nGroupID;
  BYTE m_nLocal;
  LONG m_nLineLimit;
  std::string m_strPutEffect;
};
