// PlayerMahUI: one seat's melds, hand and set-aside tile, their layout, the
// deal and the sort.
#include "table/tiles/PlayerMahUI.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/SeatMahParams.h"

#include <algorithm>
#include <numeric>

// Holds one seat's tiles in three parts, a list of pooled meld widgets, a hand row and a row for
// the set-aside tile, and places them along one line. SetMahs is the main entry: its mode picks
// what is rebuilt, whether layout happens at once, and which flight starts. Setters only raise the
// dirty flag; UpdateMahUI, run each frame or called directly, pushes the parameters down and
// arranges the parts. The deal and the sort span several calls: SetMahs starts them, and the hand
// row's commands arriving in OnChildCommand move them on through the shared show mode.
GUI_IMPLEMENT_CLASS(PlayerMahUI, GUI)

namespace {

constexpr const char* kHandCaption = "手牌";
constexpr const char* kDanFangCaption = "单放";
constexpr const char* kMeldCaption = "麻将";

constexpr BYTE kDefaultLyingID = MahCodes::kGatherOwnLying;
constexpr FLOAT kDefaultGroupSpace = 6;
constexpr BYTE kDefaultFromStyle = 1;

// Melds of exactly two tiles come after the others.
constexpr std::size_t kPairMeldTiles = 2;

// The melds' order of display: every meld not of two tiles, then those of
// two, each in the given order.
std::vector<std::size_t> ShownOrder(const TCOMBS_C& melds) {
  // Two passes keep the given order inside each class. Melds of 3, 2, 4 and 2 tiles give the order
  // 0, 2, 1, 3: the first pass takes 0 and 2, the second 1 and 3.
  std::vector<std::size_t> order;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < melds.size(); ++i) {
      if ((melds[i].mahs.size() == kPairMeldTiles) == (pass == 1)) order.push_back(i);
    }
  }
  return order;
}

// Returns null when either creating or attaching fails, with the half-made row already deleted, so
// the caller has nothing to release. A finished row starts hidden until tiles are set on it.
HandMahUI* MakePart(GUI* area, const char* caption) {
  auto* part = new HandMahUI();
  if (!part->Create(caption, 0, 0, area, nullptr) || !area->AppendChild(part, 0, 0)) {
    delete part;
    return nullptr;
  }
  part->SetVisible(FALSE);
  return part;
}

// The parameter with one field changed.
tagMahParam With(tagMahParam param, std::uint8_t tagMahParam::*field, BYTE value) {
  param.*field = value;
  return param;
}

// Returns the number of tiles that fit, not the number there are: 13 tiles into a capacity of 5
// return 5. A null buffer copies nothing and still returns that number. The count never exceeds
// the BYTE capacity, so the cast loses nothing.
BYTE CopyBounded(const TMAHS_C& tiles, TMAH_C* out, BYTE capacity) {
  const auto count = static_cast<BYTE>(std::min<std::size_t>(capacity, tiles.size()));
  if (out) std::copy_n(tiles.begin(), count, out);
  return count;
}

}  // namespace

PlayerMahUI::PlayerMahUI()
    : m_cLyingID(kDefaultLyingID),
      m_fGroupSpace(kDefaultGroupSpace),
      m_cFromStyle(kDefaultFromStyle),
      m_cLocal(static_cast<BYTE>(MahCodes::kLocalNone)) {
  MahUI::LoadMahjongConfig();
}

PlayerMahUI::~PlayerMahUI() { ClearSleepCombMahUIs(); }

BOOL PlayerMahUI::OnCreate(LONG, LONG) {
  // The null checks let a repeated call keep rows that already exist and make just the missing
  // one. Many methods test both pointers because they stay null until this has succeeded.
  if (!m_lpHandMahUI) m_lpHandMahUI = MakePart(this, kHandCaption);
  if (!m_lpHandMahUI) return FALSE;
  if (!m_lpDanFangUI) m_lpDanFangUI = MakePart(this, kDanFangCaption);
  return m_lpDanFangUI ? TRUE : FALSE;
}

BOOL PlayerMahUI::OnUpdate(FLOAT dt) {
  // Layout runs before the base update, so changes marked since the last frame are in place when
  // that update runs.
  UpdateMahUI();
  return GUI::OnUpdate(dt);
}

