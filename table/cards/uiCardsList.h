#pragma once
// A pop-up list of card groups on a nine-slice background: each item shows
// a row of cards (uiDragCards) with an optional label copied from a hidden
// label template; a press on an item's cards reports 1121 (item value, 0)
// and hides the list. Items are pooled: cleared items are reused, last
// cleared first.
//
//   auto* list = new uiCardsList();
//   list->FromAnimate("list", "Table.Panel", 300, 200, nullptr, nullptr);
//   table->AppendChild(list, 100, 100);
//   list->SetLPNameText(label);             // hidden; copied per item
//   list->AppendOneItem({1, 2, 3}, "三张", 7);
//
// The label template is any uiBMText; the configured one (of the layout
// binder) passes its layout scales and alignment through its own widget
// state (scale, GetHorAlign, GetVerAlign, GetOffset). Main thread only.

#include "table/cards/PlayCardsItem.h"
#include "table/cards/uiPlayCards.h"

#include "GUI/Source/uiStyleCtrl.h"

#include <string>
#include <vector>

class uiBMText;

class uiCardsList : public uiStyleCtrl {
  GUI_DECLARE_CLASS(uiCardsList)

 public:
  // Virtual operations added to uiStyleCtrl's, in slot order -----------------

  // For items taken later.
  virtual void SetColsSpacing(int s);
  // Stored and given to the card groups of the spare items.
  virtual void SetDefGroupID(BYTE group);
  // The last spare item, or a new one; FALSE when a new one cannot be built.
  virtual BOOL GetOneItem(PlayCardsItem& item);
  // An item with cards and label goes to the spares; FALSE otherwise.
  virtual BOOL RecycOneItem(const PlayCardsItem& item);
  virtual void ClearItems();
  virtual BOOL AppendOneItem(const TCARDS& cards, const std::string& text, int value);
  virtual void ArrangePossition();

  BOOL OnCreate(LONG w, LONG h) override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  void SetLPNameText(uiBMText* label);
  uiBMText* GetLPNameText() const;
  void SetCloseButton(GUI* button) { m_nClose = button ? button->GetHandle() : 0; }
  GUI* GetCloseButton() const { return FromHandle(m_nClose); }
  void SetDisX(FLOAT d) { m_fDisX = d; }
  void SetDisY(FLOAT d) { m_fDisY = d; }
  void SetStartX(FLOAT x) { m_fStartX = x; }
  void SetStartY(FLOAT y) { m_fStartY = y; }
  FLOAT GetDisX() const { return m_fDisX; }
  FLOAT GetDisY() const { return m_fDisY; }
  const std::vector<PlayCardsItem>& GetShowItems() const { return m_vctShow; }
  const std::vector<PlayCardsItem>& GetSleepItems() const { return m_vctSleep; }

 private:
  BOOL BuildItem(PlayCardsItem& item);

  FLOAT m_fDisX = 0;
  FLOAT m_fDisY = 150;
  FLOAT m_fStartX = 10;
  FLOAT m_fStartY = 10;
  UINT m_nClose = 0;  // handle of "KW_CARDS_LIST_CLOSE"
  std::vector<PlayCardsItem> m_vctShow;
  std::vector<PlayCardsItem> m_vctSleep;
  int m_nColsSpacing = 20;
  BYTE m_nDefGroupID = 0;
  UINT m_nNameText = 0;  // handle of the label template "KW_CARDS_LIST_NAME_TEXT"
};
