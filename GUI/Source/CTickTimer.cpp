/*
 * Counts up to a duration in milliseconds, listed with the notifier from start until expiry, stop
 * or destruction.
 */
#include "GUI/Source/CTickTimer.h"

#include "GUI/Source/GuiNotifier.h"

CTickTimer::~CTickTimer() { GuiNotifier::sharedGuiNotifier()->forgetTickTimer(this); }

BOOL CTickTimer::StartTickCount(FLOAT ms) {
  m_fElapsed = 0;
  // kStopped is above zero, so IsTimeUp stays false until a step adds time.
  m_fDuration = ms == 0 ? kStopped : ms;
  GuiNotifier::sharedGuiNotifier()->pushTickTimer(this);
  return TRUE;
}

void CTickTimer::StopTickCount() {
  m_fElapsed = 0;
  m_fDuration = kStopped;
  GuiNotifier::sharedGuiNotifier()->eraseTickTimer(this);
}

void CTickTimer::Step(FLOAT dt) {
  m_fElapsed += dt * 1000;
  if (IsTimeUp()) GuiNotifier::sharedGuiNotifier()->eraseTickTimer(this);
}
