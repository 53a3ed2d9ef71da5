/*
 * Formats messages on the caller's stack, then funnels them through emit(), which holds one mutex
 * while it writes to standard error and calls the sink. setSink() takes the same mutex, so the
 * sink can't be swapped in the middle of a line.
 */
#include "platform/engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex& lock() {
  // Built on first use, so logging from another file's static initialiser finds a constructed
  // mutex.
  static std::mutex mutex;
  return mutex;
}

Log::Sink& sink() {
  static Log::Sink installed;
  return installed;
}

char letter(int priority) {
  switch (priority) {
    case Log::Verbose: return 'V';
    case Log::Debug: return 'D';
    case Log::Warn: return 'W';
    case Log::Error: return 'E';
    default: return 'I';
  }
}

}  // namespace

void Log::emit(int priority, const char* tag, const char* text) {
  if (!tag) tag = kTag;
  std::lock_guard<std::mutex> guard(lock());
  std::fprintf(stderr, "%c/%s: %s\n", letter(priority), tag, text);
  if (sink()) sink()(Record{priority, tag, text});
}

void Log::print(const char* format, ...) {
  char buffer[kBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  emit(Info, kTag, buffer);
}

void Log::write(const char* text) { emit(Info, kTag, text ? text : ""); }

void Log::debug(int priority, const char* tag, const char* format, ...) {
  char buffer[kBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  emit(priority, tag, buffer);
}

Log::Sink Log::setSink(Sink next) {
  std::lock_guard<std::mutex> guard(lock());
  // A moved-from std::function is left in an unspecified state, so next must replace it before the
  // lock is let go.
  Sink previous = std::move(sink());
  sink() = std::move(next);
  return previous;
}

}  // namespace engine
