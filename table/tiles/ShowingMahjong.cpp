// ShowingMahjong: the shown tile, its shadow, the blink cycle and the
// flights into discards, melds and player areas.
#include "table/tiles/ShowingMahjong.h"

#include "table/tiles/CombMahUI.h"
#include "table/tiles/MahCodes.h"
#include "table/tiles/OutMahUI.h"
#include "table/tiles/PlayerMahUI.h"

#include "client/TableCodes.h"

#include "GUI/Source/GuiCommand.h"

#include <algorithm>
#include <initializer_list>

// Shows one large tile and flies it into a discard area, a meld or a player area. SetMahjong
// stores the tile and starts the blink; the next OnUpdate lays it out, checks the blink timer and
// starts another blink cycle when one has ended. A flight moves the inner tile, not the widget,
// and ends in OnChildCommand, which shows the hidden discard or meld again and hides this widget.
// That discard or meld must already be in its area when the flight starts, because its place on
// the screen is read then.
GUI_IMPLEMENT_CLASS(ShowingMahjong, GUI)

namespace {

constexpr const char* kShadowCaption = "Shadow";
constexpr const char* kMahjongCaption = "Mahjong";

// The blink action code while no cycle runs: stopped, or between cycles.
constexpr int kBlinkStopped = -2;
// Only this code lets MahBackAutoBlink start a new cycle; kBlinkStopped keeps the back still until
// SetMahjong starts it again.
constexpr int kBlinkIdle = -1;
constexpr UINT kBlinkFrames = 45;
// How long the back flashes once the tile flies into the discards.
constexpr FLOAT kBlinkMs = 667;

// Into the discards: the tile waits, then flies, fades, scales and turns.
constexpr UINT kDiscardDelay = 40;
// Every part of this flight waits the 40 frames first. Scale and turn are then done at frame 55,
// move and fade at frame 60, so the tile has its final size and angle before it lands.
constexpr UINT kDiscardFlyFrames = 20;
constexpr UINT kDiscardTurnFrames = 15;
// Into a meld: the tile flies and scales, fading out on the second half.
constexpr UINT kMeldFlyFrames = 20;
constexpr UINT kMeldFadeFrames = 10;
// Into a player area.
constexpr UINT kAreaFlyFrames = 10;

// A quarter turn either way: 270 degrees is the same angle as -90.
constexpr FLOAT kTurnRight = 270;
constexpr FLOAT kTurnLeft = 90;

bool OneOf(BYTE gather, std::initializer_list<BYTE> gathers) {
  return std::find(gathers.begin(), gathers.end(), gather) != gathers.end();
}

// The gathers drawn turned a quarter to the left or right: the side
// seats' tiles, and the own melds' tiles taken from a side seat.
bool IsTurnedLeft(BYTE gather) {
  // The own melds' gathers cross over: kGatherOwnLyingRight is listed here, kGatherOwnLyingLeft
  // under the right turn.
  return OneOf(gather, {MahCodes::kGatherLeftStanding, MahCodes::kGatherLeftLying, MahCodes::kGatherWallLeft,
                        MahCodes::kGatherOwnLyingRight});
}
bool IsTurnedRight(BYTE gather) {
  return OneOf(gather, {MahCodes::kGatherRightStanding, MahCodes::kGatherRightLying, MahCodes::kGatherWallRight,
                        MahCodes::kGatherOwnLyingLeft});
}

}  // namespace

// Starting as stopped keeps OnUpdate from blinking before a tile is set. The tables are read here
// because TileSize and UpdateShadow look up sizes and offsets in them.
ShowingMahjong::ShowingMahjong() : m_nBlinkAction(kBlinkStopped) {
  m_tParam.GatherID = MahCodes::kGatherOwnLying;
  MahUI::LoadMahjongConfig();
}

ShowingMahjong::~ShowingMahjong() = default;

// A part that cannot be made or attached is deleted and its pointer stays null, so a later call
// tries again and keeps what was already made.
BOOL ShowingMahjong::OnCreate(LONG, LONG) {
  if (!m_lpShadow) {
    auto* shadow = new GUI();
    if (!shadow->Create(kShadowCaption, 1, 1, this, nullptr) || !AppendChild(shadow, 0, 0)) {
      delete shadow;
      return FALSE;
    }
    shadow->SetCapture(FALSE);
    m_lpShadow = shadow;
  }
  if (!m_lpMahjong) {
    auto* tile = new MahUI();
    if (!tile->Create(kMahjongCaption, 1, 1, this, nullptr) || !AppendChild(tile, 0, 0)) {
      delete tile;
      return FALSE;
    }
    m_lpMahjong = tile;
  }
  return TRUE;
}