void PlayerMahUI::OnCursorDown(UINT id, FLOAT x, FLOAT y) {
  GUI::OnCursorDown(id, x, y);
  // Only the bottom seat reorders its parts on a press. The hand is tested first, so where both
  // rows contain the point the hand comes to the top.
  if (m_cLocal != MahCodes::kLocalBottom || !m_lpHandMahUI || !m_lpDanFangUI) return;
  if (m_lpHandMahUI->TestPointIn(x, y)) {
    m_lpHandMahUI->BringToTop();
  } else if (m_lpDanFangUI->TestPointIn(x, y)) {
    m_lpDanFangUI->BringToTop();
  }
}

void PlayerMahUI::EndShow(UINT command) { SendChildCommand(command, GetHandle(), 0); }

// Drives the deal and the sort. Only a row-done command from the hand row moves them on; the same
// command from the set-aside row or a meld is merely passed up. Whatever happened here, the
// original command goes on to the owner afterwards, so the owner sees the end-of-show command
// first and the row's own command second.
UINT PlayerMahUI::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (!from) return 0;
  if (cmd == MahCodes::kRowDone && from == m_lpHandMahUI) {
    if (m_cShowMode == kShowDeal) {
      // The mode is reset before the owner is told. An owner that answers with a refresh would
      // otherwise have it dropped by SetMahs, and a mode it sets in reply would be overwritten.
      m_cShowMode = kShowReset;
      EndShow(MahCodes::kDealDone);
    } else if (m_cShowMode == kShowSort && l == MahCodes::kChainFlight) {
      // Second and last stage of the sort: the real tiles have landed, so the capture that SetMahs
      // took away is given back before the owner hears of it.
      SetCapture(TRUE);
      m_cShowMode = kShowReset;
      EndShow(MahCodes::kSortDone);
    } else if (m_cShowMode == kShowSort && l == MahCodes::kChainSort) {
      // First stage of the sort is over: the lying backs are replaced by the saved hand, standing.
      // The gather must change before the tiles are set, because ReSetHandMahs hands the current
      // stand parameter to the row.
      SetStandMahGatherID(MahCodes::kGatherOwnStanding);
      ReSetHandMahs(m_vctSavedHand);
      MarkDirty();
      // Lays out now rather than on the next frame, so the new tiles have their places before the
      // flights below begin.
      UpdateMahUI();
      m_lpHandMahUI->FlySortMahs(2);
      m_lpDanFangUI->SetVisible(TRUE);
      m_lpDanFangUI->FlyLastMah();
      // An empty hand lands nothing, so its sort ends here, or the area
      // would stay deaf in the sort for good.
      if (!HasHand()) {
        SetCapture(TRUE);
        m_cShowMode = kShowReset;
        EndShow(MahCodes::kSortDone);
      }
    }
  }
  return SendChildCommand(cmd, w, l);
}

// Parameters --------------------------------------------------------------------

void PlayerMahUI::SetParam(BYTE group, BYTE direction) {
  // Nothing is marked dirty when group and direction are both unchanged. The presets are not
  // loaded again then either, so single fields changed since through the other setters survive.
  if (m_tCombParam.GroupID == group && m_tStandParam.GroupID == group && m_cLocal == direction) return;
  m_cLocal = direction;
  if (const SeatMahParams* seat = SeatMahParams::Of(direction)) {
    m_tCombParam = seat->Comb(group);
    m_tStandParam = seat->Stand(group);
  } else {
    // A direction without a preset changes the group alone; gather, arrangement and order keep
    // their former values.
    m_tCombParam.GroupID = group;
    m_tStandParam.GroupID = group;
  }
  MarkDirty();
}

void PlayerMahUI::SetCombMahParam(const tagMahParam& param) {
  // The equality test spares a layout when nothing changes. The single-field setters below go
  // through here or through its stand counterpart, so they get the same test and the same dirty
  // mark.
  if (param == m_tCombParam) return;
  m_tCombParam = param;
  MarkDirty();
}

void PlayerMahUI::SetStandMahParam(const tagMahParam& param) {
  if (param == m_tStandParam) return;
  m_tStandParam = param;
  MarkDirty();
}

const tagMahParam& PlayerMahUI::GetCombMahParam() const { return m_tCombParam; }
const tagMahParam& PlayerMahUI::GetStandMahParam() const { return m_tStandParam; }

