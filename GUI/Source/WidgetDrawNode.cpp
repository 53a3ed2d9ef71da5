#include "GUI/Source/WidgetDrawNode.h"

#include "GUI/Source/GUI.h"

#include "platform/engine/Create.h"

WidgetDrawNode* WidgetDrawNode::create() { return engine::create<WidgetDrawNode>(); }

WidgetDrawNode::~WidgetDrawNode() {
  if (HGUI widget = GetWidget()) {
    setUserData(nullptr);
    widget->GetAtr()->RemoveGui();
    delete widget;
  }
}

void WidgetDrawNode::visit() {
  if (!isVisible()) return;
  HGUI widget = GetWidget();
  if (!widget) return;
  const Point at = widget->GetWorldPos();
  const Size size = widget->GetSize();
  widget->OnBeforeRender(at.x, at.y, size.cx, size.cy);
  if (widget->OnRender(at.x, at.y, size.cx, size.cy)) RenderChilds();
  widget->OnAfterRender(at.x, at.y, size.cx, size.cy);
}

void WidgetDrawNode::BeforeRender() { pushTransform(); }

void WidgetDrawNode::Render() {
  sortAllChildren();
  for (engine::Node* child : getChildren()) {
    if (child->getLocalZOrder() >= 0) break;
    visitChild(child);
  }
  draw();
}

void WidgetDrawNode::RenderChilds() {
  for (engine::Node* child : getChildren())
    if (child->getLocalZOrder() >= 0) visitChild(child);
}

void WidgetDrawNode::AfterRender() {
  setOrderOfArrival(0);
  popTransform();
}
