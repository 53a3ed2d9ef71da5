#pragma once
// The engine node of a plain widget. It carries its widget in its user
// data, deletes that widget when the engine destroys the node, and splits
// drawing into four steps so that the widget's render hooks run around
// them:
//
//   OnBeforeRender -> BeforeRender()   push the transform
//   OnRender       -> Render()         children below 0, then the node
//   (OnRender TRUE)   RenderChilds()   children at 0 and above
//   OnAfterRender  -> AfterRender()    pop the transform
//
// A hidden node, or one without widget, draws nothing.
//
//   WidgetSprite* node = WidgetSprite::create();   // autoreleased
//   node->setUserData(widget);                    // GUI::Create does this
//
// Main thread only.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/ColorNode.h"

class WidgetSprite : public engine::ColorNode {
 public:
  // An empty sprite, handed to the release pool; null when it cannot be
  // initialised.
  static WidgetSprite* create();

  WidgetSprite();
  // Detaches the widget's record from this node and deletes the widget.
  ~WidgetSprite() override;

  bool init() override;

  // The widget's drawing with its hooks (see above).
  void visit() override;

  virtual void BeforeRender();
  virtual void Render();
  virtual void RenderChilds();
  virtual void AfterRender();

  // The widget this node carries; null when none.
  HGUI GetWidget() const { return static_cast<HGUI>(getUserData()); }
};
