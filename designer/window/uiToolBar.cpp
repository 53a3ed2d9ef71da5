/*
 * Builds a bar from a fold button and a table of node buttons, and slides it between two places.
 * Create makes the children and the background; InitStartPos must follow once the bar has been
 * placed, since the slide runs between the place it records and one worked out from it. Presses
 * come back through OnChildCommand, which either passes a button's index on or flips the fold
 * state.
 */
#include "designer/window/uiToolBar.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiNode.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/uiBMText.h"

GUI_IMPLEMENT_CLASS(uiToolBar, uiDrawCtrl)

namespace {

struct ButtonPlan {
  const char* name;
  LONG width;
  FLOAT offset;
  const char* text;
};

// A row's position is the index the owner receives, so the order matters. Each offset is the one
// before less that button's width and a gap of 10: -10 - 80 - 10 = -100, then -100 - 120 - 10 =
// -230.
constexpr ButtonPlan kButtons[] = {
    {"BtnClose", 80, -10, "关闭"},
    {"BtnSaveGUI", 120, -100, "保存XML-GUI"},
    {"BtnSaveUUI", 120, -230, "保存XML-UUI"},
    {"BtnSaveANI", 120, -360, "保存动画XML"},
};

constexpr TextLayout kCentred = 0;

}  // namespace

uiToolBar::~uiToolBar() = default;

BOOL uiToolBar::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  CreateBtns();
  DrawBackground();
  return TRUE;
}

BOOL uiToolBar::OnUpdate(FLOAT) { return TRUE; }

void uiToolBar::OnSize(LONG w, LONG h) {
  uiDrawCtrl::OnSize(w, h);
  DrawBackground();
}

void uiToolBar::DrawBackground() {
  Clear();
  DrawWhole(*this, 0x88000000, 0, 0xFF000000);
}

bool uiToolBar::CreateBtns() {
  if (!m_lpFold) {
    auto* fold = new uiDrawCtrl();
    if (!fold->Create("BtnFold", kFoldWidth, static_cast<LONG>(GetGuiH()), this, nullptr) ||
        !AppendChild(fold, 0, 0)) {
      delete fold;
      return false;
    }
    // Kept only once created and appended, so a failed attempt leaves null and a later call tries
    // again.
    m_lpFold = fold;
    fold->SetReference(this, HOR_ALIGN::LEFT_LEFT, VER_ALIGN::CENTER_CENTER, {0, 0});
    Refresh();
  }
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i]) continue;
    const ButtonPlan& plan = kButtons[i];
    auto* button = new uiNode();
    if (!button->Create(plan.name, plan.width, 32, this, nullptr) || !AppendChild(button, 0, 0)) {
      delete button;
      return false;
    }
    m_buttons[i] = button;
    button->DisableCheck();
    if (uiBMText* label = button->GetLPText()) label->SetHorzLayout(kCentred);
    button->SetText(plan.text);
    button->SetReference(this, HOR_ALIGN::RIGHT_RIGHT, VER_ALIGN::CENTER_CENTER, {plan.offset, 0});
  }
  return true;
}

void uiToolBar::Refresh() {
  if (!m_lpFold) return;
  m_lpFold->Clear();
  const FLOAT w = m_lpFold->GetGuiW();
  const FLOAT h = m_lpFold->GetGuiH();
  DrawWhole(*m_lpFold, 0xFF181818, 1, 0xFF000000);
  const FLOAT cx = w / 2;
  const FLOAT cy = h / 2;
  // The arrow shows the way the next slide goes. With a width of 30, cx is 15: the folded arrow
  // has its base at x 20 and its tip at 10.
  tagPoint left[] = {{cx + 5, cy - 8}, {cx + 5, cy + 8}, {cx - 5, cy}};
  tagPoint right[] = {{cx - 5, cy - 8}, {cx - 5, cy + 8}, {cx + 5, cy}};
  m_lpFold->DrawPolygon(m_bFold ? left : right, 3, 0xFFFF0000, 0, 0xFF000000);
}

// Shifts the rest place right by all but the fold button's width: a bar 520 wide resting at x 440
// folds to 440 + 520 - 30 = 930.
tagPoint uiToolBar::GetFoldedPos() const {
  const FLOAT foldWidth = m_lpFold ? m_lpFold->GetGuiW() : 0;
  return {m_ptRest.x + GetGuiW() - foldWidth, m_ptRest.y};
}

// The rest place is read before the bar moves. Called again while folded, this would record the
// folded place as the rest.
void uiToolBar::InitStartPos() {
  m_ptRest = GetStartPos();
  if (m_lpFold) SetStartPos(GetFoldedPos());
}

void uiToolBar::SetFold(signed char fold) {
  // Compares as true or false, so 1 and 2 count as the same state and a repeated call starts no
  // new slide.
  if ((fold != 0) == (m_bFold != 0)) return;
  m_bFold = fold ? 1 : 0;
  const tagPoint to = m_bFold ? GetFoldedPos() : m_ptRest;
  AutoSlowDownMoveTo(to.x, to.y, kSlideFrames, 0);
  Refresh();
}

UINT uiToolBar::OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) {
  if (cmd == DesignerCodes::kNodeClicked) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
      if (from && from == m_buttons[i]) SendChildCommand(DesignerCodes::kNodeClicked, static_cast<UINT>(i), l);
  } else if (cmd == GUICMD_BUTTON && from && from == m_lpFold && w == BUTTON_PRESSED) {
    SetFold(m_bFold ? 0 : 1);
  }
  return 0;
}
