#pragma once
// A click on a child of a screen's root, as its widget reports it: the
// child's key and the two values the widget adds (a row or button index).
//
//   ClickChild(*root, "KW_ROOM_GROUP_PANEL", 0, /*group=*/3);

#include "app/flow/uiRoot.h"
#include "config/EventChildCmd.h"
#include "GUI/Source/WidgetCodes.h"

inline void ClickChild(uiRoot& root, const char* key, unsigned wparam = 1, unsigned lparam = 0) {
  ClientInterface::EVENT::BASIC::EventChildCmd click;
  click.SetKey(key);
  click.command = WidgetCodes::kClick;
  click.wparam = wparam;
  click.lparam = lparam;
  root.OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&click), sizeof click);
}
