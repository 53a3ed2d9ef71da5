// HandMahUI: the standing row, its layout, choosing, discards and flights.
#include "table/tiles/HandMahUI.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/MahRowShadow.h"

#include "client/TableCodes.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiStyleCtrl.h"
#include "GUI/Source/Saturate.h"

#include <algorithm>
#include <cmath>

// Keeps one row of tiles in m_vctMahUIs, in layout order, and lays it out from the gather config
// that m_tParam selects. Filling the row or changing a parameter marks it dirty, and OnUpdate
// applies the layout on a later frame through UpdateMahUI. A press comes in through OnChildCommand
// and lifts the tile; a second press, or a release above the parent, reports a discard to the
// owner, which the row itself does not carry out. Flights run as chains: m_lpLastFly names the
// tile whose end event starts the next step, and the owner is told when a deal, draw or sort
// flight is over.
GUI_IMPLEMENT_CLASS(HandMahUI, GUI)

signed char HandMahUI::ms_bDragging = 0;
// Cursor position at the press that chose a tile; OnChildDragTest measures the drag distance from
// it. Like the two statics beside it, it is shared by all rows, so one drag at a time is tracked.
Point HandMahUI::ms_ptPress;
// The sibling that followed the tile before the drag raised it to the top; SlideHome uses it to
// restore the drawing order.
GUI* HandMahUI::ms_lpDragBefore = nullptr;

namespace {

// A drag starts past half a tile height; the tile then floats this many
// tile heights above the finger.
constexpr FLOAT kDragStartShare = 0.5F;
constexpr FLOAT kDragFloat = 1.5F;

}  // namespace

HandMahUI::HandMahUI() { MahUI::LoadMahjongConfig(); }

// Deletes the idle tiles; those still standing in the row are not touched here.
HandMahUI::~HandMahUI() { ClearSleepMahUIs(); }

// Creation fails without a shadow. A shadow made by an earlier call is kept, so a repeated call
// does not add a second one.
BOOL HandMahUI::OnCreate(LONG, LONG) {
  if (!m_lpShadow) m_lpShadow = MahRowShadow::Make(this);
  return m_lpShadow ? TRUE : FALSE;
}

GUI* HandMahUI::GetShadow() const { return m_lpShadow; }

// Null when the config has no entry for the group and gather, so callers test the result before
// using it.
const tagMahGatherConfig* HandMahUI::Gather() const {
  return MahUI::GetMahGatherConfig(m_tParam.GroupID, m_tParam.GatherID);
}

FLOAT HandMahUI::Lift() const {
  const tagMahGatherConfig* gather = Gather();
  return gather ? gather->PopOffset.y : 0;
}

// Pool ---------------------------------------------------------------------------

MahUI* HandMahUI::GetOneMahUI(HGUI owner) { return m_tPool.GetOne(owner); }
void HandMahUI::RecycleOneMahUI(MahUI* tile) { m_tPool.RecycleOne(tile); }
void HandMahUI::ClearSleepMahUIs() { m_tPool.ClearSleep(); }

// Filling ------------------------------------------------------------------------

UINT HandMahUI::DeleteAllMahjongs() {
  // Counted up front because the vector is empty by the time the result is returned.
  const auto removed = static_cast<UINT>(m_vctMahUIs.size());
  for (MahUI* tile : m_vctMahUIs) {
    // The tile goes back to the pool, which then owns it, and is detached here because the pool
    // does not do that itself.
    RecycleOneMahUI(tile);
    if (tile->GetParent()) tile->RemoveSelf(FALSE);
  }
  m_vctMahUIs.clear();
  // The tile whose landing would go on with the flight is gone, so no
  // landing comes: the flight ends here, or the row would stay in flight.
  m_lpLastFly = nullptr;
  m_nNextFlyIndex = -1;
  m_vctJokerMahUIs.clear();
  ShowShadow(false);
  return removed;
}

