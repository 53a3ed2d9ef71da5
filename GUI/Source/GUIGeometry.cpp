// The geometry operations of GUI: positions, sizes with re-layout,
// alignment, rectangles, scale, skew, rotation and colour.

#include "GUI/Source/CBMTextSprite.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/Saturate.h"
#include "GUI/Source/WidgetSprite.h"

#include "platform/engine/core/ColorNode.h"
#include "platform/engine/core/Node.h"

#include <cmath>
#include <vector>

namespace {

// Left and top together count as not aligned. Any other pair means that the position follows from
// a reference and has to be worked out again after a resize.
bool isAligned(const GUI* widget) {
  return widget->GetHorAlign() != HOR_ALIGN::LEFT_LEFT ||
         widget->GetVerAlign() != VER_ALIGN::TOP_TOP;
}

}  // namespace

// Positions -------------------------------------------------------------------

Point GUI::StartPosFor(FLOAT x, FLOAT y) {
  // The hook gets copies, so whatever it writes is dropped unless it answers true.
  FLOAT mx = x, my = y;
  if (OnMoving(mx, my)) return {mx, my};
  return {x, y};
}

BOOL GUI::SetStartPos(FLOAT x, FLOAT y) {
  // A start position is relative to the parent, so a node without one cannot be placed and no hook
  // is called.
  if (!HasNode("SetStartPos") || !GetNode()->getParent()) return FALSE;
  const Point used = StartPosFor(x, y);
  GetNode()->setPosition(GuiBridge::nodePosGUIToEngine(this, used));
  // OnMove is told the position really used, which OnMoving may have changed, and only after the
  // node has moved.
  OnMove(used.x, used.y);
  return TRUE;
}

Point GUI::GetStartPos() const {
  if (!HasNode("GetStartPos")) return {};
  return GuiBridge::nodePosEngineToGUI(GetNode());
}

BOOL GUI::SetWorldPos(FLOAT x, FLOAT y) {
  if (!HasNode("SetWorldPos")) return FALSE;
  engine::Node* node = GetNode();
  if (!node->getParent()) return FALSE;
  const Point start = GetStartPos();
  const engine::Vec2 current = node->getPosition();
  const engine::Vec2 target = GuiBridge::worldPosGUIToEngine(this, x, y);
  // The wanted engine position is turned into a start position so that OnMoving can judge it. The
  // y difference changes sign because GUI y grows downwards and engine y upwards: with start (10,
  // 20), current (10, 80) and target (15, 70), the request is (15, 30).
  const Point used = StartPosFor(start.x + (target.x - current.x), start.y - (target.y - current.y));
  // The difference is applied the other way round, so a change made by the hook carries over to
  // the node. In the example above, an unchanged request lands exactly on (15, 70).
  node->setPosition({current.x + (used.x - start.x), current.y - (used.y - start.y)});
  OnMove(used.x, used.y);
  return TRUE;
}

Point GUI::GetWorldPos() const {
  if (!HasNode("GetWorldPos")) return {};
  return GuiBridge::worldPosEngineToGUI(GetNode());
}

// This shifts the widget from where it stands and leaves the alignment offset stored by
// SetReference alone, so a later re-alignment does not include the shift.
BOOL GUI::SetOffset(FLOAT dx, FLOAT dy) {
  const Point start = GetStartPos();
  SetStartPos(start.x + dx, start.y + dy);
  return TRUE;
}

// Sizes ------------------------------------------------------------------------

Size GUI::GetSize() const {
  if (!HasNode("GetSize")) return {};
  return GuiBridge::getSize(GetNode()->getContentSize());
}

BOOL GUI::SetSize(LONG w, LONG h) {
  return SetSize(Size(static_cast<float>(w), static_cast<float>(h)));
}

