#pragma once
// The record of a "CombMahList" element, the claim choice list: tile set
// and gather of its melds, the gaps and margins of its items, the sound of
// a press; then the nine-slice record's own ("Vertical").

#include "config/CStyleCtrlCfg.h"
#include "config/CfgRecord.h"

#include <string>

class CCombMahListUICfg : public CCfgRecord<CCombMahListUICfg, CStyleCtrlCfg> {
 public:
  CCombMahListUICfg() { Reset(); }
  // The nine-slice record and every own field to its default.
  void Reset();

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("GatherID", cfg_kind::Byte{m_nGatherID});
    visit("DisX", cfg_kind::Number{m_fDisX});
    visit("DisY", cfg_kind::Number{m_fDisY});
    visit("StartXHor", cfg_kind::Number{m_fStartXHor});
    visit("StartYVer", cfg_kind::Number{m_fStartYVer});
    visit("EndXHor", cfg_kind::Number{m_fEndXHor});
    visit("EndYVer", cfg_kind::Number{m_fEndYVer});
    visit("SelEffect", cfg_kind::Text{m_strSelEffect});
  }

  BYTE m_nGroupID;
  BYTE m_nGatherID;
  FLOAT m_fDisX;
  FLOAT m_fDisY;
  FLOAT m_fStartXHor;
  FLOAT m_fStartYVer;
  FLOAT m_fEndXHor;
  FLOAT m_fEndYVer;
  std::string m_strSelEffect;
};
