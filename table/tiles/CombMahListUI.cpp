// CombMahListUI: the claim choices, their backgrounds and their layout.
#include "table/tiles/CombMahListUI.h"

#include "table/tiles/MahCodes.h"
#include "table/tiles/MahUI.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/HandleRegistry.h"

#include <algorithm>

GUI_IMPLEMENT_CLASS(CombMahListUI, uiStyleCtrl)

namespace {

constexpr const char* kMeldCaption = "麻将";
constexpr const char* kBackCaption = "列表背景";
// The list is never smaller than this, items or not.
constexpr FLOAT kMinWidth = 216;
constexpr FLOAT kMinHeight = 86;
// The backgrounds sit this much above the top margin.
constexpr FLOAT kBackRise = 9;
// The seat every meld is drawn as claimed from inside the list.
constexpr short kListFrom = 1;

}  // namespace

// Registers the address of the list's own copy, so m_tMeld must be declared, and thereby
// constructed, before m_nHandle. The address must also stay fixed, which is why items are not
// copyable and the list holds them by pointer.
CombMahListUI::Item::Item(const TCOMB_C& meld) : m_tMeld(meld), m_nHandle(HandleRegistry::Register(&m_tMeld)) {}

CombMahListUI::Item::~Item() { HandleRegistry::Unregister(m_nHandle); }

CombMahListUI::CombMahListUI() : m_tSleep(kMeldCaption) {
  m_tParam.GatherID = MahCodes::kGatherOwnLying;
  MahUI::LoadMahjongConfig();
}

CombMahListUI::~CombMahListUI() { ClearSleepCombMahUIs(); }

// Nothing is built at creation; melds and backgrounds are made when items are added.
BOOL CombMahListUI::OnCreate(LONG, LONG) { return TRUE; }

BOOL CombMahListUI::OnUpdate(FLOAT dt) {
  // Laying out here means that several items added between two frames cost a single layout.
  UpdateMahUI();
  return uiStyleCtrl::OnUpdate(dt);
}

void CombMahListUI::OnCursorUp(UINT, FLOAT, FLOAT) {}

// Pool ---------------------------------------------------------------------------------

CombMahUI* CombMahListUI::GetOneCombMahUI(HGUI owner) {
  CombMahUI* meld = m_tSleep.GetOne(owner);
  // A pooled widget can come back with the mark of its last meld still showing.
  if (meld) meld->ShowFrom(false);
  return meld;
}

void CombMahListUI::RecycleOneCombMahUI(CombMahUI* meld) { m_tSleep.RecycleOne(meld); }

void CombMahListUI::ClearSleepCombMahUIs() { m_tSleep.ClearSleep(); }

// Items --------------------------------------------------------------------------------

HGUI CombMahListUI::MakeBack(const std::string& res) {
  if (!res.empty()) {
    auto* back = new GUI();
    if (back->FromAnimate(kBackCaption, res.c_str(), 0, 0, this, nullptr)) return back;
    // A missing picture still leaves the choice to be made.
    delete back;
  }
  auto* back = new GUI();
  if (back->Create(kBackCaption, 0, 0, this, nullptr)) return back;
  delete back;
  return nullptr;
}

// Grows the set of backgrounds to the count and then hides all of them; UpdateList shows the ones
// in use. Backgrounds outlive ClearList and are used again by the next list, so a shorter list
// makes no new ones.
bool CombMahListUI::EnsureBacks(std::size_t count) {
  const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(m_tParam.GroupID);
  while (m_vctBacks.size() < count) {
    HGUI back = MakeBack(group ? group->ResCombListBack : std::string());
    if (!back) return false;
    if (!AppendChild(back, 0, 0)) {
      delete back;
      return false;
    }
    // The background takes no touches, leaving them to the meld centred on it.
    back->SetCapture(FALSE);
    m_vctBacks.push_back(back);
  }
  for (HGUI back : m_vctBacks) back->SetVisible(FALSE);
  return true;
}

