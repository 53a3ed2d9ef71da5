#pragma once
// A screen's own copy of a child-command record: the record serves the
// whole process, and a command a handler sets off rewrites it, so a screen
// reads its copy, with the key terminated.
//
//   EventChildCmd cmd;
//   if (!ReadScreenCommand(record, size, cmd)) return uiRoot::OnEventChildCommand(caller, record, size);

#include "config/EventChildCmd.h"

#include <cstring>

// False, the copy untouched, for a missing or short record.
inline bool ReadScreenCommand(const char* record, unsigned size, EventChildCmd& cmd) {
  if (!record || size < sizeof cmd) return false;
  std::memcpy(&cmd, record, sizeof cmd);
  cmd.key[sizeof cmd.key - 1] = '\0';
  return true;
}
