#pragma once
// Collects the Android log lines written while it lives.

#include "app/bridge/AndroidLog.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

class LogCapture {
 public:
  LogCapture() {
    previous_ = AndroidLog::setHook([this](int, const std::string& tag, const std::string& text) {
      const std::lock_guard lock(mutex_);
      lines_.push_back(tag + ": " + text);
    });
  }
  ~LogCapture() { AndroidLog::setHook(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every line as "tag: text".
  std::vector<std::string> lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

  // Whether a line of tag "debug" reads exactly `text`.
  bool has(const std::string& text) const { return count(text) > 0; }

  long count(const std::string& text) const {
    const std::lock_guard lock(mutex_);
    return std::count(lines_.begin(), lines_.end(), "debug: " + text);
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  AndroidLog::Hook previous_;
};
