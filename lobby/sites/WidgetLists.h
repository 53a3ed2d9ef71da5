#pragma once
// What the room lists do alike with the widgets they point to: look one up
// by index, release a whole list from the tree, keep a template hidden.

#include "GUI/Source/GuiTypes.h"

#include <map>
#include <vector>

namespace WidgetLists {

// The entry at the index; null out of range.
template <class T>
T* At(const std::vector<T*>& list, unsigned i) {
  return i < list.size() ? list[i] : nullptr;
}

// Releases every widget of the list from the tree (null entries skipped)
// and forgets them.
template <class T>
void ReleaseAll(std::vector<T*>& list) {
  for (T* widget : list) {
    if (widget) widget->RemoveSelf(TRUE);
  }
  list.clear();
}

template <class T>
void ReleaseAll(std::map<unsigned, std::vector<T*>>& lists) {
  for (auto& [id, list] : lists) ReleaseAll(list);
  lists.clear();
}

// Keeps a non-null template in the slot and hides it; null is ignored.
template <class T>
void KeepHidden(T*& slot, T* tpl) {
  if (!tpl) return;
  slot = tpl;
  tpl->SetVisible(FALSE);
}

}  // namespace WidgetLists
