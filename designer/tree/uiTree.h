#pragma once
// The designer's layout tree: one page per root layout node, each a
// scrolling panel of rows (uiNode) indented by depth and folded or
// unfolded by a click, with a page selector (uiSlider) down its right
// edge. A row click sends the owner 608 with the row's handle (its layout
// node is the row's user data). The same class serves as a flat list of
// text rows (AddTree).
//
//   auto* tree = new uiTree();
//   tree->Create("uiTree", 320, 426, CLCFG::ms_RootCfgMap, current, window);
//   window->AppendChild(tree, 0, 0);
//
// The tree owns its page records; panels and rows are its child widgets.
// Built once: layouts loaded later get no page. Main thread only.

#include "designer/tree/uiDrawCrop.h"

#include <map>
#include <string>
#include <vector>

class CCfg;
class uiBrowse;
class uiNode;
class uiSlider;

class uiTree : public uiDrawCrop {
  GUI_DECLARE_CLASS(uiTree)

 public:
  static constexpr FLOAT kRowHeight = 32;
  static constexpr LONG kSliderWidth = 18;
  static constexpr UINT kMoveFrames = 15;

  // One page: its root layout node (null for a flat page), root row and
  // panel.
  struct RootAtr {
    CCfg* m_lpCfg = nullptr;
    uiNode* m_lpNode = nullptr;
    uiBrowse* m_lpBrowse = nullptr;
  };

  ~uiTree() override;
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  // One page per root in key order; FALSE for no roots or a tree that has
  // pages already.
  BOOL Create(LPCSTR caption, LONG w, LONG h, std::map<std::string, CCfg*> roots, CCfg* current, HGUI owner);
  // An empty tree for flat pages.
  BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner);
  // A flat page of one row per text, shown at once; nothing when empty.
  void AddTree(const std::vector<std::string>& texts);
  // The row of the node with the rows of its children below; null for a
  // null node or page, or a row that cannot be made.
  uiNode* CreateNodeWithCfg(uiNode* parentRow, uiBrowse* page, CCfg* node, unsigned char depth);

  void ChangeTree(long index);
  long GetTreeIndex() const { return m_nCurTree; }
  // Checks the first row of the text on the current page.
  void SetFocusState(const std::string& text, signed char check);
  void ClearFocusState();
  void ClearFocusStateInIndex(unsigned index);
  // Marks in the slider the page whose root is the node.
  void FocusCurCfgTree(CCfg* node);
  // Hides or shows the current page and the slider (the slider alone when
  // no page is current).
  void ShowTreeBack(signed char hide);
  void ArrangeTree(long index, signed char atOnce);
  // The y below the arranged rows.
  FLOAT ArrangeNode(uiNode* row, FLOAT y, signed char atOnce);
  // y plus the height of the rows shown from row down.
  FLOAT CalNodeSize(uiNode* row, FLOAT y) const;

  const std::vector<RootAtr*>& GetPages() const { return m_vctPages; }
  uiSlider* GetSlider() const { return m_lpSlider; }

 private:
  // A page panel of the tree's size, set up to scroll vertically; null
  // when it cannot be made.
  uiBrowse* MakePanel();
  void DrawBackground();
  // The rows of a page's panel.
  static std::vector<uiNode*> RowsOf(const RootAtr* page);

  std::vector<RootAtr*> m_vctPages;
  uiSlider* m_lpSlider = nullptr;
  long m_nCurTree = -1;
  long m_nInitTree = -1;
  signed char m_bSwitched = 0;
};
