/*
 * Draws a clickable arrow over the gap between two key frames and edits the easing of the later
 * one. InitWithKeyframe measures the gap and keeps the later key frame; a click lends this segment
 * to the shared easing picker as its callback, and the answer comes back through OnEasingCallBack.
 */
#include "designer/anim/uiKeyframeConnect.h"

#include "designer/anim/AniParts.h"
#include "designer/anim/uiEasingBoard.h"

#include "GUI/Source/GUIKeyframe.h"
#include "GUI/Source/GuiCommand.h"

#include <cstdlib>

GUI_IMPLEMENT_CLASS(uiKeyframeConnect, uiDrawCtrl)

uiKeyframeConnect::~uiKeyframeConnect() {
  uiEasingBoard* picker = uiEasingBoard::GetEasingBoard();
  if (picker && picker->GetEasingCallBack() == this) picker->SetEasingCallBack(nullptr);
}

void uiKeyframeConnect::InitWithKeyframe(GUIKeyframe* earlier, GUIKeyframe* later) {
  if (!earlier || !later) return;
  // Signed 64-bit frames let the subtraction below go negative instead of wrapping round.
  const auto first = static_cast<long long>(GUIKeyframe::frameOfTime(earlier->getTime()));
  const auto last = static_cast<long long>(GUIKeyframe::frameOfTime(later->getTime()));
  // Key frames on neighbouring (or the same) frames leave no frame between
  // their cells: the segment keeps a narrow width over the later cell.
  const long long width = (last - first - 1) * 60;
  // Frames 2 and 5 give (5 - 2 - 1) * 60 = 120 px from x 180, ending at 300 where frame 5's cell
  // begins. Frames 2 and 3 give 0, so the width becomes 30.
  SetSize(static_cast<LONG>(width > 0 ? width : kNarrow), static_cast<LONG>(GetGuiH()));
  SetStartPos(static_cast<FLOAT>((first + 1) * 60), GetStartPosY());
  m_lpKeyframe = later;
  Refresh();
}

void uiKeyframeConnect::SetClickState(int state) {
  if (state == m_nClickState) return;
  m_nClickState = state;
  Refresh();
}

void uiKeyframeConnect::Refresh() {
  Clear();
  DWORD colour = 0;
  if (m_nClickState == 1)
    colour = 0x99FF00FF;
  else if (m_nClickState == 0)
    colour = 0x55FF00FF;
  else
    return;
  const FLOAT w = GetGuiW();
  const FLOAT h = GetGuiH();
  // The bar stops 2 px short of the 20 px head. At the narrow width of 30 it still covers x 0 to
  // 8, so kNarrow has to stay above 22.
  tagPoint bar[] = {{0, 0}, {0, h}, {w - 22, h}, {w - 22, 0}};
  tagPoint head[] = {{w - 20, 0}, {w - 20, h}, {w, h / 2}};
  DrawPolygon(bar, 4, colour, 0, colour);
  DrawPolygon(head, 3, colour, 0, colour);
}

void uiKeyframeConnect::OnMouseLeave() {
  SetClickState(0);
  uiDrawCtrl::OnMouseLeave();
}

void uiKeyframeConnect::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED)
    SetClickState(1);
  else if (state == BUTTON_RELEASED && m_nClickState == 1)
    OpenEasingBoard();
  uiDrawCtrl::OnMouseLButton(x, y, state);
}

void uiKeyframeConnect::OpenEasingBoard() {
  uiEasingBoard* picker = uiEasingBoard::GetEasingBoard();
  if (!picker) return;
  Rect own;
  GetWorldRect(own);
  // A segment can be long, so the picker opens at the cursor's x, level with the segment's middle.
  PlacePopup(*picker, GetCursorPosX(), (own.top + own.bottom) / 2);
  // Taking over the callback first keeps an edit from reaching the segment that used the picker
  // before.
  picker->SetEasingCallBack(this);
  picker->InitWithKeyframe(m_lpKeyframe);
  picker->SetRender(TRUE);
}

void uiKeyframeConnect::OnEasingCallBack(EASEING_TYPE easing, const char* option) {
  if (!m_lpKeyframe) return;
  m_lpKeyframe->setEasingType(easing);
  // A null option keeps the stored one, while text that is no number reads as 0. The board is told
  // last, when the key frame already holds the new easing.
  if (option) m_lpKeyframe->setEasingOpt(static_cast<FLOAT>(std::strtod(option, nullptr)));
  if (m_lpCallBack) m_lpCallBack->OnAniEasingCallBack(m_eType, easing, option);
}
