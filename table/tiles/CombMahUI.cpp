// CombMahUI: one meld, its lying or signed taken tile, stacked kongs, hints.
#include "table/tiles/CombMahUI.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/MahRowShadow.h"

#include "GUI/Source/uiStyleCtrl.h"

#include <algorithm>
#include <iterator>
#include <utility>

GUI_IMPLEMENT_CLASS(CombMahUI, GUI)

namespace {

constexpr const char* kFromCaption = "From";

// The dimension in which a turned tile differs from its neighbours and has to be moved to line up
// with them.
enum class Shift { None, Width, Height };

// How a meld of one gather draws the tile taken from each seat.
struct FromRule {
  // The gather the taken tile is drawn with, in place of the meld's own.
  BYTE lyingGather;
  int index;  // record order
  int slot;   // display order within a layer
  Shift shift;
};

struct FromRow {
  BYTE meldGather;
  FromRule bySeat[MahCodes::kSeats];
};

// Each row serves one meld gather, with its four rules indexed by the seat the tile came from. The
// entry with -1 is the meld's own seat, where no tile is turned. For a kGatherOwnLying meld, seat
// 0 turns the first tile and seat 2 the last. In the right and top rows index and slot add up to
// 2, because those melds are displayed against record order.
constexpr FromRow kFromRules[] = {
    {MahCodes::kGatherLeftLying,
     {{MahCodes::kGatherLeftLying, -1, -1, Shift::None},
      {MahCodes::kGatherOwnDiscard, 2, 2, Shift::None},
      {MahCodes::kGatherLeftLying, 1, 1, Shift::None},
      {MahCodes::kGatherOwnDiscard, 0, 0, Shift::None}}},
    {MahCodes::kGatherOwnLying,
     {{MahCodes::kGatherOwnLyingLeft, 0, 0, Shift::Height},
      {MahCodes::kGatherOwnLying, -1, -1, Shift::None},
      {MahCodes::kGatherOwnLyingRight, 2, 2, Shift::Height},
      {MahCodes::kGatherOwnLying, 1, 1, Shift::None}}},
    {MahCodes::kGatherRightLying,
     {{MahCodes::kGatherRightLying, 1, 1, Shift::None},
      {MahCodes::kGatherOwnDiscard, 0, 2, Shift::Width},
      {MahCodes::kGatherRightLying, -1, -1, Shift::None},
      {MahCodes::kGatherOwnDiscard, 2, 0, Shift::Width}}},
    {MahCodes::kGatherTopLying,
     {{MahCodes::kGatherRightLying, 2, 0, Shift::Height},
      {MahCodes::kGatherOwnDiscard, 1, 1, Shift::None},
      {MahCodes::kGatherLeftLying, 0, 2, Shift::Height},
      {MahCodes::kGatherTopLying, -1, -1, Shift::None}}},
};

// The size of the whole tile, used for the last tile of a line; the others count only by their
// step to the next one.
FLOAT FullWidth(const MahUI* tile) { return MahUI::MahUIWidth(tile->GetGroupID(), tile->GetGatherID()); }
FLOAT FullHeight(const MahUI* tile) { return MahUI::MahUIHeight(tile->GetGroupID(), tile->GetGatherID()); }

}  // namespace

CombMahUI::CombMahUI() { MahUI::LoadMahjongConfig(); }

CombMahUI::~CombMahUI() = default;

BOOL CombMahUI::OnCreate(LONG, LONG) {
  // A repeated creation keeps the shadow it has; without a shadow the creation fails.
  if (!m_lpShadow) m_lpShadow = MahRowShadow::Make(this);
  return m_lpShadow ? TRUE : FALSE;
}

BOOL CombMahUI::OnUpdate(FLOAT dt) {
  // Pending changes are laid out before the base class updates the children.
  UpdateMahUI();
  return GUI::OnUpdate(dt);
}

// Passes a tile's command on as the meld's own, so the owner sees the meld widget as the sender
// and not the tile.
UINT CombMahUI::OnChildCommand(HGUI, UINT cmd, UINT w, DWORD l) { return SendChildCommand(cmd, w, l); }

const tagMahGatherConfig* CombMahUI::Gather() const {
  return MahUI::GetMahGatherConfig(m_tParam.GroupID, m_tParam.GatherID);
}

