/*
 * Holds the process-wide clock pointer; Install hands back the previous one so callers can restore
 * it.
 */
#include "server/ServerClock.h"

namespace {
ServerClock* installed = nullptr;
}  // namespace

std::time_t ServerClock::Now() { return installed ? installed->now() : std::time(nullptr); }

ServerClock* ServerClock::Install(ServerClock* clock) {
  ServerClock* const previous = installed;
  installed = clock;
  return previous;
}
