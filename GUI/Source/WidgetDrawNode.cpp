/*
 * Makes the drawing widget's node through the engine's shared creation helper, with WidgetDrawNode
 * as the type built.
 */
#include "GUI/Source/WidgetDrawNode.h"

#include "platform/engine/core/Create.h"

WidgetDrawNode* WidgetDrawNode::create() { return engine::create<WidgetDrawNode>(); }
