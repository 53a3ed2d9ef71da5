#pragma once
// A host of configured windows for tests: it answers its query with itself
// and keeps every record the windows send, with the view that sent it.

#include "client/IGameShell.h"
#include "config/EventChildCmd.h"

#include <cstring>
#include <string>
#include <vector>

class RecordingShell : public IGameShell {
 public:
  struct Sent {
    IClientUnknown* view;
    unsigned event;
    std::string bytes;
    // The bytes as a child-command record (zeroes when of another size).
    EventChildCmd command() const {
      EventChildCmd record;
      if (bytes.size() == sizeof record) std::memcpy(record.data(), bytes.data(), sizeof record);
      return record;
    }
  };

  int QueryInterface(void** out) override {
    if (!out) return -4;
    if (refuseQuery) return -1;
    ++refs;
    *out = static_cast<IGameShell*>(this);
    return 0;
  }
  int Release() override { return --refs; }
  int AddRef() override { return ++refs; }
  int Invoke(IClientUnknown* view, unsigned event, const char* record, unsigned size) override {
    sent.push_back({view, event, std::string(record, size)});
    return answer;
  }

  std::vector<Sent> sent;
  int refs = 0;
  int answer = 0;
  bool refuseQuery = false;
};