// The kinds whose fourth tile lies on top of the first three. kKindStacked is not among them;
// ArrangeMahjongPosition tests for it separately.
bool CombMahUI::IsStackedKind() const {
  const unsigned char kind = m_tComb.kind;
  return kind == MahCodes::kKindKong || kind == MahCodes::kKindConcealedKong || kind == MahCodes::kKindAddedKong;
}

// Record positions are matched against the from index, display positions
// against the lying slot; of a kong's four tiles only that one lies.
bool CombMahUI::IsLying(std::size_t index, std::size_t count, bool byRecord) const {
  const int mark = byRecord ? m_nFromIndex : m_nLyingSlot;
  if (m_cFromStyle != MahCodes::kFromLying || mark < 0) return false;
  // The remainder repeats the mark in each layer: with mark 0, tiles 0 and 3 of a six-tile stack
  // both lie.
  if (static_cast<int>(index % MahCodes::kMeldLayer) != mark) return false;
  // In a kong, index 3 also gives remainder 0, but it is the tile on top and must not turn, so the
  // index itself has to match.
  return count != MahCodes::kKongTiles || static_cast<int>(index) == mark;
}

// Pool and children ----------------------------------------------------------------

MahUI* CombMahUI::GetOneMahUI(HGUI owner) { return m_tPool.GetOne(owner); }
void CombMahUI::RecycleOneMahUI(MahUI* tile) { m_tPool.RecycleOne(tile); }
void CombMahUI::ClearSleepMahUIs() { m_tPool.ClearSleep(); }

// Returns the tiles to the pool and detaches them for reuse by the next SetComb. The result is the
// number of tiles removed.
UINT CombMahUI::DeleteAllMahjongs() {
  const auto removed = static_cast<UINT>(m_vctMahUIs.size());
  for (MahUI* tile : m_vctMahUIs) {
    RecycleOneMahUI(tile);
    if (tile->GetParent()) tile->RemoveSelf(FALSE);
  }
  m_vctMahUIs.clear();
  ShowShadow(false);
  return removed;
}

void CombMahUI::SetSubUICapture(BOOL capture) {
  // Reaches only the tiles present now, so it belongs after SetComb, as the claim list calls it.
  for (MahUI* tile : m_vctMahUIs) tile->SetCapture(capture);
}

void CombMahUI::ShowShadow(bool show) {
  if (m_lpShadow) m_lpShadow->SetVisible(show ? TRUE : FALSE);
}

// The meld -------------------------------------------------------------------------

