#pragma once
// A container that clips its children to its own rectangle: whatever of a
// child lies outside is not drawn. The clipping rectangle is the world
// rectangle scaled about its centre by the container's and its ancestors'
// scales, so a scaled panel clips where it shows.
//
//   auto* crop = new uiCrop();
//   crop->Create("window", 200, 40, owner, nullptr);
//   row->AppendChild(crop, 10, 0);
//   crop->AppendChild(deleteButton, 200, 0);   // slides into view later
//   crop->SetSize(0, 40);                      // closed: one side 0 is kept
//
// Clipping does not nest: a crop inside a crop clips to the inner one while
// the inner one draws, then to nothing. Main thread only.

#include "GUI/Source/GUI.h"

class uiCrop : public GUI {
  GUI_DECLARE_CLASS(uiCrop)

 public:
  ~uiCrop() override;

  void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
  void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
  // TRUE (the request stands) when exactly one side is 0.
  BOOL OnSizing(LONG& w, LONG& h) override;

  // The clipping rectangle for the world rectangle (x, y, w, h) under the
  // accumulated scale.
  Rect GetClipRect(FLOAT x, FLOAT y, FLOAT w, FLOAT h) const;
};
