#pragma once
// The turn clock of the table: a clock face (a frame animation), two
// image-digit numbers for the tens and the units of the remaining seconds,
// a back that blinks in the last seconds and a pointer that turns towards
// the seat whose turn it is. It counts whole seconds down from 1-99; at the
// warning time the digits take the warning style (1) and the face's
// animation starts, below it a warning sound plays and the back flashes
// each second, and at 0 the owner gets 1106 with the clock's id.
//
//   clock->SetParts(tens, units, blink, pointer);   // children of the clock
//   clock->SetEffect("Table.Tick");
//   clock->SetClock(kTurnClock, 15);
//   clock->SetLocal(2);                             // point at the right seat
//
// The seconds follow the toolkit's tick timers. The parts belong to the
// widget tree; the clock only points at them. Main thread only.

#include "GUI/Source/CTickTimer.h"
#include "GUI/Source/GUI.h"

#include <string>

class uiNumber;

class uiClock : public GUI {
  GUI_DECLARE_CLASS(uiClock)

 public:
  ~uiClock() override;

  // Own virtual operations, in slot order.
  // Starts a countdown of 1-99 seconds (anything else is ignored) and shows
  // the clock.
  virtual void SetClock(UINT id, UINT seconds);
  // Stops and hides the clock without a command; the argument is not used.
  virtual void KillClock(UINT id);
  // While paused the seconds do not count; the first argument is not used.
  virtual void PauseClock(UINT id, BOOL pause);
  // Turns the pointer to seat 0-3 (0 left, 1 bottom, 2 right, 3 top),
  // always towards decreasing angles; other seats do nothing.
  virtual void SetLocal(short seat);

  BOOL OnCreate(LONG w, LONG h) override;
  // The one-second tick.
  BOOL OnUpdate(FLOAT dt) override;
  // The blink's fades and the pointer's turns; 0, nothing passed on.
  UINT OnChildCommand(HGUI from, UINT cmd, UINT w, DWORD l) override;

  void SetParts(uiNumber* tens, uiNumber* units, HGUI blink, HGUI pointer);
  void SetEffect(const std::string& sound) { m_strEffect = sound; }
  void SetEffectTime(UINT seconds) { m_nEffectTime = seconds; }
  UINT GetSeconds() const { return m_nSeconds; }
  UINT GetClockID() const { return m_nClockID; }
  BOOL IsRunning() const { return m_bRunning; }
  BOOL IsPaused() const { return m_bPaused; }
  FLOAT GetPendingAngle() const { return m_fPendingAngle; }

 private:
  // Both digits in the style for the seconds.
  void ShowDigits(BYTE style);
  // The face's animation stopped on frame 0.
  void ResetFace();
  // The blink's fade stopped and the back hidden.
  void StopBlink();

  std::string m_strEffect;
  UINT m_nEffectTime = 5;
  uiNumber* m_lpLeft = nullptr;
  uiNumber* m_lpRight = nullptr;
  HGUI m_lpBlink = nullptr;
  HGUI m_lpAspect = nullptr;
  UINT m_nSeconds = 0;
  UINT m_nClockID = 0;
  BOOL m_bRunning = FALSE;
  BOOL m_bPaused = FALSE;
  int m_nBlinkID = -1;
  FLOAT m_fPendingAngle = -1;
  CTickTimer m_timer;
};
