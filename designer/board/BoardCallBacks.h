#pragma once
// How a pop-up menu and the resource board hand a choice back to the row
// that opened them last.

class uiMenu;
class uiResBoard;

class MenuCallBack {
 public:
  virtual ~MenuCallBack() = default;
  // An entry of the menu was chosen.
  virtual void OnMenuCallBack(uiMenu* menu, const char* text) = 0;
};

class ResBoardCallBack {
 public:
  virtual ~ResBoardCallBack() = default;
  // The board was closed with a choice ("" for cleared).
  virtual void OnResBoardCallBack(uiResBoard* board, const char* name) = 0;
};
