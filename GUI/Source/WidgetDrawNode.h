#pragma once
// The engine node of a drawing widget: the engine's draw node split into
// the same four drawing steps as the widget sprite, so that the widget's
// render hooks run around it:
//
//   OnBeforeRender -> BeforeRender()   push the transform
//   OnRender       -> Render()         children below 0, then the shapes
//   (OnRender TRUE)   RenderChilds()   children at 0 and above
//   OnAfterRender  -> AfterRender()    pop the transform
//
// A hidden node, or one without widget, draws nothing. The node owns its
// widget: destroying the node detaches the widget's record and deletes the
// widget. Main thread only.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/DrawNode.h"

class WidgetDrawNode : public engine::DrawNode {
 public:
  // An initialised node handed to the release pool; null when the
  // initialisation fails.
  static WidgetDrawNode* create();

  ~WidgetDrawNode() override;

  void visit() override;

  virtual void BeforeRender();
  virtual void Render();
  virtual void RenderChilds();
  virtual void AfterRender();

  HGUI GetWidget() const { return static_cast<HGUI>(getUserData()); }
};
