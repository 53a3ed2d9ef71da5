#pragma once
// The four drawing steps of a widget's engine node, which the widget's
// render hooks call (GUI::OnBeforeRender, OnRender, OnAfterRender):
//
//   OnBeforeRender -> BeforeRender()   push the transform
//   OnRender       -> Render()         children below 0, then the node
//   (OnRender TRUE)   RenderChilds()   children at 0 and above
//   OnAfterRender  -> AfterRender()    pop the transform
//
// WidgetNode implements them for every node kind a widget may have.

class WidgetRenderHooks {
 public:
  virtual ~WidgetRenderHooks() = default;

  virtual void BeforeRender() = 0;
  virtual void Render() = 0;
  virtual void RenderChilds() = 0;
  virtual void AfterRender() = 0;
};
