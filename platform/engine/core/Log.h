#pragma once
// The engine log. print() formats printf-style into a bounded buffer (a
// longer message is cut, never overrun) and writes one line; write() takes a
// text as it is, so percent signs in it are printed; debug() stands for the
// Android log with a priority and a tag. Every line goes to the library's
// one log writer, the bridge's AndroidLog (standard error on the desktop,
// and its hook, through which tests capture the log). Any thread.
//
//   engine::Log::print("texture %s missing", name.c_str());   // I/engine: ...
//   engine::Log::write("100% loaded");                          // printed as is
//   engine::Log::debug(engine::Log::Debug, "debug", "id=%d", 3);   // D/debug: id=3

#include <cstddef>

namespace engine {

class Log {
 public:
  // The Android log priorities.
  enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

  // The size of the formatting buffer: formatted texts keep at most
  // kBufferSize - 1 bytes.
  static constexpr std::size_t kBufferSize = 16 * 1024;
  // The tag of print() and write().
  static constexpr const char* kTag = "engine";

  // A printf-style line with priority Info and tag "engine".
  static void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // The text as one line with priority Info and tag "engine", unformatted.
  static void write(const char* text);
  // A printf-style line with the priority and tag (null tag: "engine").
  static void debug(int priority, const char* tag, const char* format, ...)
      __attribute__((format(printf, 3, 4)));
};

}  // namespace engine
