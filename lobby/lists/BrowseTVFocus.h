#pragma once
// The remote-control focus over a list panel's items while the panel has
// the keys: items stand column by column, so down is the next index and
// right the same place in the next column; up and down leave the panel at
// a column's ends, left and right wrap. Index, item count and column
// length are 32-bit, so that a long panel's focus names the right item.
//
//   BrowseTVFocus focus(panel);
//   focus.Reset();                          // on every entry
//   if (focus.Move(key) == BrowseTVFocus::Step::Moved) frame(focus.Item());

#include "GUI/Source/GuiTypes.h"

class GUI;
class uiBrowse;

class BrowseTVFocus {
 public:
  enum class Step { None, Moved, Leave };

  explicit BrowseTVFocus(const uiBrowse& panel) : m_panel(panel) {}

  void Reset() { m_nIndex = 0; }
  UINT Index() const { return m_nIndex; }
  // The focused item; null out of range or on an empty panel.
  GUI* Item() const;
  // One arrow key: Leave for up at a column's top and down at its bottom
  // or the last item (the index stays), None for other keys and a panel
  // without items or columns.
  Step Move(UINT key);

  // A complete tap at the item's centre, each step followed by the
  // button-state command the item sends its owner.
  static void Tap(GUI& item);

 private:
  const uiBrowse& m_panel;
  UINT m_nIndex = 0;
};
