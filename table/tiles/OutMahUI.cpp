// OutMahUI: the discard lines of one seat and their layout per direction.
#include "table/tiles/OutMahUI.h"

#include "table/tiles/MahCodes.h"

#include "GUI/Source/GuiHelpers.h"

#include <algorithm>
#include <iterator>

GUI_IMPLEMENT_CLASS(OutMahUI, GUI)

namespace {

constexpr const char* kRowCaption = "麻将";

struct LocalParam {
  short local;
  tagMahParam param;  // group left as set
};

// The last two values are MahArr and MahOrder: the left and right seats take MahArr 1, the right
// and top seats MahOrder 1. The latter two are also the directions RunsBack names, so both places
// have to change together.
constexpr LocalParam kLocalParams[] = {
    {MahCodes::kLocalLeft, {0, MahCodes::kGatherLeftLying, 1, 0}},
    {MahCodes::kLocalBottom, {0, MahCodes::kGatherOwnDiscard, 0, 0}},
    {MahCodes::kLocalRight, {0, MahCodes::kGatherRightLying, 1, 1}},
    {MahCodes::kLocalTop, {0, MahCodes::kGatherTopLying, 0, 1}},
};

}  // namespace

OutMahUI::OutMahUI()
    : m_nLineLimit(MahCodes::kBareLineLimit), m_tSleep(kRowCaption), m_nLocal(MahCodes::kLocalNone) {
  MahUI::LoadMahjongConfig();
}

OutMahUI::~OutMahUI() { ClearSleepHandMahUIs(); }

BOOL OutMahUI::OnCreate(LONG, LONG) { return TRUE; }

BOOL OutMahUI::OnUpdate(FLOAT dt) {
  UpdateMahUI();
  return GUI::OnUpdate(dt);
}

// Passes on the commands of all children and drops which row sent them.
UINT OutMahUI::OnChildCommand(HGUI, UINT cmd, UINT w, DWORD l) { return SendChildCommand(cmd, w, l); }

const tagMahGatherConfig* OutMahUI::Gather() const {
  return MahUI::GetMahGatherConfig(m_tParam.GroupID, m_tParam.GatherID);
}

// In these two directions a row holds its tiles back to front, the oldest at the highest widget
// index. TileOf and GetLastMah rely on this.
bool OutMahUI::RunsBack() const { return m_nLocal == MahCodes::kLocalRight || m_nLocal == MahCodes::kLocalTop; }

bool OutMahUI::SetLineLimit(int limit) {
  // The layout divides by the limit.
  if (limit < 1) {
    WriteLog(0, "OutMahUI: line limit %d refused", limit);
    return false;
  }
  // Rows already shown keep their tiles. The new limit takes effect when ReSetMahs splits a list
  // again or AddOneMah looks for room.
  m_nLineLimit = limit;
  m_bDirty = 1;
  return true;
}

// Pool ---------------------------------------------------------------------------------

HandMahUI* OutMahUI::GetOneHandMahUI(HGUI owner) { return m_tSleep.GetOne(owner); }

void OutMahUI::RecycleOneHandMahUI(HandMahUI* row) { m_tSleep.RecycleOne(row); }

void OutMahUI::ClearSleepHandMahUIs() { m_tSleep.ClearSleep(); }

// Filling ------------------------------------------------------------------------------

bool OutMahUI::AppendRow(const TMAHS_C& tiles) {
  HandMahUI* row = GetOneHandMahUI(this);
  if (!row) return false;
  if (!AppendChild(row, 0, 0)) {
    RecycleOneHandMahUI(row);
    return false;
  }
  row->SetMahParam(m_tParam);
  row->SetMahs(tiles);
  row->SetVisible(TRUE);
  m_vctRows.push_back(row);
  return true;
}

bool OutMahUI::DeleteAllMahjongs() {
  // Emptied rows go back to the pool for the next GetOneHandMahUI, and a row that still has a
  // parent is then taken off it.
  for (HandMahUI* row : m_vctRows) {
    row->DeleteAllMahjongs();
    RecycleOneHandMahUI(row);
    if (row->GetParent()) row->RemoveSelf(FALSE);
  }
  m_vctRows.clear();
  m_vctMahs.clear();
  return true;
}

void OutMahUI::ReSetMahs(const TMAHS_C& tiles) {
  // This also empties m_vctMahs, so tiles must not be a reference to that very list.
  DeleteAllMahjongs();
  m_vctMahs = tiles;
  const auto limit = static_cast<std::size_t>(m_nLineLimit);
  // Cuts the list into lines: 14 tiles with a limit of 6 give rows of 6, 6 and 2.
  for (std::size_t start = 0; start < tiles.size(); start += limit) {
    const auto end = std::min(tiles.size(), start + limit);
    const TMAHS_C line(tiles.begin() + static_cast<std::ptrdiff_t>(start),
                       tiles.begin() + static_cast<std::ptrdiff_t>(end));
    if (!AppendRow(line)) break;
  }
  m_bDirty = 1;
}

