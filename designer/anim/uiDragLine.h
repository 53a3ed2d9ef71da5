#pragma once
// The frame ruler under the animation board's time lines: sixty numbered
// cells of 60 px, one second of frames, scrolling with the lines.
//
//   auto* ruler = new uiDragLine();
//   ruler->Create("uiDragLine", 3600, 24, panel, nullptr);
//
// Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

class uiDragLine : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiDragLine)

 public:
  static constexpr int kCells = 60;
  static constexpr LONG kCellWidth = 60;

  ~uiDragLine() override;
  // The drawing widget, its cells and their numbers; a number that cannot
  // be made is skipped.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
};