// The order matters: UpdateMahUI may show the shadow, which a finished timer then hides in the
// same frame, and the timer's stop code keeps MahBackAutoBlink from starting another cycle.
BOOL ShowingMahjong::OnUpdate(FLOAT dt) {
  UpdateMahUI();
  OnGameTickTimer();
  MahBackAutoBlink();
  return GUI::OnUpdate(dt);
}

// The tile -------------------------------------------------------------------------------

void ShowingMahjong::GetMahjong(TMAH_C& out) const { out = m_tMah; }

void ShowingMahjong::SetMahjong(const TMAH_C& tile) {
  m_tMah = tile;
  if (m_lpMahjong) {
    // A flight before faded the inner tile out.
    ResetInner();
    m_lpMahjong->SetAlpha(MahCodes::kOpaque, TRUE);
    m_lpMahjong->SetVisible(TRUE);
    m_lpMahjong->SetMah(tile);
  }
  m_bDirty = 1;
  // The fade starts from transparent whatever an earlier cycle left behind. The stored action code
  // replaces idle or stopped, so MahBackAutoBlink leaves the running cycle alone.
  if (HGUI blink = GetBlinkBack()) {
    blink->SetVisible(TRUE);
    blink->SetAlpha(MahCodes::kTransparent, FALSE);
    m_nBlinkAction = static_cast<int>(blink->AutoFaceOut(kBlinkFrames, 0, FALSE, TRUE));
  }
}

void ShowingMahjong::SetSubUICapture(BOOL capture) {
  if (m_lpMahjong) m_lpMahjong->SetCapture(capture);
}

Size ShowingMahjong::TileSize() const {
  return {static_cast<FLOAT>(MahUI::MahUIWidth(m_tParam.GroupID, m_tParam.GatherID)),
          static_cast<FLOAT>(MahUI::MahUIHeight(m_tParam.GroupID, m_tParam.GatherID))};
}

bool ShowingMahjong::UpdateMahUI() {
  if (!m_bDirty) return true;
  m_bDirty = 0;
  if (m_tMah.mah == 0) return false;
  UpdateShadow();
  if (m_lpMahjong) {
    // Only the group and the gather reach the inner tile; they must be set before its own
    // UpdateMahUI so that it is rebuilt with them.
    m_lpMahjong->SetGroupID(m_tParam.GroupID);
    m_lpMahjong->SetGatherID(m_tParam.GatherID);
    m_lpMahjong->UpdateMahUI();
  }
  const Size size = TileSize();
  SetSize(static_cast<LONG>(size.cx), static_cast<LONG>(size.cy));
  // Brings the inner tile back to the widget's corner from wherever the last flight left it.
  if (m_lpMahjong) m_lpMahjong->SetStartPos(0, 0);
  return true;
}

bool ShowingMahjong::UpdateShadow() {
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(m_tParam.GroupID);
  if (m_tMah.mah == 0 || !group || !m_lpShadow) return false;
  // A group that names no shadow picture keeps the one attached before; only the offset changes.
  if (!group->ResShadowShowingMah.empty()) m_lpShadow->AttachAnimate(group->ResShadowShowingMah.c_str(), FALSE);
  m_lpShadow->SetStartPos(group->ShadowShowingMahOffset);
  m_lpShadow->SetVisible(TRUE);
  return true;
}

// Parameters -----------------------------------------------------------------------------

const tagMahParam& ShowingMahjong::GetMahParam() const { return m_tParam; }

void ShowingMahjong::SetMahParam(const tagMahParam& param) {
  if (param == m_tParam) return;
  m_tParam = param;
  m_bDirty = 1;
}

// The single-value setters pass the other three values unchanged through SetMahParam, so an equal
// value marks nothing dirty. With {1, 2, 0, 0}, SetGatherID(5) gives {1, 5, 0, 0}.
void ShowingMahjong::SetGroupID(BYTE group) { SetMahParam({group, m_tParam.GatherID, m_tParam.MahArr, m_tParam.MahOrder}); }
BYTE ShowingMahjong::GetGroupID() const { return m_tParam.GroupID; }
void ShowingMahjong::SetGatherID(BYTE gather) { SetMahParam({m_tParam.GroupID, gather, m_tParam.MahArr, m_tParam.MahOrder}); }
BYTE ShowingMahjong::GetGatherID() const { return m_tParam.GatherID; }
void ShowingMahjong::SetMahArr(BYTE arr) { SetMahParam({m_tParam.GroupID, m_tParam.GatherID, arr, m_tParam.MahOrder}); }
BYTE ShowingMahjong::GetMahArr() const { return m_tParam.MahArr; }
void ShowingMahjong::SetMahOrder(BYTE order) { SetMahParam({m_tParam.GroupID, m_tParam.GatherID, m_tParam.MahArr, order}); }
BYTE ShowingMahjong::GetMahOrder() const { return m_tParam.MahOrder; }

// Blinking -------------------------------------------------------------------------------