BOOL GUI::SetSize(Size size) {
  if (!HasNode("SetSize")) return FALSE;
  engine::Node* node = GetNode();
  const Size current = GetSize();
  // A side of 0 or less means that the current one is kept.
  float w = size.cx <= 0 ? current.cx : size.cx;
  float h = size.cy <= 0 ? current.cy : size.cy;
  LONG lw = TruncateToLong(size.cx), lh = TruncateToLong(size.cy);
  // The hook sees the sides as requested, before the keep rule, so a kept side may reach it as 0.
  // If it answers true, both of its values are taken as they are.
  if (OnSizing(lw, lh)) {
    w = static_cast<float>(lw);
    h = static_cast<float>(lh);
  }
  // An equal size needs no re-layout, but OnSize and the texture refresh below still run.
  if (engine::Size(w, h) == node->getContentSize()) {
    node->setContentSize({w, h});
  } else {
    const bool aligned = isAligned(this);
    // Start positions must be read while the old size still holds, because they are restored after
    // the change. Aligned children need none, as theirs is worked out afresh.
    const Point own = GetStartPos();
    struct Kept {
      HGUI child;
      bool aligned;
      Point start;
    };
    std::vector<Kept> children;
    for (HGUI child : m_lpAtr->GetChildren())
      children.push_back({child, isAligned(child), isAligned(child) ? Point() : child->GetStartPos()});
    // The widget itself is placed before its children, since SetReference on a child reads this
    // widget's new size and world position. The moves go through SetStartPos, so OnMoving and
    // OnMove can fire for the widget and its children during a resize.
    node->setContentSize({w, h});
    if (aligned)
      SetReference(GetParent());
    else
      SetStartPos(own);
    for (const Kept& kept : children) {
      if (kept.aligned)
        kept.child->SetReference(this);
      else
        kept.child->SetStartPos(kept.start);
    }
  }
  OnSize(TruncateToLong(w), TruncateToLong(h));
  // The last argument keeps the size, so refreshing the texture does not undo the one just set.
  if (IsFilling() && dynamic_cast<engine::Sprite*>(node)) GuiBridge::updateTexture(node, 0, TRUE);
  return TRUE;
}

BOOL GUI::SetSize(HGUI reference, SIZE_ALIGN a1, SIZE_ALIGN a2, const Point& o1, const Point& o2) {
  if (!reference) return FALSE;
  const Size box = reference->GetSize();
  // The alignment value is read as a cell of a 3 by 3 grid, with the column in a / 3 and the row
  // in a % 3, in steps of half the box. For a box of 200 by 100, value 5 is column 1, row 2, which
  // gives (100, 100) plus the offset.
  auto anchor = [&box](SIZE_ALIGN align, const Point& offset) {
    const int a = static_cast<int>(align);
    return Point(offset.x + box.cx * static_cast<float>(a / 3) / 2,
                 offset.y + box.cy * static_cast<float>(a % 3) / 2);
  };
  const Point p1 = anchor(a1, o1), p2 = anchor(a2, o2);
  // The absolute difference lets the two anchors come in either order. Anchors level with each
  // other give a side of 0, which SetSize takes as keeping the current one.
  return SetSize(TruncateToLong(std::fabs(p2.x - p1.x)), TruncateToLong(std::fabs(p2.y - p1.y)));
}

// Alignment ----------------------------------------------------------------------

BOOL GUI::SetReference(HGUI reference, HOR_ALIGN hor, VER_ALIGN ver, const Point& offset) {
  HGUI parent = GetParent();
  if (!reference || !reference->GetNode() || !parent || !HasNode("SetReference")) return FALSE;
  const Point at = GuiBridge::calReferencePos(this, reference, hor, ver, offset);
  const Point refWorld = reference->GetWorldPos(), parentWorld = parent->GetWorldPos();
  // The aligned point is relative to the reference, while a start position is relative to the
  // parent, so the distance between their world positions is added. With a point of (5, 5), the
  // reference at (100, 50) and the parent at (80, 40), the start is (25, 15).
  SetStartPos(at.x + refWorld.x - parentWorld.x, at.y + refWorld.y - parentWorld.y);
  m_lpAtr->SetHorAlign(hor);
  m_lpAtr->SetVerAlign(ver);
  m_lpAtr->SetOffset(offset);
  return TRUE;
}