// The tile becomes a child first, so a failed append leaves m_vctMahUIs unchanged. With MahOrder
// set, new tiles go to the front: adding A, B, C gives C, B, A. Each one also goes to the bottom
// of the drawing order, and the shadow is then pushed below it again, or it would cover the new
// tile.
bool HandMahUI::AddOneMahUI(MahUI* tile) {
  if (!tile || !AppendChild(tile, 0, 0)) return false;
  if (m_tParam.MahOrder) {
    m_vctMahUIs.insert(m_vctMahUIs.begin(), tile);
    tile->BringToBottom();
    if (m_lpShadow) m_lpShadow->BringToBottom();
  } else {
    m_vctMahUIs.push_back(tile);
  }
  return true;
}

// Takes over a tile fresh from the pool. If it cannot be attached it is recycled at once, since
// nobody else would hold it. With `show` false the visibility is left as it was.
bool HandMahUI::PlaceNew(MahUI* tile, const TMAH_C& value, bool show) {
  if (!AddOneMahUI(tile)) {
    RecycleOneMahUI(tile);
    return false;
  }
  tile->SetGroupID(m_tParam.GroupID);
  tile->SetGatherID(m_tParam.GatherID);
  tile->SetMah(value);
  if (show) tile->SetVisible(TRUE);
  return true;
}

UINT HandMahUI::SetMahs(const TMAHS_C& tiles) { return SetMahs(tiles.data(), static_cast<UINT>(tiles.size())); }

// Replaces the whole row, which also ends a running flight. Filling stops at the first tile that
// cannot be made or attached, so a result below `count` means the row holds just the first part of
// the tiles.
UINT HandMahUI::SetMahs(const TMAH_C* tiles, UINT count) {
  DeleteAllMahjongs();
  UINT placed = 0;
  for (UINT i = 0; i < count; ++i) {
    MahUI* tile = GetOneMahUI(this);
    if (!tile || !PlaceNew(tile, tiles[i], true)) break;
    ++placed;
  }
  MarkDirty();
  return placed;
}

// Appends to the present row and stops at the first failure; tiles placed before it stay.
UINT HandMahUI::AddMahs(const TMAHS_C& tiles) {
  UINT placed = 0;
  for (const TMAH_C& value : tiles) {
    if (!AddOneMah(value)) break;
    ++placed;
  }
  return placed;
}

// Does not make the tile visible, unlike SetMahs; that is left to the caller or to a later flight.
bool HandMahUI::AddOneMah(const TMAH_C& value) {
  MahUI* tile = GetOneMahUI(this);
  if (!tile || !PlaceNew(tile, value, false)) return false;
  MarkDirty();
  return true;
}

// Queries ------------------------------------------------------------------------

BYTE HandMahUI::GetMahCount() const { return static_cast<BYTE>(m_vctMahUIs.size()); }

MahUI* HandMahUI::GetMahUI(UINT index) const { return index < m_vctMahUIs.size() ? m_vctMahUIs[index] : nullptr; }

// A missing tile also gives index 0, so the return value has to be checked before the index is
// used.
bool HandMahUI::GetMahUIIndex(const MahUI* tile, UINT& index) const {
  const auto found = std::find(m_vctMahUIs.begin(), m_vctMahUIs.end(), tile);
  index = found == m_vctMahUIs.end() ? 0 : static_cast<UINT>(found - m_vctMahUIs.begin());
  return found != m_vctMahUIs.end();
}

void HandMahUI::GetMahUIs(std::vector<MahUI*>& out) const { out = m_vctMahUIs; }

void HandMahUI::GetEnabledMahUIs(std::vector<MahUI*>& out) const {
  out.clear();
  std::copy_if(m_vctMahUIs.begin(), m_vctMahUIs.end(), std::back_inserter(out),
               [](const MahUI* tile) { return !tile->IsDisable(); });
}

void HandMahUI::GetDisabledMahUIs(std::vector<MahUI*>& out) const {
  out.clear();
  std::copy_if(m_vctMahUIs.begin(), m_vctMahUIs.end(), std::back_inserter(out),
               [](const MahUI* tile) { return tile->IsDisable(); });
}