void ShowingMahjong::SetBlinkBack(HGUI blink) { m_nBlinkBack = blink ? blink->GetHandle() : 0; }

HGUI ShowingMahjong::GetBlinkBack() const { return GUI::FromHandle(m_nBlinkBack); }

void ShowingMahjong::MahBackAutoBlink() {
  HGUI blink = GetBlinkBack();
  if (!blink || m_nBlinkAction != kBlinkIdle) return;
  blink->SetVisible(TRUE);
  blink->SetAlpha(MahCodes::kTransparent, FALSE);
  m_nBlinkAction = static_cast<int>(blink->AutoFaceOut(kBlinkFrames, 0, FALSE, TRUE));
}

void ShowingMahjong::StopBlinking() {
  if (HGUI blink = GetBlinkBack()) {
    blink->SetVisible(FALSE);
    blink->StopAction(GUICMD_FADE_END);
  }
  // Written last, so the stopped code stands whatever StopAction causes; OnChildCommand ignores
  // the back's fade ends while it is set.
  m_nBlinkAction = kBlinkStopped;
}

void ShowingMahjong::OnGameTickTimer() {
  if (!m_tBlinkTimer.IsTimeUp()) return;
  m_tBlinkTimer.StopTickCount();
  if (m_lpShadow) m_lpShadow->SetVisible(FALSE);
  StopBlinking();
}

// Flights --------------------------------------------------------------------------------

OutMahUI* ShowingMahjong::TargetDiscards() const { return dynamic_cast<OutMahUI*>(GUI::FromHandle(m_nOutMah)); }

CombMahUI* ShowingMahjong::TargetMeld() const { return dynamic_cast<CombMahUI*>(GUI::FromHandle(m_nCombMah)); }

// Needs the inner tile; the callers have checked it.
void ShowingMahjong::ResetInner() {
  m_lpMahjong->SetScale(1);
  m_lpMahjong->SetRotation(0);
}

void ShowingMahjong::FlyMahjong(OutMahUI* discards, int mode) {
  if (mode == tablecode::SHOWING_STAYS) {
    Dismiss();
    return;
  }
  if (mode != tablecode::SHOWING_TO_DISCARDS || !discards) return;
  // Applies pending changes now. Left for the next OnUpdate, they would put the inner tile back to
  // 0, 0 during the flight.
  UpdateMahUI();
  m_tBlinkTimer.StartTickCount(kBlinkMs);
  m_nOutMah = discards->GetHandle();
  const tagMahParam& target = discards->GetMahParam();
  const auto ow = static_cast<FLOAT>(MahUI::MahUIWidth(target.GroupID, target.GatherID));
  const auto oh = static_cast<FLOAT>(MahUI::MahUIHeight(target.GroupID, target.GatherID));
  const Size own = TileSize();
  MahUI* last = discards->GetLastMah();
  if (!last || !m_lpMahjong) return;
  const Point at = last->GetWorldPos();
  // Hidden so that the discard is not seen twice; the end of the move shows it again.
  last->SetVisible(FALSE);
  const bool right = IsTurnedRight(target.GatherID);
  const bool left = IsTurnedLeft(target.GatherID);
  // A side seat's discard lies across: its height meets the shown width.
  const FLOAT across = right || left ? oh : ow;
  const FLOAT along = right || left ? ow : oh;
  const FLOAT angle = right ? kTurnRight : left ? kTurnLeft : 0;
  // Centres the full-size tile over an upright discard. With a shown tile of 80 x 120 and a
  // discard of 40 x 60 at (300, 200), the target is (280, 170), and both centres lie at (320,
  // 230).
  const Point to{at.x - (own.cx - across) / 2, at.y - (own.cy - along) / 2};
  m_lpMahjong->FlyMah(kDiscardFlyFrames, to, kDiscardDelay);
  m_lpMahjong->FadeMah(kDiscardFlyFrames, MahCodes::kFadeOut, kDiscardDelay);
  // An unknown gather has no tile size to scale from.
  if (own.cx > 0) {
    // A shown width of 80 and an upright discard 40 wide give 0.5; for a side seat the discard's
    // height is used instead.
    const FLOAT scale = across / own.cx;
    m_lpMahjong->AutoScaleTo(kDiscardTurnFrames, scale, scale, kDiscardDelay);
  }
  m_lpMahjong->AutoRotateTo(kDiscardTurnFrames, angle, kDiscardDelay);
}

void ShowingMahjong::Dismiss() {
  m_tBlinkTimer.StopTickCount();
  SetVisible(FALSE);
}

// UpdateMahUI has to come first, since a rebuild shows the shadow; run later, it would bring the
// shadow back during the flight. Blinking ends at once here, without the timer used for discards.
void ShowingMahjong::PrepareAreaFlight() {
  UpdateMahUI();
  if (m_lpShadow) m_lpShadow->SetVisible(FALSE);
  if (GetBlinkBack()) StopBlinking();
}

