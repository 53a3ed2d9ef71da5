#pragma once
// The designer's selection frame: a red rectangle over the picked widget,
// scaled as the widget is on screen. Dragging the frame moves the widget
// with it; each move sends the owner 1028 with the widget's handle (0 with
// nothing picked).
//
//   auto* frame = new uiFocus();
//   frame->Create("uiFocus", 0, 0, window, nullptr);
//   frame->SetFocus(binder);    // frames the binder's widget
//   frame->OnKeyLeft();         // the widget one unit left
//
// The frame does not own the binder. Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

class CBinder;

class uiFocus : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiFocus)

 public:
  ~uiFocus() override;

  // A drawing widget that can be dragged.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  void OnDragging() override;
  void OnDragDrop() override;
  // Keys reaching the frame are not acted on.
  void OnKeyDown(UINT key, UINT value) override;

  using GUI::SetFocus;
  void SetFocus(CBinder* binder);
  CBinder* GetFocusBinder() const { return m_lpBinder; }
  // The focus binder's widget, or null.
  GUI* GetFocusGUI() const;
  // Fits the frame to the widget, or clears it without one.
  void ApplyFocus();
  void MoveFocus(LONG dx, LONG dy);
  void OnKeyLeft() { MoveFocus(-1, 0); }
  void OnKeyRight() { MoveFocus(1, 0); }
  void OnKeyUp() { MoveFocus(0, -1); }
  void OnKeyDown() { MoveFocus(0, 1); }

 private:
  void Moved();

  CBinder* m_lpBinder = nullptr;
};
