#include "designer/tree/uiDrawCrop.h"

GUI_IMPLEMENT_CLASS(uiDrawCrop, uiDrawCtrl)

uiDrawCrop::~uiDrawCrop() = default;

tagPoint uiDrawCrop::WorldScale(const GUI* widget) {
  tagPoint scale{1, 1};
  for (const GUI* at = widget; at; at = at->GetParent()) {
    scale.x *= at->GetScaleX();
    scale.y *= at->GetScaleY();
  }
  return scale;
}

tagRect uiDrawCrop::CropRect(const GUI* widget, FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  const tagPoint s = WorldScale(widget);
  const FLOAT left = x + (1 - s.x) * w / 2;
  const FLOAT top = y + (1 - s.y) * h / 2;
  return tagRect(left, top, left + w * s.x, top + h * s.y);
}

void uiDrawCrop::OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  tagRect clip = CropRect(this, x, y, w, h);
  SetClipBound(&clip);
  uiDrawCtrl::OnBeforeRender(x, y, w, h);
}

void uiDrawCrop::OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  uiDrawCtrl::OnAfterRender(x, y, w, h);
  SetClipBound(nullptr);
}

BOOL uiDrawCrop::OnSizing(LONG& w, LONG& h) { return (w == 0) != (h == 0); }
