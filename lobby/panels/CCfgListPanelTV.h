#pragma once
// The remote control inside a list panel: while the TV tool has given the
// panel the keys, the arrows move the focus frame from item to item (down
// a column, across columns with wrap), OK taps the focused item, and a
// step past the top or bottom of a column hands the keys back to the tool,
// which goes on upwards or downwards. A panel without items leaves the
// keys with the tool. The focus index, the item count and the column
// length are 32-bit, so panels of any size are walked.
//
// A binder derives from it over its panel and record and says how OK
// chooses and what it reports (OnKeyOK), and may choose the focused item
// differently (GetFocusGui).

#include "lobby/panels/CCfgPanelBinder.h"

#include "config/TVKeys.h"
#include "config/uiTVTool.h"

#include "GUI/Source/GuiCommand.h"

template <class Panel, class Record>
class CCfgListPanelTV : public CCfgPanelBinder<Panel, Record> {
 public:
  UINT OnCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
    if (cmd != TVKeys::kFocusCommand) return Panel::OnCommand(from, cmd, w, l);
    if (l == TVKeys::kFocusTaken) {
      this->OnTVFocus(l);
    } else if (this->GetButtonCount() != 0) {
      m_nTVFocus = 0;
      this->OnTVFocus(l);
      RefreshTVFocus();
    }
    return 0;
  }

  void OnKeyDown(UINT key, UINT) override {
    if (!this->IsRender() || !this->IsKeyEnable()) return;
    TVKeys::Dispatch(*this, key);
  }

  // The arrows and OK (TVKeys::Dispatch).
  void OnKeyDown() {
    const unsigned c = this->GetColCount();
    const unsigned n = this->GetButtonCount();
    if (c == 0 || n == 0) return;
    if (m_nTVFocus % c == c - 1 || m_nTVFocus == n - 1) {
      this->LeaveByTVKey(TVKeys::kDown);
      return;
    }
    m_nTVFocus = m_nTVFocus >= n ? (m_nTVFocus + n - c + 1) % n : m_nTVFocus + 1;
    RefreshTVFocus();
  }
  void OnKeyUp() {
    const unsigned c = this->GetColCount();
    if (c == 0) return;
    if (m_nTVFocus % c == 0) {
      this->LeaveByTVKey(TVKeys::kUp);
      return;
    }
    --m_nTVFocus;
    RefreshTVFocus();
  }
  void OnKeyRight() {
    const unsigned n = this->GetButtonCount();
    if (n == 0) return;
    m_nTVFocus = (m_nTVFocus + this->GetColCount()) % n;
    RefreshTVFocus();
  }
  void OnKeyLeft() {
    const unsigned n = this->GetButtonCount();
    if (n == 0) return;
    m_nTVFocus = (m_nTVFocus % n + n - this->GetColCount()) % n;
    RefreshTVFocus();
  }
  virtual void OnKeyOK() = 0;

  // The focused item becomes the tool's frame; nothing without one.
  void RefreshTVFocus() {
    if (GUI* item = GetFocusGui()) this->SetTVCircleFocus(item);
  }
  // The item at the focus index; null out of range.
  virtual GUI* GetFocusGui() { return this->GetButton(m_nTVFocus); }
  unsigned GetTVFocusIndex() const { return m_nTVFocus; }

 protected:
  void SetTVFocusIndex(unsigned index) { m_nTVFocus = index; }
  // A whole tap at the item's centre, each step followed by the command the
  // item sends for it.
  static void TapItem(GUI* item) {
    const FLOAT x = item->GetGuiW() / 2;
    const FLOAT y = item->GetGuiH() / 2;
    for (UINT state : {BUTTON_PRESSED, BUTTON_RELEASED, BUTTON_CLICKED}) {
      item->OnMouseLButton(x, y, state);
      item->SendChildCommand(GUICMD_BUTTON, state, 0);
    }
  }
  // The first rendered item standing exactly where the tool's frame is;
  // -1 when none or without a tool.
  int ItemUnderTool() const {
    const auto* tool = dynamic_cast<const uiTVTool*>(this->GetTVTool());
    if (!tool) return -1;
    const Point at = tool->GetWorldPos();
    for (unsigned i = 0; i < this->GetButtonCount(); ++i) {
      GUI* item = this->GetButton(i);
      if (item->IsRender() && item->GetWorldPos() == at) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  unsigned m_nTVFocus = 0;
};
