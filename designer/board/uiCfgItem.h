#pragma once
// One property row of the designer's boards: a caption right-aligned in
// front of the row and the value, edited in a text field, chosen from a
// pop-up menu or from the resource board. A new value, typed (return) or
// chosen, sends the owner 1027 with the row's handle; the owner reads it
// with GetText.
//
//   auto* scale = new uiCfgItem();
//   scale->Create("ScaleX", 120, 24, board, nullptr);
//   board->AppendChild(scale, 100, 10);
//   scale->InitWithEdit(kNumberInput);
//   scale->SetText("1");
//
// The menu and the board are shared and not owned. A row has either the
// edit box or the value text, never both. Main thread only.

#include "designer/board/BoardCallBacks.h"

#include "GUI/Source/uiDrawCtrl.h"
#include "GUI/Source/uiEditCtrl.h"

class uiBMText;

class uiCfgItem : public uiDrawCtrl, public MenuCallBack, public ResBoardCallBack {
  GUI_DECLARE_CLASS(uiCfgItem)

 public:
  // The input modes the boards use.
  static constexpr EditCtrlInputMode kNumberInput = 5;
  static constexpr EditCtrlInputMode kWordInput = 6;

  ~uiCfgItem() override;

  // The row with its caption; the drawing widget's result.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) override;
  BOOL OnUpdate(FLOAT dt) override;
  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;
  // A text field keeps a long value inside the row, as a phone's editor
  // does; the caption in front stays outside the cut.
  void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
  void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
  void OnMenuCallBack(uiMenu* menu, const char* text) override;
  void OnResBoardCallBack(uiResBoard* board, const char* name) override;

  void InitWithEdit(EditCtrlInputMode mode);
  // Null changes nothing.
  void InitWithMenu(uiMenu* menu);
  void InitWithResBoard(uiResBoard* board);

  void SetText(const char* text);
  // Null with neither an edit box nor a value text.
  LPCSTR GetText() const;
  uiBMText* GetLPContent() const { return m_lpContent; }
  uiEditCtrl* GetLPEdit() const { return m_lpEdit; }
  uiMenu* GetMenu() const { return m_lpMenu; }
  void SetUserData(void* data) { m_lpUserData = data; }
  void* GetUserData() const { return m_lpUserData; }
  void SetClickState(int state);
  int GetClickState() const { return m_nClickState; }
  void Refresh();

 private:
  void RemoveEdit();
  void MakeContent();
  void Changed();
  // Puts the menu beside the row, inside the menu's parent.
  void PlaceMenu();

  void* m_lpUserData = nullptr;
  uiBMText* m_lpTitle = nullptr;
  uiEditCtrl* m_lpEdit = nullptr;
  uiMenu* m_lpMenu = nullptr;
  uiResBoard* m_lpResBoard = nullptr;
  uiBMText* m_lpContent = nullptr;
  int m_nClickState = 0;
};
