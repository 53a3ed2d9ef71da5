/*
 * Holds one process-wide queue of widget actions, filled by pushDelayObj and worked off by
 * objDelayShow, which resolves each handle only when its entry is due.
 */
#include "client/DelayObj.h"

#include "GUI/Source/GuiHelpers.h"

#include <algorithm>

std::vector<DelayObj>& DelayObj::list() {
  static std::vector<DelayObj> delayShowList;
  return delayShowList;
}

void DelayObj::pushDelayObj(GUI* widget, int delay, int kind, int x, int y) {
  if (widget == nullptr || delay < 1 || delay > MAX_DELAY) return;
  list().push_back({widget->GetHandle(), delay, GetTickCount(), kind, x, y});
}

void DelayObj::objDelayShow() {
  const int now = GetTickCount();
  // The action runs inside the removal test, so nothing it calls may add to or clear this list.
  std::erase_if(list(), [now](const DelayObj& entry) {
    // A delay of 70 is due after 70 x 17 = 1190 ms.
    if (now - entry.start < entry.delay * UNIT_MS) return false;
    if (GUI* widget = GUI::FromHandle(entry.handle)) {
      if (entry.kind == KIND_SHOW)
        widget->SetRender(1);
      else if (entry.kind == KIND_MOVE)
        widget->SetStartPos(static_cast<FLOAT>(entry.x), static_cast<FLOAT>(entry.y));
    }
    return true;
  });
}

void DelayObj::clear() { list().clear(); }

std::size_t DelayObj::pending() { return list().size(); }
