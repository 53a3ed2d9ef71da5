/*
 * Carries touches from a record down to the widget that takes them, and manages focus, drag and
 * the hint text on the way. A begin, move or end tries the children from the topmost down, and the
 * first that answers TRUE stops the search; otherwise the record handles the event itself. The
 * begin stores the focus and down widgets in statics that the later move and end compare against.
 * The broadcasts instead visit the whole visible, capturing subtree and ignore the children's
 * answers.
 */
#include "GUI/Source/CGAtr.h"

#include "GUI/Source/CBaseScene.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetEditBox.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/render/EditBox.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/render/TTFLabel.h"

#include <cstdio>

namespace {

tagPoint localOf(engine::Node* node, const engine::Touches& touches) {
  return GuiBridge::getPoint(GuiBridge::nodePosOfTouch(node, touches));
}

// The hint text is bounded: captions come from layout files.
constexpr std::size_t kHintLength = 256;

}  // namespace

bool CGAtr::TakesPart(const engine::Touches& touches) const {
  return m_lpNode && m_lpNode->isVisible() && m_bCapture && GuiBridge::IsMyTouch(m_lpNode, touches);
}

BOOL CGAtr::DispatchTouchBegan(const engine::Touches& touches) {
  if (!TakesPart(touches)) return FALSE;
  HGUI widget = m_lpGui;
  // The cursor mark and OnCursorEnter reach every record on the way down, before the children are
  // tried. The button, focus and drag steps below run only for the one that takes the touch.
  ms_mapCursors[widget] = 1;
  widget->OnCursorEnter();
  for (std::size_t i = m_vctChildren.size(); i-- > 0;) {
    // A handler may remove siblings, so the index is checked again at each step. If three children
    // shrink to one, index 1 is skipped and index 0 still tried.
    if (i < m_vctChildren.size() && m_vctChildren[i]->GetAtr()->DispatchTouchBegan(touches)) return TRUE;
  }
  const tagPoint local = localOf(m_lpNode, touches);
  if (CBaseScene::isNotifyControl()) ShowGuiHint(local);
  SetFocus();
  ms_lpDown = widget;
  widget->OnMouseEnter();
  widget->SendChildCommand(GUICMD_ENTER, 0, 0);
  widget->OnMouseLButton(local.x, local.y, BUTTON_PRESSED);
  widget->SendChildCommand(GUICMD_BUTTON, BUTTON_PRESSED, 0);
  if (m_bDragDrop) {
    // The touch point and the widget's world position are saved as a pair, so both describe the
    // same moment at the start of the drag.
    ms_ptDragPos = ms_pTouches;
    ms_ptDragWorldPos = widget->GetWorldPos();
    ms_lpDrag = widget;
    m_bDragging = TRUE;
  }
  return TRUE;
}

// Moves an existing focus without the GUICMD_FOCUS messages that SetFocus sends; the old widget
// gets a lost button and a leave instead. With no focus at all it stays null.
void CGAtr::FollowFocus(const tagPoint& local) {
  HGUI widget = m_lpGui;
  HGUI old = ms_lpFocus;
  if (!old || old == widget) return;
  // Switched before the old widget's handlers run, so they already see the new focus.
  ms_lpFocus = widget;
  old->OnMouseLButton(local.x, local.y, BUTTON_LOST);
  old->SendChildCommand(GUICMD_BUTTON, BUTTON_LOST, 0);
  old->OnMouseLeave();
  old->SendChildCommand(GUICMD_LEAVE, 0, 0);
  widget->OnMouseEnter();
  widget->SendChildCommand(GUICMD_ENTER, 0, 0);
  widget->OnCursorEnter();
}

namespace {

// The engine edit box under a widget, whose own touch handling follows the
// toolkit's; null for any other node.
engine::EditBox* editBoxOf(engine::Node* node) { return dynamic_cast<engine::EditBox*>(node); }

}  // namespace

BOOL CGAtr::DispatchTouchMoved(const engine::Touches& touches) {
  if (!TakesPart(touches)) return FALSE;
  for (std::size_t i = m_vctChildren.size(); i-- > 0;) {
    if (i < m_vctChildren.size() && m_vctChildren[i]->GetAtr()->DispatchTouchMoved(touches)) return TRUE;
  }
  HGUI widget = m_lpGui;
  const tagPoint local = localOf(m_lpNode, touches);
  FollowFocus(local);
  const engine::Touch& touch = touches.front();
  // Previous minus current, so adding it to the local point gives the earlier one. The casts cut
  // toward zero: a difference of (3.5, -2.25) becomes (3, -2), and local (20, 20) gives previous
  // (23, 18).
  const engine::Vec2 d = touch.getPreviousLocationInView() - touch.getLocationInView();
  const Point previous{local.x + static_cast<float>(static_cast<int>(d.x)),
                       local.y + static_cast<float>(static_cast<int>(d.y))};
  widget->OnToucheMove(previous, local);
  widget->OnMouseMove(local.x, local.y);
  if (engine::EditBox* box = editBoxOf(m_lpNode)) box->onTouchMoved(touch);
  return TRUE;
}