bool CombMahListUI::AddListItem(const TCOMB_C& meld, int) {
  if (!MahUI::GetmahGroupConfig(m_tParam.GroupID)) return false;
  // Every shown meld needs its background before it can be laid out.
  if (!EnsureBacks(m_vctCombs.size() + 1)) return false;
  CombMahUI* widget = GetOneCombMahUI(this);
  if (!widget) return false;
  if (!AppendChild(widget, 0, 0)) {
    RecycleOneCombMahUI(widget);
    return false;
  }
  // The parameters go in before SetComb, which chooses each tile's gather from them.
  widget->SetMahParam(m_tParam);
  TCOMB_C shown = meld;
  // Under the default gather, seat 1 is the meld's own seat and gives index -1 in CombMahUI's
  // rules, so in the lying style no tile is turned. Only the shown copy is changed; the item below
  // keeps the real seat.
  shown.from = kListFrom;
  widget->SetComb(shown);
  // Stays hidden until UpdateList has given it a place.
  widget->SetVisible(FALSE);
  // With the tiles out of the way a touch belongs to the meld widget itself, which is what IndexOf
  // searches for.
  widget->SetSubUICapture(FALSE);
  // Disabling goes by value, so in a pung all three tiles are disabled, not just the claimed one.
  if (!meld.outMahs.empty()) widget->SetSubUIDisable(meld.outMahs.front().mah, true);
  // m_vctCombs and m_vctItems run in parallel: the same index must mean the same choice, since
  // OnChildCommand finds the widget in one and takes the handle from the other.
  m_vctCombs.push_back(widget);
  m_vctItems.push_back(std::make_unique<Item>(meld));
  MarkDirty();
  return true;
}

void CombMahListUI::DelListItem(int) {}

void CombMahListUI::ClearList() {
  for (CombMahUI* meld : m_vctCombs) {
    // The tiles go back to the meld's own pool first, so the meld enters the list's pool empty.
    meld->DeleteAllMahjongs();
    RecycleOneCombMahUI(meld);
    if (meld->GetParent()) meld->RemoveSelf(FALSE);
  }
  for (HGUI back : m_vctBacks) back->SetVisible(FALSE);
  m_vctCombs.clear();
  m_vctItems.clear();
}

const TCOMB_C* CombMahListUI::GetItem(std::size_t index) const {
  return index < m_vctItems.size() ? &m_vctItems[index]->Meld() : nullptr;
}

UINT CombMahListUI::GetItemHandle(std::size_t index) const {
  return index < m_vctItems.size() ? m_vctItems[index]->Handle() : 0;
}

bool CombMahListUI::IndexOf(HGUI widget, std::size_t& index) const {
  const auto found = std::find(m_vctCombs.begin(), m_vctCombs.end(), widget);
  if (found == m_vctCombs.end()) return false;
  index = static_cast<std::size_t>(found - m_vctCombs.begin());
  return true;
}

// Showing ------------------------------------------------------------------------------

void CombMahListUI::SetEnabled(bool on) {
  SetVisible(on ? TRUE : FALSE);
  SetCapture(on ? TRUE : FALSE);
}

bool CombMahListUI::ShowList(FLOAT x, FLOAT y, HGUI parent) {
  if (!parent) parent = GetParent();
  if (!parent) return false;
  Rect bounds;
  parent->GetWorldRectInScale(bounds);
  constexpr FLOAT kEdge = 10;
  // With a right edge at 1280 and a list 300 wide, x = 1100 would end at 1400, past 1270, and
  // becomes 970. The left and top edges are not checked.
  if (x + GetGuiW() > bounds.right - kEdge) x = bounds.right - GetGuiW() - kEdge;
  if (y + GetGuiH() > bounds.bottom - kEdge) y = bounds.bottom - GetGuiH() - kEdge;
  BringToTop();
  SetVisible(TRUE);
  SetWorldPos(x, y);
  return true;
}

