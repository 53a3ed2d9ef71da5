#pragma once
// What the engine's split sources share: one bounded log line through the
// platform log (a longer line is cut, and says so), and the reading of one
// handler's record, which throws the stream's error for a malformed body
// (the dispatch catches it and drops the packet).
//
//   EngineLog("RespFile.flag : %d", answer.flag);
//   ReadRecord(body, length, answer);

#include "server/bistream.h"

#include <cstdio>

void EngineLogLine(const char* line, bool cut);

template <class... Args>
void EngineLog(const char* format, Args... args) {
  char line[512];
  const int n = std::snprintf(line, sizeof line, format, args...);
  EngineLogLine(line, n >= static_cast<int>(sizeof line));
}

inline void EngineLog(const char* line) { EngineLogLine(line, false); }

template <class Record>
void ReadRecord(const char* body, int length, Record& record) {
  bistream in(false);
  in.attach(const_cast<char*>(body), length);
  in >> record;
}