// The plain reset leaves the layout to the next OnUpdate, while the immediate one finishes it
// before returning. A mode outside the three is ignored.
void OutMahUI::SetMahs(const TMAHS_C& tiles, int mode) {
  if (mode == MahCodes::kSetMahsReset) {
    ReSetMahs(tiles);
  } else if (mode == MahCodes::kSetMahsResetNow) {
    ReSetMahs(tiles);
    UpdateMahUI();
  } else if (mode == MahCodes::kSetMahsClear) {
    DeleteAllMahjongs();
  }
}

bool OutMahUI::AddOneMah(const TMAH_C& tile) {
  // There is no row to extend yet: the first tiles have to come through SetMahs.
  if (m_vctRows.empty()) return false;
  m_vctMahs.push_back(tile);
  HandMahUI* last = m_vctRows.back();
  if (static_cast<int>(last->GetMahCount()) < m_nLineLimit) {
    last->AddOneMah(tile);
  } else {
    AppendRow({tile});
  }
  m_bDirty = 1;
  return true;
}

bool OutMahUI::AddMahs(const TMAHS_C* tiles) {
  if (!tiles) return false;
  for (const TMAH_C& tile : *tiles) {
    // A refusal can come at the first tile only, when there is no row; an empty list answers true
    // even then.
    if (!AddOneMah(tile)) return false;
  }
  return true;
}

BYTE OutMahUI::GetMahs(TMAH_C* out, BYTE capacity) const {
  // The cast loses nothing, because the minimum cannot exceed the BYTE capacity. With a null out
  // the count is still answered, capped in the same way.
  const auto count = static_cast<BYTE>(std::min<std::size_t>(capacity, m_vctMahs.size()));
  if (out) std::copy_n(m_vctMahs.begin(), count, out);
  return count;
}

void OutMahUI::GetMahs(TMAHS_C& out) const { out = m_vctMahs; }

// Parameters ---------------------------------------------------------------------------

void OutMahUI::SetLocal(short direction) {
  if (direction == m_nLocal) return;
  m_nLocal = direction;
  const auto found = std::find_if(std::begin(kLocalParams), std::end(kLocalParams),
                                  [&](const LocalParam& p) { return p.local == direction; });
  // The table rewrites all parameters but the group, so a gather set by hand has to follow
  // SetLocal. An unlisted direction keeps the present parameters, and ArrangeMahjongPosition then
  // places nothing.
  if (found != std::end(kLocalParams)) {
    m_tParam.GatherID = found->param.GatherID;
    m_tParam.MahArr = found->param.MahArr;
    m_tParam.MahOrder = found->param.MahOrder;
  }
  m_bDirty = 1;
}

void OutMahUI::SetMahParam(const tagMahParam& param) {
  if (param == m_tParam) return;
  m_tParam = param;
  m_bDirty = 1;
}

void OutMahUI::SetGroupID(BYTE group) { SetMahParam({group, m_tParam.GatherID, m_tParam.MahArr, m_tParam.MahOrder}); }
void OutMahUI::SetGatherID(BYTE gather) { SetMahParam({m_tParam.GroupID, gather, m_tParam.MahArr, m_tParam.MahOrder}); }

void OutMahUI::SetSubUICapture(BOOL capture) {
  // Reaches the rows present now; AppendRow does not pass the setting on to later ones.
  for (HandMahUI* row : m_vctRows) row->SetCapture(capture);
}

void OutMahUI::SetSubUIEnableOut(signed char allow) {
  for (HandMahUI* row : m_vctRows) row->SetEnableOut(allow);
}

// Look-ups -----------------------------------------------------------------------------

MahUI* OutMahUI::TileOf(const HandMahUI* row, UINT position) const {
  const UINT count = row->GetMahCount();
  if (position >= count) return nullptr;
  // position counts from the oldest tile: in a backward row of 6, position 0 is widget 5 and
  // position 5 is widget 0.
  return row->GetMahUI(RunsBack() ? count - 1 - position : position);
}

MahUI* OutMahUI::GetLastMah() const {
  if (m_vctRows.empty()) return nullptr;
  const HandMahUI* last = m_vctRows.back();
  if (m_nLocal == MahCodes::kLocalLeft || m_nLocal == MahCodes::kLocalBottom) {
    return last->GetMahCount() ? last->GetMahUI(last->GetMahCount() - 1U) : nullptr;
  }
  // In backward rows the newest tile has index 0. Without one of the four directions the answer is
  // null.
  return RunsBack() ? last->GetMahUI(0) : nullptr;
}

void OutMahUI::ShowExist(signed char tile, bool on) {
  for (HandMahUI* row : m_vctRows) {
    std::vector<MahUI*> tiles;
    row->GetMahUIs(tiles);
    for (MahUI* each : tiles) {
      if (each->GetMah().mah == tile) each->SetHintExist(on);
    }
  }
}

MahUI* OutMahUI::GetOneExist(signed char tile) const {
  for (const HandMahUI* row : m_vctRows) {
    std::vector<MahUI*> tiles;
    row->GetMahUIs(tiles);
    for (MahUI* each : tiles) {
      if (each->GetMah().mah == tile) return each;
    }
  }
  return nullptr;
}

