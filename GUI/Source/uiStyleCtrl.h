#pragma once
// The widget of panels, bars and frames that stretch to any size without
// distorting their corners. Its node is a NineSliceSprite built from the
// frames of a frame-animation resource (the widget's resource name).
//
//   uiStyleCtrl* panel = new uiStyleCtrl();
//   panel->FromAnimate("panel", "UI.Panel", 300, 200, owner, nullptr);
//   panel->SetSize(0, 80);        // width kept, height at least the minimum
//
//   uiStyleCtrl* bar = new uiStyleCtrl();
//   bar->FromAnimate("bar", "UI.Bar", 20, 200, owner, nullptr);
//   bar->SetVertical(TRUE);       // stacks at the next size change
//
// Sizes set through GUI::SetSize never go below the minimum size (OnSizing).
// Main thread only.

#include "GUI/Source/GUI.h"

class NineSliceSprite;

class uiStyleCtrl : public GUI {
  GUI_DECLARE_CLASS(uiStyleCtrl)

 public:
  // An empty nine-slice node of size (w, h) (an existing one loses its
  // pieces); the fifth argument is not used. FALSE for a node of another
  // kind.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  // The node built from the frame animation, at least its minimum size.
  // The resource name becomes the key first, whatever the answer. An
  // existing nine-slice node that cannot be rebuilt keeps its pieces, still
  // TRUE. FALSE for a node of another kind or when no new node can be made.
  BOOL FromAnimate(LPCSTR caption, LPCSTR resource, LONG w, LONG h, HGUI owner,
                   void* extra) override;
  // Raises a requested size to the minimum size; a 0 keeps the current
  // width or height. FALSE (the request stands) without frame animation.
  BOOL OnSizing(LONG& w, LONG& h) override;

  // Stores the flag; FALSE without a nine-slice node.
  BOOL SetVertical(BOOL vertical);
  BOOL IsVertical();

 private:
  NineSliceSprite* Slices(const char* operation) const;
  void Bind(LPCSTR caption, HGUI owner, NineSliceSprite* node);
};
