#pragma once
// The widget an engine node carries in its user data (null for a null node
// or a node that carries none). The toolkit's actions and action-end
// callbacks act through it.

#include "GUI/Source/GuiTypes.h"

#include "platform/engine/core/Node.h"

inline HGUI NodeWidget(const engine::Node* node) {
  return node ? static_cast<HGUI>(node->getUserData()) : nullptr;
}
