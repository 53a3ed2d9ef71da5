#pragma once
// The animation board's drawn buttons: a plain button, the entry and exit
// arrows (a radio group among the arrows of one parent), play, pause and
// the current-frame marker. A release after a press sends the owner 577
// (0, 0); the toolkit's leave after the release (or a touch moving off)
// puts the button back up.
//
//   auto* play = new uiBtnPlay();
//   play->Create("BtnPlay", 55, 50, board, nullptr);
//   board->AppendChild(play, 130, 140);
//
// Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

class uiBtnNode : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiBtnNode)

 public:
  ~uiBtnNode() override;

  // The drawing widget, drawn in its present state.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  // Redraws the button for its state.
  virtual void Refresh();

  // Redraws only on a change.
  void SetClickState(int state);
  int GetClickState() const { return m_nClickState; }

 protected:
  // Called on the release that completes a click, before 577 goes out.
  virtual void OnClicked() {}
  // The translucent back of the play, pause and arrow buttons in states 0
  // and 1; false (nothing drawn) in any other.
  bool DrawBack();

 private:
  int m_nClickState = 0;
};

class uiBtnArrow : public uiBtnNode {
  GUI_DECLARE_CLASS(uiBtnArrow)

 public:
  ~uiBtnArrow() override;
  void Refresh() override;
  // Selecting one unselects every other arrow of the same parent.
  void SetCheck(signed char check);
  bool IsCheck() const { return m_bCheck != 0; }

 protected:
  void OnClicked() override { SetCheck(1); }

 private:
  signed char m_bCheck = 0;
};

class uiBtnPlay : public uiBtnNode {
  GUI_DECLARE_CLASS(uiBtnPlay)

 public:
  ~uiBtnPlay() override;
  void Refresh() override;
};

class uiBtnPause : public uiBtnNode {
  GUI_DECLARE_CLASS(uiBtnPause)

 public:
  ~uiBtnPause() override;
  void Refresh() override;
};

class uiBtnKeyframe : public uiBtnNode {
  GUI_DECLARE_CLASS(uiBtnKeyframe)

 public:
  ~uiBtnKeyframe() override;
  void Refresh() override;
};