void PlayerMahUI::SetCombMahGroupID(BYTE group) { SetCombMahParam(With(m_tCombParam, &tagMahParam::GroupID, group)); }
void PlayerMahUI::SetCombMahGatherID(BYTE gather) {
  SetCombMahParam(With(m_tCombParam, &tagMahParam::GatherID, gather));
}
void PlayerMahUI::SetCombMahMahArr(BYTE arr) { SetCombMahParam(With(m_tCombParam, &tagMahParam::MahArr, arr)); }
void PlayerMahUI::SetCombMahMahOrder(BYTE order) { SetCombMahParam(With(m_tCombParam, &tagMahParam::MahOrder, order)); }
void PlayerMahUI::SetStandMahGroupID(BYTE group) { SetStandMahParam(With(m_tStandParam, &tagMahParam::GroupID, group)); }
void PlayerMahUI::SetStandMahGatherID(BYTE gather) {
  SetStandMahParam(With(m_tStandParam, &tagMahParam::GatherID, gather));
}
void PlayerMahUI::SetStandMahMahArr(BYTE arr) { SetStandMahParam(With(m_tStandParam, &tagMahParam::MahArr, arr)); }
void PlayerMahUI::SetStandMahMahOrder(BYTE order) {
  SetStandMahParam(With(m_tStandParam, &tagMahParam::MahOrder, order));
}

BYTE PlayerMahUI::GetCombMahGroupID() const { return m_tCombParam.GroupID; }
BYTE PlayerMahUI::GetCombMahGatherID() const { return m_tCombParam.GatherID; }
BYTE PlayerMahUI::GetCombMahMahArr() const { return m_tCombParam.MahArr; }
BYTE PlayerMahUI::GetCombMahMahOrder() const { return m_tCombParam.MahOrder; }
BYTE PlayerMahUI::GetStandMahGroupID() const { return m_tStandParam.GroupID; }
BYTE PlayerMahUI::GetStandMahGatherID() const { return m_tStandParam.GatherID; }
BYTE PlayerMahUI::GetStandMahMahArr() const { return m_tStandParam.MahArr; }
BYTE PlayerMahUI::GetStandMahMahOrder() const { return m_tStandParam.MahOrder; }

void PlayerMahUI::SetSelectEffect(const std::string& sound) {
  m_strSelEffect = sound;
  if (m_lpHandMahUI) m_lpHandMahUI->SetSelEffect(sound);
  if (m_lpDanFangUI) m_lpDanFangUI->SetSelEffect(sound);
}

void PlayerMahUI::SetPutDownEffect(const std::string& sound) {
  m_strPutEffect = sound;
  // Only the two lasting rows take the sound at once. Meld widgets receive the stored one in
  // AppendCombMah, when they are next built.
  if (m_lpHandMahUI) m_lpHandMahUI->SetPutEffect(sound);
  if (m_lpDanFangUI) m_lpDanFangUI->SetPutEffect(sound);
}

const std::string& PlayerMahUI::GetSelectEffect() const { return m_strSelEffect; }
const std::string& PlayerMahUI::GetPutDownEffect() const { return m_strPutEffect; }

// Setting the tiles ---------------------------------------------------------------

void PlayerMahUI::MoveLastApart(TMAHS_C& hand, TMAHS_C& setAside) {
  // Changes the caller's vectors. It does nothing when a tile is already set aside, so there is
  // never a second one, or when the hand has no tile to give.
  if (!setAside.empty() || hand.empty()) return;
  setAside.push_back(hand.back());
  hand.pop_back();
}

void PlayerMahUI::MoveDrawnApart(TMAHS_C& hand, TMAHS_C& setAside) const {
  // Tells a drawn tile by count: with 13 tiles shown and 14 given, the last is moved apart; with
  // 14 shown and 14 given, the hand stays whole. It must therefore run before the hand row is
  // changed.
  if (m_lpHandMahUI && m_lpHandMahUI->GetMahCount() + 1u == hand.size()) MoveLastApart(hand, setAside);
}