void OutMahUI::ShowAlready4(UINT index, signed char tile, bool on) {
  const auto limit = static_cast<UINT>(m_nLineLimit);
  // index counts over the whole discard: with a limit of 6, index 8 is row 1, position 2, which in
  // a backward row of 6 tiles is widget 3.
  const UINT line = index / limit;
  if (line >= m_vctRows.size()) return;
  MahUI* widget = TileOf(m_vctRows[line], index % limit);
  if (!widget) return;
  // Pending changes are applied before the tint: a tile rebuilt afterwards would pass through
  // MahUI::SetDisable, which can paint its layers white and so wipe out the hint.
  UpdateMahUI();
  if (widget->GetMah().mah == tile) widget->SetHintAlready4(on);
}

MahUI* OutMahUI::GetAlready4(UINT index, signed char tile) const {
  if (m_vctRows.empty()) return nullptr;
  MahUI* widget = TileOf(m_vctRows.back(), index);
  return widget && widget->GetMah().mah == tile ? widget : nullptr;
}

// Update and layout --------------------------------------------------------------------

bool OutMahUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  m_bDirty = 0;
  for (HandMahUI* row : m_vctRows) {
    row->SetMahParam(m_tParam);
    row->UpdateMahUI();
  }
  // Comes after the rows' own updates, since the layout reads their sizes.
  ArrangeMahjongPosition();
  OnArrange();
  return true;
}

void OutMahUI::OnArrange() {}

void OutMahUI::ArrangeMahjongPosition() {
  const tagMahGatherConfig* gather = Gather();
  if (m_vctRows.empty() || !gather) return;
  const FLOAT w = gather->MahDisWidth;
  const FLOAT h = gather->MahDisHeight;
  const FLOAT bw = gather->tMahConfig.cBlockWidth;
  const FLOAT bh = gather->tMahConfig.cBlockHeight;
  // Counts steps, not tiles: with a limit of 6, MahDisWidth 40 and a block width of 44, a full
  // line is 5 * 40 + 44 = 244 wide.
  const auto limit = static_cast<FLOAT>(m_nLineLimit - 1);
  const auto n = static_cast<FLOAT>(m_vctRows.size());
  const FLOAT lift = MahCodes::kDiscardRowLift;
  const HandMahUI* first = m_vctRows.front();
  const auto toLong = [](FLOAT v) { return static_cast<LONG>(v); };
  switch (m_nLocal) {
    case MahCodes::kLocalLeft:
      // Rows go to the right in order of age, and raising each in turn lets a later row cover the
      // one before it.
      for (std::size_t i = 0; i < m_vctRows.size(); ++i) {
        m_vctRows[i]->SetStartPos(static_cast<FLOAT>(i) * w, 0);
        m_vctRows[i]->BringToTop();
      }
      SetSize(toLong(w * (n - 1) + first->GetGuiW()), toLong(h * limit + bh));
      break;
    case MahCodes::kLocalBottom: {
      const FLOAT content = h * (n - 1) + first->GetGuiH() - lift;
      // The bottom edge stays put: the area grows upwards.
      SetOffsetVert(-(content - GetGuiH()));
      FLOAT y = -lift;
      // Walks from the newest row, which gets the top place, to the oldest, which is raised last
      // and covers its neighbour where they overlap.
      for (auto row = m_vctRows.rbegin(); row != m_vctRows.rend(); ++row) {
        (*row)->SetStartPos(0, y);
        (*row)->BringToTop();
        y += h;
      }
      // Set after the offset, which needs the old height: growing from 60 to a content of 100
      // first shifts the widget by -40.
      SetSize(toLong(w * limit + bw), toLong(content));
      break;
    }
    case MahCodes::kLocalRight: {
      const FLOAT content = w * (n - 1) + first->GetGuiW();
      // The right edge stays put: the area grows to the left.
      SetOffsetHorz(-(content - GetGuiW()));
      FLOAT x = 0;
      // The newest row gets x 0 and the oldest the right end. All are aligned to the lower edge of
      // a full line, so a short row leaves its gap at the top.
      for (auto row = m_vctRows.rbegin(); row != m_vctRows.rend(); ++row) {
        (*row)->SetStartPos(x, h * limit + bh - (*row)->GetGuiH());
        (*row)->BringToTop();
        x += w;
      }
      SetSize(toLong(content), toLong(h * limit + bh));
      break;
    }
    case MahCodes::kLocalTop:
      for (std::size_t i = 0; i < m_vctRows.size(); ++i) {
        HandMahUI* row = m_vctRows[i];
        // Rows are aligned to the right edge of a full line: if that is 244 wide and the row 124,
        // the row starts at x 120.
        row->SetStartPos(w * limit + bw - row->GetGuiW(), -lift + static_cast<FLOAT>(i) * h);
        row->BringToTop();
      }
      SetSize(toLong(w * limit + bw), toLong(h * (n - 1) + first->GetGuiH() - lift));
      break;
    // Without one of the four directions the rows and the size stay as they are.
    default:
      break;
  }
}
