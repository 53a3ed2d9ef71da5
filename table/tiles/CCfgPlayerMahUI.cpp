/*
 * Applies the layout's parameters to a player's tiles and runs one remote control focus over two
 * rows, the hand and the tiles set apart. Keys move the index and mark it as moved, and
 * RefreshTVFocusMah then lifts the tile and draws the circle. New tiles come in through SetMahs,
 * where a deal or a sort hides the focus until the hand row reports that it is done. The index,
 * the moved mark and the hidden mark are shared by all these paths.
 */
#include "table/tiles/CCfgPlayerMahUI.h"

#include "table/tiles/MahCodes.h"

#include "config/TVKeys.h"

namespace {

// A plain cast to a byte could lose a true value, as 256 would become 0.
BYTE AsFlag(BOOL on) { return on ? 1 : 0; }

bool IsBack(const TMAH_C& tile) { return static_cast<BYTE>(tile.mah) == MahUI::GetMahVal(MahCodes::kBackKey); }

}  // namespace

bool CCfgPlayerMahUI::CreateWidget(const CCfg& node, GUI* parent) {
  if (!Create(node.GetCaption().c_str(), 0, 0, parent, nullptr)) return false;
  // Loaded only once the widget exists; a failed Create returns before it.
  MahUI::LoadMahjongConfig();
  return true;
}

void CCfgPlayerMahUI::ApplyOwnAttributes(CPlayerMahUICfg& cfg) {
  SetGroupSpace(static_cast<FLOAT>(cfg.m_nGroupSpace));
  SetParam(cfg.m_nGroupID, cfg.m_nLocal);
  SetCombMahParam({cfg.m_nCGroupID, cfg.m_nCGatherID, AsFlag(cfg.m_bCVerArr), AsFlag(cfg.m_bCBackOrder)});
  SetStandMahParam({cfg.m_nSGroupID, cfg.m_nSGatherID, AsFlag(cfg.m_bSVerArr), AsFlag(cfg.m_bSBackOrder)});
  SetCombOffset(cfg.m_ptCOffset);
  SetStandOffset(cfg.m_ptSOffset);
  SetPutDownEffect(cfg.m_strPutEffect);
  SetSelectEffect(cfg.m_strSelEffect);
  SetFromStyle(cfg.m_nFromStyle);
  SetFromOffset(cfg.m_ptFromOffset);
  SetLyingID(cfg.m_nSLyingID);
}

bool CCfgPlayerMahUI::OnUpdateAttribute(const std::string& name, signed char) {
  const CPlayerMahUICfg* cfg = GetRecord();
  if (!cfg) return true;
  // SetParam takes both values together, so a change of either one sends both from the record.
  if (name == "GroupID" || name == "Local") SetParam(cfg->m_nGroupID, cfg->m_nLocal);
  else if (name == "CGroupID") SetCombMahGroupID(cfg->m_nCGroupID);
  else if (name == "CGatherID") SetCombMahGatherID(cfg->m_nCGatherID);
  else if (name == "CVerArr") SetCombMahMahArr(AsFlag(cfg->m_bCVerArr));
  else if (name == "CBackOrder") SetCombMahMahOrder(AsFlag(cfg->m_bCBackOrder));
  else if (name == "SGroupID") SetStandMahGroupID(cfg->m_nSGroupID);
  else if (name == "SGatherID") SetStandMahGatherID(cfg->m_nSGatherID);
  else if (name == "SVerArr") SetStandMahMahArr(AsFlag(cfg->m_bSVerArr));
  else if (name == "SBackOrder") SetStandMahMahOrder(AsFlag(cfg->m_bSBackOrder));
  else if (name == "GroupSpace") SetGroupSpace(static_cast<FLOAT>(cfg->m_nGroupSpace));
  else if (name == "COffset") SetCombOffset(cfg->m_ptCOffset);
  else if (name == "SOffset") SetStandOffset(cfg->m_ptSOffset);
  else if (name == "FromStyle") SetFromStyle(cfg->m_nFromStyle);
  else if (name == "FromOffset") SetFromOffset(cfg->m_ptFromOffset);
  else if (name == "SLyingID") SetLyingID(cfg->m_nSLyingID);
  else if (name == "SelEffect") SetSelectEffect(cfg->m_strSelEffect);
  else if (name == "PutEffect") SetPutDownEffect(cfg->m_strPutEffect);
  return true;
}

// Locating the focus ------------------------------------------------------------------

BYTE CCfgPlayerMahUI::HandCount() const { return GetHandMahUI() ? GetHandMahUI()->GetMahCount() : 0; }
BYTE CCfgPlayerMahUI::DanFangCount() const { return GetDanFangUI() ? GetDanFangUI()->GetMahCount() : 0; }

