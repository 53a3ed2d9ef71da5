/*
 * Lays out a scrolling panel of equal items cloned from a hidden template button, and turns
 * presses on them into item commands. The templates must be set first; CreateButtons or
 * CreateButton then fills m_vctItems, ArrangeFrom places the items and sets the panel's size, and
 * in the paged style CreateSign derives the number of page signs from that size. A press remembers
 * the item and the panel's position, a drag beyond the slop drops it, and a release over the same
 * item is a tap. The clone helpers at the end serve panels whose items carry texts, pictures or
 * separators.
 */
#include "lobby/panels/uiBrowse.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CCfgBMText.h"

#include "GUI/Source/WidgetCodes.h"
#include "table/widgets/uiButton.h"

#include "GUI/Source/uiBMText.h"

#include <algorithm>
#include <cmath>

GUI_IMPLEMENT_CLASS(uiBrowse, uiPanel)

namespace {

// The side of a parentless panel's window.
constexpr int kNoParentW = 1024;
constexpr int kNoParentH = 600;
// How far the panel may move under a pressed item before the tap is off.
constexpr FLOAT kTapSlop = 4;
// The distance between neighbouring page signs.
constexpr FLOAT kSignStep = 40;

}  // namespace

// Only the pointer lists are emptied here. The items were appended to this panel and the signs to
// its parent.
uiBrowse::~uiBrowse() {
  m_vctItems.clear();
  m_vctSigns.clear();
}

BOOL uiBrowse::OnCreate(LONG w, LONG h) { return uiPanel::OnCreate(w, h); }

// Null is ignored and keeps the earlier template. The template is hidden because it serves only as
// the pattern for the items.
void uiBrowse::SetLPPanelBtn(uiButton* button) {
  if (!button) return;
  m_lpPanelBtn = button;
  button->SetVisible(FALSE);
}

void uiBrowse::SetLPPanelSign(GUI* sign) {
  if (!sign) return;
  m_lpPanelSign = sign;
  sign->SetVisible(FALSE);
}

// The button comes back without a parent, so the caller has to append it. Null means the resource
// did not load.
uiButton* uiBrowse::NewItemButton(LPCSTR resource) const {
  auto* button = new uiButton();
  if (!button->FromAnimate("BrowseBtn", resource, nullptr)) {
    delete button;
    return nullptr;
  }
  return button;
}

// Adds to the items already there. If one button fails, the result is false but those made before
// it stay in the panel and the list.
bool uiBrowse::CreateButtons(unsigned count) {
  if (!m_lpPanelBtn) return false;
  const std::string resource = m_lpPanelBtn->GetResName();
  m_lpPanelBtn->SetRender(FALSE);
  for (unsigned i = 0; i < count; ++i) {
    uiButton* button = NewItemButton(resource.c_str());
    if (!button) return false;
    // Items take no capture; the panel finds the one under the cursor itself and passes the press
    // on.
    button->SetCapture(FALSE);
    button->SetClickSound(m_lpPanelBtn->GetClickSound());
    button->SetScaleX(m_lpPanelBtn->GetScaleX());
    button->SetScaleY(m_lpPanelBtn->GetScaleY());
    button->SetEnabled(m_lpPanelBtn->IsEnabled());
    button->SetPressedColor(m_lpPanelBtn->GetPressedColor());
    button->SetPressedScale(m_lpPanelBtn->GetPressedScale());
    AppendChild(button, 0, 0);
    m_vctItems.push_back(button);
  }
  return true;
}

// Adds a single item. A template without a resource gives a blank button of the template's size.
// Unlike CreateButtons, it copies only the click sound, not the scale, enabled state or pressed
// look.
bool uiBrowse::CreateButton() {
  if (!m_lpPanelBtn) return false;
  const std::string resource = m_lpPanelBtn->GetResName();
  m_lpPanelBtn->SetRender(FALSE);
  auto* button = new uiButton();
  // The plain creation keeps the one-frame flag off: a one-frame picture
  // shows no pressed look.
  const BOOL made =
      resource.empty()
          ? button->Create("BrowseBtn", static_cast<LONG>(m_lpPanelBtn->GetGuiW()),
                           static_cast<LONG>(m_lpPanelBtn->GetGuiH()), nullptr, nullptr)
          : button->GUI::FromAnimate("BrowseBtn", resource.c_str(), 0, 0, nullptr, nullptr);
  if (!made) {
    delete button;
    return false;
  }
  button->SetCapture(FALSE);
  button->SetClickSound(m_lpPanelBtn->GetClickSound());
  AppendChild(button, 0, 0);
  m_vctItems.push_back(button);
  return true;
}