void HandMahUI::GetMahs(std::vector<BYTE>& out) const {
  out.clear();
  for (const MahUI* tile : m_vctMahUIs) out.push_back(static_cast<BYTE>(tile->GetMah().mah));
}

void HandMahUI::GetMahs(TMAHS_C& out) const {
  out.clear();
  for (const MahUI* tile : m_vctMahUIs) out.push_back(tile->GetMah());
}

MahUI* HandMahUI::GetChosenMahUI() const {
  const auto found = std::find_if(m_vctMahUIs.begin(), m_vctMahUIs.end(), [](const MahUI* t) { return t->IsChoose(); });
  return found == m_vctMahUIs.end() ? nullptr : *found;
}

bool HandMahUI::GetChosenMah(TMAHS_C& out) const {
  out.clear();
  for (const MahUI* tile : m_vctMahUIs) {
    if (tile->IsChoose()) out.push_back(tile->GetMah());
  }
  return !out.empty();
}

// World position of the slot after the last tile, using the same spacing as
// ArrangeMahjongPosition. With 13 tiles and a MahDisWidth of 40, x is 520 right of the row's
// corner; y is lowered by the pop offset because unchosen tiles stand below the lift space. An
// empty row or a missing config gives the corner itself.
Point HandMahUI::GetAddMahPos() const {
  Point at = GetWorldPos();
  const tagMahGatherConfig* gather = Gather();
  if (m_vctMahUIs.empty() || !gather) return at;
  const auto n = static_cast<FLOAT>(m_vctMahUIs.size());
  if (m_tParam.MahArr) {
    at.y += n * gather->MahDisHeight;
  } else {
    at.x += n * gather->MahDisWidth;
    at.y += gather->PopOffset.y;
  }
  return at;
}

// Marks and parameters -----------------------------------------------------------

bool HandMahUI::SetDisable(const TMAHS_C& tiles) {
  // Marks are matched by position, so a list of another length is refused before any tile changes.
  if (tiles.size() != m_vctMahUIs.size()) return false;
  for (std::size_t i = 0; i < tiles.size(); ++i) m_vctMahUIs[i]->SetDisable(tiles[i].disable != 0);
  return true;
}

UINT HandMahUI::ClearDisabledMahs() {
  UINT cleared = 0;
  for (MahUI* tile : m_vctMahUIs) {
    if (!tile->IsDisable()) continue;
    tile->SetDisable(false);
    ++cleared;
  }
  return cleared;
}

// Goes through SetChooseMahUI, so each released tile slides down and the owner gets a
// CMD_MAH_CHOSEN with 0 for it.
UINT HandMahUI::ClearChosenMah() {
  UINT cleared = 0;
  for (MahUI* tile : m_vctMahUIs) {
    if (!tile->IsChoose()) continue;
    SetChooseMahUI(tile, 0);
    ++cleared;
  }
  return cleared;
}

// Sets the marks directly, without slides or commands to the owner. An empty list is refused and
// keeps the old choice; a value not found in the row is skipped and the result is still true.
bool HandMahUI::SetChosenMah(const TMAHS_C& tiles) {
  if (tiles.empty()) return false;
  for (MahUI* tile : m_vctMahUIs) tile->SetChoose(false);
  for (const TMAH_C& wanted : tiles) {
    const auto found = std::find_if(m_vctMahUIs.begin(), m_vctMahUIs.end(), [&](const MahUI* t) {
      // Skipping tiles already marked lets duplicates pick different tiles: {5, 5} against three
      // fives marks the first two.
      return !t->IsChoose() && t->GetMah().mah == wanted.mah;
    });
    if (found != m_vctMahUIs.end()) (*found)->SetChoose(true);
  }
  ArrangeMahjongPosition();
  return true;
}

tagMahParam HandMahUI::GetParam() const { return m_tParam; }
const tagMahParam& HandMahUI::GetMahParam() const { return m_tParam; }

void HandMahUI::SetParam(BYTE group, BYTE gather, BYTE arr, BYTE order) { SetMahParam({group, gather, arr, order}); }

