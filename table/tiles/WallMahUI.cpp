// WallMahUI: the split of one wall side into runs and their placing.
#include "table/tiles/WallMahUI.h"

#include "table/tiles/MahCodes.h"

#include <vector>

// Shows one side of the wall, two layers high, with gaps where tiles are gone. SetMahs splits the
// flat tile array into at most two runs per layer and gives each run to its own row widget. It
// also marks the side dirty, and the next OnUpdate passes the tile parameters to the rows and
// places them by the stored leads, gaps and run lengths. The direction decides the axis and the
// end from which stacks are counted.
GUI_IMPLEMENT_CLASS(WallMahUI, GUI)

namespace {

constexpr const char* kRowCaption = "Mahjong";

// One layer's scan: the lead, the first run, the gap and the second run;
// it stops at the first empty stack after the second run began.
struct LayerScan {
  int lead = 0;
  int gap = 0;
  TMAHS_C run1;
  TMAHS_C run2;
};

// A null place is an empty stack. For the places -, A, B, -, C, - the result is lead 1, run1 A B,
// gap 1 and run2 C.
LayerScan Scan(const std::vector<const TMAH_C*>& layer) {
  LayerScan scan;
  for (const TMAH_C* place : layer) {
    const bool empty = place == nullptr;
    if (!scan.run2.empty()) {
      if (empty) break;
      scan.run2.push_back(*place);
    } else if (scan.run1.empty()) {
      if (empty) {
        ++scan.lead;
      } else {
        scan.run1.push_back(*place);
      }
    } else if (empty) {
      // Empty stacks at the end are counted here too when no second run follows; that does no
      // harm, as the gap only places the second run.
      ++scan.gap;
    } else if (scan.gap == 0) {
      scan.run1.push_back(*place);
    } else {
      scan.run2.push_back(*place);
    }
  }
  return scan;
}

}  // namespace

// No direction is set yet, so the first SetLocal with a real one differs and takes effect.
WallMahUI::WallMahUI() : m_cLocal(static_cast<BYTE>(MahCodes::kLocalNone)) { MahUI::LoadMahjongConfig(); }

WallMahUI::~WallMahUI() = default;

BOOL WallMahUI::OnCreate(LONG, LONG) {
  for (HandMahUI*& row : m_lpRows) {
    if (row) continue;
    auto* made = new HandMahUI();
    if (!made->Create(kRowCaption, 1, 1, this, nullptr) || !AppendChild(made, 0, 0)) {
      delete made;
      return FALSE;
    }
    // A row stays hidden until Split gives it tiles.
    made->SetVisible(FALSE);
    row = made;
  }
  return TRUE;
}

BOOL WallMahUI::OnUpdate(FLOAT dt) {
  UpdateMahUI();
  GUI::OnUpdate(dt);
  return TRUE;
}

void WallMahUI::DeleteAllMahjongs() {
  for (HandMahUI* row : m_lpRows) {
    if (!row) continue;
    row->DeleteAllMahjongs();
    row->SetVisible(FALSE);
  }
}

// Keeps the tile group and replaces the rest. MahArr is 1 for the two columns; MahOrder is 1 for
// right and top, the sides that ArrangeMahjongPosition counts from the far end.
void WallMahUI::ApplyLocal(BYTE direction) {
  m_cLocal = direction;
  switch (direction) {
    case MahCodes::kLocalLeft:
      m_tParam = {m_tParam.GroupID, MahCodes::kGatherWallLeft, 1, 0};
      break;
    case MahCodes::kLocalBottom:
      m_tParam = {m_tParam.GroupID, MahCodes::kGatherWallBottom, 0, 0};
      break;
    case MahCodes::kLocalRight:
      m_tParam = {m_tParam.GroupID, MahCodes::kGatherWallRight, 1, 1};
      break;
    default:
      m_tParam = {m_tParam.GroupID, MahCodes::kGatherWallTop, 0, 1};
      break;
  }
  m_bDirty = 1;
}

void WallMahUI::SetLocal(BYTE direction) {
  if (direction != m_cLocal) ApplyLocal(direction);
}

// Reads the places in pairs, lower tile first, then upper. The scans hold pointers into the
// caller's array, but the runs are copies, so the array is needed only during the call.
void WallMahUI::Split(const TMAH_C* tiles, UINT count) {
  m_nPlaces = count;
  DeleteAllMahjongs();
  m_nUpperLead = m_nLowerLead = m_nUpperGap = m_nLowerGap = 0;
  m_nRuns.fill(0);
  // An incomplete last stack is left out; ArrangeMahjongPosition divides in the same way, so both
  // agree on the side's length.
  const std::size_t stacks = count / MahCodes::kStackPlaces;
  std::vector<const TMAH_C*> lower(stacks);
  std::vector<const TMAH_C*> upper(stacks);
  for (std::size_t j = 0; j < stacks; ++j) {
    const TMAH_C* down = &tiles[MahCodes::kStackPlaces * j];
    const TMAH_C* up = &tiles[MahCodes::kStackPlaces * j + 1];
    lower[j] = down->mah ? down : nullptr;
    upper[j] = up->mah ? up : nullptr;
    // A lone upper tile drops into the lower place.
    if (upper[j] && !lower[j]) std::swap(lower[j], upper[j]);
  }
  const LayerScan down = Scan(lower);
  const LayerScan up = Scan(upper);
  m_nLowerLead = down.lead;
  m_nLowerGap = down.gap;
  m_nUpperLead = up.lead;
  m_nUpperGap = up.gap;
  // The order must match the Run values, since r picks the run, its count and its row alike.
  const TMAHS_C* runs[kRuns] = {&up.run1, &down.run1, &up.run2, &down.run2};
  for (std::size_t r = 0; r < kRuns; ++r) {
    m_nRuns[r] = static_cast<int>(runs[r]->size());
    HandMahUI* row = m_lpRows[r];
    // DeleteAllMahjongs has already emptied and hidden every row, so a row without a run just
    // stays that way.
    if (!row || runs[r]->empty()) continue;
    row->SetMahs(*runs[r]);
    row->SetVisible(TRUE);
    // The layers overlap on the screen, so the upper rows must be drawn over the lower ones.
    if (r == kUpper1 || r == kUpper2) row->BringToTop();
  }
}