void PlayerMahUI::SetMahs(const TCOMBS_C& melds, TMAHS_C& hand, TMAHS_C& setAside, int mode) {
  if (!m_lpHandMahUI || !m_lpDanFangUI) return;
  // A refresh during a deal or a sort is dropped whole, since rebuilding the rows would cut into
  // the running flights. Other modes are let through and replace the show.
  if (mode == kShowRefresh && (m_cShowMode == kShowDeal || m_cShowMode == kShowSort)) return;
  // Stored before the switch because the layout reads it, as do GetMahs and OnChildCommand while a
  // show is running.
  m_cShowMode = static_cast<BYTE>(mode);
  switch (mode) {
    case kShowReset:
    case kShowRefresh:
      ReSetMahs(melds, hand, setAside);
      // No layout here: these two modes wait for the next OnUpdate, or for another call that
      // brings the layout up to date.
      MarkDirty();
      break;
    case kShowDeal:
      ReSetMahs(melds, hand, setAside);
      MarkDirty();
      // The layout has to come before the flight, so the tiles already have their places when they
      // start to move.
      UpdateMahUI();
      SetCapture(FALSE);
      m_lpHandMahUI->FlyTakeFirstMahs();
      m_lpDanFangUI->SetVisible(FALSE);
      break;
    case kShowSort: {
      ReSetCombMahs(melds);
      ReSetDanFang(setAside);
      // The real faces are kept before the loop below overwrites the caller's vector with backs.
      // OnChildCommand puts them back for the second stage, and GetMahs reports them until the
      // sort ends.
      m_vctSavedHand = hand;
      SetStandMahGatherID(m_cLyingID);
      const auto back = static_cast<signed char>(MahUI::GetMahVal(MahCodes::kBackKey));
      for (TMAH_C& tile : hand) tile.mah = back;
      ReSetHandMahs(hand);
      MarkDirty();
      UpdateMahUI();
      // The area takes no input from here until the sort's end gives the capture back, in one of
      // two places in OnChildCommand.
      SetCapture(FALSE);
      m_lpDanFangUI->SetVisible(FALSE);
      m_lpHandMahUI->FlySortMahs(1);
      break;
    }
    case kShowDrawnApart:
      // The last tile moves over before the rebuild, so the fallthrough shows it in its own row
      // and lays out at once.
      MoveLastApart(hand, setAside);
      [[fallthrough]];
    case kShowNow:
      ReSetMahs(melds, hand, setAside);
      MarkDirty();
      UpdateMahUI();
      break;
    case kShowDisable:
      // The rows are marked, not rebuilt, so the given tiles must first be split the way the rows
      // show them.
      MoveDrawnApart(hand, setAside);
      m_lpHandMahUI->SetDisable(hand);
      m_lpDanFangUI->SetDisable(setAside);
      break;
    case kShowJokers: {
      MoveDrawnApart(hand, setAside);
      // With a different number of melds the widgets cannot be paired with the data, so the melds
      // are skipped and only hand and set-aside tile are handled.
      if (m_vctCombMahUIs.size() == melds.size()) {
        // The widgets stand in the order they were built in.
        const std::vector<std::size_t> order = ShownOrder(melds);
        for (std::size_t i = 0; i < order.size(); ++i) m_vctCombMahUIs[i]->SetJoker(melds[order[i]]);
      }
      m_lpHandMahUI->FlyJokerMah(hand);
      m_lpDanFangUI->FlyJokerMah(setAside);
      break;
    }
    case kShowDraw:
      // A given set-aside tile replaces just that row and leaves melds and hand as they are.
      // Without one, everything is rebuilt from the arguments.
      if (!setAside.empty()) {
        ReSetDanFang(setAside);
      } else {
        ReSetMahs(melds, hand, setAside);
      }
      MarkDirty();
      UpdateMahUI();
      m_lpDanFangUI->FlyLastMah();
      break;
    case kShowClear:
      DeleteAllMahjongs();
      break;
    default:
      break;
  }
}

CombMahUI* PlayerMahUI::AppendCombMah(const TCOMB_C& meld) {
  CombMahUI* widget = GetOneCombMahUI(this);
  if (!widget) return nullptr;
  if (!AppendChild(widget, 0, 0)) {
    // A widget that cannot be attached goes back to the pool instead of being lost, and stays
    // available for the next request.
    RecycleOneCombMahUI(widget);
    return nullptr;
  }
  widget->SetMahParam(m_tCombParam);
  widget->SetFromStyle(static_cast<signed char>(m_cFromStyle));
  widget->SetFromOffset(m_ptFromOffset);
  widget->SetPutEffect(m_strPutEffect);
  widget->SetComb(meld);
  return widget;
}

