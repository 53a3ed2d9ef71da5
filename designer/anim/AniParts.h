#pragma once
// The animation board's widgets: each part made as a child of its owner,
// and where the pickers open (centred on a window point, kept inside their
// parent, brought to the top).
//
//   uiCfgItem* row = MakeChild<uiCfgItem>(*this, "渐变类型", 140, 24, 80, 4);
//   PlacePopup(*picker, GUI::GetCursorPosX(), middleY);

#include "GUI/Source/GUI.h"

#include <algorithm>

// The part, made with the parent as owner and appended at (x, y); null,
// the part deleted, when either fails.
template <class Part>
Part* MakeChild(GUI& parent, LPCSTR caption, LONG w, LONG h, FLOAT x, FLOAT y) {
  auto* part = new Part();
  if (!part->Create(caption, w, h, &parent, nullptr) || !parent.AppendChild(part, x, y)) {
    delete part;
    return nullptr;
  }
  return part;
}

inline void PlacePopup(GUI& popup, FLOAT x, FLOAT y) {
  GUI* parent = popup.GetParent();
  if (!parent) return;
  Rect origin;
  parent->GetWorldRect(origin);
  const FLOAT w = popup.GetGuiW();
  const FLOAT h = popup.GetGuiH();
  const FLOAT left = x - w / 2 - origin.left;
  const FLOAT top = y - h / 2 - origin.top;
  popup.SetStartPos(std::clamp(left, 0.0f, std::max(0.0f, parent->GetGuiW() - w)),
                    std::clamp(top, 0.0f, std::max(0.0f, parent->GetGuiH() - h)));
  popup.BringToTop();
}
