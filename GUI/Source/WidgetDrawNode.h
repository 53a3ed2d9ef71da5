#pragma once
// The engine node of a drawing widget: the engine's draw node, carrying its
// widget and running the widget's render hooks around its shapes
// (WidgetNode). The node owns its widget: destroying the node detaches the
// widget's record and deletes the widget. Main thread only.

#include "GUI/Source/WidgetNode.h"

#include "platform/engine/render/DrawNode.h"

class WidgetDrawNode : public WidgetNode<engine::DrawNode> {
 public:
  // An initialised node handed to the release pool; null when the
  // initialisation fails.
  static WidgetDrawNode* create();
};
