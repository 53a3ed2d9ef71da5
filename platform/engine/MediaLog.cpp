/*
 * Formats into a stack buffer that keeps at most 1023 bytes of text, then writes it to standard
 * error.
 */
#include "platform/engine/MediaLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void mediaLog(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  std::fprintf(stderr, "engine: %s\n", line);
}

}  // namespace engine
