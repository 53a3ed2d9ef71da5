#pragma once
// Widgets of the scene suites that write what reaches them into one shared
// log, so that a case can compare the exact order of hooks and commands.

#include "GUI/Source/GUI.h"

#include <string>
#include <vector>

using EventLog = std::vector<std::string>;

// Logs "<caption> cmd <cmd> <w> <l>" for each command of an owned widget,
// and its own hooks as "<caption> <hook>".
class LoggingWidget : public GUI {
 public:
  EventLog* log = nullptr;

  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override {
    Write(std::string("cmd ") + (from ? from->GetCaption() : "-") + " " + std::to_string(cmd) +
          " " + std::to_string(w) + " " + std::to_string(l));
    return 0;
  }
  void OnAutoMoveFinish() override { Write("move-finish"); }
  void OnAniPlayFinish() override { Write("ani-finish"); }
  UINT PlayEffect(LPCSTR key, BOOL loop) override {
    Write(std::string("effect ") + key + (loop ? " loop" : ""));
    return 1;
  }

  void Write(const std::string& line) {
    if (log) log->push_back(std::string(GetCaption()) + " " + line);
  }
};