// Equal parameters cause no new layout. A real change is stored at once but reaches the tiles in
// UpdateMahUI.
void HandMahUI::SetMahParam(const tagMahParam& param) {
  if (param == m_tParam) return;
  m_tParam = param;
  MarkDirty();
}

void HandMahUI::SetGroupID(BYTE group) { SetMahParam({group, m_tParam.GatherID, m_tParam.MahArr, m_tParam.MahOrder}); }
void HandMahUI::SetGatherID(BYTE gather) { SetMahParam({m_tParam.GroupID, gather, m_tParam.MahArr, m_tParam.MahOrder}); }
void HandMahUI::SetMahArr(BYTE arr) { SetMahParam({m_tParam.GroupID, m_tParam.GatherID, arr, m_tParam.MahOrder}); }
void HandMahUI::SetMahOrder(BYTE order) { SetMahParam({m_tParam.GroupID, m_tParam.GatherID, m_tParam.MahArr, order}); }
BYTE HandMahUI::GetGroupID() const { return m_tParam.GroupID; }
BYTE HandMahUI::GetGatherID() const { return m_tParam.GatherID; }
BYTE HandMahUI::GetMahArr() const { return m_tParam.MahArr; }
BYTE HandMahUI::GetMahOrder() const { return m_tParam.MahOrder; }

// Allowing discards does not make tiles draggable yet; that happens when one is chosen. Forbidding
// them takes dragging away from the whole row.
void HandMahUI::SetEnableOut(signed char allow) {
  m_bEnableOut = allow;
  if (allow) return;
  for (MahUI* tile : m_vctMahUIs) tile->SetDragDrop(FALSE);
}

void HandMahUI::SetSubUICapture(BOOL capture) {
  for (MahUI* tile : m_vctMahUIs) tile->SetCapture(capture);
}

void HandMahUI::StopMahMoving() {
  for (MahUI* tile : m_vctMahUIs) tile->StopMoving();
}

void HandMahUI::ShowShadow(bool show) {
  if (m_lpShadow) m_lpShadow->SetVisible(show ? TRUE : FALSE);
}

// Layout ---------------------------------------------------------------------------

void HandMahUI::ArrangeMahjongPosition() {
  // Running slides are stopped first, or they would go on moving tiles away from the positions set
  // below.
  StopMahMoving();
  const tagMahGatherConfig* gather = Gather();
  if (!gather) return;
  const FLOAT w = gather->tMahConfig.cBlockWidth;
  const FLOAT h = gather->tMahConfig.cBlockHeight;
  const FLOAT dw = gather->MahDisWidth;
  const FLOAT dh = gather->MahDisHeight;
  const FLOAT p = gather->PopOffset.y;
  const auto n = static_cast<FLOAT>(m_vctMahUIs.size());
  if (m_vctMahUIs.empty()) {
    SetSize(TruncateToLong(w), TruncateToLong(h + p));
  } else if (m_tParam.MahArr) {
    // The last tile counts with its full size and the others with their spacing: 13 tiles spaced
    // 40 and 42 wide make 12 * 40 + 42 = 522 across. A horizontal row adds the pop offset to its
    // height as room for a lifted tile.
    SetSize(TruncateToLong(w), TruncateToLong((n - 1) * dh + h));
  } else {
    SetSize(TruncateToLong((n - 1) * dw + w), TruncateToLong(h + p));
  }
  FLOAT x = 0;
  // In a horizontal row tiles stand at y = p and a chosen one rises to 0. A column starts at 0,
  // without lift space.
  FLOAT y = m_tParam.MahArr ? 0 : p;
  bool first = true;
  for (MahUI* tile : m_vctMahUIs) {
    tile->SetStartPos(x, tile->IsChoose() ? y - p : y);
    // The lifted height is taken from the first tile: 0 for a horizontal row, -p for a column. An
    // empty row keeps the former value.
    if (first) m_fLiftY = y - p;
    first = false;
    if (m_tParam.MahArr) {
      y += dh;
    } else {
      x += dw;
    }
  }
  // An empty row casts no shadow: it would float as a bare pill.
  if (m_vctMahUIs.empty())
    ShowShadow(false);
  else
    MahRowShadow::Place(m_lpShadow, *gather, GetSize());
}

