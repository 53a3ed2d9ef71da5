#pragma once
// A child command sent to a table frame window as the configured widget's
// binder sends it.
//
//   SendFrameCommand(*table, "KW_BTN_START_GAME", WidgetCodes::kClick);
#include "config/EventChildCmd.h"
#include "table/frame/MainWnd.h"

inline int SendFrameCommand(MainWnd& table, const char* key, unsigned command, unsigned wparam = 0,
                            unsigned lparam = 0) {
  EventChildCmd cmd;
  cmd.SetKey(key);
  cmd.command = command;
  cmd.wparam = wparam;
  cmd.lparam = lparam;
  return table.Invoke(nullptr, EventChildCmd::ID, cmd.data(), sizeof cmd);
}
