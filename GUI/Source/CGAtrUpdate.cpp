#include "GUI/Source/CGAtr.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiCommand.h"

#include "platform/engine/core/Node.h"

void CGAtr::OnUpdate(FLOAT dt) {
  HGUI widget = m_lpGui;
  // The node, and with it the widget, stays alive until this record's own
  // path step is done, even when the widget's update released it or an
  // ancestor.
  engine::Node* node = m_lpNode;
  if (node) node->retain();
  if (widget->OnUpdate(dt)) {
    for (std::size_t i = 0; i < m_vctChildren.size(); ++i) {
      if (HGUI child = m_vctChildren[i]) child->GetAtr()->OnUpdate(dt);
    }
  }
  ReleaseWillDeletes();
  if (!m_dequePaths.empty()) {
    const tagPoint step = m_dequePaths.front();
    m_dequePaths.pop_front();
    widget->SetOffset(step.x, step.y);
    if (m_dequePaths.empty()) {
      m_bMoving = FALSE;
      widget->OnAutoMoveFinish();
      widget->SendChildCommand(GUICMD_MOVE_END, 0, 0);
    }
  }
  if (node) node->release();
}
