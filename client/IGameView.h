#pragma once
// A configured window as game code sees it: it is given its parent widget
// once, then receives numbered events with fixed-layout records (the
// UI events of LCCFunc). Invoke answers 0 handled, -1 refused, unless an
// event says otherwise; a get event's answer is written into the record
// before Invoke returns.

#include "client/IClientUnknown.h"

class IGameView : public IClientUnknown {
 public:
  // 0 when the parent is null; else binds the window under it and answers 1.
  virtual int Create(void* parent) = 0;
  virtual int Invoke(IClientUnknown* shell, unsigned event, const char* record, unsigned size) = 0;

 protected:
  ~IGameView() = default;
};
