#pragma once
// A drawing widget that clips what it and its children draw to its own
// area on screen, scaled as its ancestors scale it. Clips nest: a clip
// pushed inside another cuts to both, and popping it puts the outer one
// back (a field's clip inside a scrolled panel keeps the panel's).
//
//   auto* view = new uiDrawCrop();
//   view->Create("view", 320, 400, owner, nullptr);
//   window->AppendChild(view, 0, 0);     // children beyond 320 x 400 are cut
//
// Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

#include <optional>

class uiDrawCrop : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiDrawCrop)

 public:
  ~uiDrawCrop() override;

  void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
  void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
  // Takes the rounded size exactly when one side is 0 and the other not.
  BOOL OnSizing(LONG& w, LONG& h) override;

  // The X and Y scales of the widget times those of all its ancestors.
  static tagPoint WorldScale(const GUI* widget);
  // The clip of a widget drawn at (x, y, w, h): the rectangle scaled about
  // its centre by the widget's world scale.
  static tagRect CropRect(const GUI* widget, FLOAT x, FLOAT y, FLOAT w, FLOAT h);
  // Clips what is drawn next to the rectangle within the present clip;
  // `by` is the widget being drawn.
  static void PushClip(GUI& by, const tagRect& rect);
  // Puts back the clip before the last push; none after the outermost.
  static void PopClip(GUI& by);
  // The clip in force; none when nothing is clipped.
  static std::optional<tagRect> CurrentClip();
};