bool HandMahUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  // Cleared before the work, so a change marked dirty during the update is handled on the next
  // frame and not lost.
  m_bDirty = 0;
  for (MahUI* tile : m_vctMahUIs) {
    tile->SetGroupID(m_tParam.GroupID);
    tile->SetGatherID(m_tParam.GatherID);
    tile->UpdateMahUI();
  }
  UpdateShadow();
  ArrangeMahjongPosition();
  OnArrange();
  return true;
}

void HandMahUI::UpdateShadow() {
  if (const tagMahGatherConfig* gather = Gather()) MahRowShadow::Update(m_lpShadow, *gather);
}

void HandMahUI::OnArrange() {}

// Choosing and discarding ---------------------------------------------------------

void HandMahUI::SetChooseMahUI(MahUI* tile, signed char choose) {
  const tagMahGatherConfig* gather = Gather();
  if (!tile || !gather || tile->IsChoose() == (choose != 0)) return;
  tile->StopMoving();
  // The x is remembered for SlideHome and OnChildDragging, which bring this tile back to its
  // column. There is one such value per row, so it belongs to the tile handled last.
  m_fHomeX = tile->GetStartPosX();
  const FLOAT y = choose ? m_fLiftY : m_fLiftY + gather->PopOffset.y;
  tile->AutoSlowDownMoveTo(m_fHomeX, y, MahCodes::kChooseFrames, 0);
  tile->SetChoose(choose != 0);
  SendChildCommand(tablecode::CMD_MAH_CHOSEN, choose ? 1 : 0, static_cast<BYTE>(tile->GetMah().mah));
}

// Reports the discard with `how` telling which gesture caused it. The tile stays in the row and
// stays chosen; false means nothing was sent.
bool HandMahUI::OutMah(MahUI* tile, UINT how) {
  if (!tile || !m_bEnableOut) return false;
  SendChildCommand(tablecode::CMD_OUT_MAH, how, static_cast<BYTE>(tile->GetMah().mah));
  tile->SetDragDrop(FALSE);
  return true;
}

// Returns the tile to its lifted place, still chosen. The drawing order is restored only if the
// remembered sibling is still a child of this row.
void HandMahUI::SlideHome(MahUI* tile) {
  tile->AutoSlowDownMoveTo(m_fHomeX, m_fLiftY, MahCodes::kChooseFrames, 0);
  if (ms_lpDragBefore && ms_lpDragBefore->GetParent() == this) tile->BringToPre(ms_lpDragBefore);
}

// True means the release counts as back in the hand. Only the height matters: with the parent's
// top at 600, y = 580 is a discard, while 600 or 650 is not. Without a parent nothing counts as a
// discard.
bool HandMahUI::CompareIntersect(FLOAT, FLOAT y) const {
  const GUI* parent = GetParent();
  if (!parent) return true;
  Rect rect;
  parent->GetWorldRect(rect);
  return y >= rect.top;
}

void HandMahUI::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  GUI::OnCursorDown(id, x, y);
  // A press outside the row drops the choice. A press on a tile is handled in OnChildCommand.
  if (!TestPointIn(x, y)) ClearChosenMah();
  ms_lpDragBefore = nullptr;
}

void HandMahUI::OnCursorUp(UINT id, FLOAT x, FLOAT y) {
  GUI::OnCursorUp(id, x, y);
  ms_bDragging = 0;
  MahUI* tile = GetChosenMahUI();
  if (!tile || !GetParent() || !m_bEnableOut) return;
  tile->StopMoving();
  // OutMah runs only when the release lies above the parent. If it refuses, the tile slides back
  // just as after a release inside.
  if (CompareIntersect(x, y) || !OutMah(tile, tablecode::OUT_DRAGGED)) SlideHome(tile);
}

