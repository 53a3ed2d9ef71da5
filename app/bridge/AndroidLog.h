#pragma once
// The Android log as this library sees it, and the one log writer of the
// whole library: the engine's log and WriteLog forward to it. On a phone it
// is the system log; on the desktop every call writes one line to standard
// error, "<priority letter>/<tag>: <text>", and hands the line to the
// installed hook (tests of every folder read the log through it).
//
//   AndroidLog::print(AndroidLog::DEBUG, "debug", "%s", "set gs_sysfunc");
//   AndroidLog::debug("nNotifyID=%d,nIndex=%d", 3, 0);   // tag "debug"

#include <functional>
#include <string>

class AndroidLog {
 public:
  // The Android log priorities.
  enum Priority { VERBOSE = 2, DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6, FATAL = 7 };

  // Receives every line after it is written: priority, tag and text.
  using Hook = std::function<void(int priority, const std::string& tag, const std::string& text)>;

  // One log line, printf-style; a text longer than 1023 bytes is cut.
  static void print(int priority, const char* tag, const char* format, ...)
      __attribute__((format(printf, 3, 4)));

  // print with priority DEBUG and tag "debug", the bridge's own log.
  static void debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // The text as one line, unformatted (a percent sign is printed); a null
  // tag is the empty tag.
  static void write(int priority, const char* tag, const char* text);

  // Installs the hook (an empty one removes it); answers the previous hook.
  // Lines may come from any thread; the hook is called under a lock.
  static Hook setHook(Hook hook);
};
