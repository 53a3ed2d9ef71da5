/*
 * Carries a touch from press to release through the widget tree, along with cursor and drag state.
 * Each entry first stores the window position in CGAtr::ms_pTouches, which the drag and the
 * outside-window test read later. Press, release and cancel broadcast to cursors before
 * dispatching; a move settles left cursors and the dragged widget first. TouchEnded clears the
 * cursor map and the drag pointer.
 */
#include "GUI/Source/GuiBridge.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiCommand.h"

#include "platform/engine/core/Director.h"

#include <vector>

namespace {

void storeWindowPosition(const engine::Touches& touches) {
  // An empty set keeps the previous position.
  if (!touches.empty()) CGAtr::ms_pTouches = GuiBridge::getPoint(touches.front().getLocationInView());
}

// Cursor widgets the touch has left: OnCursorLeave, OnCursorRelease, and
// 0 for the rest of the touch.
void leaveCursors(const engine::Touches& touches) {
  // Widgets are collected first and looked up again below, because a handler that changes the map
  // would break a loop running over it.
  std::vector<HGUI> inside;
  for (const auto& [widget, in] : CGAtr::ms_mapCursors) {
    if (in == 1) inside.push_back(widget);
  }
  for (HGUI widget : inside) {
    const auto found = CGAtr::ms_mapCursors.find(widget);
    if (found == CGAtr::ms_mapCursors.end() || !widget->GetNode()) continue;
    if (GuiBridge::IsMyTouch(widget->GetNode(), touches)) continue;
    found->second = 0;
    widget->OnCursorLeave();
    widget->OnCursorRelease(0, 0, 0);
  }
}

void moveDragged() {
  HGUI dragged = CGAtr::ms_lpDrag;
  if (!dragged || !dragged->GetNode() || !dragged->GetParent()) return;
  HGUI parent = dragged->GetParent();
  const Point start = CGAtr::ms_ptDragWorldPos;
  // The start plus the finger's travel: start (100, 50), pressed at (20, 20), now at (35, 10)
  // gives (115, 40).
  Point target{start.x + CGAtr::ms_pTouches.x - CGAtr::ms_ptDragPos.x,
               start.y + CGAtr::ms_pTouches.y - CGAtr::ms_ptDragPos.y};
  // Both tests get the target by pointer and can alter it before it is applied, the parent having
  // the last word.
  dragged->OnDragTest(&target, start);
  parent->OnChildDragTest(dragged, &target, start);
  dragged->SetWorldPos(target);
  dragged->OnDragging();
  parent->OnChildDragging(dragged);
}

}  // namespace

BOOL GuiBridge::TouchBegan(HGUI root, const engine::Touches& touches) {
  if (!root) return FALSE;
  storeWindowPosition(touches);
  root->GetAtr()->BroadcastCursorDown(touches);
  root->GetAtr()->DispatchTouchBegan(touches);
  return TRUE;
}

BOOL GuiBridge::TouchMoved(HGUI root, const engine::Touches& touches) {
  if (!root) return FALSE;
  storeWindowPosition(touches);
  leaveCursors(touches);
  moveDragged();
  return root->GetAtr()->DispatchTouchMoved(touches);
}

void GuiBridge::TouchEnded(HGUI root, const engine::Touches& touches) {
  if (!root) return;
  storeWindowPosition(touches);
  root->GetAtr()->BroadcastCursorUp(touches);
  root->GetAtr()->DispatchTouchEnded(touches);
  const engine::Size window = engine::Director::getInstance().getWindowSize();
  const Point at = CGAtr::ms_pTouches;
  if (HGUI focus = CGAtr::ms_lpFocus;
      focus && (at.x < 0 || at.x > window.width || at.y < 0 || at.y > window.height)) {
    focus->OnMouseLButton(at.x, at.y, 4);
    focus->SendChildCommand(GUICMD_BUTTON, BUTTON_LOST, 0);
    focus->OnMouseLeave();
    focus->SendChildCommand(GUICMD_LEAVE, 0, 0);
  }
  CGAtr::ms_mapCursors.clear();
  if (HGUI dragged = CGAtr::ms_lpDrag; dragged && dragged->GetNode() && dragged->GetParent()) {
    dragged->GetAtr()->SetDragging(FALSE);
    dragged->OnDragDrop();
    dragged->GetParent()->OnChildDragDrop(dragged);
  }
  // Cleared after the drop handlers, which can still read it, and even when the widget has lost
  // its node or parent.
  CGAtr::ms_lpDrag = nullptr;
}

BOOL GuiBridge::TouchCancelled(HGUI root, const engine::Touches& touches) {
  if (!root) return FALSE;
  storeWindowPosition(touches);
  root->GetAtr()->BroadcastCursorCancel(touches);
  return root->GetAtr()->DispatchTouchCancelled(touches);
}