// One index covers both rows, the hand first. With 13 hand tiles, 12 is the last of them and 13 is
// tile 0 of the row set apart.
MahUI* CCfgPlayerMahUI::TileAt(BYTE index) const {
  if (!GetHandMahUI() || !GetDanFangUI()) return nullptr;
  const BYTE h = HandCount();
  if (index < h) return GetHandMahUI()->GetMahUI(index);
  return GetDanFangUI()->GetMahUI(static_cast<UINT>(index - h));
}

HandMahUI* CCfgPlayerMahUI::GetTVFoucusHandMahUI() {
  if (!GetHandMahUI() || !GetDanFangUI()) return nullptr;
  const UINT h = HandCount();
  const UINT s = DanFangCount();
  // Past both rows there is no row to act on, and OnKeyOK and RefreshTVFocusMah stop on the null.
  if (m_nTVFocusIndex >= h + s) return nullptr;
  return m_nTVFocusIndex < h ? GetHandMahUI() : GetDanFangUI();
}

MahUI* CCfgPlayerMahUI::GetTVFocusMahUI() { return TileAt(m_nTVFocusIndex); }

// Showing the focus ----------------------------------------------------------------------

void CCfgPlayerMahUI::RefreshTVFocusMah() {
  const BYTE h = HandCount();
  const UINT total = h + DanFangCount();
  if (total == 0 || m_bTVFocusHidden) {
    SetTVCircleFocus(nullptr);
    return;
  }
  if (m_nTVFocusIndex >= total) {
    // A focus beyond the tiles falls back to the last hand tile, index 12 of 13, and counts as
    // moved so that the tile is lifted.
    m_nTVFocusIndex = static_cast<BYTE>(h - 1);
    m_bTVFocusMoved = 1;
  }
  MahUI* tile = GetTVFocusMahUI();
  HandMahUI* row = GetTVFoucusHandMahUI();
  if (!tile || !row) return;
  // A tile showing its back gets neither circle nor lift. The moved mark stays set, so a later
  // refresh can still lift the tile.
  if (IsBack(tile->GetMah())) {
    SetTVCircleFocus(nullptr);
    return;
  }
  // Lifts only after a move; a plain refresh redraws the circle and leaves the player's choice as
  // it is.
  if (m_bTVFocusMoved) {
    ClearChosenMah();
    row->SetChooseMahUI(tile, 1);
    m_bTVFocusMoved = 0;
  }
  SetTVCircleFocus(tile);
}

void CCfgPlayerMahUI::ClearChosenMah() {
  // Without the keys the base clears every choice. With them the focused tile stays chosen, and
  // only the others are put down.
  if (!IsKeyEnable()) {
    PlayerMahUI::ClearChosenMah();
    return;
  }
  HandMahUI* hand = GetHandMahUI();
  HandMahUI* apart = GetDanFangUI();
  if (!hand || !apart) return;
  const BYTE h = hand->GetMahCount();
  for (UINT i = 0; i < h; ++i) {
    MahUI* tile = hand->GetMahUI(i);
    if (tile->IsChoose() && i != m_nTVFocusIndex) hand->SetChooseMahUI(tile, 0);
  }
  for (UINT i = 0; i < apart->GetMahCount(); ++i) {
    MahUI* tile = apart->GetMahUI(i);
    // Indexes in the row set apart continue after the hand, hence h + i.
    if (tile->IsChoose() && h + i != m_nTVFocusIndex) apart->SetChooseMahUI(tile, 0);
  }
}

// Keys ----------------------------------------------------------------------------------------

void CCfgPlayerMahUI::StepFocus(bool right) {
  const UINT total = HandCount() + DanFangCount();
  // Skips disabled tiles, but takes at most one full round, so the loop ends even if all of them
  // are disabled.
  for (UINT step = 0; step < total; ++step) {
    if (right) {
      m_nTVFocusIndex = static_cast<BYTE>(m_nTVFocusIndex + 1);
      if (m_nTVFocusIndex >= total) m_nTVFocusIndex = 0;
    } else {
      // From 0 the cast wraps to 255, which the next line turns into the last tile, 13 of 14.
      m_nTVFocusIndex = static_cast<BYTE>(m_nTVFocusIndex - 1);
      if (m_nTVFocusIndex >= total) m_nTVFocusIndex = static_cast<BYTE>(total - 1);
    }
    const MahUI* tile = TileAt(m_nTVFocusIndex);
    if (tile && !tile->IsDisable()) break;
  }
  m_bTVFocusMoved = 1;
  RefreshTVFocusMah();
}

