#pragma once
// The engine log. print() formats printf-style into a bounded buffer (a
// longer message is cut, never overrun) and writes one line; write() takes a
// text as it is, so percent signs in it are printed; debug() stands for the
// Android log with a priority and a tag. Every line goes to standard error
// as "<priority letter>/<tag>: <text>" and then to the sink, when one is
// installed (tests capture the log through it). Any thread.
//
//   engine::Log::print("texture %s missing", name.c_str());   // I/engine: ...
//   engine::Log::write("100% loaded");                          // printed as is
//   engine::Log::debug(engine::Log::Debug, "debug", "id=%d", 3);   // D/debug: id=3
//
//   std::vector<engine::Log::Record> lines;
//   auto old = engine::Log::setSink([&](const engine::Log::Record& r) { lines.push_back(r); });

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Log {
 public:
  // The Android log priorities.
  enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

  struct Record {
    int priority;
    std::string tag;
    std::string text;
  };
  using Sink = std::function<void(const Record& record)>;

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

  // Installs the sink (empty: none); answers the previous one. The sink is
  // called under the log's lock and must not log itself.
  static Sink setSink(Sink sink);

 private:
  static void emit(int priority, const char* tag, const char* text);
};

}  // namespace engine
