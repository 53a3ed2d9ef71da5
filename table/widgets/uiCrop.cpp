/*
 * Sets the clip rectangle before the base class prepares to draw and lifts it after the base class
 * has finished, so the two render overrides must stay a pair.
 */
#include "table/widgets/uiCrop.h"

GUI_IMPLEMENT_CLASS(uiCrop, GUI)

uiCrop::~uiCrop() = default;

void uiCrop::OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  Rect clip = GetClipRect(x, y, w, h);
  SetClipBound(&clip);
  GUI::OnBeforeRender(x, y, w, h);
}

void uiCrop::OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  GUI::OnAfterRender(x, y, w, h);
  SetClipBound(nullptr);
}

BOOL uiCrop::OnSizing(LONG& w, LONG& h) { return (w == 0) != (h == 0) ? TRUE : FALSE; }

Rect uiCrop::GetClipRect(FLOAT x, FLOAT y, FLOAT w, FLOAT h) const {
  double sx = 1, sy = 1;
  for (const GUI* widget = this; widget; widget = widget->GetParent()) {
    sx *= widget->GetScaleX();
    sy *= widget->GetScaleY();
  }
  // Shrinking about the centre moves the corner inwards: x 10, width 200 and scale 0.5 give left
  // 60 and width 100.
  const auto left = static_cast<FLOAT>(x + (1 - sx) * w * 0.5);
  const auto top = static_cast<FLOAT>(y + (1 - sy) * h * 0.5);
  const auto width = static_cast<FLOAT>(w * sx);
  const auto height = static_cast<FLOAT>(h * sy);
  return Rect{left, top, left + width, top + height};
}