FLOAT uiBrowse::PageRuleNext(FLOAT at, FLOAT step, FLOAT first, FLOAT itemSide, int page, bool paged) {
  const FLOAT next = at + step;
  // Also keeps a page side below 1 away from the remainders and the division below.
  if (!paged || page < 1) return next;
  const int end = static_cast<int>(next + itemSide);
  // A smaller remainder at the item's end means that it would cross into a new page, so it moves
  // to that page's first place. With page 1024, first 30, step 200 and side 200, the item after
  // 630 would span 830 to 1030; 630 > 6, so it goes to 1024 + 30 = 1054.
  if (static_cast<int>(at) % page > end % page)
    return static_cast<FLOAT>(page * static_cast<int>((next + itemSide) / page)) + first;
  return next;
}

// At least one page, and in the paged style rounded up to whole pages: a reach of 1284 with page
// 1024 gives 2048, while 2048 stays.
LONG uiBrowse::PagedSide(FLOAT reach, int page, bool paged) {
  LONG side = static_cast<LONG>(std::max(reach, static_cast<FLOAT>(page)));
  if (paged && page >= 1 && side % page != 0) side = (side / page + 1) * page;
  return side;
}

void uiBrowse::ParentSide(int& w, int& h) const {
  HGUI parent = GetParent();
  w = parent ? static_cast<int>(parent->GetGuiW()) : kNoParentW;
  h = parent ? static_cast<int>(parent->GetGuiH()) : kNoParentH;
}

bool uiBrowse::Arrange() { return ArrangeFrom(0); }

// The first item's size stands for all items. An empty panel returns false and keeps its size.
bool uiBrowse::ArrangeFrom(FLOAT offsetX) {
  if (m_vctItems.empty()) return false;
  int pw = 0;
  int ph = 0;
  ParentSide(pw, ph);
  const bool paged = GetScrollSizeStyle() == SIZE_PAGED;
  const FLOAT w0 = m_vctItems.front()->GetGuiW();
  const FLOAT h0 = m_vctItems.front()->GetGuiH();
  FLOAT x = offsetX + m_fStartXHor;
  FLOAT y = m_fStartYVer;
  m_vctItems.front()->SetStartPos(x, y);
  for (std::size_t i = 1; i < m_vctItems.size(); ++i) {
    // Without m_bVertical the items run down a column and then step right. With it they run along
    // a row and then step down.
    if (!m_bVertical) {
      y += m_fDisY;
      // With a window height of 600, item height 200, start 30 and step 300, items stand at 30 and
      // 330; 630 is above 400, so the next column begins.
      if (y > static_cast<FLOAT>(ph) - h0) {
        y = m_fStartYVer;
        x = PageRuleNext(x, m_fDisX, m_fStartXHor, w0, pw, paged);
      }
    } else {
      x += m_fDisX;
      if (x > static_cast<FLOAT>(pw) - w0) {
        x = offsetX + m_fStartXHor;
        y = PageRuleNext(y, m_fDisY, m_fStartYVer, h0, ph, paged);
      }
    }
    m_vctItems[i]->SetStartPos(x, y);
  }
  // The last item marks the furthest reach. Only the scrolling side grows with the items, while
  // the other takes the parent's side.
  if (!m_bVertical)
    SetSize(PagedSide(x + w0, pw, paged), ph);
  else
    SetSize(pw, PagedSide(y + h0, ph, paged));
  return true;
}

GUI* uiBrowse::GetButton(unsigned index) const {
  return index < m_vctItems.size() ? m_vctItems[index] : nullptr;
}

// Counts the leading items that share the first one's x, which is the length of the first column.
// Exact comparison works because ArrangeFrom leaves x unchanged within a column.
unsigned uiBrowse::GetColCount() const {
  if (m_vctItems.size() < 2) return GetButtonCount();
  const FLOAT x0 = m_vctItems.front()->GetStartPosX();
  unsigned n = 1;
  while (n < m_vctItems.size() && m_vctItems[n]->GetStartPosX() == x0) ++n;
  return n;
}

unsigned uiBrowse::GetRowCount() const {
  const unsigned cols = GetColCount();
  return cols == 0 ? 0 : GetButtonCount() / cols + 1;
}