bool CombMahListUI::CompareIntersect(const Point& point, HGUI widget) const {
  if (!widget) return false;
  Rect rect;
  widget->GetWorldRect(rect);
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// Parameters and layout ----------------------------------------------------------------

void CombMahListUI::SetGroupID(BYTE group) {
  if (group == m_tParam.GroupID) return;
  m_tParam.GroupID = group;
  MarkDirty();
}

void CombMahListUI::SetGatherID(BYTE gather) {
  if (gather == m_tParam.GatherID) return;
  m_tParam.GatherID = gather;
  MarkDirty();
}

bool CombMahListUI::UpdateMahUI() {
  if (!m_bDirty) return true;
  // Cleared before the work, so a change made during the layout marks the list for the next frame
  // instead of being lost.
  m_bDirty = 0;
  // The melds settle their tiles and sizes first, because UpdateList centres them on the
  // backgrounds.
  for (CombMahUI* meld : m_vctCombs) {
    meld->SetMahParam(m_tParam);
    meld->UpdateMahUI();
  }
  UpdateList();
  OnArrange();
  return true;
}

void CombMahListUI::OnArrange() {}

// Every background is taken to be as large as the first. Three items on backgrounds 100 by 86 with
// the default gaps and margins give a width of 3 * (100 + 10) + 20 = 350 and a height of 86 + 40 =
// 126, with items at x 10, 120 and 230, y 11. A non-zero m_fDisY sets each item lower than the one
// before.
void CombMahListUI::UpdateList() {
  const std::size_t n = m_vctCombs.size();
  const FLOAT bw = m_vctBacks.empty() ? 0 : m_vctBacks.front()->GetGuiW();
  const FLOAT bh = m_vctBacks.empty() ? 0 : m_vctBacks.front()->GetGuiH();
  const auto count = static_cast<FLOAT>(n);
  const FLOAT contentW = n ? count * (bw + m_fDisX) : kMinWidth;
  const FLOAT contentH = n ? bh + count * m_fDisY : kMinHeight;
  const FLOAT width = std::max(contentW + m_fStartXHor + m_fEndXHor, kMinWidth);
  const FLOAT height = std::max(contentH + m_fStartYVer + m_fEndYVer, kMinHeight);
  SetSize(static_cast<LONG>(width), static_cast<LONG>(height));
  FLOAT x = m_fStartXHor;
  FLOAT y = m_fStartYVer - kBackRise;
  // AddListItem secures a background before it adds a meld, so index i exists in both vectors.
  for (std::size_t i = 0; i < n; ++i) {
    HGUI back = m_vctBacks[i];
    back->SetStartPos(x, y);
    back->SetVisible(TRUE);
    CombMahUI* meld = m_vctCombs[i];
    meld->SetCenter(back, 0, 0);
    meld->BringToTop();
    meld->SetVisible(TRUE);
    y += m_fDisY;
    x += bw + m_fDisX;
  }
  for (std::size_t i = n; i < m_vctBacks.size(); ++i) m_vctBacks[i]->SetVisible(FALSE);
}

// Commands -----------------------------------------------------------------------------

UINT CombMahListUI::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD) {
  const bool pressed = cmd == GUICMD_BUTTON && w == BUTTON_PRESSED;
  const bool clicked = cmd == GUICMD_BUTTON && w == BUTTON_CLICKED;
  if (cmd != GUICMD_LEAVE && !pressed && !clicked) return 0;
  std::size_t index = 0;
  // Commands from any child that is not a listed meld end here with 0.
  if (!IndexOf(from, index)) return 0;
  const DWORD handle = m_vctItems[index]->Handle();
  if (cmd == GUICMD_LEAVE) return SendChildCommand(MahCodes::kClaimTouched, GUICMD_LEAVE, handle);
  if (pressed) {
    if (!m_strSelEffect.empty()) PlayEffect(m_strSelEffect.c_str(), FALSE);
    return SendChildCommand(MahCodes::kClaimTouched, GUICMD_ENTER, handle);
  }
  return SendChildCommand(MahCodes::kClaimTouched, GUICMD_BUTTON, handle);
}