void CombMahUI::SetComb(const TCOMB_C& meld) {
  // With an unknown group or gather the meld shown so far stays as it is.
  if (!Gather()) return;
  // Must come before the swap and the tile loop below, which both use the from index it works out.
  SetFromParam(meld.from);
  TCOMB_C copy = meld;
  if (m_cFromStyle == MahCodes::kFromLying && !copy.outMahs.empty()) {
    // Moves the taken tile to the record position that will be drawn lying. For 3 4 5 with the 5
    // taken from seat 0 in a kGatherOwnLying meld, the from index is 0 and the record becomes 5 4
    // 3. The swapped order is what m_tComb keeps and GetComb returns.
    const signed char taken = copy.outMahs.front().mah;
    const auto found =
        std::find_if(copy.mahs.begin(), copy.mahs.end(), [&](const TMAH_C& t) { return t.mah == taken; });
    if (found != copy.mahs.end() && m_nFromIndex >= 0 && m_nFromIndex < static_cast<int>(copy.mahs.size())) {
      std::swap(*found, copy.mahs[static_cast<std::size_t>(m_nFromIndex)]);
    }
  }
  m_tComb = std::move(copy);
  DeleteAllMahjongs();
  const std::size_t n = m_tComb.mahs.size();
  for (std::size_t i = 0; i < n; ++i) {
    MahUI* tile = GetOneMahUI(this);
    // When a tile cannot be had, the meld goes on with the tiles made so far.
    if (!tile) break;
    if (!AppendChild(tile, 0, 0)) {
      RecycleOneMahUI(tile);
      break;
    }
    // The loop runs in record order, hence the from index; UpdateMahUI walks the display order and
    // uses the slot.
    const tagMahParam& param = IsLying(i, n, true) ? m_tLyingParam : m_tParam;
    tile->SetGroupID(param.GroupID);
    tile->SetGatherID(param.GatherID);
    tile->SetMah(m_tComb.mahs[i]);
    // A kong's fourth tile must stay at display index 3, where ArrangeLayers looks for it, even
    // when the order is reversed.
    const bool stackedFourth = i == MahCodes::kMeldLayer && IsStackedKind();
    // Inserting at the front turns record a b c d of a kong into display c b a d. That is how
    // record index 0 ends up in display slot 2, as the rules for the right and top gathers expect.
    // Sending each new tile to the bottom makes the drawing order follow the display order.
    if (m_tParam.MahOrder && !stackedFourth) {
      m_vctMahUIs.insert(m_vctMahUIs.begin(), tile);
      tile->BringToBottom();
    } else {
      m_vctMahUIs.push_back(tile);
    }
  }
  // Tiles sent to the bottom above would otherwise lie beneath the shadow.
  if (m_lpShadow) m_lpShadow->BringToBottom();
  if (m_cFromStyle == MahCodes::kFromLying) {
    if (m_lpFrom) m_lpFrom->SetVisible(FALSE);
  } else if (m_cFromStyle == MahCodes::kFromSign) {
    const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(m_tParam.GroupID);
    // The sign is made at the first meld that needs it and then kept. A group without a picture
    // for it simply shows none.
    if (!m_lpFrom && group && !group->ResCombFrom.empty()) {
      auto* sign = new GUI();
      if (sign->FromAnimate(kFromCaption, group->ResCombFrom.c_str(), 0, 0, this, nullptr) &&
          AppendChild(sign, 0, 0)) {
        sign->SetCapture(FALSE);
        m_lpFrom = sign;
      } else {
        delete sign;
      }
    }
    if (m_lpFrom) {
      m_lpFrom->SetVisible(TRUE);
      m_lpFrom->BringToTop();
      // The seat number is the frame number, so a tile from seat 2 shows frame 2.
      m_lpFrom->GoAniFrame(m_tComb.from, TRUE, TRUE);
    }
  }
  // Positions and sizes wait for the next UpdateMahUI.
  m_bDirty = 1;
}

void CombMahUI::GetComb(TCOMB_C& out) const { out = m_tComb; }

void CombMahUI::SetFromParam(short from) {
  // Only the lying style uses these values; in the other styles they stay untouched.
  if (!MahUI::GetmahGroupConfig(m_tParam.GroupID) || m_cFromStyle != MahCodes::kFromLying) return;
  m_tLyingParam.GroupID = m_tParam.GroupID;
  m_tLyingParam.MahArr = m_tParam.MahArr;
  m_tLyingParam.MahOrder = m_tParam.MahOrder;
  // Cleared first, because rules with Shift::None do not write it.
  m_ptLyingShift = {0, 0};
  if (from < 0 || from >= MahCodes::kSeats) return;
  const auto row = std::find_if(std::begin(kFromRules), std::end(kFromRules),
                                [&](const FromRow& r) { return r.meldGather == m_tParam.GatherID; });
  if (row == std::end(kFromRules)) return;
  const FromRule& rule = row->bySeat[from];
  m_tLyingParam.GatherID = rule.lyingGather;
  m_nFromIndex = rule.index;
  m_nLyingSlot = rule.slot;
  const BYTE group = m_tParam.GroupID;
  // The shift is the meld tile's size less the lying tile's. With heights of 60 and 45 the lying
  // tile moves down by 15, so that the lower edges meet; a lying tile that is larger gives a
  // negative shift.
  if (rule.shift == Shift::Width) {
    m_ptLyingShift.x = static_cast<FLOAT>(MahUI::MahUIWidth(group, m_tParam.GatherID)) -
                       static_cast<FLOAT>(MahUI::MahUIWidth(group, rule.lyingGather));
  } else if (rule.shift == Shift::Height) {
    m_ptLyingShift.y = static_cast<FLOAT>(MahUI::MahUIHeight(group, m_tParam.GatherID)) -
                       static_cast<FLOAT>(MahUI::MahUIHeight(group, rule.lyingGather));
  }
}