void PlayerMahUI::FillCombMahs(const TCOMBS_C& melds, bool showFrom) {
  // The flag decides two things: with it, two-tile melds go last and each meld may show whom it
  // came from; without it, the given order is kept and no origin is shown.
  std::vector<std::size_t> order(melds.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (showFrom) order = ShownOrder(melds);
  for (std::size_t i : order) {
    CombMahUI* widget = AppendCombMah(melds[i]);
    // Stops at the first widget that cannot be had. Melds built so far stay shown, so the list can
    // be shorter than the data.
    if (!widget) return;
    // The origin is shown only for a meld whose source differs from this seat's own direction.
    if (showFrom) widget->ShowFrom(melds[i].from != m_cLocal);
    widget->SetVisible(TRUE);
    m_vctCombMahUIs.push_back(widget);
  }
}

void PlayerMahUI::ReSetMahs(const TCOMBS_C& melds, const TMAHS_C& hand, const TMAHS_C& setAside) {
  // Rebuilds all three parts but does not mark the area dirty; the callers do that, and some lay
  // out at once afterwards.
  DeleteAllMahjongs();
  FillCombMahs(melds, true);
  if (!m_lpHandMahUI || !m_lpDanFangUI) return;
  m_lpHandMahUI->SetMahParam(m_tStandParam);
  m_lpHandMahUI->SetMahs(hand);
  m_lpDanFangUI->SetMahParam(m_tStandParam);
  m_lpDanFangUI->SetMahs(setAside);
  m_lpHandMahUI->SetVisible(hand.empty() ? FALSE : TRUE);
  // The row is shown for exactly one tile. With none or several it is hidden, in line with
  // GetDanFang, which reports a tile only for a count of one.
  m_lpDanFangUI->SetVisible(setAside.size() == 1 ? TRUE : FALSE);
  if (m_cLocal == MahCodes::kLocalRight) {
    // The first meld is drawn over the others, the hand beneath them all.
    m_lpHandMahUI->BringToTop();
    for (auto it = m_vctCombMahUIs.rbegin(); it != m_vctCombMahUIs.rend(); ++it) (*it)->BringToTop();
  } else {
    // Raised in this order, the set-aside tile ends above the hand and both end above the melds.
    m_lpHandMahUI->BringToTop();
    m_lpDanFangUI->BringToTop();
  }
}

void PlayerMahUI::ReSetCombMahs(const TCOMBS_C& melds) {
  DeleteCombMahs();
  FillCombMahs(melds, false);
}

void PlayerMahUI::ReSetHandMahs(const TMAHS_C& hand) {
  DeleteHandMahs();
  if (!m_lpHandMahUI) return;
  m_lpHandMahUI->SetMahParam(m_tStandParam);
  m_lpHandMahUI->SetMahs(hand);
  m_lpHandMahUI->SetVisible(hand.empty() ? FALSE : TRUE);
}

void PlayerMahUI::ReSetDanFang(const TMAHS_C& setAside) {
  DeleteDanFang();
  if (!m_lpDanFangUI) return;
  m_lpDanFangUI->SetMahParam(m_tStandParam);
  m_lpDanFangUI->SetMahs(setAside);
  m_lpDanFangUI->SetVisible(setAside.size() == 1 ? TRUE : FALSE);
}

// Deleting -------------------------------------------------------------------------

void PlayerMahUI::DeleteAllMahjongs() {
  DeleteCombMahs();
  DeleteHandMahs();
  DeleteDanFang();
}

void PlayerMahUI::DeleteCombMahs() {
  for (CombMahUI* meld : m_vctCombMahUIs) {
    // The tiles are dropped before the widget is put to sleep, so a reused widget does not start
    // with an old meld. The list is cleared only after the loop, as the widgets themselves live on
    // in the pool.
    meld->DeleteAllMahjongs();
    RecycleOneCombMahUI(meld);
    if (meld->GetParent()) meld->RemoveSelf(FALSE);
  }
  m_vctCombMahUIs.clear();
}

void PlayerMahUI::DeleteHandMahs() {
  if (!m_lpHandMahUI) return;
  m_lpHandMahUI->DeleteAllMahjongs();
  m_lpHandMahUI->SetVisible(FALSE);
}

void PlayerMahUI::DeleteDanFang() {
  if (!m_lpDanFangUI) return;
  m_lpDanFangUI->DeleteAllMahjongs();
  m_lpDanFangUI->SetVisible(FALSE);
}

// Pool ------------------------------------------------------------------------------

CombMahUI* PlayerMahUI::GetOneCombMahUI(HGUI owner) {
  CombMahUI* meld = nullptr;
  if (!m_lstSleep.empty()) {
    // Takes the widget that has slept longest, since recycling adds at the back. A new one is
    // created only when none sleeps.
    meld = m_lstSleep.front();
    m_lstSleep.pop_front();
  } else {
    meld = new CombMahUI();
    if (!meld->Create(kMeldCaption, 1, 1, owner, nullptr)) {
      delete meld;
      return nullptr;
    }
  }
  // Done for new and reused widgets alike: a sleeping one may still have its former owner and an
  // origin mark from its last meld.
  meld->SetOwner(owner);
  meld->ShowFrom(false);
  return meld;
}

void PlayerMahUI::RecycleOneCombMahUI(CombMahUI* meld) {
  // The search keeps a widget from entering the pool twice. Otherwise it could be handed out for
  // two melds at once, and ClearSleepCombMahUIs would delete it twice.
  if (!meld || std::find(m_lstSleep.begin(), m_lstSleep.end(), meld) != m_lstSleep.end()) return;
  m_lstSleep.push_back(meld);
}

void PlayerMahUI::ClearSleepCombMahUIs() {
  std::list<CombMahUI*> sleeping;
  // The member list is emptied by the swap before the first delete, so it never holds a pointer to
  // a deleted widget.
  sleeping.swap(m_lstSleep);
  for (CombMahUI* meld : sleeping) delete meld;
}

// Queries ----------------------------------------------------------------------------

bool PlayerMahUI::HasHand() const { return m_lpHandMahUI && m_lpHandMahUI->GetMahCount() > 0; }
bool PlayerMahUI::HasDanFang() const { return m_lpDanFangUI && m_lpDanFangUI->GetMahCount() > 0; }

BYTE PlayerMahUI::GetDanFangCount() const { return m_lpDanFangUI ? m_lpDanFangUI->GetMahCount() : 0; }
BYTE PlayerMahUI::GetHandMahCount() const { return m_lpHandMahUI ? m_lpHandMahUI->GetMahCount() : 0; }
BYTE PlayerMahUI::GetStandMahCount() const { return static_cast<BYTE>(GetHandMahCount() + GetDanFangCount()); }

bool PlayerMahUI::GetDanFang(TMAH_C& tile) const {
  // The out parameter is left untouched unless exactly one tile is set aside, so callers must
  // check the result before using it.
  if (GetDanFangCount() != 1) return false;
  tile = m_lpDanFangUI->GetMahUI(0)->GetMah();
  return true;
}

void PlayerMahUI::GetHandMahs(TMAHS_C& out) const {
  out.clear();
  if (m_lpHandMahUI) m_lpHandMahUI->GetMahs(out);
}

BYTE PlayerMahUI::GetHandMahs(TMAH_C* out, BYTE capacity) const {
  TMAHS_C tiles;
  GetHandMahs(tiles);
  return CopyBounded(tiles, out, capacity);
}

void PlayerMahUI::GetStandMahs(TMAHS_C& out) const {
  // The hand call clears the output first, so the set-aside tile always ends up last, behind the
  // hand.
  GetHandMahs(out);
  TMAH_C apart;
  if (GetDanFang(apart)) out.push_back(apart);
}

BYTE PlayerMahUI::GetStandMahs(TMAH_C* out, BYTE capacity) const {
  TMAHS_C tiles;
  GetStandMahs(tiles);
  return CopyBounded(tiles, out, capacity);
}

void PlayerMahUI::GetChosenMahs(TMAHS_C& out) const {
  out.clear();
  if (m_lpHandMahUI) m_lpHandMahUI->GetChosenMah(out);
  TMAHS_C apart;
  // The count test comes first, so a set-aside tile is added only when the row holds exactly one
  // and it is chosen.
  if (GetDanFangCount() == 1 && m_lpDanFangUI->GetChosenMah(apart)) out.push_back(apart.front());
}

BYTE PlayerMahUI::GetChosenMahs(TMAH_C* out, BYTE capacity) const {
  TMAHS_C tiles;
  GetChosenMahs(tiles);
  return CopyBounded(tiles, out, capacity);
}

void PlayerMahUI::GetMahs(TCOMBS_C& melds, TMAHS_C& hand, TMAHS_C& setAside) const {
  melds.clear();
  // Melds come back in the widgets' order, which may differ from the order given to SetMahs
  // because two-tile melds can be moved to the end.
  for (const CombMahUI* widget : m_vctCombMahUIs) {
    TCOMB_C meld;
    widget->GetComb(meld);
    melds.push_back(meld);
  }
  // During the sort the row may hold backs, so the saved faces are returned. GetHandMahs has no
  // such case and returns what the row holds.
  if (m_cShowMode == kShowSort) {
    hand = m_vctSavedHand;
  } else {
    GetHandMahs(hand);
  }
  setAside.clear();
  if (m_lpDanFangUI) m_lpDanFangUI->GetMahs(setAside);
}

CombMahUI* PlayerMahUI::GetCombMahUI(UINT index) const {
  return index < m_vctCombMahUIs.size() ? m_vctCombMahUIs[index] : nullptr;
}
CombMahUI* PlayerMahUI::GetLastCombMah() const {
  return m_vctCombMahUIs.empty() ? nullptr : m_vctCombMahUIs.back();
}
HandMahUI* PlayerMahUI::GetHandMahUI() const { return m_lpHandMahUI; }
HandMahUI* PlayerMahUI::GetDanFangUI() const { return m_lpDanFangUI; }

// Marks and hints ----------------------------------------------------------------------

void PlayerMahUI::ClearChosenMah() {
  if (m_lpHandMahUI) m_lpHandMahUI->ClearChosenMah();
  if (m_lpDanFangUI) m_lpDanFangUI->ClearChosenMah();
}

void PlayerMahUI::ClearDisabledMahs() {
  if (m_lpHandMahUI) m_lpHandMahUI->ClearDisabledMahs();
  if (m_lpDanFangUI) m_lpDanFangUI->ClearDisabledMahs();
}

void PlayerMahUI::SetSubUICapture(BOOL capture) {
  if (m_lpHandMahUI) m_lpHandMahUI->SetSubUICapture(capture);
  if (m_lpDanFangUI) m_lpDanFangUI->SetSubUICapture(capture);
}

void PlayerMahUI::ShowShadow(bool show) {
  for (CombMahUI* meld : m_vctCombMahUIs) meld->ShowShadow(show);
}

void PlayerMahUI::ShowAlready4(UINT meld, UINT index, signed char tile, bool on) {
  CombMahUI* widget = GetCombMahUI(meld);
  if (!widget) return;
  // Any pending layout is done first, so it does not run over the mark afterwards.
  UpdateMahUI();
  widget->ShowAlready4(index, tile, on);
}

MahUI* PlayerMahUI::GetAlready4(UINT meld, UINT index, signed char tile) const {
  const CombMahUI* widget = GetCombMahUI(meld);
  return widget ? widget->GetAlready4(index, tile) : nullptr;
}

void PlayerMahUI::ShowExist(signed char tile, bool on) {
  for (CombMahUI* meld : m_vctCombMahUIs) meld->ShowExist(tile, on);
}

MahUI* PlayerMahUI::GetOneExist(signed char tile) const {
  for (const CombMahUI* meld : m_vctCombMahUIs) {
    if (MahUI* found = meld->GetOneExist(tile)) return found;
  }
  return nullptr;
}

// Layout ---------------------------------------------------------------------------------

bool PlayerMahUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  // Cleared before the work, so a change that marks the area dirty during the layout is kept for
  // the next update instead of being wiped at the end.
  m_bDirty = 0;
  for (CombMahUI* meld : m_vctCombMahUIs) {
    // Parts take the parameters and lay themselves out first, because ArrangeMahjongPosition reads
    // their widths and heights.
    meld->SetMahParam(m_tCombParam);
    meld->UpdateMahUI();
  }
  for (HandMahUI* part : {m_lpHandMahUI, m_lpDanFangUI}) {
    if (!part) continue;
    part->SetMahParam(m_tStandParam);
    part->UpdateMahUI();
  }
  ArrangeMahjongPosition();
  OnArrange();
  return true;
}