void ShowingMahjong::FlyMahjong(PlayerMahUI* area, int mode) {
  if (mode == tablecode::SHOWING_STAYS) {
    Dismiss();
    return;
  }
  if ((mode != tablecode::SHOWING_TO_CLAIMER && mode != tablecode::SHOWING_TO_WINNER) || !area) return;
  PrepareAreaFlight();
  if (!m_lpMahjong) return;
  if (mode == tablecode::SHOWING_TO_WINNER) {
    FlyIntoArea(*area);
  } else if (CombMahUI* meld = area->GetLastCombMah()) {
    FlyIntoMeld(meld);
  }
}

void ShowingMahjong::FlyIntoArea(const GUI& area) {
  const Size own = TileSize();
  Rect rect;
  area.GetWorldRect(rect);
  // Centres the tile in the area: with edges at 100 and 500 and a tile 80 wide, x is (600 - 80) /
  // 2 = 260, so the tile's middle is at 300. No target is remembered, as nothing was hidden.
  const Point to{(rect.left + rect.right - own.cx) / 2, (rect.top + rect.bottom - own.cy) / 2};
  m_lpMahjong->FlyMah(kAreaFlyFrames, to, 0);
  m_lpMahjong->FadeMah(kAreaFlyFrames, MahCodes::kFadeOut, 0);
}

void ShowingMahjong::FlyIntoMeld(CombMahUI* meld) {
  // The meld stays hidden until the fade ends, when OnChildCommand shows it and starts its own
  // fly-in.
  meld->SetVisible(FALSE);
  m_nCombMah = meld->GetHandle();
  const Size own = TileSize();
  const tagMahParam& param = meld->GetMahParam();
  const auto mw = static_cast<FLOAT>(MahUI::MahUIWidth(param.GroupID, param.GatherID));
  const auto mh = static_cast<FLOAT>(MahUI::MahUIHeight(param.GroupID, param.GatherID));
  const Point origin = meld->GetWorldPos();
  const Point to{origin.x + (meld->GetGuiW() - own.cx) / 2, origin.y + (meld->GetGuiH() - own.cy) / 2};
  m_lpMahjong->FlyMah(kMeldFlyFrames, to, 0);
  // A delay of 20 - 10 = 10 frames makes the fade end together with the move. The scaling has no
  // delay, so the tile has its meld size by the time it starts to fade.
  m_lpMahjong->FadeMah(kMeldFadeFrames, MahCodes::kFadeOut, kMeldFlyFrames - kMeldFadeFrames);
  // An unknown gather has no tile size to scale from.
  if (own.cx > 0) {
    // Scales to one tile of the meld, not to the meld's whole width: a meld tile 40 wide and a
    // shown tile 80 wide give 0.5.
    const FLOAT scale = (IsTurnedLeft(param.GatherID) || IsTurnedRight(param.GatherID) ? mh : mw) / own.cx;
    m_lpMahjong->AutoScaleTo(kMeldFadeFrames, scale, scale, 0);
  }
}

// Commands -------------------------------------------------------------------------------

UINT ShowingMahjong::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD l) {
  if (from && from == m_lpMahjong && cmd == GUICMD_MOVE_END) {
    ResetInner();
    // The area is asked again for its last discard instead of keeping a tile pointer, so a tile
    // removed during the flight is not touched.
    if (OutMahUI* discards = TargetDiscards()) {
      if (MahUI* last = discards->GetLastMah()) last->SetVisible(TRUE);
      if (!discards->GetPutEffect().empty()) PlayEffect(discards->GetPutEffect().c_str(), FALSE);
    }
    m_nOutMah = 0;
    // The blink timer may have hidden the shadow; it is made ready for the next tile while the
    // widget itself disappears.
    if (m_lpShadow) m_lpShadow->SetVisible(TRUE);
    SetVisible(FALSE);
  } else if (from && from == m_lpMahjong && cmd == GUICMD_FADE_END) {
    ResetInner();
    if (CombMahUI* meld = TargetMeld()) {
      meld->SetVisible(TRUE);
      meld->FlyMahs();
    }
    m_nCombMah = 0;
    SetVisible(FALSE);
  } else if (from && from == GetBlinkBack() && cmd == GUICMD_FADE_END && m_nBlinkAction != kBlinkStopped) {
    // Zero ends the cycle: the back is hidden and the idle code lets the next OnUpdate start over.
    // Another value marks the half-way point, and AutoFaceIn runs the second half.
    if (l == 0) {
      from->SetVisible(FALSE);
      m_nBlinkAction = kBlinkIdle;
    } else {
      m_nBlinkAction = static_cast<int>(from->AutoFaceIn(kBlinkFrames, 0, FALSE, TRUE));
    }
  }
  return 0;
}
