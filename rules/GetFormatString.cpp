#include "rules/GetFormatString.h"

#include <cstdarg>
#include <cstdio>

namespace {
// Per thread, so that a worker thread never overwrites the main thread's text.
thread_local char g_format_area[FORMAT_STRING_SIZE];
}  // namespace

const char* GetFormatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int written = vsnprintf(g_format_area, sizeof g_format_area, format, args);
  va_end(args);
  if (written < 0) g_format_area[0] = '\0';
  return g_format_area;
}
