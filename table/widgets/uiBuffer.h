#pragma once
// A container that lays its children out again whenever one of them is
// shown or hidden: with a spacing it lines its shown children up in a row
// (DisX), a column (DisY) or a diagonal (both) and takes their size; with
// no spacing it keeps only the most recently shown child visible.
//
//   auto* badges = new uiBuffer();
//   badges->Create("badges", 1, 1, owner, nullptr);
//   badges->SetDisX(5);                 // a row, 5 units apart
//   badges->AppendChild(vip, 0, 0);
//   vip->SetVisible(TRUE);              // laid out in the next frame
//
// Nine-slice children (uiStyleCtrl) stay where they are. The re-layout
// happens at most once per frame, in the frame after a change. Main thread
// only.

#include "GUI/Source/GUI.h"

class uiBuffer : public GUI {
  GUI_DECLARE_CLASS(uiBuffer)

 public:
  ~uiBuffer() override;

  // Own virtual operation: places the shown children and sizes the buffer
  // to them (each side at least 1); FALSE when both spacings are 0.
  virtual BOOL Arrange();

  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnChildShow(HGUI child, BOOL visible) override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  void SetDisX(FLOAT dis) { m_fDisX = dis; }
  void SetDisY(FLOAT dis) { m_fDisY = dis; }
  FLOAT GetDisX() const { return m_fDisX; }
  FLOAT GetDisY() const { return m_fDisY; }

 private:
  FLOAT m_fDisX = 0;
  FLOAT m_fDisY = 0;
  BOOL m_bChanged = FALSE;
  // Held by handle: the child may be gone by the next frame.
  UINT m_nLastShow = 0;
};
