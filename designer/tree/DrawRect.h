#pragma once
// Rectangles of a drawing widget's own space, the one shape every designer
// widget draws its background and frames with.
//
//   DrawWhole(*row, 0xFF181818, 1, 0xFF000000);             // the whole row
//   DrawRect(*board, {0, 0, w, 2}, 0xFF000000, 0, 0xFF000000);

#include "GUI/Source/uiDrawCtrl.h"

inline void DrawRect(uiDrawCtrl& widget, const tagRect& rect, DWORD fill, FLOAT borderWidth, DWORD border) {
  tagPoint corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  widget.DrawPolygon(corners, 4, fill, borderWidth, border);
}

inline void DrawWhole(uiDrawCtrl& widget, DWORD fill, FLOAT borderWidth, DWORD border) {
  DrawRect(widget, {0, 0, widget.GetGuiW(), widget.GetGuiH()}, fill, borderWidth, border);
}