void CombMahUI::SetFromStartPos(std::size_t index, FLOAT x, FLOAT y) {
  if (index >= m_vctMahUIs.size()) return;
  // The remainder gives the lying slot its shift in every layer placed through here. The
  // configured offset comes on top of the shift.
  if (m_cFromStyle == MahCodes::kFromLying && m_nLyingSlot >= 0 &&
      static_cast<int>(index % MahCodes::kMeldLayer) == m_nLyingSlot) {
    x += m_ptLyingShift.x + m_ptFromOffset.x;
    y += m_ptLyingShift.y + m_ptFromOffset.y;
  }
  m_vctMahUIs[index]->SetStartPos(x, y);
}

// Parameters -----------------------------------------------------------------------

void CombMahUI::ChangeParam(const tagMahParam& param) {
  // Setting the same values again costs no layout, so owners may call the setters freely.
  if (param == m_tParam) return;
  m_tParam = param;
  // The lying gather, slot and shift all follow from the meld's gather, so they are worked out
  // again for the current seat.
  SetFromParam(m_tComb.from);
  m_bDirty = 1;
}

void CombMahUI::SetParam(BYTE group, BYTE gather, BYTE arr, BYTE order) { ChangeParam({group, gather, arr, order}); }
void CombMahUI::SetMahParam(const tagMahParam& param) { ChangeParam(param); }
void CombMahUI::SetGroupID(BYTE group) { ChangeParam({group, m_tParam.GatherID, m_tParam.MahArr, m_tParam.MahOrder}); }
void CombMahUI::SetGatherID(BYTE gather) { ChangeParam({m_tParam.GroupID, gather, m_tParam.MahArr, m_tParam.MahOrder}); }
void CombMahUI::SetMahArr(BYTE arr) { ChangeParam({m_tParam.GroupID, m_tParam.GatherID, arr, m_tParam.MahOrder}); }
void CombMahUI::SetMahOrder(BYTE order) { ChangeParam({m_tParam.GroupID, m_tParam.GatherID, m_tParam.MahArr, order}); }
tagMahParam CombMahUI::GetParam() const { return m_tParam; }
const tagMahParam& CombMahUI::GetMahParam() const { return m_tParam; }
BYTE CombMahUI::GetGroupID() const { return m_tParam.GroupID; }
BYTE CombMahUI::GetGatherID() const { return m_tParam.GatherID; }
BYTE CombMahUI::GetMahArr() const { return m_tParam.MahArr; }
BYTE CombMahUI::GetMahOrder() const { return m_tParam.MahOrder; }

// Update and layout ----------------------------------------------------------------

bool CombMahUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  // Cleared before the work, so that a change made from OnArrange is taken up at the next update.
  m_bDirty = 0;
  const std::size_t n = m_vctMahUIs.size();
  // Every tile needs its final group and gather before ArrangeMahjongPosition, which adds up the
  // tiles' sizes.
  for (std::size_t i = 0; i < n; ++i) {
    const tagMahParam& param = IsLying(i, n, false) ? m_tLyingParam : m_tParam;
    m_vctMahUIs[i]->SetGroupID(param.GroupID);
    m_vctMahUIs[i]->SetGatherID(param.GatherID);
    m_vctMahUIs[i]->UpdateMahUI();
  }
  UpdateShadow();
  ArrangeMahjongPosition();
  OnArrange();
  return true;
}

void CombMahUI::UpdateShadow() {
  if (const tagMahGatherConfig* gather = Gather()) MahRowShadow::Update(m_lpShadow, *gather);
}

void CombMahUI::OnArrange() {}

