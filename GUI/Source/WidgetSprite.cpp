#include "GUI/Source/WidgetSprite.h"

#include "GUI/Source/GUI.h"

#include "platform/engine/Create.h"

WidgetSprite* WidgetSprite::create() { return engine::create<WidgetSprite>(); }

WidgetSprite::WidgetSprite() { setAnchorPoint({0.5f, 0.5f}); }

WidgetSprite::~WidgetSprite() {
  if (HGUI widget = GetWidget()) {
    setUserData(nullptr);
    widget->GetAtr()->RemoveGui();
    delete widget;
  }
}

bool WidgetSprite::init() { return engine::ColorNode::init(); }

void WidgetSprite::visit() {
  if (!isVisible()) return;
  HGUI widget = GetWidget();
  if (!widget) return;
  const Point at = widget->GetWorldPos();
  const Size size = widget->GetSize();
  widget->OnBeforeRender(at.x, at.y, size.cx, size.cy);
  if (widget->OnRender(at.x, at.y, size.cx, size.cy)) RenderChilds();
  widget->OnAfterRender(at.x, at.y, size.cx, size.cy);
}

void WidgetSprite::BeforeRender() { pushTransform(); }

void WidgetSprite::Render() {
  sortAllChildren();
  for (engine::Node* child : getChildren()) {
    if (child->getLocalZOrder() >= 0) break;
    visitChild(child);
  }
  draw();
}

void WidgetSprite::RenderChilds() {
  for (engine::Node* child : getChildren())
    if (child->getLocalZOrder() >= 0) visitChild(child);
}

void WidgetSprite::AfterRender() {
  setOrderOfArrival(0);
  popTransform();
}