// Until the drag starts, `position` is left alone and OnChildDragging holds the tile in its lifted
// place, so a slightly moving finger still counts as a tap.
void HandMahUI::OnChildDragTest(HGUI child, Point* position, const Point&) {
  MahUI* tile = GetChosenMahUI();
  if (!tile || child != tile || !position) return;
  const Point cursor = CGAtr::ms_pTouches;
  const FLOAT h = MahUI::MahUIHeight(m_tParam.GroupID, m_tParam.GatherID);
  if (!ms_bDragging) {
    const FLOAT limit = h * kDragStartShare;
    // Distances are cut to whole pixels and either axis is enough. With a tile height of 90 the
    // limit is 45: a move of 45.8 becomes 45 and does not start a drag, 46 does.
    const auto dy = static_cast<FLOAT>(static_cast<int>(std::fabs(cursor.y - ms_ptPress.y)));
    const auto dx = static_cast<FLOAT>(static_cast<int>(std::fabs(cursor.x - ms_ptPress.x)));
    if (dy <= limit && dx <= limit) return;
    ms_bDragging = 1;
    // Read before BringToTop, which changes the tile's neighbours.
    ms_lpDragBefore = GetNextChild(tile);
    tile->BringToTop();
  }
  // Only y is replaced, and x stays as passed in. With the cursor at 700 and a height of 90 the
  // tile goes to 700 - 135 = 565, clear of the finger.
  position->y = cursor.y - kDragFloat * h;
}

void HandMahUI::OnChildDragging(HGUI child) {
  MahUI* tile = GetChosenMahUI();
  if (ms_bDragging || !tile || child != tile) return;
  tile->SetStartPos(m_fHomeX, m_fLiftY);
}

UINT HandMahUI::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) {
  auto* tile = from && from->TestKindOf(MahUI::GetThisClassInfo()) ? static_cast<MahUI*>(from) : nullptr;
  if (!tile) return 0;
  // The first press chooses a tile, a press on the chosen one asks for the discard. If discards
  // are not allowed, that second press changes nothing.
  if (cmd == GUICMD_BUTTON && w == BUTTON_PRESSED) {
    if (!m_strSelEffect.empty()) PlayEffect(m_strSelEffect.c_str(), FALSE);
    if (tile->IsChoose()) {
      OutMah(tile, tablecode::OUT_TOUCHED_AGAIN);
      return 0;
    }
    // The old choice is released first: SetChooseMahUI overwrites m_fHomeX, so the pressed tile
    // must come last. The owner therefore hears the release before the new choice.
    ClearChosenMah();
    SetChooseMahUI(tile, 1);
    ms_ptPress = CGAtr::ms_pTouches;
    ms_bDragging = 0;
    if (m_bEnableOut) tile->SetDragDrop(TRUE);
  } else if (cmd == GUICMD_MOVE_END && from == m_lpLastFly && m_nNextFlyIndex >= 0) {
    FlyNext4Mah(static_cast<std::size_t>(m_nNextFlyIndex));
  } else if (cmd == GUICMD_FADE_END && from == m_lpLastFly && m_nJokerStep != 0) {
    FlyJokerMah(m_nJokerStep + 1);
  }
  return 0;
}

// Flights --------------------------------------------------------------------------

void HandMahUI::EndChain(DWORD kind) { SendChildCommand(MahCodes::kRowDone, GetHandle(), kind); }

void HandMahUI::FlyTakeFirstMahs() {
  // Tiles are hidden first so that later groups do not stand in the row before their turn.
  for (MahUI* tile : m_vctMahUIs) tile->SetVisible(FALSE);
  // A short row runs the tail at once and an empty one ends at once, so the
  // owner always hears the deal end.
  FlyNext4Mah(0);
}

