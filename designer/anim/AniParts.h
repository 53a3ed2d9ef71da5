#pragma once
// The animation board's widgets: each part made as a child of its owner,
// and where the pickers open (centred on a window point, kept inside their
// parent, brought to the top).
//
//   uiCfgItem* row = MakeChild<uiCfgItem>(*this, "渐变类型", 140, 24, 80, 4);
//   PlacePopup(*picker, GUI::GetCursorPosX(), middleY);

#include "designer/tree/DrawRect.h"

#include "GUI/Source/uiDrawCtrl.h"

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

// Makes the shared picker under the parent, hidden, into the slot; nothing
// when the slot holds one. A picker that cannot be made is deleted.
template <class Picker>
void MakeSharedPicker(Picker*& slot, GUI* parent, LPCSTR caption, LONG w, LONG h) {
  if (slot) return;
  auto* picker = new Picker();
  if (!picker->Create(caption, w, h, nullptr, nullptr) || (parent && !parent->AppendChild(picker, 0, 0))) {
    delete picker;
    return;
  }
  picker->SetVisible(FALSE);
  slot = picker;
}

// The pickers' back: a grey panel framed in black.
inline void DrawPickerBack(uiDrawCtrl& picker) {
  picker.Clear();
  DrawWhole(picker, 0xFF3D3D3D, 1, 0xFF000000);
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
