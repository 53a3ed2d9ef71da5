/*
 * Formats printf-style text into a stack buffer and passes each line to write, which sends it to
 * standard error first and then to the installed hook. One mutex guards both the output and the
 * exchange of the hook, so lines from several threads do not mix. It is not recursive: a hook must
 * not log or call setHook itself.
 */
#include "app/bridge/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::mutex& logMutex() {
  static std::mutex mutex;
  return mutex;
}

AndroidLog::Hook& installedHook() {
  static AndroidLog::Hook hook;
  return hook;
}

char priorityLetter(int priority) {
  switch (priority) {
    case AndroidLog::VERBOSE: return 'V';
    case AndroidLog::DEBUG: return 'D';
    case AndroidLog::INFO: return 'I';
    case AndroidLog::WARN: return 'W';
    case AndroidLog::ERROR: return 'E';
    case AndroidLog::FATAL: return 'F';
    default: return '?';
  }
}

constexpr int LINE_SIZE = 1024;

}  // namespace

void AndroidLog::print(int priority, const char* tag, const char* format, ...) {
  char line[LINE_SIZE];
  va_list args;
  va_start(args, format);
  // vsnprintf cuts and still terminates a long text; a negative result leaves the buffer
  // unspecified, so it becomes the empty text.
  if (vsnprintf(line, sizeof line, format, args) < 0) line[0] = '\0';
  va_end(args);
  write(priority, tag, line);
}

void AndroidLog::debug(const char* format, ...) {
  char line[LINE_SIZE];
  va_list args;
  va_start(args, format);
  if (vsnprintf(line, sizeof line, format, args) < 0) line[0] = '\0';
  va_end(args);
  write(DEBUG, "debug", line);
}

AndroidLog::Hook AndroidLog::setHook(Hook hook) {
  const std::lock_guard lock(logMutex());
  return std::exchange(installedHook(), std::move(hook));
}

void AndroidLog::write(int priority, const char* tag, const char* text) {
  const std::lock_guard lock(logMutex());
  if (!tag) tag = "";
  if (!text) text = "";
  std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), tag, text);
  if (installedHook()) installedHook()(priority, tag, text);
}
