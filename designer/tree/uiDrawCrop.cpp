/*
 * Keeps a stack of clip rectangles shared by all crop widgets and hands its top to the renderer. A
 * widget pushes its clip before its base class prepares to draw and pops it after the base class
 * has finished, so pushes and pops must pair up. What is stored has already been cut to the clip
 * outside it, so a pop can put the outer one back without working it out again.
 */
#include "designer/tree/uiDrawCrop.h"

#include <algorithm>
#include <vector>

GUI_IMPLEMENT_CLASS(uiDrawCrop, uiDrawCtrl)

namespace {

// The clips in force, outermost first; drawing is on the main thread only.
std::vector<tagRect>& Clips() {
  static std::vector<tagRect> clips;
  return clips;
}

// Sets the renderer's box, empty when the rectangles do not meet.
void Apply(const tagRect& rect, GUI& by) {
  tagRect box = rect;
  // Clips spanning 0 to 10 and 20 to 30 intersect to left 20, right 10; raising right to 20 gives
  // zero width rather than a negative one.
  box.right = std::max(box.left, box.right);
  box.bottom = std::max(box.top, box.bottom);
  by.SetClipBound(&box);
}

}  // namespace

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
  // Half of the lost size goes to either side: x 100, w 200 at scale 0.5 gives 150 to 250, still
  // centred on 200.
  const FLOAT left = x + (1 - s.x) * w / 2;
  const FLOAT top = y + (1 - s.y) * h / 2;
  return tagRect(left, top, left + w * s.x, top + h * s.y);
}

void uiDrawCrop::PushClip(GUI& by, const tagRect& rect) {
  std::vector<tagRect>& clips = Clips();
  tagRect clip = rect;
  if (!clips.empty()) {
    const tagRect& outer = clips.back();
    clip = tagRect(std::max(clip.left, outer.left), std::max(clip.top, outer.top),
                   std::min(clip.right, outer.right), std::min(clip.bottom, outer.bottom));
  }
  clips.push_back(clip);
  Apply(clip, by);
}

void uiDrawCrop::PopClip(GUI& by) {
  std::vector<tagRect>& clips = Clips();
  if (!clips.empty()) clips.pop_back();
  if (clips.empty())
    by.SetClipBound(nullptr);
  else
    Apply(clips.back(), by);
}

std::optional<tagRect> uiDrawCrop::CurrentClip() {
  const std::vector<tagRect>& clips = Clips();
  if (clips.empty()) return std::nullopt;
  return clips.back();
}

void uiDrawCrop::OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  PushClip(*this, CropRect(this, x, y, w, h));
  uiDrawCtrl::OnBeforeRender(x, y, w, h);
}

void uiDrawCrop::OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
  uiDrawCtrl::OnAfterRender(x, y, w, h);
  PopClip(*this);
}

BOOL uiDrawCrop::OnSizing(LONG& w, LONG& h) { return (w == 0) != (h == 0); }
