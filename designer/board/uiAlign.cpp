/*
 * Turns a touch or a two-letter name into one of nine cells and draws the grid with a dot on it.
 * Both routes end in SetAlignType, which stores the cell, redraws and tells the owner.
 */
#include "designer/board/uiAlign.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"

#include <array>

GUI_IMPLEMENT_CLASS(uiAlign, uiDrawCtrl)

namespace {

// In ALIGN_TYPE order, so the index is the cell number: "RC" is 3 x 1 + 2 = 5.
constexpr std::array<const char*, 9> kCellNames = {"LT", "CT", "RT", "LC", "CC", "RC", "LB", "CB", "RB"};

}  // namespace

uiAlign::~uiAlign() = default;

BOOL uiAlign::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  Refresh();
  return TRUE;
}

void uiAlign::OnMouseMove(FLOAT x, FLOAT y) {
  JudgeAlign(x, y);
  uiDrawCtrl::OnMouseMove(x, y);
}

void uiAlign::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (state == BUTTON_PRESSED) JudgeAlign(x, y);
  uiDrawCtrl::OnMouseLButton(x, y, state);
}

void uiAlign::JudgeAlign(FLOAT x, FLOAT y) {
  const FLOAT w = GetGuiW();
  const FLOAT h = GetGuiH();
  int column = 0;
  // At a width of 56 the left column ends at 16 and the middle one at 40; x of exactly 40 picks
  // nothing. Rows have no such gap: y of 40 is the bottom row.
  if (x < w / 4 + 2)
    column = 0;
  else if (x < 3 * w / 4 - 2)
    column = 1;
  else if (x > 3 * w / 4 - 2)
    column = 2;
  else
    return;
  const int row = y < h / 4 + 2 ? 0 : (y < 3 * h / 4 - 2 ? 1 : 2);
  SetAlignType(static_cast<ALIGN_TYPE>(3 * row + column));
}

void uiAlign::SetAlignType(ALIGN_TYPE type) {
  // Moves arrive continuously, so an unchanged cell must neither redraw nor send the owner another
  // command.
  if (type == m_eAlignType) return;
  m_eAlignType = type;
  Refresh();
  SendChildCommand(DesignerCodes::kAlignChosen, static_cast<UINT>(type), 0);
}

void uiAlign::SetAlignTypeWithString(const std::string& text) {
  for (std::size_t i = 0; i < kCellNames.size(); ++i)
    if (text == kCellNames[i]) SetAlignType(static_cast<ALIGN_TYPE>(i));
}

void uiAlign::Refresh() {
  Clear();
  const FLOAT w = GetGuiW();
  const FLOAT h = GetGuiH();
  DrawWhole(*this, 0x11EEEEEE, 0, 0xFF000000);
  // In cell order, so the chosen cell indexes its own point.
  const tagPoint p[] = {{4, 4},     {w / 2, 4},     {w - 4, 4},     {4, h / 2},    {w / 2, h / 2},
                        {w - 4, h / 2}, {4, h - 4}, {w / 2, h - 4}, {w - 4, h - 4}};
  constexpr DWORD kLine = 0xFFFAFAFA;
  DrawSegment(p[0], p[2], 0.5f, kLine);
  DrawSegment(p[2], p[8], 0.5f, kLine);
  DrawSegment(p[8], p[6], 0.5f, kLine);
  DrawSegment(p[6], p[0], 0.5f, kLine);
  DrawSegment(p[1], p[7], 0.5f, kLine);
  DrawSegment(p[3], p[5], 0.5f, kLine);
  DrawDot(p[m_eAlignType], 6, 0xFFFF0000);
}
