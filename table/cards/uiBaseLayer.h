#pragma once
// A plain image layer of a card (VFX::uiBaseLayer): a GUI that adds
// nothing but its class record, so that a card's layers can be told from
// other children.

#include "GUI/Source/GUI.h"

namespace VFX {

class uiBaseLayer : public GUI {
  GUI_DECLARE_CLASS(uiBaseLayer)
};

}  // namespace VFX

namespace VFX {

// The rectangle spanned by two points: left = the smaller x, top = the
// smaller y, right = the larger x, bottom = the larger y.
Rect RectangleByLineSegment(const Point& a, const Point& b);

}  // namespace VFX
