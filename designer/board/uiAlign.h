#pragma once
// The nine-cell alignment picker: a 3 x 3 grid with a red dot on the
// chosen cell (3 x row + column; 0 top-left, 4 centre, 8 bottom-right). A
// press or a move over it picks the cell under the touch; every change of
// cell, by touch or by a setter, sends the owner 1026 (cell, 0).
//
//   auto* align = new uiAlign();
//   align->Create("uiAlign", 56, 56, board, nullptr);
//   align->SetAlignTypeWithString("CC");    // cell 4
//
// Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

#include <string>

class uiAlign : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiAlign)

 public:
  enum ALIGN_TYPE : int { LT = 0, CT, RT, LC, CC, RC, LB, CB, RB };

  ~uiAlign() override;

  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  void OnMouseMove(FLOAT x, FLOAT y) override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  void SetAlignType(ALIGN_TYPE type);
  ALIGN_TYPE GetAlignType() const { return m_eAlignType; }
  // The cell of the two-letter name ("LT" … "RB"); another text changes
  // nothing.
  void SetAlignTypeWithString(const std::string& text);
  // Picks the cell under the point of the picker's space; the line just
  // left of the right column picks none.
  void JudgeAlign(FLOAT x, FLOAT y);
  void Refresh();

 private:
  ALIGN_TYPE m_eAlignType = LT;
};
