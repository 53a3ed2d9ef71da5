/*
 * Builds one seat's record in layers: plain defaults, the seat's presets, then the element's own
 * attributes. Loading therefore reads group and seat ahead of everything else.
 */
#include "table/tiles/CPlayerMahUICfg.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/SeatMahParams.h"

namespace {

constexpr BYTE kDefaultGroup = 1;

}  // namespace

CPlayerMahUICfg::CPlayerMahUICfg() {
  // Reset does not write the eight preset fields, so without this call they would start
  // uninitialised.
  InitParam(kDefaultGroup, static_cast<BYTE>(MahCodes::kLocalBottom));
  Reset();
}

void CPlayerMahUICfg::Reset() {
  CCfg::Reset();
  m_nGroupID = kDefaultGroup;
  m_nLocal = static_cast<BYTE>(MahCodes::kLocalBottom);
  m_nSLyingID = MahCodes::kGatherOwnLying;
  m_nGroupSpace = 6;
  m_nFromStyle = 1;
  m_ptCOffset = {0, 0};
  m_ptSOffset = {0, 0};
  m_ptFromOffset = {0, 0};
  m_strSelEffect.clear();
  m_strPutEffect.clear();
}

void CPlayerMahUICfg::InitParam(BYTE group, BYTE local) {
  const SeatMahParams* seat = SeatMahParams::Of(local);
  if (!seat) return;
  m_nCGroupID = group;
  m_nCGatherID = seat->comb.GatherID;
  m_bCVerArr = seat->comb.MahArr;
  m_bCBackOrder = seat->comb.MahOrder;
  m_nSGroupID = group;
  m_nSGatherID = seat->stand.GatherID;
  m_bSVerArr = seat->stand.MahArr;
  m_bSBackOrder = seat->stand.MahOrder;
}

bool CPlayerMahUICfg::OnLoadAttribute() {
  // The presets depend on these two values. If they were applied after the full read, an explicit
  // "CGatherID" would be overwritten by the seat's own.
  cfg_kind::Read(GetAttribute("GroupID"), cfg_kind::Byte{m_nGroupID});
  cfg_kind::Read(GetAttribute("Local"), cfg_kind::Byte{m_nLocal});
  InitParam(m_nGroupID, m_nLocal);
  // Reads "GroupID" and "Local" once more, to the same values.
  return CCfgRecord::OnLoadAttribute();
}
