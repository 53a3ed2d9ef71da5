/*
 * Formats messages on the caller's stack and passes them to AndroidLog; no state is shared between
 * calls.
 */
#include "platform/engine/core/Log.h"

#include "app/bridge/AndroidLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void Log::print(const char* format, ...) {
  char buffer[kBufferSize];
  va_list args;
  va_start(args, format);
  // The result is zero-terminated even when the message is cut.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  AndroidLog::write(Info, kTag, buffer);
}

// The text never serves as a format; null gives an empty line.
void Log::write(const char* text) { AndroidLog::write(Info, kTag, text ? text : ""); }

void Log::debug(int priority, const char* tag, const char* format, ...) {
  char buffer[kBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  AndroidLog::write(priority, tag ? tag : kTag, buffer);
}

}  // namespace engine
