#include "GUI/Source/WidgetDrawNode.h"

#include "platform/engine/Create.h"

WidgetDrawNode* WidgetDrawNode::create() { return engine::create<WidgetDrawNode>(); }