void PlayerMahUI::OnArrange() {}

// Counts the tiles in groups of the four kinds tested below; melds of other kinds add nothing.
// ArrangeLine uses the sum to decide on the drawn tile's room.
std::size_t PlayerMahUI::ShownGroupTiles() const {
  std::size_t tiles = 0;
  for (const CombMahUI* widget : m_vctCombMahUIs) {
    TCOMB_C meld;
    widget->GetComb(meld);
    const unsigned char kind = meld.kind;
    if (kind == MahCodes::kKindPair || kind == MahCodes::kKindJokerPair || kind == MahCodes::kKindSpecial ||
        kind == MahCodes::kKindSingle) {
      tiles += meld.mahs.size();
    }
  }
  return tiles;
}

void PlayerMahUI::ArrangeMahjongPosition() {
  // Both rows are needed even when empty, since ArrangeLine measures them for the reserved room
  // and the area's size.
  if (!m_lpHandMahUI || !m_lpDanFangUI) return;
  switch (m_cLocal) {
    case MahCodes::kLocalLeft:
      ArrangeLine(true, false);
      break;
    case MahCodes::kLocalBottom:
      ArrangeLine(false, false);
      break;
    case MahCodes::kLocalRight:
      ArrangeLine(true, true);
      break;
    case MahCodes::kLocalTop:
      ArrangeLine(false, true);
      break;
    default:
      break;
  }
}

