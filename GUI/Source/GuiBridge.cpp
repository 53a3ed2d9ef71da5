/*
 * Converts between the widgets' y-down space and the engine's y-up one, tests touches against
 * nodes and puts textures on sprites. Node positions are flipped with the parent's height, window
 * positions with the window's, and half the content size leads from corner to centre. The touch
 * tests bring points into the parent's space, where a node's bounding box is measured. Both
 * updateTexture overloads reach the widget through the node's user data and note the sprite's size
 * before the new texture can change it.
 */
#include "GUI/Source/GuiBridge.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUI.h"

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace {

float windowHeight() { return engine::Director::getInstance().getWindowSize().height; }

// The placement of one axis: 3 x (edge of the reference) + (edge of the
// widget), edges 0, 1 (centre) and 2, as fractions 0, 1/2 and 1.
float alignAxis(int value, float offset, float own, float reference) {
  // An unlisted value drops the offset too, not just the alignment.
  if (value < 0 || value > 8) return 0;
  // The integer division picks the edge before it is halved. Value 5 is centre of the reference
  // (1/2) against the far edge of the widget (1): with offset 10, reference 200 and own size 50
  // the result is 10 + 100 - 50 = 60.
  const float referenceEdge = static_cast<float>(value / 3) / 2;
  const float ownEdge = static_cast<float>(value % 3) / 2;
  return offset + reference * referenceEdge - own * ownEdge;
}

// Expects 0 to 1. Nothing is clamped, so 1.5 becomes 382 and wraps to 126.
BYTE toByte(float unit) { return static_cast<BYTE>(static_cast<int>(unit * 255)); }

}  // namespace

engine::Vec2 GuiBridge::getPoint(const tagPoint& point) { return {point.x, point.y}; }
tagPoint GuiBridge::getPoint(const engine::Vec2& point) { return {point.x, point.y}; }
engine::Size GuiBridge::getSize(const tagSize& size) { return {size.cx, size.cy}; }
tagSize GuiBridge::getSize(const engine::Size& size) { return {size.width, size.height}; }

