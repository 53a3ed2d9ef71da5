#pragma once
// Conversions between the toolkit and the engine. Widgets live in a
// top-left, y-down space measured from their parent; the engine places a
// node by its centre in a bottom-left, y-up space. GuiBridge converts
// points, sizes, rectangles and colours both ways, maps the toolkit's
// blend-factor numbers to GL's, tests touches and rectangles against nodes
// and computes alignment placements. All functions are static and check no
// argument: a node must exist where one is taken, and the GUI-to-engine
// conversions need a widget with a node.
//
//   // a 100 x 40 widget under a parent 300 high, top-left at (10, 20):
//   engine::Vec2 p = GuiBridge::nodePosGUIToEngine(widget, 10, 20);   // (60, 260)
//   DWORD argb = GuiBridge::getColor4f(engine::Color4F(1, 0.5f, 0, 1));  // 0xFFFF7F00
//
// The window size is the director's window size; conversions ignore scale
// and rotation, bounding boxes include them. Main thread only.

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"

#include "platform/engine/core/Color3B.h"
#include "platform/engine/render/Color4F.h"
#include "platform/engine/core/Rect.h"
#include "platform/engine/core/Size.h"
#include "platform/engine/core/Touch.h"
#include "platform/engine/core/Vec2.h"

namespace engine {
class Node;
}

class GuiBridge {
 public:
  static engine::Vec2 getPoint(const tagPoint& point);
  static tagPoint getPoint(const engine::Vec2& point);
  static engine::Size getSize(const tagSize& size);
  static tagSize getSize(const engine::Size& size);
  // (left, top) and the size; back: (x, y, x + width, y + height).
  static engine::Rect getRect(const tagRect& rect);
  static tagRect getRect(const engine::Rect& rect);

  // 0x00RRGGBB; the alpha byte of a DWORD is dropped.
  static DWORD getColor(const engine::Color3B& color);
  static engine::Color3B getColor(DWORD color);
  // Each byte / 255; back: each float x 255 cut toward zero, 0xAARRGGBB.
  static engine::Color4F getColor4f(DWORD color);
  static DWORD getColor4f(const engine::Color4F& color);

  // GL's factor of a toolkit number (1 ONE ... 10 SRC_ALPHA_SATURATE);
  // ZERO for 0 and unlisted numbers.
  static unsigned getBlendFactor(BlendingFactor factor);

  // The node's top-left in its parent's GUI space; (0, 0) without parent.
  static tagPoint nodePosEngineToGUI(engine::Node* node);
  // The node position that puts the widget's top-left at the point of its
  // parent's GUI space.
  static engine::Vec2 nodePosGUIToEngine(HGUI widget, const tagPoint& point);
  static engine::Vec2 nodePosGUIToEngine(HGUI widget, FLOAT x, FLOAT y);
  // The node's top-left in window GUI space.
  static tagPoint worldPosEngineToGUI(engine::Node* node);
  // The node position that puts the widget's top-left at the window point.
  static engine::Vec2 worldPosGUIToEngine(HGUI widget, const tagPoint& point);
  static engine::Vec2 worldPosGUIToEngine(HGUI widget, FLOAT x, FLOAT y);

  // The first touch of the set in the node's local GUI space (y down);
  // (0, 0) for an empty set.
  static engine::Vec2 nodePosOfTouch(engine::Node* node, const engine::Touches& touches);
  // The first touch of the set in window GUI space; (0, 0) for none.
  static engine::Vec2 worldPosOfTouch(engine::Node* node, const engine::Touches& touches);
  // The first touch, in the node's parent's space, lies in the node's
  // bounding box; FALSE for an empty set.
  static BOOL IsMyTouch(engine::Node* node, const engine::Touches& touches);
  // The window point (y down) lies in the node's bounding box.
  static BOOL IsMyTouch(engine::Node* node, const engine::Vec2& point);
  // The rectangle spanned by two window points (either order) meets the
  // node's bounding box.
  static BOOL IsMyTouch(engine::Node* node, const engine::Vec2& p1, const engine::Vec2& p2);

  // Where the widget's top-left goes relative to the reference's top-left
  // for the alignment and offset; a value outside 0-8 gives 0 for its axis.
  static tagPoint calReferencePos(HGUI widget, HGUI reference, HOR_ALIGN hor, VER_ALIGN ver,
                                  const tagPoint& offset);

  // The node (when it has an opacity) and every descendant that has one,
  // depth first in child order, take the opacity.
  static void fadeWithChild(engine::Node* node, BYTE opacity);

  // Shows frame `frame` of the widget's resource animation on its node: the
  // frame's texture, opacity and scales, the widget moved by the frame's
  // offset; a filling widget tiles the texture over its size, another takes
  // the frame's rectangle as its size unless keepSize. FALSE, nothing
  // changed, for a node without widget or a frame or texture the resource
  // manager does not have; TRUE without more for a node that is no sprite.
  static BOOL updateTexture(engine::Node* node, int frame, BOOL keepSize);
  // Shows the rectangle (x, y, w, h) of the texture file with the opacity,
  // the widget moved by (dx, dy). FALSE for a node without widget or a file
  // that cannot be loaded (no missing-file notice).
  // Touch entries of the scenes: the one touch of the set taken down the
  // root's tree (CGAtr's dispatch). FALSE for a null root.
  static BOOL TouchBegan(HGUI root, const engine::Touches& touches);
  // Also: cursor widgets the touch has left get OnCursorLeave and
  // OnCursorRelease; the dragged widget follows the touch.
  static BOOL TouchMoved(HGUI root, const engine::Touches& touches);
  // Also: a release outside the window gives the focus widget 36/4 and
  // 35; the cursor widgets are forgotten; the dragged widget is dropped.
  static void TouchEnded(HGUI root, const engine::Touches& touches);
  static BOOL TouchCancelled(HGUI root, const engine::Touches& touches);

  static BOOL updateTexture(engine::Node* node, LPCSTR path, FLOAT x, FLOAT y, FLOAT w, FLOAT h,
                            FLOAT dx, FLOAT dy, BYTE opacity, BOOL keepSize);

 private:
  static engine::Vec2 windowToEngine(const engine::Vec2& point);
  static engine::Vec2 toParentSpace(engine::Node* node, const engine::Vec2& window);
};
