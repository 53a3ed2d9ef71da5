/*
 * Moves a remote control's focus over the browse panel's buttons and plays a click on one. The
 * index runs down a column first, so up and down step by 1 and left and right by the column count.
 */
#include "lobby/lists/BrowseTVFocus.h"

#include "lobby/panels/uiBrowse.h"

#include "config/TVKeys.h"

#include "GUI/Source/GuiCommand.h"

GUI* BrowseTVFocus::Item() const { return m_panel.GetButton(m_nIndex); }

BrowseTVFocus::Step BrowseTVFocus::Move(UINT key) {
  const UINT n = m_panel.GetButtonCount();
  const UINT c = m_panel.GetColCount();
  if (n == 0 || c == 0) return Step::None;
  const UINT d = m_nIndex;
  switch (key) {
    case TVKeys::kDown:
      // Leave tells the caller that the focus passes the column's end; the index stays as it was.
      if (d % c == c - 1 || d == n - 1) return Step::Leave;
      m_nIndex = d + 1;
      return Step::Moved;
    case TVKeys::kUp:
      if (d % c == 0) return Step::Leave;
      m_nIndex = d - 1;
      return Step::Moved;
    case TVKeys::kRight:
      // Wraps round the whole list: with 10 buttons and a count of 4, right from 9 gives 3 and
      // left from 1 gives 7.
      m_nIndex = (c + d) % n;
      return Step::Moved;
    case TVKeys::kLeft:
      m_nIndex = (n + d - c) % n;
      return Step::Moved;
    default:
      return Step::None;
  }
}

void BrowseTVFocus::Tap(GUI& item) {
  const FLOAT x = item.GetGuiW() / 2;
  const FLOAT y = item.GetGuiH() / 2;
  // The order follows a real tap, and each state goes to the item before it is sent on as a
  // command.
  for (const UINT state : {BUTTON_PRESSED, BUTTON_RELEASED, BUTTON_CLICKED}) {
    item.OnMouseLButton(x, y, state);
    item.SendChildCommand(GUICMD_BUTTON, state, 0);
  }
}
