#pragma once
// Re-creation of a widget that holds a node of its own kind: the widget is
// detached from its parent as RemoveSelf(FALSE) does, then its attribute
// record is destroyed (which releases the node and the handle) and a fresh
// record bound to the widget takes its place. The fresh record is built at
// the same address, so the widget's record pointer stays valid.
//
//   if (dynamic_cast<TrueTypeLabel*>(GetNode())) RenewRecord(this);

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/GUI.h"

#include <new>

inline void RenewRecord(HGUI widget) {
  widget->RemoveSelf(FALSE);
  CGAtr* record = widget->GetAtr();
  record->~CGAtr();
  new (record) CGAtr(widget);
}