// Places the first layer in a line and the rest on top of it. Only a grows for a row and only b
// for a column, each to the length of the first layer: with a step of 40 and a full width of 44, a
// is 40 + 40 + 44 = 124.
void CombMahUI::ArrangeLayers(const tagMahGatherConfig& gather, FLOAT& a, FLOAT& b) {
  const bool column = m_tParam.MahArr != 0;
  const std::size_t n = m_vctMahUIs.size();
  const FLOAT overlap = gather.MahDisOverlap;
  FLOAT x = 0;
  FLOAT y = 0;
  // Reads a full layer without checking; the caller returns early when there are fewer tiles.
  for (std::size_t i = 0; i < MahCodes::kMeldLayer; ++i) {
    const MahUI* tile = m_vctMahUIs[i];
    SetFromStartPos(i, column ? 0 : x, column ? y : 0);
    const bool last = i + 1 == MahCodes::kMeldLayer;
    if (column) {
      y += tile->GetDisHeight();
      b += last ? FullHeight(tile) : tile->GetDisHeight();
    } else {
      x += tile->GetDisWidth();
      a += last ? FullWidth(tile) : tile->GetDisWidth();
    }
  }
  if (n == MahCodes::kKongTiles) {
    // The fourth tile of a kong sits over the middle one, raised by the overlap. In a row its x is
    // one step from the left, so an offset applied to the middle tile does not move it sideways.
    MahUI* fourth = m_vctMahUIs[MahCodes::kMeldLayer];
    if (column) {
      fourth->SetStartPos(0, m_vctMahUIs[1]->GetStartPosY() - overlap);
    } else {
      fourth->SetStartPos(m_vctMahUIs[0]->GetDisWidth(), -overlap);
    }
    return;
  }
  for (std::size_t i = MahCodes::kMeldLayer; i < n; ++i) {
    const auto layer = static_cast<FLOAT>(i / MahCodes::kMeldLayer);
    if (column) {
      // Each further layer of a column starts again from the top, one overlap higher: with an
      // overlap of 12, tile 3 starts at -12 and tile 6 at -24.
      if (i % MahCodes::kMeldLayer == 0) y = -layer * overlap;
      SetFromStartPos(i, 0, y);
      y += m_vctMahUIs[i]->GetDisHeight();
    } else {
      // Higher layers stand on the first layer's tiles.
      const MahUI* below = m_vctMahUIs[i % MahCodes::kMeldLayer];
      // The tile below already has the lying shift in its position, so this sets the position
      // directly; SetFromStartPos would add the shift twice.
      m_vctMahUIs[i]->SetStartPos(below->GetStartPosX(), below->GetStartPosY() - layer * overlap);
    }
  }
}

void CombMahUI::ArrangeMahjongPosition() {
  const tagMahGatherConfig* gather = Gather();
  // An empty meld keeps its last size.
  if (!gather || m_vctMahUIs.empty()) return;
  const bool column = m_tParam.MahArr != 0;
  const std::size_t n = m_vctMahUIs.size();
  const FLOAT blockW = gather->tMahConfig.cBlockWidth;
  const FLOAT blockH = gather->tMahConfig.cBlockHeight;
  FLOAT a = 0;
  FLOAT b = 0;
  const unsigned char kind = m_tComb.kind;
  if (IsStackedKind() || kind == MahCodes::kKindStacked) {
    if (n < MahCodes::kMeldLayer) return;
    ArrangeLayers(*gather, a, b);
    // Counts the layers above the first: 0 for three tiles, 1 for four or six, 2 for nine.
    const auto layers = static_cast<FLOAT>((n - 1) / MahCodes::kMeldLayer);
    if (column) {
      SetSize(static_cast<LONG>(blockW), static_cast<LONG>(b + layers * gather->MahDisOverlap));
    } else {
      // Counts further full rows and leaves out a kong's single top tile: four tiles give 5 / 3 -
      // 1 = 0, six give 7 / 3 - 1 = 1. The raised fourth tile therefore adds nothing to the
      // height.
      const auto rows = static_cast<FLOAT>((n + 1) / MahCodes::kMeldLayer) - 1;
      SetSize(static_cast<LONG>(a), static_cast<LONG>(gather->MahDisHeight * rows + blockH));
    }
  } else {
    // A flat meld may have any number of tiles. Each but the last adds its step, and the last its
    // full size.
    FLOAT x = 0;
    FLOAT y = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const MahUI* tile = m_vctMahUIs[i];
      SetFromStartPos(i, column ? 0 : x, column ? y : 0);
      const bool last = i + 1 == n;
      if (column) {
        y += tile->GetDisHeight();
        b += last ? FullHeight(tile) : tile->GetDisHeight();
      } else {
        x += tile->GetDisWidth();
        a += last ? FullWidth(tile) : tile->GetDisWidth();
      }
    }
    if (column) {
      SetSize(static_cast<LONG>(blockW), static_cast<LONG>(b));
    } else {
      SetSize(static_cast<LONG>(a), static_cast<LONG>(blockH));
    }
  }
  // Has to follow SetSize, because the shadow is placed by the meld's new size.
  MahRowShadow::Place(m_lpShadow, *gather, GetSize());
  if (m_cFromStyle != MahCodes::kFromSign || !m_lpFrom || m_tComb.outMahs.empty()) return;
  const signed char taken = m_tComb.outMahs.front().mah;
  // The sign stands by the first displayed tile of the taken value; if there is none, it stays
  // where it was.
  const auto found = std::find_if(m_vctMahUIs.begin(), m_vctMahUIs.end(),
                                  [&](const MahUI* t) { return t->GetMah().mah == taken; });
  if (found == m_vctMahUIs.end()) return;
  const Point at = (*found)->GetStartPos();
  m_lpFrom->SetStartPos(at.x + gather->FromOffset.x, at.y + gather->FromOffset.y);
}

