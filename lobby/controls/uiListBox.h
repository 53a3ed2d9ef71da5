#pragma once
// The drop-down list of text rows (the saved accounts of the login panel):
// each row (uiItem) shows a background by its place (first, middle, last),
// a text, a main button that chooses it (1088, row index, to the owner), an
// open button that slides a delete button into view, and that delete
// button (1090, row index, then the row goes). Removed rows are kept and
// reused by later insertions.
//
//   auto* accounts = new uiListBox();
//   accounts->Create("accounts", 300, 0, owner, nullptr);
//   panel->AppendChild(accounts, 20, 80);
//   accounts->SetRes("UI.Top", "UI.Middle", "UI.Bottom");
//   accounts->SetLPHoverButton(choose);  // templates: hidden, copied per row
//   accounts->InsertItem("player01", -1);
//
// Shown rows belong to the widget tree; the free rows, detached, belong to
// the list box, whose destructor deletes them. Main thread only.

#include "GUI/Source/GUI.h"

#include <string>
#include <vector>

class uiBMText;
class uiButton;
class uiCrop;
class uiListBox;

class uiItem : public GUI {
 public:
  explicit uiItem(uiListBox* list) : m_lpListBox(list) {}
  ~uiItem() override;

  // Makes the children the list box has templates for, or readies the
  // reused ones: the delete button collapsed, the open button unturned.
  BOOL OnCreate(LONG w, LONG h) override;
  BOOL OnUpdate(FLOAT dt) override;
  UINT OnChildCommand(HGUI child, UINT cmd, UINT w, DWORD l) override;

  // Slides the delete button in or out over 10 frames.
  void ShowDeleteBtn(bool show);
  bool IsDeleteShown() const { return m_bDeleteShown != 0; }
  bool IsAnimating() const { return m_bAnimating != 0; }

  uiButton* GetMainButton() const { return m_lpMainBtn; }
  uiButton* GetOpenButton() const { return m_lpOpenBtn; }
  uiButton* GetDeleteButton() const { return m_lpDeleteBtn; }
  uiCrop* GetDeleteWindow() const { return m_lpCrop; }
  uiBMText* GetText() const { return m_lpText; }
  int GetIndex() const { return m_nIndex; }
  void SetIndex(int index) { m_nIndex = static_cast<short>(index); }

 private:
  // A row button from the template, placed by its alignment; null when
  // there is no template or it cannot be made.
  uiButton* MakeButton(const uiButton* tpl, LPCSTR caption, bool place);
  void MakeDeleteWindow(const uiButton* tpl);
  void MakeText(const uiBMText* tpl);

  uiButton* m_lpMainBtn = nullptr;
  uiButton* m_lpOpenBtn = nullptr;
  uiButton* m_lpDeleteBtn = nullptr;
  uiCrop* m_lpCrop = nullptr;
  uiBMText* m_lpText = nullptr;
  uiListBox* m_lpListBox;
  short m_nIndex = -1;
  UINT m_nRotateID = 0;
  UINT m_nSizeID = 0;
  signed char m_bAnimating = 0;
  signed char m_bDeleteShown = 0;
};

class uiListBox : public GUI {
  GUI_DECLARE_CLASS(uiListBox)

 public:
  ~uiListBox() override;

  // Own virtual operation: every row's background, place and index.
  virtual void UpdateListRes();

  BOOL OnCreate(LONG w, LONG h) override;
  // A size with exactly one side 0 stands, so the list can shrink to 0.
  BOOL OnSizing(LONG& w, LONG& h) override;
  UINT OnChildCommand(HGUI child, UINT cmd, UINT w, DWORD l) override;

  // Inserts a row at the position (negative or past the end appends);
  // answers the index used, also when no background fits and nothing is
  // inserted.
  int InsertItem(const char* text, int position);
  bool DeleteItem(int index);
  void DeleteAllItems();

  uiItem* GetItem(int i) const;
  uiBMText* GetTextCtrl(int i) const;
  // Null out of range or for a row without text.
  const char* GetItemText(int i) const;
  int GetItemCount() const { return static_cast<int>(m_vctItems.size()); }
  std::size_t GetFreeCount() const { return m_vctFree.size(); }

  void SetLPHoverButton(uiButton* tpl);
  void SetLPOpenButton(uiButton* tpl);
  void SetLPDeleteButton(uiButton* tpl);
  void SetLPText(uiBMText* tpl);
  uiButton* GetLPHoverButton() const { return m_lpHoverTpl; }
  uiButton* GetLPOpenButton() const { return m_lpOpenTpl; }
  uiButton* GetLPDeleteButton() const { return m_lpDeleteTpl; }
  uiBMText* GetLPText() const { return m_lpTextTpl; }

  void SetDisX(FLOAT v) { m_fDisX = v; }
  void SetDisY(FLOAT v) { m_fDisY = v; }
  void SetResTop(const std::string& res) { m_strResTop = res; }
  void SetResCenter(const std::string& res) { m_strResCenter = res; }
  void SetResBottom(const std::string& res) { m_strResBottom = res; }

 private:
  // The top and bottom pictures with the centre one as their fallback.
  const std::string& TopRes() const { return m_strResTop.empty() ? m_strResCenter : m_strResTop; }
  const std::string& BottomRes() const { return m_strResBottom.empty() ? m_strResCenter : m_strResBottom; }
  // A row showing the resource: a free one re-dressed, or a new one.
  uiItem* TakeRow(const std::string& res);
  static void Dress(uiItem* row, const std::string& res);

  FLOAT m_fDisX = 0;
  FLOAT m_fDisY = 0;
  std::string m_strResTop;
  std::string m_strResCenter;
  std::string m_strResBottom;
  std::vector<uiItem*> m_vctItems;
  std::vector<uiItem*> m_vctFree;
  uiButton* m_lpHoverTpl = nullptr;
  uiButton* m_lpOpenTpl = nullptr;
  uiButton* m_lpDeleteTpl = nullptr;
  uiBMText* m_lpTextTpl = nullptr;
};