// Starts one group at `start` and stores where the next begins; the landing of the group's last
// tile calls this again. If kDealGroup were 4, 13 tiles would fly as 0 to 3, 4 to 7, 8 to 11 and
// then tile 12 as the tail. The call with `start` at 13 ends the chain.
void HandMahUI::FlyNext4Mah(std::size_t start) {
  const std::size_t n = m_vctMahUIs.size();
  const int now = static_cast<int>(GetTickCount());
  if (start >= n) {
    m_nNextFlyIndex = -1;
    m_lpLastFly = nullptr;
    EndChain(MahCodes::kChainFlight);
    return;
  }
  if (n - start < MahCodes::kDealGroup) {
    for (std::size_t i = start; i < n; ++i) {
      m_vctMahUIs[i]->FlyMah(MahCodes::kDealFrames, MahCodes::kDropRise, MahCodes::kFadeIn, MahCodes::kDealTailDelay);
    }
    m_lpLastFly = m_vctMahUIs[n - 1];
    // Storing the row's size makes the next landing end the chain.
    m_nNextFlyIndex = static_cast<int>(n);
    m_nSoundDeadline = now + MahCodes::kDealTailSoundMs;
    return;
  }
  const UINT delay = start == 0 ? 0 : MahCodes::kDealLaterDelay;
  for (std::size_t i = start; i < start + MahCodes::kDealGroup; ++i) {
    m_vctMahUIs[i]->FlyMah(MahCodes::kDealFrames, MahCodes::kDropRise, MahCodes::kFadeIn, delay);
  }
  m_lpLastFly = m_vctMahUIs[start + MahCodes::kDealGroup - 1];
  m_nNextFlyIndex = static_cast<int>(start + MahCodes::kDealGroup);
  // The delay is in frames and is turned into milliseconds so the sound falls on the start of the
  // flight. At 60 frames per second, 6 frames give 6 * 1000 / 60 = 100. Multiplying first avoids
  // losing the fraction early.
  m_nSoundDeadline = now + static_cast<int>(delay) * MahCodes::kMsPerSecond / MahCodes::kFramesPerSecond;
}

// A drawn tile uses the deal's chain with nothing left to fly, so its landing reports
// kChainFlight. An empty row sends nothing.
void HandMahUI::FlyLastMah() {
  if (m_vctMahUIs.empty()) return;
  MahUI* last = m_vctMahUIs.back();
  last->SetVisible(FALSE);
  last->FlyMah(MahCodes::kDrawFrames, MahCodes::kDropRise, MahCodes::kFadeIn, 0);
  m_lpLastFly = last;
  m_nNextFlyIndex = static_cast<int>(m_vctMahUIs.size());
}

// Kind 1 only starts a wait, after which OnUpdate reports kChainSort. Kind 2 flies all tiles at
// once and ends like a deal, with kChainFlight. Other kinds are ignored.
void HandMahUI::FlySortMahs(int kind) {
  if (kind == 1) {
    m_nSortTick = static_cast<int>(GetTickCount());
    // A tick of 0 means no sort waits.
    if (m_nSortTick == 0) m_nSortTick = 1;
    return;
  }
  if (kind != 2 || m_vctMahUIs.empty()) return;
  for (MahUI* tile : m_vctMahUIs) tile->FlyMah(MahCodes::kSortFrames, MahCodes::kDropRise, MahCodes::kFadeIn, 0);
  m_lpLastFly = m_vctMahUIs.back();
  m_nNextFlyIndex = static_cast<int>(m_vctMahUIs.size());
  m_nSoundDeadline = static_cast<int>(GetTickCount());
  // Zero stands for no pending sound, so a tick of exactly 0 is moved to 1.
  if (m_nSoundDeadline == 0) m_nSoundDeadline = 1;
}