// Marks ------------------------------------------------------------------------------

void CombMahUI::SetSubUIDisable(signed char value, bool on) {
  for (MahUI* tile : m_vctMahUIs) {
    // Matches by value, so every equal tile changes together.
    if (tile->GetMah().mah == value) tile->SetDisable(on);
  }
}

bool CombMahUI::SetJoker(const TCOMB_C& meld) {
  // A meld with another number of tiles changes nothing.
  if (meld.mahs.size() != m_vctMahUIs.size()) return false;
  for (std::size_t i = 0; i < meld.mahs.size(); ++i) m_vctMahUIs[i]->SetJoker(meld.mahs[i].joker);
  return true;
}

void CombMahUI::ShowFrom(bool show) {
  if (m_cFromStyle != MahCodes::kFromSign || !m_lpFrom) return;
  const unsigned char kind = m_tComb.kind;
  // A concealed kong is not in this list, as none of its tiles was claimed from a seat, so asking
  // to show its sign hides it.
  const bool signed_ = kind == MahCodes::kKindChow || kind == MahCodes::kKindPung || kind == MahCodes::kKindKong ||
                       kind == MahCodes::kKindAddedKong;
  m_lpFrom->SetVisible(signed_ && show ? TRUE : FALSE);
}

MahUI* CombMahUI::GetAlready4(UINT index, signed char value) const {
  const std::size_t n = m_vctMahUIs.size();
  if (index >= n) return nullptr;
  // Where the row runs against record order, count from its other end.
  const bool reversed = m_nFromIndex != m_nLyingSlot && !IsStackedKind();
  // With from index 0 and lying slot 2 in a three-tile meld, index 0 reads display tile 2. The
  // value must match as well, so a wrong index gives null and not another tile.
  MahUI* tile = m_vctMahUIs[reversed ? n - 1 - index : index];
  return tile->GetMah().mah == value ? tile : nullptr;
}

void CombMahUI::ShowAlready4(UINT index, signed char value, bool on) {
  if (MahUI* tile = GetAlready4(index, value)) tile->SetHintAlready4(on);
}

void CombMahUI::ShowExist(signed char value, bool on) {
  for (MahUI* tile : m_vctMahUIs) {
    if (tile->GetMah().mah == value) tile->SetHintExist(on);
  }
}

MahUI* CombMahUI::GetOneExist(signed char value) const {
  const auto found =
      std::find_if(m_vctMahUIs.begin(), m_vctMahUIs.end(), [&](const MahUI* t) { return t->GetMah().mah == value; });
  return found == m_vctMahUIs.end() ? nullptr : *found;
}

// Lets the meld drop into place from kDropRise above while it fades in. The sign's present
// position is where it lands, so the meld should be laid out before this is called.
void CombMahUI::FlyMahs() {
  if (m_cFromStyle == MahCodes::kFromSign && m_lpFrom) {
    const Point at = m_lpFrom->GetStartPos();
    m_lpFrom->SetStartPos(at.x, at.y - MahCodes::kDropRise);
    // Clear before the fade's first step, as the tiles' layers are, or the
    // sign shows whole for a frame above its place.
    m_lpFrom->SetAlpha(MahCodes::kTransparent, FALSE);
    m_lpFrom->AutoFaceIn(MahCodes::kFromFrames, 0, FALSE, TRUE);
    m_lpFrom->AutoSlowDownMoveTo(at.x, at.y, MahCodes::kFromFrames, 0);
  }
  for (MahUI* tile : m_vctMahUIs) tile->FlyMah(MahCodes::kFromFrames, MahCodes::kDropRise, MahCodes::kFadeIn, 0);
  // Played once for the whole meld, after all its tiles have started.
  if (!m_strPutEffect.empty()) PlayEffect(m_strPutEffect.c_str(), FALSE);
}