// Melds, hand and set-aside tile along a column (top to bottom) or a row
// (left to right); reversed, the set-aside tile first and the melds last,
// from the last one. A hand without its set-aside tile keeps the tile's
// room, at the end or, reversed, at the start.
void PlayerMahUI::ArrangeLine(bool column, bool reversed) {
  const FLOAT g = m_fGroupSpace;
  const bool hand = HasHand();
  const bool apart = HasDanFang();
  const auto along = [column](const GUI* part) { return column ? part->GetGuiH() : part->GetGuiW(); };
  // Here t is where the next part starts and e the length of the whole area. They part ways at the
  // set-aside tile when not reversed, which adds to the length but is last and moves nothing.
  FLOAT t = 0;
  FLOAT e = 0;
  const auto put = [&](GUI* part, const Point& offset) {
    if (column) {
      part->SetStartPos(offset.x, t + offset.y);
    } else {
      part->SetStartPos(t + offset.x, offset.y);
    }
  };
  const auto place = [&](GUI* part, const Point& offset) {
    put(part, offset);
    t += along(part) + g;
    e += along(part) + g;
  };
  if (!reversed) {
    // Worked in a column with a space of 6: melds of 40 and 30 start at 0 and 46, a hand of 100 at
    // 82, a set-aside tile of 20 at 188, and the length is 208. Without the set-aside tile the
    // length is still 208, so drawing one does not resize the area.
    for (CombMahUI* meld : m_vctCombMahUIs) place(meld, m_ptCombOffset);
    if (hand) place(m_lpHandMahUI, m_ptStandOffset);
    // A shown hand of groups (the own row only) lacks the drawn tile's
    // room unless its group tiles leave the remainder of a whole hand.
    const bool shownShort = !column && !hand && m_cShowMode == kShowRefresh &&
                            ShownGroupTiles() % MahCodes::kMeldLayer != MahCodes::kShownHandRemainder;
    if (apart) {
      put(m_lpDanFangUI, m_ptStandOffset);
      e += along(m_lpDanFangUI);
    } else if (hand || shownShort) {
      e += along(m_lpDanFangUI);
    }
  } else {
    // Same sizes reversed: the room of 20 plus 6 is taken first, so the hand starts at 26 with or
    // without the set-aside tile. The meld of 30 follows at 132 and the one of 40 at 168; the
    // length, including the last space, is 214.
    if (!apart && hand) t = e = along(m_lpDanFangUI) + g;
    if (apart) place(m_lpDanFangUI, m_ptStandOffset);
    if (hand) place(m_lpHandMahUI, m_ptStandOffset);
    for (auto it = m_vctCombMahUIs.rbegin(); it != m_vctCombMahUIs.rend(); ++it) place(*it, m_ptCombOffset);
  }
  if (column) {
    // The size across the line comes from the hand row, even while that row is hidden. Fractions
    // are cut off by the casts.
    SetSize(static_cast<LONG>(m_lpHandMahUI->GetGuiW()), static_cast<LONG>(e));
  } else {
    SetSize(static_cast<LONG>(e), static_cast<LONG>(m_lpHandMahUI->GetGuiH()));
  }
}
