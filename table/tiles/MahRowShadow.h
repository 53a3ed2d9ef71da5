#pragma once
// The shadow "阴影" under a row of tiles: made once per container, dressed
// with the gather's looping ResShadow and stretched over the row by the
// gather's start and end offsets.
//
//   uiStyleCtrl* shadow = MahRowShadow::Make(row);
//   MahRowShadow::Update(shadow, gather);
//   MahRowShadow::Place(shadow, gather, row->GetSize());

#include "table/tiles/MahConfigRecords.h"

#include "GUI/Source/GuiTypes.h"

class GUI;
class uiStyleCtrl;

class MahRowShadow {
 public:
  // A child of `row` without touch capture; null when it cannot be made.
  static uiStyleCtrl* Make(GUI* row);
  static void Update(uiStyleCtrl* shadow, const tagMahGatherConfig& gather);
  static void Place(uiStyleCtrl* shadow, const tagMahGatherConfig& gather, const Size& row);
};
