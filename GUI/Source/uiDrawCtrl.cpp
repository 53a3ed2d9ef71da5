/*
 * Translates drawing calls from the widget's top-left, y-down space into the engine's y-up draw
 * node. Each shape method asks Pen for the node, passes its points through Flip and converts its
 * colours with GuiBridge. The shapes are kept by the node, not the widget, so Create must come
 * first.
 */
#include "GUI/Source/uiDrawCtrl.h"

#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/WidgetDrawNode.h"

#include <vector>

GUI_IMPLEMENT_CLASS(uiDrawCtrl, GUI)

BOOL uiDrawCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void*) {
  // Unlike uiBMText, a second Create is refused and does not start afresh.
  if (GetNode()) return FALSE;
  WidgetDrawNode* node = WidgetDrawNode::create();
  if (!node) return FALSE;
  GetAtr()->SetCaption(caption);
  GetAtr()->SetOwner(owner);
  GetAtr()->SetNode(node);
  node->setContentSize({static_cast<float>(w), static_cast<float>(h)});
  node->setUserData(this);
  return TRUE;
}

engine::DrawNode* uiDrawCtrl::Pen(const char* operation) const {
  if (!HasNode(operation)) return nullptr;
  // The cast gives null for a node of another kind, which the callers treat as nothing to draw on.
  return dynamic_cast<engine::DrawNode*>(GetNode());
}

engine::Vec2 uiDrawCtrl::Flip(const tagPoint& point) const {
  // In a widget 100 high, a point at y 10 lands at 100 - 10 = 90, and y 0 lands on the top edge at
  // 100.
  return {point.x, GetSize().cy - point.y};
}

void uiDrawCtrl::DrawDot(const tagPoint& centre, FLOAT radius, DWORD colour) {
  if (engine::DrawNode* pen = Pen("DrawDot"))
    pen->drawDot(Flip(centre), radius, GuiBridge::getColor4f(colour));
}

void uiDrawCtrl::DrawSegment(const tagPoint& from, const tagPoint& to, FLOAT radius,
                             DWORD colour) {
  if (engine::DrawNode* pen = Pen("DrawSegment"))
    pen->drawSegment(Flip(from), Flip(to), radius, GuiBridge::getColor4f(colour));
}

void uiDrawCtrl::DrawPolygon(tagPoint* points, UINT count, DWORD fill, FLOAT borderWidth,
                             DWORD border) {
  engine::DrawNode* pen = Pen("DrawPolygon");
  // Also stops an empty or null array before it is read; count itself is trusted to match the
  // array.
  if (!pen || count == 0 || !points) return;
  // The flipped points go into a copy, so the caller's array stays as it was. Mirroring y also
  // reverses the winding order of the outline.
  std::vector<engine::Vec2> flipped;
  flipped.reserve(count);
  for (UINT i = 0; i < count; ++i) flipped.push_back(Flip(points[i]));
  pen->drawPolygon(flipped.data(), flipped.size(), GuiBridge::getColor4f(fill), borderWidth,
                   GuiBridge::getColor4f(border));
}

void uiDrawCtrl::SetBlendFunc(BlendingFactor source, BlendingFactor destination) {
  // Both factors are translated to the engine's values and set as one pair, so neither can be
  // changed alone.
  if (engine::DrawNode* pen = Pen("SetBlendFunc"))
    pen->setBlendFunc({GuiBridge::getBlendFactor(source), GuiBridge::getBlendFactor(destination)});
}

void uiDrawCtrl::Clear() {
  if (engine::DrawNode* pen = Pen("Clear")) pen->clear();
}
