#pragma once
// An integer shown with digit pictures: scores, counts and the clock's
// digits. Every picture comes from one frame animation whose frames come
// in groups of twelve, one group per style: frame 12 x style + d shows the
// digit d, + 10 a plus sign and + 11 a minus sign. Up to ten positions,
// each a child picture made on demand, are laid side by side from the left.
//
//   auto* score = new uiNumber();
//   score->FromAnimate("score", "UI.Digits", 0, 0, owner, nullptr);
//   panel->AppendChild(score, 10, 10);
//   score->SetStyle(1);
//   score->SetNumber(-7, TRUE);              // minus and 7 in style 1
//   score->SetNumberWithBits(5, 3, FALSE);   // 0 0 5
//
// The positions are children of the number and die with it; their
// commands stop at the number. Main thread only.

#include "GUI/Source/GUI.h"

#include <array>
#include <string>

class uiNumber : public GUI {
  GUI_DECLARE_CLASS(uiNumber)

 public:
  static constexpr int kPositions = 10;

  ~uiNumber() override;

  // Own virtual operations, in slot order.
  // The number, signed (-99 999 999 to 99 999 999, sign picture first) or
  // not (0 to 999 999 999); FALSE, the display unchanged, out of range or
  // without position 0.
  virtual BOOL SetNumber(int number, BOOL sign);
  // As SetNumber; unsigned numbers are padded with zeros on the left to
  // the given count of positions (at most ten show).
  virtual BOOL SetNumberWithBits(int number, int digits, BOOL sign);
  // Width: position 0's width times the shown positions; each position at
  // x = index times its own width.
  virtual void ArrangeNumber();

  // A plain widget, then position 0 from the resource; the number takes
  // position 0's size. FALSE when either creation fails.
  BOOL FromAnimate(LPCSTR caption, LPCSTR resource, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnCreate(LONG w, LONG h) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // The picture of a position that has none yet, hidden at (0, 0); FALSE
  // for a position outside 0-9, one that exists, or a failed creation.
  BOOL CreateNumberGui(int position, LPCSTR resource);
  LPCSTR GetNumResName() const { return m_strResName.c_str(); }
  // The frame group used from the next SetNumber on.
  void SetStyle(BYTE style) { m_nStyle = style; }
  BYTE GetStyle() const { return m_nStyle; }
  HGUI GetPosition(int position) const;

 private:
  std::array<HGUI, kPositions> m_lpNumber{};
  BYTE m_nStyle = 0;
  std::string m_strResName;
};
