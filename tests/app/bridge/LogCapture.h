#pragma once
// Collects the lines the library's one log writer (AndroidLog) writes while
// it lives: the bridge's own lines, the engine's and WriteLog's alike, so
// that the tests of every folder read the log the same way.
//
//   LogCapture log;
//   engine::Log::print("texture %s missing", "a.png");
//   log.texts();                          // {"texture a.png missing"}
//   log.lines();                          // {"engine: texture a.png missing"}

#include "app/bridge/AndroidLog.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

class LogCapture {
 public:
  struct Record {
    int priority;
    std::string tag;
    std::string text;
  };

  LogCapture() {
    previous_ =
        AndroidLog::setHook([this](int priority, const std::string& tag, const std::string& text) {
          const std::lock_guard lock(mutex_);
          records_.push_back({priority, tag, text});
        });
  }
  ~LogCapture() { AndroidLog::setHook(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Record> records() const {
    const std::lock_guard lock(mutex_);
    return records_;
  }

  // Every line as "tag: text".
  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    for (const Record& r : records()) lines.push_back(r.tag + ": " + r.text);
    return lines;
  }

  // Every line's text, whatever its tag.
  std::vector<std::string> texts() const {
    std::vector<std::string> texts;
    for (const Record& r : records()) texts.push_back(r.text);
    return texts;
  }

  // Whether a line of tag "debug" reads exactly `text`.
  bool has(const std::string& text) const { return count(text) > 0; }

  long count(const std::string& text) const {
    const std::lock_guard lock(mutex_);
    return std::count_if(records_.begin(), records_.end(),
                         [&](const Record& r) { return r.tag == "debug" && r.text == text; });
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    records_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Record> records_;
  AndroidLog::Hook previous_;
};
