/*
 * Draws polygon buttons and turns a press followed by a release into a click. The base class keeps
 * the click state, 0 for up and 1 for pressed, and calls the virtual Refresh when it changes, so a
 * subclass mainly supplies its picture. On a release OnClicked runs before the command goes out,
 * so an arrow is already selected when its owner hears of it.
 */
#include "designer/anim/uiBtnNode.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"

#include "GUI/Source/GuiCommand.h"

#include <initializer_list>
#include <vector>

GUI_IMPLEMENT_CLASS(uiBtnNode, uiDrawCtrl)
GUI_IMPLEMENT_CLASS(uiBtnArrow, uiBtnNode)
GUI_IMPLEMENT_CLASS(uiBtnPlay, uiBtnNode)
GUI_IMPLEMENT_CLASS(uiBtnPause, uiBtnNode)
GUI_IMPLEMENT_CLASS(uiBtnKeyframe, uiBtnNode)

namespace {

constexpr DWORD kBlack = 0xFF000000;

// The figure's colour: grey while pressed, white while up.
DWORD FigureColour(int state) { return state == 1 ? 0xFF8E8E8E : 0xFFFFFFFF; }

void Fill(uiDrawCtrl& widget, std::initializer_list<tagPoint> points, DWORD colour) {
  std::vector<tagPoint> corners(points);
  widget.DrawPolygon(corners.data(), static_cast<unsigned>(corners.size()), colour, 0, colour);
}

}  // namespace

uiBtnNode::~uiBtnNode() = default;
uiBtnArrow::~uiBtnArrow() = default;
uiBtnPlay::~uiBtnPlay() = default;
uiBtnPause::~uiBtnPause() = default;
uiBtnKeyframe::~uiBtnKeyframe() = default;

BOOL uiBtnNode::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  // Refresh is virtual, so the first drawing already shows the subclass's figure; it needs the
  // drawing widget that the base Create makes.
  Refresh();
  return TRUE;
}

void uiBtnNode::SetClickState(int state) {
  if (state == m_nClickState) return;
  m_nClickState = state;
  Refresh();
}

void uiBtnNode::OnMouseLeave() {
  SetClickState(0);
  uiDrawCtrl::OnMouseLeave();
}

void uiBtnNode::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED) {
    SetClickState(1);
  } else if (state == BUTTON_RELEASED && m_nClickState == 1) {
    OnClicked();
    SendChildCommand(DesignerCodes::kNodeClicked, 0, 0);
  }
  uiDrawCtrl::OnMouseLButton(x, y, state);
}

void uiBtnNode::Refresh() {
  Clear();
  if (m_nClickState == 1)
    DrawWhole(*this, 0xFF3D3D3D, 1, kBlack);
  else if (m_nClickState == 0)
    DrawWhole(*this, 0xFF181818, 1, kBlack);
}

// The greys match the plain button's, but at alpha 0x11 (17 of 255, about 7 percent).
bool uiBtnNode::DrawBack() {
  if (m_nClickState == 1)
    DrawWhole(*this, 0x113D3D3D, 1, kBlack);
  else if (m_nClickState == 0)
    DrawWhole(*this, 0x11181818, 1, kBlack);
  else
    return false;
  return true;
}

// The colour follows the selection, not the press. In a 60 by 30 button the centre is (30, 15):
// the shaft covers x 5 to 35 and y 10 to 20, and the head runs on to its tip at (55, 15).
void uiBtnArrow::Refresh() {
  Clear();
  DrawBack();
  const FLOAT cx = GetGuiW() / 2;
  const FLOAT cy = GetGuiH() / 2;
  const DWORD colour = m_bCheck ? 0xFFFF0000 : 0xFFFFFFFF;
  Fill(*this, {{cx - 25, cy - 5}, {cx - 25, cy + 5}, {cx + 5, cy + 5}, {cx + 5, cy - 5}}, colour);
  Fill(*this, {{cx + 5, cy - 12}, {cx + 5, cy + 12}, {cx + 25, cy}}, colour);
}

void uiBtnArrow::SetCheck(signed char check) {
  // This return also ends the recursion below: the other arrows are called with 0 and never reach
  // the loop. Clicking the selected arrow again leaves it selected.
  if (check == m_bCheck) return;
  m_bCheck = check;
  Refresh();
  GUI* parent = GetParent();
  if (!check || !parent) return;
  for (int i = 0; i < parent->GetChildTotal(); ++i) {
    auto* other = dynamic_cast<uiBtnArrow*>(parent->GetChildByIndex(static_cast<UINT>(i)));
    if (other && other != this) other->SetCheck(0);
  }
}

void uiBtnPlay::Refresh() {
  Clear();
  if (!DrawBack()) return;
  const FLOAT cx = GetGuiW() / 2;
  const FLOAT cy = GetGuiH() / 2;
  // In a 55 by 50 button the triangle spans x 12.5 to 42.5 and y 5 to 45.
  Fill(*this, {{cx - 15, cy - 20}, {cx - 15, cy + 20}, {cx + 15, cy}}, FigureColour(GetClickState()));
}

void uiBtnPause::Refresh() {
  Clear();
  if (!DrawBack()) return;
  const FLOAT cx = GetGuiW() / 2;
  const FLOAT cy = GetGuiH() / 2;
  const DWORD colour = FigureColour(GetClickState());
  Fill(*this, {{cx - 15, cy - 15}, {cx - 15, cy + 15}, {cx - 5, cy + 15}, {cx - 5, cy - 15}}, colour);
  Fill(*this, {{cx + 5, cy - 15}, {cx + 5, cy + 15}, {cx + 15, cy + 15}, {cx + 15, cy - 15}}, colour);
}

// The click state is ignored, so the marker looks the same while pressed, yet it still reports
// clicks through the base class.
void uiBtnKeyframe::Refresh() {
  Clear();
  DrawWhole(*this, 0x88FF00FF, 0, 0x88FF00FF);
}
