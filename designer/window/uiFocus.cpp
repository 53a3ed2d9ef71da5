/*
 * Keeps the frame and the widget it surrounds in step, in both directions. ApplyFocus copies the
 * widget's size, scale and world position to the frame, and a drag copies the frame's world
 * position back to the widget. MoveFocus shifts the widget first, then lets the frame follow.
 * Either way Moved then tells the owner.
 */
#include "designer/window/uiFocus.h"

#include "designer/DesignerCodes.h"
#include "designer/tree/DrawRect.h"
#include "designer/tree/uiDrawCrop.h"

#include "config/CBinder.h"

GUI_IMPLEMENT_CLASS(uiFocus, uiDrawCtrl)

uiFocus::~uiFocus() = default;

BOOL uiFocus::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  SetDragDrop(TRUE);
  return TRUE;
}

// Only the pointer is kept, and its widget is asked for anew at each use, so the binder must
// outlive the focus or be replaced here first.
void uiFocus::SetFocus(CBinder* binder) {
  m_lpBinder = binder;
  ApplyFocus();
}

GUI* uiFocus::GetFocusGUI() const { return m_lpBinder ? m_lpBinder->GetGui() : nullptr; }

void uiFocus::ApplyFocus() {
  Clear();
  GUI* widget = GetFocusGUI();
  if (!widget) return;
  SetSize(widget->GetSize());
  DrawWhole(*this, 0x11FF0000, 1, 0xFFFF0000);
  const tagPoint scale = uiDrawCrop::WorldScale(widget);
  SetScaleX(scale.x);
  SetScaleY(scale.y);
  SetWorldPos(widget->GetWorldPos());
}

void uiFocus::Moved() {
  GUI* widget = GetFocusGUI();
  SendChildCommand(DesignerCodes::kFrameMoved, widget ? widget->GetHandle() : 0, 0);
}

void uiFocus::OnDragging() {
  if (GUI* widget = GetFocusGUI()) widget->SetWorldPos(GetWorldPos());
  Moved();
  uiDrawCtrl::OnDragging();
}

void uiFocus::OnDragDrop() {
  if (GUI* widget = GetFocusGUI()) widget->SetWorldPos(GetWorldPos());
  Moved();
  uiDrawCtrl::OnDragDrop();
}

void uiFocus::OnKeyDown(UINT, UINT) {}

void uiFocus::MoveFocus(LONG dx, LONG dy) {
  GUI* widget = GetFocusGUI();
  if (!widget) return;
  widget->SetStartPos(widget->GetStartPosX() + static_cast<FLOAT>(dx), widget->GetStartPosY() + static_cast<FLOAT>(dy));
  SetWorldPos(widget->GetWorldPos());
  Moved();
}