engine::Rect GuiBridge::getRect(const tagRect& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

tagRect GuiBridge::getRect(const engine::Rect& rect) {
  return {rect.origin.x, rect.origin.y, rect.origin.x + rect.size.width,
          rect.origin.y + rect.size.height};
}

DWORD GuiBridge::getColor(const engine::Color3B& color) {
  return (DWORD{color.r} << 16) | (DWORD{color.g} << 8) | DWORD{color.b};
}

engine::Color3B GuiBridge::getColor(DWORD color) {
  return {static_cast<BYTE>((color >> 16) & 0xFF), static_cast<BYTE>((color >> 8) & 0xFF),
          static_cast<BYTE>(color & 0xFF)};
}

// The top byte is alpha here, so a value made by getColor, whose top byte is 0, comes out fully
// transparent.
engine::Color4F GuiBridge::getColor4f(DWORD color) {
  return {((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
          ((color >> 24) & 0xFF) / 255.0f};
}

DWORD GuiBridge::getColor4f(const engine::Color4F& color) {
  return (DWORD{toByte(color.a)} << 24) | (DWORD{toByte(color.r)} << 16) |
         (DWORD{toByte(color.g)} << 8) | DWORD{toByte(color.b)};
}

unsigned GuiBridge::getBlendFactor(BlendingFactor factor) {
  // The results are GL's own enum values and need no further mapping.
  switch (factor) {
    case 1: return 1;        // ONE
    case 2: return 0x0300;   // SRC_COLOR
    case 3: return 0x0301;   // ONE_MINUS_SRC_COLOR
    case 4: return 0x0302;   // SRC_ALPHA
    case 5: return 0x0303;   // ONE_MINUS_SRC_ALPHA
    case 6: return 0x0304;   // DST_ALPHA
    case 7: return 0x0305;   // ONE_MINUS_DST_ALPHA
    case 8: return 0x0306;   // DST_COLOR
    case 9: return 0x0307;   // ONE_MINUS_DST_COLOR
    case 10: return 0x0308;  // SRC_ALPHA_SATURATE
    default: return 0;       // ZERO
  }
}

tagPoint GuiBridge::nodePosEngineToGUI(engine::Node* node) {
  const engine::Node* parent = node->getParent();
  if (!parent) return {};
  const engine::Vec2& p = node->getPosition();
  const engine::Size& size = node->getContentSize();
  // The top edge is the centre plus half the height, since y still points up before the flip. A
  // 100 x 40 node centred at (60, 260) under a parent 300 high gives (10, 300 - 280) = (10, 20).
  return {p.x - size.width / 2, parent->getContentSize().height - (p.y + size.height / 2)};
}

engine::Vec2 GuiBridge::nodePosGUIToEngine(HGUI widget, const tagPoint& point) {
  return nodePosGUIToEngine(widget, point.x, point.y);
}

engine::Vec2 GuiBridge::nodePosGUIToEngine(HGUI widget, FLOAT x, FLOAT y) {
  const engine::Node* node = widget->GetNode();
  engine::Vec2 result;
  // Without a parent there is no height to flip with, so x and y are ignored and only the half
  // size remains: (50, -20) for a 100 x 40 widget.
  if (const engine::Node* parent = node->getParent())
    result = {x, parent->getContentSize().height - y};
  const engine::Size& size = node->getContentSize();
  return {result.x + size.width / 2, result.y - size.height / 2};
}

tagPoint GuiBridge::worldPosEngineToGUI(engine::Node* node) {
  engine::Vec2 p;
  if (const engine::Node* parent = node->getParent())
    p = parent->convertToWorldSpace(node->getPosition());
  const engine::Size& size = node->getContentSize();
  return {p.x - size.width / 2, windowHeight() - (p.y + size.height / 2)};
}

engine::Vec2 GuiBridge::worldPosGUIToEngine(HGUI widget, const tagPoint& point) {
  return worldPosGUIToEngine(widget, point.x, point.y);
}

engine::Vec2 GuiBridge::worldPosGUIToEngine(HGUI widget, FLOAT x, FLOAT y) {
  const engine::Node* node = widget->GetNode();
  const engine::Size& size = node->getContentSize();
  // The centre is worked out in window space and only then taken into the parent's, the reverse of
  // worldPosEngineToGUI's steps. In a window 600 high, a 100 x 40 widget at (10, 20) has its
  // centre at (60, 560).
  const engine::Vec2 q{x + size.width / 2, windowHeight() - y - size.height / 2};
  if (const engine::Node* parent = node->getParent()) return parent->convertToNodeSpace(q);
  return q;
}

engine::Vec2 GuiBridge::nodePosOfTouch(engine::Node* node, const engine::Touches& touches) {
  if (touches.empty()) return {};
  const engine::Vec2 local = node->convertTouchToNodeSpace(touches.front());
  // The flip uses the node's own height, not the parent's, because the point is already local to
  // the node.
  return {local.x, node->getContentSize().height - local.y};
}

engine::Vec2 GuiBridge::worldPosOfTouch(engine::Node*, const engine::Touches& touches) {
  if (touches.empty()) return {};
  return touches.front().getLocationInView();
}

BOOL GuiBridge::IsMyTouch(engine::Node* node, const engine::Touches& touches) {
  if (touches.empty()) return FALSE;
  // getLocation goes in without windowToEngine, unlike the points of the other two overloads,
  // which arrive y down and must be flipped first.
  const engine::Vec2 p = toParentSpace(node, touches.front().getLocation());
  return node->getBoundingBox().containsPoint(p) ? TRUE : FALSE;
}

BOOL GuiBridge::IsMyTouch(engine::Node* node, const engine::Vec2& point) {
  const engine::Vec2 p = toParentSpace(node, windowToEngine(point));
  return node->getBoundingBox().containsPoint(p) ? TRUE : FALSE;
}

BOOL GuiBridge::IsMyTouch(engine::Node* node, const engine::Vec2& p1, const engine::Vec2& p2) {
  const engine::Vec2 a = toParentSpace(node, windowToEngine(p1));
  const engine::Vec2 b = toParentSpace(node, windowToEngine(p2));
  // The flip swaps which point is lower, and callers may pass either first, so the origin is the
  // minimum on each axis. With a window 600 high and no parent, (10, 20) and (50, 80) span origin
  // (10, 520), size 40 x 60.
  const engine::Rect spanned(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x),
                             std::fabs(a.y - b.y));
  return node->getBoundingBox().intersectsRect(spanned) ? TRUE : FALSE;
}

tagPoint GuiBridge::calReferencePos(HGUI widget, HGUI reference, HOR_ALIGN hor, VER_ALIGN ver,
                                    const tagPoint& offset) {
  return {alignAxis(static_cast<int>(hor), offset.x, widget->GetGuiW(), reference->GetGuiW()),
          alignAxis(static_cast<int>(ver), offset.y, widget->GetGuiH(), reference->GetGuiH())};
}

void GuiBridge::fadeWithChild(engine::Node* node, BYTE opacity) {
  // A node without opacity is passed over, but its children are still visited. Each opacity is
  // overwritten with the same value, so differences between descendants are lost.
  if (auto* tinted = dynamic_cast<engine::ColorNode*>(node)) tinted->setOpacity(opacity);
  for (engine::Node* child : node->getChildren()) fadeWithChild(child, opacity);
}

engine::Vec2 GuiBridge::windowToEngine(const engine::Vec2& point) {
  return {point.x, windowHeight() - point.y};
}

engine::Vec2 GuiBridge::toParentSpace(engine::Node* node, const engine::Vec2& window) {
  if (const engine::Node* parent = node->getParent()) return parent->convertToNodeSpace(window);
  return window;
}

namespace {

// The cast is unchecked: a node's user data must be its widget or null.
HGUI widgetOf(engine::Node* node) { return node ? static_cast<HGUI>(node->getUserData()) : nullptr; }

// Sets the texture rectangle; with keepSize the content size the node had
// before it took the texture stays, unless it was empty. (A sprite without
// texture adopts a new texture's whole size, so the size is read first.)
void showRect(engine::Sprite* sprite, const engine::Rect& rect, const engine::Size& kept,
              BOOL keepSize) {
  // Setting the rectangle also resizes the sprite, so the kept size can only be put back
  // afterwards.
  sprite->setTextureRect(rect);
  if (keepSize && kept.width != 0 && kept.height != 0) sprite->setContentSize(kept);
}

}  // namespace

BOOL GuiBridge::updateTexture(engine::Node* node, int frame, BOOL keepSize) {
  HGUI widget = widgetOf(node);
  if (!widget) return FALSE;
  CResMgr* res = CResMgr::instance();
  // Frame and texture are both looked up before anything is written, which is what leaves node and
  // widget unchanged on FALSE.
  const AniFrame* record = res->getAniFrame(widget->GetAtr()->GetResName(), frame);
  if (!record) return FALSE;
  std::shared_ptr<engine::Texture2D> texture = res->getTexture(record->m_strTexture);
  if (!texture) return FALSE;
  // Recorded before the sprite test, so a node that is no sprite still advances its widget's frame
  // index.
  widget->GetAtr()->SetAniIndex(frame);
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (!sprite) return TRUE;
  const engine::Size kept = sprite->getContentSize();
  sprite->setTexture(texture);
  // Only the low byte counts: 300 would show as 44.
  sprite->setOpacity(static_cast<BYTE>(record->m_nAlpha & 0xFF));
  sprite->setScaleX(record->m_fScaleX);
  sprite->setScaleY(record->m_fScaleY);
  widget->SetOffset(record->m_ptOffset.x, record->m_ptOffset.y);
  if (widget->IsFilling()) {
    // The rectangle is as large as the node and may reach past the texture, where REPEAT tiles it:
    // a 64 x 64 texture on a 256 x 128 node shows 4 x 2 times. keepSize plays no part here.
    sprite->setTextureRect({0, 0, kept.width, kept.height});
    // These parameters belong to the texture, so they also affect other sprites drawing with the
    // same object.
    texture->setTexParameters({0x2601, 0x2601, 0x2901, 0x2901});  // LINEAR, REPEAT
  } else {
    showRect(sprite, getRect(record->m_rcTexture), kept, keepSize);
  }
  return TRUE;
}

BOOL GuiBridge::updateTexture(engine::Node* node, LPCSTR path, FLOAT x, FLOAT y, FLOAT w, FLOAT h,
                              FLOAT dx, FLOAT dy, BYTE opacity, BOOL keepSize) {
  HGUI widget = widgetOf(node);
  if (!widget || !path) return FALSE;
  std::shared_ptr<engine::Texture2D> texture = CResMgr::loadTexture(path);
  if (!texture) return FALSE;
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  // A node that is no sprite returns here, before the widget's offset is set.
  if (!sprite) return TRUE;
  const engine::Size kept = sprite->getContentSize();
  sprite->setTexture(texture);
  // Unlike the frame overload, this one leaves the scales and the animation index alone, so scales
  // set by an earlier frame stay in force.
  sprite->setOpacity(opacity);
  widget->SetOffset(dx, dy);
  showRect(sprite, {x, y, w, h}, kept, keepSize);
  return TRUE;
}
