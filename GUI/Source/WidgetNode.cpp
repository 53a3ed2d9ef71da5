/*
 * Runs a widget's render hooks in place of the engine's usual node drawing. visit calls the
 * widget, whose hooks call back into BeforeRender, Render and AfterRender here, while RenderChilds
 * follows only if OnRender returns true. Push and pop of the transform sit in separate hooks, so
 * both must run for each visit.
 */
#include "GUI/Source/WidgetNode.h"

#include "GUI/Source/GUI.h"

template <class Base>
WidgetNode<Base>::~WidgetNode() {
  if (HGUI widget = GetWidget()) {
    this->setUserData(nullptr);
    widget->GetAtr()->RemoveGui();
    delete widget;
  }
}

template <class Base>
void WidgetNode<Base>::visit() {
  if (!this->isVisible()) return;
  HGUI widget = GetWidget();
  if (!widget) return;
  const Point at = widget->GetWorldPos();
  const Size size = widget->GetSize();
  widget->OnBeforeRender(at.x, at.y, size.cx, size.cy);
  if (widget->OnRender(at.x, at.y, size.cx, size.cy)) RenderChilds();
  widget->OnAfterRender(at.x, at.y, size.cx, size.cy);
}

template <class Base>
void WidgetNode<Base>::BeforeRender() {
  this->pushTransform();
}

template <class Base>
void WidgetNode<Base>::Render() {
  // The sort lets the loop stop at the first child at 0 or above: with orders -1, 0 and 2, only -1
  // is drawn here, beneath the node, and RenderChilds draws the others.
  this->sortAllChildren();
  for (engine::Node* child : this->getChildren()) {
    if (child->getLocalZOrder() >= 0) break;
    this->visitChild(child);
  }
  this->draw();
}

template <class Base>
void WidgetNode<Base>::RenderChilds() {
  for (engine::Node* child : this->getChildren())
    if (child->getLocalZOrder() >= 0) this->visitChild(child);
}

template <class Base>
void WidgetNode<Base>::AfterRender() {
  this->setOrderOfArrival(0);
  this->popTransform();
}

// The template bodies live in this source, so a further Base needs an instantiation here and its
// extern declaration in the header.
template class WidgetNode<engine::Sprite>;
template class WidgetNode<engine::DrawNode>;