bool WallMahUI::SetMahs(const TMAHS_C& tiles) {
  Split(tiles.data(), static_cast<UINT>(tiles.size()));
  m_bDirty = 1;
  return true;
}

bool WallMahUI::SetMahs(const TMAHS_C& tiles, BYTE group, BYTE direction) {
  return SetMahs(tiles.data(), static_cast<UINT>(tiles.size()), group, direction);
}

bool WallMahUI::SetMahs(const TMAH_C* tiles, UINT count, BYTE group, BYTE direction) {
  // A null array counts as empty, whatever count says.
  Split(tiles, tiles ? count : 0);
  m_tParam.GroupID = group;
  // Called directly, not through SetLocal, so the side is marked dirty even when the direction
  // stays the same.
  ApplyLocal(direction);
  return true;
}

const tagMahParam& WallMahUI::GetMahParam() const { return m_tParam; }

// The direction is not touched: the rows are still placed for the last one set.
void WallMahUI::SetMahParam(const tagMahParam& param) {
  if (param == m_tParam) return;
  m_tParam = param;
  m_bDirty = 1;
}

void WallMahUI::SetGroupID(BYTE group) { SetMahParam({group, m_tParam.GatherID, m_tParam.MahArr, m_tParam.MahOrder}); }
void WallMahUI::SetGatherID(BYTE gather) { SetMahParam({m_tParam.GroupID, gather, m_tParam.MahArr, m_tParam.MahOrder}); }

bool WallMahUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  m_bDirty = 0;
  for (HandMahUI* row : m_lpRows) {
    if (!row) continue;
    row->SetMahParam(m_tParam);
    row->UpdateMahUI();
  }
  ArrangeMahjongPosition();
  OnArrange();
  return true;
}

void WallMahUI::OnArrange() {}

void WallMahUI::ArrangeMahjongPosition() {
  const tagMahGatherConfig* gather = MahUI::GetMahGatherConfig(m_tParam.GroupID, m_tParam.GatherID);
  // An unknown gather leaves places and size as they were; the dirty flag is already cleared, so
  // the next try waits for another change.
  if (!gather) return;
  const FLOAT a = gather->MahDisWidth;
  const FLOAT c = gather->MahDisHeight;
  const FLOAT d = gather->MahDisOverlap;
  const auto n = static_cast<FLOAT>(m_nPlaces / MahCodes::kStackPlaces);
  const FLOAT lift = MahCodes::kWallRowLift;
  const auto run = [this](Run r) { return static_cast<FLOAT>(m_nRuns[r]); };
  const auto ul = static_cast<FLOAT>(m_nUpperLead);
  const auto ll = static_cast<FLOAT>(m_nLowerLead);
  const auto ug = static_cast<FLOAT>(m_nUpperGap);
  const auto lg = static_cast<FLOAT>(m_nLowerGap);
  // Offsets of the runs along the side, in stacks, from its start (near
  // end) or counted back from its far end.
  const bool farEnd = m_cLocal == MahCodes::kLocalRight || m_cLocal == MahCodes::kLocalTop;
  // With 10 stacks, lead 1, a run of 4, gap 2 and a run of 3, the near end gives offsets 1 and 1 +
  // 4 + 2 = 7. The far end gives 10 - 1 - 4 = 5 and 5 - 2 - 3 = 0.
  const FLOAT along[kRuns] = {
      farEnd ? n - ul - run(kUpper1) : ul,
      farEnd ? n - ll - run(kLower1) : ll,
      farEnd ? n - ul - run(kUpper1) - ug - run(kUpper2) : ul + run(kUpper1) + ug,
      farEnd ? n - ll - run(kLower1) - lg - run(kLower2) : ll + run(kLower1) + lg,
  };
  const bool column = m_cLocal == MahCodes::kLocalLeft || m_cLocal == MahCodes::kLocalRight;
  for (std::size_t r = 0; r < kRuns; ++r) {
    if (!m_lpRows[r]) continue;
    const bool lowerRow = r == kLower1 || r == kLower2;
    if (column) {
      // A column steps by the tile height along the side, a row by the tile width; in both, the
      // lower layer sits one overlap further down.
      m_lpRows[r]->SetStartPos(0, (lowerRow ? d : 0) + c * along[r]);
    } else {
      m_lpRows[r]->SetStartPos(a * along[r], (lowerRow ? d : 0) - lift);
    }
  }
  if (column) {
    SetSize(static_cast<LONG>(a), static_cast<LONG>(d + n * c));
  } else {
    // The side's width is a 16-bit value.
    SetSize(static_cast<LONG>(static_cast<std::uint16_t>(a * n)), static_cast<LONG>(d + c));
  }
}
