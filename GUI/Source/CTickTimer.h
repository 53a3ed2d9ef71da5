#pragma once
// A millisecond countdown stepped by the notifier once per frame. Users
// embed it and poll IsTimeUp() in their own update.
//
//   m_timer.StartTickCount(500);       // stepped from the next frame on
//   ...
//   if (m_timer.IsTimeUp()) { m_timer.StopTickCount(); fire(); }
//
// A running timer must be stopped before it is started again: starting it
// twice lists it twice, and it then advances twice per frame until it
// expires. A timer leaves the notifier's list when it is destroyed, so a
// timer that dies with its widget is never stepped again. Main thread only.

#include "GUI/Source/GuiTypes.h"

class CTickTimer {
 public:
  CTickTimer() = default;
  // A copy starts stopped: only the timer that was started is listed.
  CTickTimer(const CTickTimer&) {}
  CTickTimer& operator=(const CTickTimer&) = delete;
  ~CTickTimer();

  // The duration of a stopped timer, and of one started with 0 ms.
  static constexpr float kStopped = 1.1920929e-7f;

  // Elapsed 0, duration ms; listed for stepping; TRUE.
  BOOL StartTickCount(FLOAT ms);
  // Elapsed 0, duration kStopped; no longer stepped.
  void StopTickCount();
  // Elapsed >= duration; stays up until restarted or stopped.
  BOOL IsTimeUp() const { return m_fElapsed >= m_fDuration ? TRUE : FALSE; }
  // Adds dt seconds; once up, the notifier drops the timer from its list.
  void Step(FLOAT dt);
  // Milliseconds.
  FLOAT GetDurtion() const { return m_fDuration; }

 private:
  float m_fElapsed = 0;
  float m_fDuration = kStopped;
};
