/*
 * Builds the ruler once, in Create, as a row of drawn cells with a text child for each frame
 * number.
 */
#include "designer/anim/uiDragLine.h"

#include "designer/tree/DrawRect.h"

#include "GUI/Source/uiBMText.h"

GUI_IMPLEMENT_CLASS(uiDragLine, uiDrawCtrl)

uiDragLine::~uiDragLine() = default;

BOOL uiDragLine::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  constexpr DWORD kBlack = 0xFF000000;
  DrawWhole(*this, 0x00181818, 1, kBlack);
  for (int i = 0; i < kCells; ++i) {
    // Frame 5 covers x 300 to 360, and the last cell, 59, ends at 3600.
    const FLOAT x = static_cast<FLOAT>(i * kCellWidth);
    DrawRect(*this, {x, 0, x + kCellWidth, 24}, 0xFF3D3D3D, 1, kBlack);
    auto* number = new uiBMText();
    if (!number->Create("KeyName", kCellWidth, 24, nullptr, nullptr) || !AppendChild(number, x, 2)) {
      // A number that was not appended has no parent to own it.
      delete number;
      continue;
    }
    number->SetCapture(FALSE);
    number->SetHorzLayout(0);
    number->Format("%d", i);
  }
  return TRUE;
}
