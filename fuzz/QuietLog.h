#pragma once
// The library's log writer silenced: a fuzz run writes millions of refusals.

#include "app/bridge/AndroidLog.h"

inline int QuietLog() {
  AndroidLog::setHook([](int, const std::string&, const std::string&) {});
  return 0;
}
