#pragma once
// One row of the layout tree, and the designer's plain text button: a
// drawn background with a bitmap-text label, a fold arrow for a row with
// children, and a check that draws the label red (one checked row per
// parent widget). A release after a press sends the owner 577 (1 when the
// click unfolded the row, else 0; the leaf flag).
//
//   auto* close = new uiNode();
//   close->Create("BtnClose", 80, 32, bar, nullptr);
//   bar->AppendChild(close, 0, 0);
//   close->SetText("关闭");
//   close->DisableCheck();
//
// The user data is the row's layout node in a layout tree; the row does
// not own it. Main thread only.

#include "GUI/Source/uiDrawCtrl.h"

#include <vector>

class uiBMText;

class uiNode : public uiDrawCtrl {
  GUI_DECLARE_CLASS(uiNode)

 public:
  // Fold state flags.
  static constexpr int kFolded = 1;
  static constexpr int kUnfolded = 2;
  static constexpr int kLeaf = 4;

  static constexpr DWORD kTextColour = 0xFFFAFAFA;
  static constexpr DWORD kUnfoldedColour = 0xFF8E8E8E;
  static constexpr DWORD kCheckedColour = 0xFFFF0000;

  ~uiNode() override;

  // The drawing widget with its label; FALSE, the label deleted, when the
  // label cannot be made.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  void SetText(const char* text);
  // Null without a label.
  LPCSTR GetText() const;
  uiBMText* GetLPText() const { return m_lpText; }
  void Refresh();

  void SetFoldState(int state);
  int GetFoldState() const { return m_nFoldState; }
  bool IsFoldState() const { return (m_nFoldState & kFolded) != 0; }
  void SetCheck(signed char check);
  bool IsCheck() const { return m_bCheck != 0; }
  void EnableCheck() { m_bCheckEnabled = 1; }
  void DisableCheck() { m_bCheckEnabled = 0; }
  void SetClickState(int state);
  int GetClickState() const { return m_nClickState; }
  // The depth indents the label; a leaf has no arrow, a row that was a
  // leaf and now has children starts unfolded.
  void SetDepth(unsigned char depth, signed char leaf);
  unsigned char GetDepth() const { return m_nDepth; }
  bool IsLeaf() const { return m_bLeaf != 0; }
  void SetUserData(void* data) { m_lpUserData = data; }
  void* GetUserData() const { return m_lpUserData; }
  void SetParentNode(uiNode* parent) { m_lpParentNode = parent; }
  uiNode* GetParentNode() const { return m_lpParentNode; }
  // Up fill, pressed fill, border colour (0xAARRGGBB); redraws on a change.
  void SetDown_Up_BorderColor(DWORD up, DWORD pressed, DWORD border);

  std::vector<uiNode*>& ChildNodes() { return m_vctChildren; }
  const std::vector<uiNode*>& ChildNodes() const { return m_vctChildren; }

 private:
  std::vector<uiNode*> m_vctChildren;
  int m_nFoldState = 0;
  int m_nClickState = 0;
  signed char m_bCheck = 0;
  unsigned char m_nDepth = 0;
  signed char m_bLeaf = 1;
  DWORD m_dwUpFill = 0xFF181818;
  DWORD m_dwDownFill = 0xFF3D3D3D;
  DWORD m_dwBorder = 0xFF000000;
  signed char m_bCheckEnabled = 1;
  uiBMText* m_lpText = nullptr;
  uiNode* m_lpParentNode = nullptr;
  void* m_lpUserData = nullptr;
};
