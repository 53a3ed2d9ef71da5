#pragma once
// The grid of item buttons every lobby list panel is: a scroll panel whose
// items are buttons cloned from a hidden template, laid out in columns
// (or rows), a tap on one of them reported to the owner as 544 (0, item
// index) unless the panel was dragged in between, and, in the paged style,
// a row of page signs under the panel on its parent.
//
//   auto* grid = new uiBrowse();
//   grid->Create("grid", 0, 0, screen, nullptr);
//   window->AppendChild(grid, 0, 0);
//   grid->SetLPPanelBtn(templateButton);     // hidden; the items copy it
//   grid->CreateButtons(12);
//   grid->Arrange();                          // places and sizes
//
// The item and sign lists point to widgets the tree owns: items are the
// panel's children, signs its parent's. The decorations of the derived
// panels are cloned from configured templates by the clone rules below.
// Main thread only.

#include "lobby/panels/uiPanel.h"

#include <string>
#include <vector>

class CBinder;
class CCfg;
class CCfgBMText;
class uiBMText;
class uiButton;

class uiBrowse : public uiPanel {
  GUI_DECLARE_CLASS(uiBrowse)

 public:
  ~uiBrowse() override;

  // Own virtual operations, in slot order.
  // Appends count item buttons; false without a template or at the first
  // that fails (those made before stay).
  virtual bool CreateButtons(unsigned count);
  // Appends one item button; true on success.
  virtual bool CreateButton();
  // Replaces the page signs by one row for the panel's current size.
  virtual bool CreateSign();
  // Places the items and sizes the panel, never below its parent; false
  // without items.
  virtual bool Arrange();

  BOOL OnCreate(LONG w, LONG h) override;
  void OnAutoMoveFinish() override;
  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
  void OnDragTest(Point* position, const Point& start) override;

  // The templates, hidden when kept; null is ignored.
  void SetLPPanelBtn(uiButton* button);
  void SetLPPanelSign(GUI* sign);
  uiButton* GetLPPanelBtn() const { return m_lpPanelBtn; }

  // Layout attributes.
  void SetDisX(FLOAT v) { m_fDisX = v; }
  void SetDisY(FLOAT v) { m_fDisY = v; }
  void SetStartXHor(FLOAT v) { m_fStartXHor = v; }
  void SetStartYVer(FLOAT v) { m_fStartYVer = v; }
  void SetVertical(signed char v) { m_bVertical = v; }
  FLOAT GetDisX() const { return m_fDisX; }
  FLOAT GetDisY() const { return m_fDisY; }
  FLOAT GetStartXHor() const { return m_fStartXHor; }
  FLOAT GetStartYVer() const { return m_fStartYVer; }
  bool IsVertical() const { return m_bVertical != 0; }

  // The item at the index; null out of range.
  GUI* GetButton(unsigned index) const;
  unsigned GetButtonCount() const { return static_cast<unsigned>(m_vctItems.size()); }
  // The length of the first column: leading items on the first item's x.
  unsigned GetColCount() const;
  // 0 without columns, else items / columns + 1.
  unsigned GetRowCount() const;
  // The rendered item under a window point (last first) and the point in
  // its top-left frame; -1 when none.
  int FindGuiInPoint(const Point& point, Point& local) const;
  void InsertGui(GUI* item) { m_vctItems.push_back(item); }
  void EraseGui(GUI* item);
  void GetGuis(std::vector<GUI*>& out) const { out = m_vctItems; }
  void ClearGuis() { m_vctItems.clear(); }
  const std::vector<GUI*>& GetSigns() const { return m_vctSigns; }
  int GetPressedIndex() const { return m_nPressed; }

 protected:
  // The clone rules of the decorations, shared by every list panel.
  // Text clone: a bitmap text with the template's text box, looks and
  // layout record's capture and scales; null (nothing left) on failure.
  static uiBMText* CloneText(CCfgBMText* tpl, const char* caption);
  // Picture clone: a plain widget from the template's animation resource,
  // with its layout record's capture and scales; null on failure.
  static GUI* ClonePicture(CBinder* tpl, const char* caption);
  // Placing: the clone becomes a child of the item, kept at the template's
  // configured place relative to it.
  static bool PlaceAgainst(GUI* clone, GUI* item, const CCfg* tpl);
  // Hidden templates.
  static void HideTemplate(CBinder* tpl);
  // Places a made clone against its item and lists it; one that finds no
  // place is deleted and skipped.
  template <class Widget>
  static void Dress(Widget* clone, GUI* item, const CCfg* tpl, std::vector<Widget*>& list) {
    if (!clone) return;
    PlaceAgainst(clone, item, tpl);
    if (!clone->GetParent()) {
      delete clone;
      return;
    }
    list.push_back(clone);
  }
  // The decoration lists of the derived panels: an entry or null, and the
  // release of every entry from the tree.
  template <class Widget>
  static Widget* ListAt(const std::vector<Widget*>& list, unsigned i) {
    return i < list.size() ? list[i] : nullptr;
  }
  template <class Widget>
  static void ReleaseAll(std::vector<Widget*>& list) {
    for (Widget* widget : list) widget->RemoveSelf(TRUE);
    list.clear();
  }

  // The grid geometry every panel's layout shares. The next place along
  // the growing axis after a wrap: an item that would straddle a page
  // boundary starts the next page (a page under a pixel has no rule).
  static FLOAT PageRuleNext(FLOAT at, FLOAT step, FLOAT first, FLOAT itemSide, int page, bool paged);
  // The panel's side for content reaching reach: never below the page, in
  // the paged style whole pages.
  static LONG PagedSide(FLOAT reach, int page, bool paged);
  // The parent's size as whole pixels, 1024 x 600 without a parent.
  void ParentSide(int& w, int& h) const;

  // Separator lines: a plain widget from the resource on the panel at
  // (x, y), touch capture off; null for an empty name or a failed
  // creation.
  GUI* NewSeparator(const std::string& res, LPCSTR caption, FLOAT x, FLOAT y);
  // The product of the scales of the panel and all its ancestors.
  FLOAT AncestorScale(bool vertical) const;
  // The scale that undoes a product, so that a line keeps its image
  // pixels; 1 for a zero product, which would make the line endless.
  static FLOAT PixelScale(FLOAT product) { return product == 0 ? 1 : 1 / product; }

  // What a completed tap on an item tells the owner: 544 (0, index).
  virtual void SendItemCommand(UINT index);
  // Arrange with the first item and every row start moved right by the
  // offset (a page start in column flow keeps its own first x).
  bool ArrangeFrom(FLOAT offsetX);

  // Shows the page of the panel's position in its sign row.
  void SetPanelSign();
  std::vector<GUI*>& Items() { return m_vctItems; }
  // Forgets the signs after releasing them from the tree.
  void ReleaseSigns();

 private:
  // One new item button from the template's resource; null on failure.
  uiButton* NewItemButton(LPCSTR resource) const;

  FLOAT m_fDisX = 200;
  FLOAT m_fDisY = 300;
  FLOAT m_fStartXHor = 30;
  FLOAT m_fStartYVer = 0;
  signed char m_bVertical = 0;
  std::vector<GUI*> m_vctItems;
  std::vector<GUI*> m_vctSigns;
  short m_nPressed = -1;
  FLOAT m_fPressX = 0;
  FLOAT m_fPressY = 0;
  uiButton* m_lpPanelBtn = nullptr;
  GUI* m_lpPanelSign = nullptr;
};