// Applies the stored alignment and offset again, which is how SetSize puts aligned widgets back in
// place.
BOOL GUI::SetReference(HGUI reference) {
  const HOR_ALIGN hor = GetHorAlign();
  const VER_ALIGN ver = GetVerAlign();
  const Point offset = GetOffset();
  return SetReference(reference, hor, ver, offset);
}

// Brings the two node positions together through world space, because the widgets may have
// different parents. It sets the node directly, so neither OnMoving nor OnMove is called and the
// stored alignment stays as it was.
BOOL GUI::SetCenter(HGUI reference, FLOAT dx, FLOAT dy) {
  if (!reference || !reference->GetNode() || !HasNode("SetCenter")) return FALSE;
  const engine::Node* refNode = reference->GetNode();
  engine::Vec2 target;
  if (const engine::Node* refParent = refNode->getParent())
    target = refParent->convertToWorldSpace(refNode->getPosition() + engine::Vec2(dx, -dy));
  engine::Node* node = GetNode();
  if (const engine::Node* parent = node->getParent())
    node->setPosition(parent->convertToNodeSpace(target));
  return TRUE;
}

// Rectangles -----------------------------------------------------------------------

BOOL GUI::SetStartRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom) {
  // The corner is set first because SetSize keeps the start position of an unaligned widget; an
  // aligned one is aligned again by the resize. Equal edges keep the current side.
  SetStartPos(left, top);
  return SetSize(TruncateToLong(right - left), TruncateToLong(bottom - top));
}

Rect GUI::GetStartRect(Rect& out) const {
  const Point at = GetStartPos();
  const Size size = GetSize();
  out = {at.x, at.y, at.x + size.cx, at.y + size.cy};
  return out;
}

BOOL GUI::SetWorldRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom) {
  SetWorldPos(left, top);
  return SetSize(TruncateToLong(right - left), TruncateToLong(bottom - top));
}

Rect GUI::GetWorldRect(Rect& out) const {
  const Point at = GetWorldPos();
  const Size size = GetSize();
  out = {at.x, at.y, at.x + size.cx, at.y + size.cy};
  return out;
}

// The product includes the node's own scale, not just those of its ancestors. A null node gives 1
// for both.
void GUI::ScalesAbove(const engine::Node* node, float& sx, float& sy) {
  sx = 1;
  sy = 1;
  for (; node; node = node->getParent()) {
    sx *= node->getScaleX();
    sy *= node->getScaleY();
  }
}

Rect GUI::GetWorldRectInScale(Rect& out) const {
  float sx, sy;
  ScalesAbove(GetNode(), sx, sy);
  Rect world;
  GetWorldRect(world);
  const float w = static_cast<float>(TruncateToLong(world.right - world.left));
  const float h = static_cast<float>(TruncateToLong(world.bottom - world.top));
  // The rectangle shrinks or grows about its centre. With left 100, width 200 and a scale of 0.5,
  // the result runs from 150 to 250, still centred on 200.
  out.left = world.left + (1 - sx) * w / 2;
  out.top = world.top + (1 - sy) * h / 2;
  out.right = out.left + w * sx;
  out.bottom = out.top + h * sy;
  return out;
}

BOOL GUI::SetWorldRectInScale(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom) {
  float sx, sy;
  ScalesAbove(GetNode(), sx, sy);
  // The unscaled size that covers the rectangle on screen; the corner moves
  // back by the part the scale takes off that size, so that
  // GetWorldRectInScale answers the rectangle again.
  const float w = (right - left) / sx, h = (bottom - top) / sy;
  // Reverses the example of GetWorldRectInScale: 150 to 250 at a scale of 0.5 gives a width of 200
  // and a left edge of 100.
  const float l = left - (1 - sx) * w / 2, t = top - (1 - sy) * h / 2;
  SetWorldRect(l, t, l + w, t + h);
  return TRUE;
}

