#pragma once
// The child command record a screen's root receives, read whole: false for
// a record too short to hold one; the key always ends inside its field.
//
//   EventChildCmd cmd;
//   if (ReadChildCommand(record, size, cmd) && cmd.command == WidgetCodes::kClick) ...

#include "config/EventChildCmd.h"

#include <cstring>

inline bool ReadChildCommand(const char* record, unsigned size, ClientInterface::EVENT::BASIC::EventChildCmd& out) {
  if (!record || size < sizeof out) return false;
  std::memcpy(&out, record, sizeof out);
  out.key[sizeof out.key - 1] = '\0';
  return true;
}
