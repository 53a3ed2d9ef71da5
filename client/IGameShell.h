#pragma once
// The caller identity of every UI event: the host of a configured window
// (the table frame window or a screen root). The window calls it back with
// event 1 and the 76-byte child-command record of its widgets, passing
// its own IGameView so that a host with several windows can tell them
// apart. Answers 0 handled, -1 refused.

#include "client/IClientUnknown.h"

class IGameShell : public IClientUnknown {
 public:
  virtual int Invoke(IClientUnknown* view, unsigned event, const char* record, unsigned size) = 0;

 protected:
  ~IGameShell() = default;
};
