#pragma once
// The record of a "PlayerMah" element, one seat's tile area: its tile
// group and screen seat, the melds' and the standing rows' parameters, the
// lying gather of the sort, the gap between the parts, their offsets, the
// sounds, and the from style and offset handed to every meld.
//
// The seat's presets of the eight parameter fields are applied while
// loading, right after "GroupID" and "Local", so that the element's own
// values override them; a seat outside 0 to 3 applies none, and the fields
// keep what they held (group 1's own-seat presets in a new record). Reset
// leaves those eight fields alone.

#include "config/CfgRecord.h"

#include <string>

class CPlayerMahUICfg : public CCfgRecord<CPlayerMahUICfg> {
 public:
  CPlayerMahUICfg();
  // The generic record and every own field but the eight presets to its
  // default.
  void Reset();
  // The presets of the seat; nothing for a seat outside 0 to 3.
  void InitParam(BYTE group, BYTE local);

  bool OnLoadAttribute() override;

  // The own attributes, in reading order.
  template <class Visit>
  void VisitAttributes(Visit&& visit) {
    visit("GroupID", cfg_kind::Byte{m_nGroupID});
    visit("Local", cfg_kind::Byte{m_nLocal});
    visit("CGroupID", cfg_kind::Byte{m_nCGroupID});
    visit("CGatherID", cfg_kind::Byte{m_nCGatherID});
    visit("CVerArr", cfg_kind::Flag{m_bCVerArr});
    visit("CBackOrder", cfg_kind::Flag{m_bCBackOrder});
    visit("SGroupID", cfg_kind::Byte{m_nSGroupID});
    visit("SGatherID", cfg_kind::Byte{m_nSGatherID});
    visit("SLyingID", cfg_kind::Byte{m_nSLyingID});
    visit("SVerArr", cfg_kind::Flag{m_bSVerArr});
    visit("SBackOrder", cfg_kind::Flag{m_bSBackOrder});
    visit("GroupSpace", cfg_kind::Integer{m_nGroupSpace});
    visit("COffset", cfg_kind::Point{m_ptCOffset});
    visit("SOffset", cfg_kind::Point{m_ptSOffset});
    visit("SelEffect", cfg_kind::Text{m_strSelEffect});
    visit("PutEffect", cfg_kind::Text{m_strPutEffect});
    visit("FromStyle", cfg_kind::Byte{m_nFromStyle});
    visit("FromOffset", cfg_kind::Point{m_ptFromOffset});
  }

  BYTE m_nGroupID;
  BYTE m_nLocal;
  BYTE m_nCGroupID;
  BYTE m_nCGatherID;
  BOOL m_bCVerArr;
  BOOL m_bCBackOrder;
  tagPoint m_ptCOffset;
  BYTE m_nSGroupID;
  BYTE m_nSGatherID;
  BYTE m_nSLyingID;
  BOOL m_bSVerArr;
  BOOL m_bSBackOrder;
  tagPoint m_ptSOffset;
  LONG m_nGroupSpace;
  std::string m_strSelEffect;
  std::string m_strPutEffect;
  BYTE m_nFromStyle;
  tagPoint m_ptFromOffset;
};
