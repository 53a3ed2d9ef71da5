#pragma once

// Receives the ticks of the platform's heart-beat timer (see TimerInvoke).
class TimerListern {
 public:
  virtual void sendHeartBeat() = 0;

 protected:
  ~TimerListern() = default;
};