// Marks the jokers and moves them to the front, with the order inside both groups kept. A row 3,
// 7, 7, 9 with one joker record of value 7 becomes 7, 3, 7, 9. A list of another length is
// refused.
bool HandMahUI::FlyJokerMah(const TMAHS_C& tiles) {
  if (tiles.size() != m_vctMahUIs.size()) return false;
  std::vector<signed char> values;
  for (const TMAH_C& t : tiles) {
    if (t.joker == 1) values.push_back(t.mah);
  }
  std::vector<MahUI*> jokers;
  std::vector<MahUI*> others;
  for (MahUI* tile : m_vctMahUIs) {
    const auto found = std::find(values.begin(), values.end(), tile->GetMah().mah);
    if (found == values.end()) {
      others.push_back(tile);
      continue;
    }
    // Each joker record is used up by one tile, so further tiles of the same value stay unmarked.
    values.erase(found);
    tile->SetJoker(1);
    jokers.push_back(tile);
  }
  std::vector<MahUI*> order = jokers;
  order.insert(order.end(), others.begin(), others.end());
  // The jokers already lead, or there are none, so no flight is needed; the marks set above
  // remain.
  if (order == m_vctMahUIs) return true;
  m_vctMahUIs = order;
  m_vctJokerMahUIs = jokers;
  // Input is off while the tiles move; step 3 turns it on again.
  SetCapture(FALSE);
  SetSubUICapture(FALSE);
  FlyJokerMah(1);
  return true;
}

// Step 1 fades the jokers out where they stand, step 2 brings them in at the front while the
// others slide aside, and step 3 restores input. Without a joker to wait for, step 1 goes straight
// to step 3, as no fade end would come.
void HandMahUI::FlyJokerMah(int step) {
  m_nJokerStep = step;
  if (step == 1) {
    for (MahUI* tile : m_vctJokerMahUIs) tile->FlyMah(MahCodes::kSortFrames, 0, MahCodes::kFadeOut, 0);
    m_lpLastFly = m_vctJokerMahUIs.empty() ? nullptr : m_vctJokerMahUIs.back();
    if (!m_lpLastFly) FlyJokerMah(3);
    return;
  }
  if (step == 2) {
    const tagMahGatherConfig* gather = Gather();
    const FLOAT p = gather ? gather->PopOffset.y : 0;
    FLOAT x = 0;
    // Slots are computed as in ArrangeMahjongPosition, so a later layout leaves the tiles where
    // this flight puts them.
    FLOAT y = m_tParam.MahArr ? 0 : p;
    for (MahUI* tile : m_vctMahUIs) {
      const FLOAT ty = tile->IsChoose() ? y - p : y;
      if (std::find(m_vctJokerMahUIs.begin(), m_vctJokerMahUIs.end(), tile) != m_vctJokerMahUIs.end()) {
        tile->BringToBottom();
        // The joker jumps to its new slot after fading out, then fades in there. m_lpLastFly still
        // names the last joker from step 1, so this fade leads on to step 3.
        tile->SetStartPos(x, ty);
        tile->FlyMah(MahCodes::kSortFrames, MahCodes::kJokerRise, MahCodes::kFadeIn, MahCodes::kJokerDelay);
      } else {
        tile->AutoSlowDownMoveTo(x, ty, MahCodes::kSortFrames, 0);
      }
      if (m_tParam.MahArr) {
        y += gather ? gather->MahDisHeight : 0;
      } else {
        x += gather ? gather->MahDisWidth : 0;
      }
    }
    // The jokers were sent to the bottom one by one, so the shadow has to go below them again.
    if (m_lpShadow) m_lpShadow->BringToBottom();
    return;
  }
  m_nJokerStep = 0;
  SetCapture(TRUE);
  SetSubUICapture(TRUE);
  m_lpLastFly = nullptr;
}

BOOL HandMahUI::OnUpdate(FLOAT dt) {
  // A pending layout is applied before the timers and the base update, so both work with current
  // positions.
  UpdateMahUI();
  const int now = static_cast<int>(GetTickCount());
  if (m_nSortTick != 0 && now - m_nSortTick > MahCodes::kSortWaitMs) {
    // Cleared before the owner is told, so a new wait started from its handler is not wiped out.
    m_nSortTick = 0;
    EndChain(MahCodes::kChainSort);
  }
  if (m_nSoundDeadline != 0 && now >= m_nSoundDeadline) {
    m_nSoundDeadline = 0;
    if (!m_strPutEffect.empty()) PlayEffect(m_strPutEffect.c_str(), FALSE);
  }
  return GUI::OnUpdate(dt);
}