// Scale, skew, rotation ---------------------------------------------------------------

BOOL GUI::SetScaleX(FLOAT scale) {
  return ChangeNode("SetScaleX", [=](engine::Node* node) { node->setScaleX(scale); });
}

BOOL GUI::SetScaleY(FLOAT scale) {
  return ChangeNode("SetScaleY", [=](engine::Node* node) { node->setScaleY(scale); });
}

BOOL GUI::SetScale(FLOAT scale) {
  return ChangeNode("SetScale", [=](engine::Node* node) { node->setScale(scale); });
}

// Without a node the getters give the neutral value, 1 for scale and 0 for skew and rotation.
FLOAT GUI::GetScaleX() const { return HasNode("GetScaleX") ? GetNode()->getScaleX() : 1; }
FLOAT GUI::GetScaleY() const { return HasNode("GetScaleY") ? GetNode()->getScaleY() : 1; }

BOOL GUI::SetSkewX(FLOAT degrees) {
  return ChangeNode("SetSkewX", [=](engine::Node* node) { node->setSkewX(degrees); });
}

BOOL GUI::SetSkewY(FLOAT degrees) {
  return ChangeNode("SetSkewY", [=](engine::Node* node) { node->setSkewY(degrees); });
}

FLOAT GUI::GetSkewX() const { return HasNode("GetSkewX") ? GetNode()->getSkewX() : 0; }
FLOAT GUI::GetSkewY() const { return HasNode("GetSkewY") ? GetNode()->getSkewY() : 0; }

BOOL GUI::SetRotation(FLOAT degrees) {
  return ChangeNode("SetRotation", [=](engine::Node* node) { node->setRotation(degrees); });
}

FLOAT GUI::GetRotation() const { return HasNode("GetRotation") ? GetNode()->getRotation() : 0; }

BOOL GUI::SetFlipX(BOOL flip) {
  if (!HasNode("SetFlipX")) return FALSE;
  // Only sprites can be flipped; another kind of node gives FALSE and stays unchanged.
  auto* sprite = dynamic_cast<engine::Sprite*>(GetNode());
  if (!sprite) return FALSE;
  sprite->setFlipX(flip != FALSE);
  return TRUE;
}

BOOL GUI::SetFlipY(BOOL flip) {
  if (!HasNode("SetFlipY")) return FALSE;
  auto* sprite = dynamic_cast<engine::Sprite*>(GetNode());
  if (!sprite) return FALSE;
  sprite->setFlipY(flip != FALSE);
  return TRUE;
}

// Colour --------------------------------------------------------------------------------

BOOL GUI::SetColor(DWORD color) {
  if (!HasNode("SetColor")) return FALSE;
  auto* tinted = dynamic_cast<engine::ColorNode*>(GetNode());
  if (!tinted) return FALSE;
  tinted->setColor(GuiBridge::getColor(color));
  return TRUE;
}

// A result of 0 can also mean that there is no node or that it carries no colour.
DWORD GUI::GetColor() const {
  if (!HasNode("GetColor")) return 0;
  const auto* tinted = dynamic_cast<const engine::ColorNode*>(GetNode());
  return tinted ? GuiBridge::getColor(tinted->getColor()) : 0;
}

BOOL GUI::SetGray(BOOL gray) {
  if (!HasNode("SetGray")) return FALSE;
  // Text is tried first, then WidgetSprite; a node that is neither gives FALSE.
  if (auto* text = dynamic_cast<CBMTextSprite*>(GetNode())) {
    text->setGray(gray);
    return TRUE;
  }
  auto* sprite = dynamic_cast<WidgetSprite*>(GetNode());
  if (!sprite) return FALSE;
  sprite->setGray(gray);
  return TRUE;
}

BOOL GUI::IsGray() const {
  if (!HasNode("IsGray")) return FALSE;
  const auto* sprite = dynamic_cast<const WidgetSprite*>(GetNode());
  return sprite ? sprite->isGray() : FALSE;
}
