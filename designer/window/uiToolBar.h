#pragma once
// The designer's folding tool bar: close and the three saves, re-sent to
// the owner as 577 with the button's index (0 close, 1 layout, 2 overlay,
// 3 animations). It starts folded, only its fold button on screen; a
// press on that button folds or unfolds it with a 15-frame slide.
//
//   auto* bar = new uiToolBar();
//   bar->Create("uiToolBar", 520, 44, window, nullptr);
//   window->AppendChild(bar, 440, 382);
//   bar->InitStartPos();     // the rest position; folded at once
//
// Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

#include <array>

class uiNode;

class uiToolBar : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiToolBar)

 public:
  static constexpr UINT kSlideFrames = 15;
  static constexpr LONG kFoldWidth = 30;

  ~uiToolBar() override;

  // The drawing widget, the buttons and the background.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnSize(LONG w, LONG h) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // Makes the missing buttons; false at the first that fails.
  bool CreateBtns();
  // The present place is the rest place; the bar is folded there at once.
  void InitStartPos();
  void SetFold(signed char fold);
  bool IsFold() const { return m_bFold != 0; }
  void Refresh();

  // 0 close, 1 layout, 2 overlay, 3 animations.
  uiNode* GetButton(unsigned index) const { return index < m_buttons.size() ? m_buttons[index] : nullptr; }
  uiDrawCtrl* GetFoldButton() const { return m_lpFold; }
  tagPoint GetRestPos() const { return m_ptRest; }
  tagPoint GetFoldedPos() const;

 private:
  void DrawBackground();

  std::array<uiNode*, 4> m_buttons{};
  uiDrawCtrl* m_lpFold = nullptr;
  tagPoint m_ptRest{};
  signed char m_bFold = 1;
};