void CCfgPlayerMahUI::OnKeyRight() {
  if (HandCount() > 0) StepFocus(true);
}

void CCfgPlayerMahUI::OnKeyLeft() {
  if (HandCount() > 0) StepFocus(false);
}

// The first press lifts the focused tile, and a press on a tile already lifted plays it out.
void CCfgPlayerMahUI::OnKeyOK() {
  MahUI* tile = GetTVFocusMahUI();
  HandMahUI* row = GetTVFoucusHandMahUI();
  if (!tile || !row) return;
  if (tile->IsChoose()) {
    row->OutMah(tile, MahCodes::kOutByKey);
  } else {
    row->SetChooseMahUI(tile, 1);
  }
}

void CCfgPlayerMahUI::LeaveHand(long move) {
  // Comes before ClearChosenMah, which would otherwise keep the focused tile chosen.
  SetKeyEnable(FALSE);
  ClearChosenMah();
  EnableTVToolKey(1, move);
}

void CCfgPlayerMahUI::OnKeyUp() { LeaveHand(TVKeys::kGoUp); }
void CCfgPlayerMahUI::OnKeyDown() { LeaveHand(TVKeys::kGoDown); }

void CCfgPlayerMahUI::OnKeyDown(UINT key, UINT) {
  // A hidden area or one without the keys ignores them, so another widget can hold the remote
  // control.
  if (!IsRender() || !IsKeyEnable()) return;
  TVKeys::Dispatch(*this, key);
}

UINT CCfgPlayerMahUI::OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd != TVKeys::kFocusCommand) return PlayerMahUI::OnCommand(from, cmd, w, l);
  if (l == TVKeys::kFocusTaken) {
    LeaveHand(TVKeys::kKeysBack);
  } else {
    // Set so that the refresh below lifts the focused tile as soon as the keys arrive.
    m_bTVFocusMoved = 1;
    EnableTVToolKey(0, TVKeys::kKeysBack);
    SetKeyFocus();
    RefreshTVFocusMah();
  }
  return 0;
}

// Tiles and commands -----------------------------------------------------------------------

void CCfgPlayerMahUI::SetMahs(const TCOMBS_C& melds, TMAHS_C& hand, TMAHS_C& setAside, int mode) {
  const bool keyed = IsKeyEnable() != 0;
  const bool dealOrSort = mode == kShowDeal || mode == kShowSort;
  if (keyed) {
    // Counted from the incoming lists, because the row widgets still hold the old tiles.
    const auto h = static_cast<BYTE>(hand.size());
    const auto t = static_cast<BYTE>(h + setAside.size());
    if (t > 0) {
      if (m_nTVFocusIndex >= t && h > 0) {
        m_nTVFocusIndex = static_cast<BYTE>(h - 1);
        m_bTVFocusMoved = 1;
      }
      if (!dealOrSort) {
        TMAH_C* focused = nullptr;
        // Of the tiles set aside only the first, at index h, can be marked here.
        if (m_nTVFocusIndex == h && !setAside.empty()) {
          focused = &setAside.front();
        } else if (m_nTVFocusIndex < h) {
          focused = &hand[m_nTVFocusIndex];
        }
        // A back is never lifted: it takes no focus.
        if (focused && !IsBack(*focused)) focused->choose = 1;
        // New tiles outside a deal or a sort bring a hidden focus back.
        m_bTVFocusHidden = 0;
      }
    }
  }
  // Set with or without the keys, and lifted again in OnChildCommand when the hand row is done.
  if (dealOrSort) m_bTVFocusHidden = 1;
  PlayerMahUI::SetMahs(melds, hand, setAside, mode);
  // The refresh below reads the row widgets, so they are updated first.
  UpdateMahUI();
  if (keyed) RefreshTVFocusMah();
}

UINT CCfgPlayerMahUI::OnChildCommand(GUI* child, UINT command, UINT wparam, DWORD lparam) {
  CBinder::OnChildCommand(child, command, wparam, lparam);
  const UINT result = PlayerMahUI::OnChildCommand(child, command, wparam, lparam);
  const BYTE mode = GetShowMode();
  // Only the hand's own report after a deal or a sort counts. The focus then goes to the last hand
  // tile.
  if (command == MahCodes::kRowDone && child && child == GetHandMahUI() && (mode == kShowDeal || mode == kShowSort) &&
      HandCount() > 0) {
    m_bTVFocusHidden = 0;
    m_nTVFocusIndex = static_cast<BYTE>(HandCount() - 1);
    m_bTVFocusMoved = 1;
    // Without the keys the new focus is only stored; OnCommand shows it when they arrive.
    if (IsKeyEnable()) RefreshTVFocusMah();
  }
  return result;
}
