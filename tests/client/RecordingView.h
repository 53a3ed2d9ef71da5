#pragma once
// A configured view that records every UI event it is handed (caller, id
// and bytes) and answers from a small table: an answer per id (0 unless
// set) and, for the get events, a writer that fills the record in place
// as a real receiver does. It knows no widget.

#include "client/IGameShell.h"
#include "client/IGameView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct RecordedEvent {
  IClientUnknown* caller;
  unsigned id;
  std::vector<unsigned char> bytes;
};

class RecordingView : public IGameView {
 public:
  int QueryInterface(void** out) override {
    if (out == nullptr) return -4;
    *out = this;
    return 0;
  }
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Create(void*) override { return 1; }
  int Invoke(IClientUnknown* caller, unsigned id, const char* record, unsigned size) override {
    events.push_back({caller, id, std::vector<unsigned char>(record, record + size)});
    // The sender's record is its own writable block; a get event's answer
    // goes back into it.
    if (const auto it = writers.find(id); it != writers.end()) it->second(const_cast<char*>(record));
    const auto answer = answers.find(id);
    return answer != answers.end() ? answer->second : 0;
  }

  const RecordedEvent& last() const { return events.back(); }

  std::vector<RecordedEvent> events;
  std::map<unsigned, int> answers;
  std::map<unsigned, std::function<void(char*)>> writers;
};

class NullShell : public IGameShell {
 public:
  int QueryInterface(void** out) override {
    if (out == nullptr) return -4;
    *out = this;
    return 0;
  }
  int Release() override { return 1; }
  int AddRef() override { return 1; }
  int Invoke(IClientUnknown*, unsigned, const char*, unsigned) override { return 0; }
};