// Searches from the last item back, so the later one wins where two overlap. Points on an edge do
// not count, and local is written only on a hit.
int uiBrowse::FindGuiInPoint(const Point& point, Point& local) const {
  for (std::size_t i = m_vctItems.size(); i-- > 0;) {
    GUI* item = m_vctItems[i];
    if (!item->IsRender()) continue;
    Rect r;
    item->GetWorldRectInScale(r);
    if (r.left < point.x && point.x < r.right && r.top < point.y && point.y < r.bottom) {
      local = {point.x - r.left, point.y - r.top};
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Only takes the item off the list; it stays a child of the panel, and the others are not
// rearranged.
void uiBrowse::EraseGui(GUI* item) {
  const auto found = std::find(m_vctItems.begin(), m_vctItems.end(), item);
  if (found != m_vctItems.end()) m_vctItems.erase(found);
}

void uiBrowse::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  Point local;
  if (state == BUTTON_PRESSED) {
    const int index = FindGuiInPoint(GetCursorPos(), local);
    if (index >= 0) m_vctItems[index]->OnMouseLButton(local.x, local.y, BUTTON_PRESSED);
    // Becomes -1 when the press hits no item, so the release that follows is not a tap.
    m_nPressed = static_cast<short>(index);
    // The panel's own position, not the cursor's, is kept for OnDragTest to measure against.
    const Point at = GetStartPos();
    m_fPressX = at.x;
    m_fPressY = at.y;
  } else if (state == BUTTON_RELEASED && m_nPressed >= 0 &&
             FindGuiInPoint(GetCursorPos(), local) == m_nPressed) {
    const auto index = static_cast<UINT>(m_nPressed);
    GUI* item = m_vctItems[index];
    item->OnMouseLButton(local.x, local.y, BUTTON_RELEASED);
    item->OnMouseLeave();
    // The panel handles the click itself first, and then SendItemCommand reports the index
    // outwards. The return keeps this release from uiPanel, which does get releases that are not
    // taps.
    OnChildCommand(item, GUICMD_BUTTON, BUTTON_CLICKED, index);
    SendItemCommand(index);
    return;
  }
  uiPanel::OnMouseLButton(x, y, state);
}

void uiBrowse::SendItemCommand(UINT index) { SendChildCommand(WidgetCodes::kClick, 0, index); }

void uiBrowse::OnDragTest(Point* position, const Point& start) {
  const Point at = GetStartPos();
  // A move of exactly 4 still allows the tap. Beyond that on either axis the item is left and
  // forgotten, so the release is no longer a tap.
  if (std::fabs(at.x - m_fPressX) > kTapSlop || std::fabs(at.y - m_fPressY) > kTapSlop) {
    if (m_nPressed >= 0) m_vctItems[static_cast<UINT>(m_nPressed)]->OnMouseLeave();
    m_nPressed = -1;
  }
  uiPanel::OnDragTest(position, start);
}

void uiBrowse::OnMouseLeave() {
  uiPanel::OnMouseLeave();
  if (m_nPressed >= 0) m_vctItems[static_cast<UINT>(m_nPressed)]->OnMouseLeave();
  m_nPressed = -1;
}

void uiBrowse::ReleaseSigns() {
  // The signs are the parent's children, so each must be removed one by one; clearing the list
  // alone would leave them on screen.
  for (GUI* sign : m_vctSigns) sign->RemoveSelf(TRUE);
  m_vctSigns.clear();
}

// Needs the panel arranged first, since the page count comes from its width. Old signs are
// released only after the first check, so a failed check leaves them standing.
bool uiBrowse::CreateSign() {
  HGUI parent = GetParent();
  if (!parent || GetScrollSizeStyle() != SIZE_PAGED || !m_lpPanelSign) return false;
  ReleaseSigns();
  // A window under a pixel wide has no pages to sign.
  if (parent->GetGuiW() < 1) return false;
  // A panel 2048 wide in a window of 1024 gets two signs.
  const auto pages = static_cast<unsigned>(GetGuiW() / parent->GetGuiW());
  const std::string resource = m_lpPanelSign->GetResName();
  m_lpPanelSign->SetVisible(FALSE);
  for (unsigned i = 0; i < pages; ++i) {
    auto* sign = new GUI();
    if (!sign->FromAnimate("BrowseSign", resource.c_str(), 0, 0, nullptr, nullptr)) {
      delete sign;
      return false;
    }
    sign->SetCapture(FALSE);
    // Appended to the parent, so that the signs stand still while the panel scrolls.
    parent->AppendChild(sign, 0, 0);
    m_vctSigns.push_back(sign);
  }
  if (m_vctSigns.empty()) return true;
  const Point at = m_lpPanelSign->GetOffset();
  // Centres the row on the template's offset: three signs 20 wide span 2 * 40 + 20 = 100, so the
  // first starts 50 to the left.
  const FLOAT first = at.x - ((static_cast<FLOAT>(pages) * kSignStep - kSignStep) + m_vctSigns.front()->GetGuiW()) * 0.5f;
  for (std::size_t i = 0; i < m_vctSigns.size(); ++i) {
    m_vctSigns[i]->SetReference(parent, HOR_ALIGN::CENTER_LEFT, VER_ALIGN::TOP_TOP,
                                {first + kSignStep * static_cast<FLOAT>(i), at.y});
  }
  m_vctSigns.front()->GoAniFrame(1, TRUE, FALSE);
  return true;
}

void uiBrowse::SetPanelSign() {
  if (GetScrollSizeStyle() != SIZE_PAGED || !m_lpPanelSign) return;
  const FLOAT w = GetGuiW();
  // How far the panel is pulled to the left. With two signs and a width of 2048, 1024 gives page
  // 1, while 1000 gives 0.97 and is cut to page 0.
  const FLOAT d = -GetStartPosX();
  // A panel pulled before its start shows its first page.
  const unsigned page =
      d <= 0 || w == 0 ? 0 : static_cast<unsigned>(static_cast<FLOAT>(m_vctSigns.size()) * d / w);
  for (std::size_t i = 0; i < m_vctSigns.size(); ++i) m_vctSigns[i]->GoAniFrame(i == page ? 1 : 0, TRUE, FALSE);
}

void uiBrowse::OnAutoMoveFinish() {
  SetPanelSign();
  uiPanel::OnAutoMoveFinish();
}

// Capture and scale come from the template's record, the font and layout values from the live
// template. The text is returned without a parent, and null means no template, no record or a
// failed creation.
uiBMText* uiBrowse::CloneText(CCfgBMText* tpl, const char* caption) {
  if (!tpl || !tpl->GetCfg()) return nullptr;
  const CCfg* cfg = tpl->GetCfg();
  const tagSize box = tpl->GetDimensions();
  auto* text = new uiBMText();
  if (!text->Create(caption, static_cast<LONG>(box.cx), static_cast<LONG>(box.cy), nullptr, nullptr)) {
    delete text;
    return nullptr;
  }
  text->SetCapture(cfg->GetCapture());
  text->SetScaleX(cfg->GetScaleX());
  text->SetScaleY(cfg->GetScaleY());
  text->SetFontSize(tpl->GetFontSize());
  text->SetTextColor(tpl->GetTextColor());
  text->SetLineLimit(tpl->GetLineLimit());
  text->SetHorzLayout(tpl->GetHorzLayout());
  text->SetEndEllipsis(tpl->HasEndEllipsis());
  return text;
}

// The picture's resource is the one the template's widget has now, while capture and scale come
// from its record.
GUI* uiBrowse::ClonePicture(CBinder* tpl, const char* caption) {
  if (!tpl || !tpl->GetCfg() || !tpl->GetGui()) return nullptr;
  const CCfg* cfg = tpl->GetCfg();
  auto* picture = new GUI();
  if (!picture->FromAnimate(caption, tpl->GetGui()->GetResName(), 0, 0, nullptr, nullptr)) {
    delete picture;
    return nullptr;
  }
  picture->SetCapture(cfg->GetCapture());
  picture->SetScaleX(cfg->GetScaleX());
  picture->SetScaleY(cfg->GetScaleY());
  return picture;
}

bool uiBrowse::PlaceAgainst(GUI* clone, GUI* item, const CCfg* tpl) {
  if (!clone || !item || !tpl) return false;
  // A clone that already has a parent is not appended again, so the call can also be used to place
  // it anew.
  if (!clone->GetParent() && !item->AppendChild(clone, 0, 0)) return false;
  return clone->SetReference(item, tpl->GetHorAlign(), tpl->GetVerAlign(), tpl->GetOffset());
}

void uiBrowse::HideTemplate(CBinder* tpl) {
  if (tpl && tpl->GetGui()) tpl->GetGui()->SetVisible(FALSE);
}

// The product runs from this panel, its own scale included, up to the topmost parent: 0.5 inside 2
// gives 1.
FLOAT uiBrowse::AncestorScale(bool vertical) const {
  FLOAT product = 1;
  for (const GUI* at = this; at; at = at->GetParent()) product *= vertical ? at->GetScaleY() : at->GetScaleX();
  return product;
}

// An empty resource means no line is wanted and gives null, as a failed load does. The line is a
// child of the panel but not in m_vctItems, so arranging and hit tests pass over it.
GUI* uiBrowse::NewSeparator(const std::string& res, LPCSTR caption, FLOAT x, FLOAT y) {
  if (res.empty()) return nullptr;
  auto* line = new GUI();
  if (!line->FromAnimate(caption, res.c_str(), 0, 0, nullptr, nullptr)) {
    delete line;
    return nullptr;
  }
  line->SetCapture(FALSE);
  AppendChild(line, x, y);
  return line;
}
