#pragma once
// The platform's heart-beat timer: once started, the Android side calls the
// export sendHeartBeat every 10 s, which reaches the one listener.
//
//   TimerInvoke::setListerner(this);
//   TimerInvoke::startHeartBeat();   // this->sendHeartBeat() every 10 s

#include "app/bridge/TimerListern.h"

class TimerInvoke {
 public:
  // The one listener (not owned); null detaches.
  static void setListerner(TimerListern* listener);
  // A repeating timer of 10000 ms, replacing any running one.
  static void startHeartBeat();
  static void stopHeartBeat();
  static void Release();
  // One tick: logs it and calls the listener, if any.
  static void OnHeartBeat();
};
