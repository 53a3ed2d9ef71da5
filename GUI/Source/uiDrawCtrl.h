#pragma once
// A widget for simple vector drawing: filled dots, thick segments with
// round ends and polygons with a border, given in the widget's own space
// (top-left origin, y down) with colours 0xAARRGGBB. Its node is a
// WidgetDrawNode, so the widget's render hooks run around the drawing.
// Shapes stay until Clear().
//
//   uiDrawCtrl* board = new uiDrawCtrl();
//   board->Create("board", 200, 100, owner, nullptr);
//   board->DrawDot({10, 10}, 4, 0xFFFF0000);            // 10 below the top edge
//   board->DrawSegment({0, 0}, {200, 0}, 1, 0x80000000);
//
// Each point is flipped with the widget's height at the time of the call:
// shapes drawn before a height change keep their engine positions. The
// drawing operations need a node (logged otherwise) and do nothing when
// the node is no draw node. Main thread only.

#include "GUI/Source/GUI.h"

namespace engine {
class DrawNode;
}

class uiDrawCtrl : public GUI {
  GUI_DECLARE_CLASS(uiDrawCtrl)

 public:
  // A WidgetDrawNode of size (w, h); the fifth argument is not used. FALSE
  // when the widget already has a node.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;

  void DrawDot(const tagPoint& centre, FLOAT radius, DWORD colour);
  void DrawSegment(const tagPoint& from, const tagPoint& to, FLOAT radius, DWORD colour);
  // Nothing for a count of 0; points must hold count points.
  void DrawPolygon(tagPoint* points, UINT count, DWORD fill, FLOAT borderWidth, DWORD border);
  // Factors outside 1 to 10 are ZERO.
  void SetBlendFunc(BlendingFactor source, BlendingFactor destination);
  // Forgets every shape.
  void Clear();

 private:
  // The draw node, or null (logged without a node).
  engine::DrawNode* Pen(const char* operation) const;
  // The point of the widget's space in the node's engine space.
  engine::Vec2 Flip(const tagPoint& point) const;
};