BOOL CGAtr::DispatchTouchEnded(const engine::Touches& touches) {
  if (!TakesPart(touches)) return FALSE;
  for (std::size_t i = m_vctChildren.size(); i-- > 0;) {
    if (i < m_vctChildren.size() && m_vctChildren[i]->GetAtr()->DispatchTouchEnded(touches)) return TRUE;
  }
  HGUI widget = m_lpGui;
  const tagPoint local = localOf(m_lpNode, touches);
  FollowFocus(local);
  widget->OnMouseLButton(local.x, local.y, BUTTON_RELEASED);
  widget->SendChildCommand(GUICMD_BUTTON, BUTTON_RELEASED, 0);
  widget->OnMouseLeave();
  widget->SendChildCommand(GUICMD_LEAVE, 0, 0);
  // A click needs the end to reach the same widget as the begin. A touch that begins on one widget
  // and ends on another gives the second a release and a leave but no click. The click comes after
  // both of these.
  if (ms_lpDown == widget) {
    widget->OnMouseLButton(local.x, local.y, BUTTON_CLICKED);
    widget->SendChildCommand(GUICMD_BUTTON, BUTTON_CLICKED, 0);
  }
  if (engine::EditBox* box = editBoxOf(m_lpNode)) box->onTouchEnded(touches.front());
  return TRUE;
}

BOOL CGAtr::DispatchTouchCancelled(const engine::Touches& touches) {
  if (!TakesPart(touches)) return FALSE;
  for (std::size_t i = m_vctChildren.size(); i-- > 0;) {
    if (i < m_vctChildren.size() && m_vctChildren[i]->GetAtr()->DispatchTouchEnded(touches)) return TRUE;
  }
  if (engine::EditBox* box = editBoxOf(m_lpNode)) box->onTouchCancelled(touches.front());
  return FALSE;
}

BOOL CGAtr::BroadcastCursorDown(const engine::Touches& touches) {
  if (!m_lpNode || !m_lpNode->isVisible() || !m_bCapture) return FALSE;
  // The position comes from ms_pTouches, not from the argument, so it must be up to date before
  // the broadcast. A hidden or non-capturing widget cuts off its whole subtree.
  m_lpGui->OnCursorDown(0, ms_pTouches.x, ms_pTouches.y);
  for (std::size_t i = m_vctChildren.size(); i-- > 0;) {
    if (i < m_vctChildren.size()) m_vctChildren[i]->GetAtr()->BroadcastCursorDown(touches);
  }
  return TRUE;
}

BOOL CGAtr::BroadcastCursorUp(const engine::Touches& touches) {
  if (!m_lpNode || !m_lpNode->isVisible() || !m_bCapture) return FALSE;
  m_lpGui->OnCursorUp(0, ms_pTouches.x, ms_pTouches.y);
  for (std::size_t i = m_vctChildren.size(); i-- > 0;) {
    if (i < m_vctChildren.size()) m_vctChildren[i]->GetAtr()->BroadcastCursorUp(touches);
  }
  return TRUE;
}

BOOL CGAtr::BroadcastCursorCancel(const engine::Touches&) { return TRUE; }

void CGAtr::SetFocus() {
  HGUI widget = m_lpGui;
  // An edit box opens its editor even when it has the focus already.
  if (auto* box = dynamic_cast<WidgetEditBox*>(m_lpNode)) box->editTouchBegan();
  if (ms_lpFocus == widget) return;
  if (HGUI old = ms_lpFocus) {
    // The old widget hears of its loss while ms_lpFocus still names it; the new one is told after
    // the switch.
    old->OnFocusStatus(GUICMD_FOCUS, FALSE);
    old->SendChildCommand(GUICMD_FOCUS, 0, 0);
  }
  ms_lpFocus = widget;
  widget->OnFocusStatus(GUICMD_FOCUS, TRUE);
  widget->SendChildCommand(GUICMD_FOCUS, 1, 0);
}

void CGAtr::prepareDrag(engine::Node* node) {
  // The node's user data names its widget. The record's destructor sets it to null, so a node that
  // outlives its widget starts no drag.
  HGUI widget = node ? static_cast<HGUI>(node->getUserData()) : nullptr;
  if (!widget) return;
  ms_lpFocus = widget;
  ms_lpDown = widget;
  widget->OnMouseEnter();
  widget->SendChildCommand(GUICMD_ENTER, 0, 0);
  ms_ptDragPos = ms_pTouches;
  ms_ptDragWorldPos = widget->GetWorldPos();
  ms_lpDrag = widget;
  widget->GetAtr()->SetDragging(TRUE);
}

void CGAtr::ShowGuiHint(const tagPoint& local) {
  if (!CBaseScene::isNotifyControl() || !ms_lpHint) return;
  HGUI widget = m_lpGui;
  const Point world = widget->GetWorldPos();
  const Point start = widget->GetStartPos();
  const Size size = widget->GetSize();
  char text[kHintLength];
  // Longer text is cut to 255 characters and still ends with a terminator.
  std::snprintf(text, sizeof text, "cap%s,wd(%d,%d),st(%d,%d),sz(%d,%d),to(%d,%d)", widget->GetCaption(),
                static_cast<int>(world.x), static_cast<int>(world.y), static_cast<int>(start.x),
                static_cast<int>(start.y), static_cast<int>(size.cx), static_cast<int>(size.cy),
                static_cast<int>(local.x), static_cast<int>(local.y));
  auto* label = dynamic_cast<engine::TTFLabel*>(ms_lpHint);
  if (!label) return;
  label->setString(text);
  const float height = engine::Director::getInstance().getWindowSize().height;
  // Comes after setString because the width depends on the text. A label 200 wide in a window 640
  // high goes to (100, 620).
  label->setPosition({label->getContentSize().width / 2, height - 20});
}
