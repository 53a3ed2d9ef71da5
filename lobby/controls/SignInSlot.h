#pragma once
// How a day slot of a sign-in panel shows the days signed: the slots up to
// the days signed in colour, the later ones grey, and the border blinking
// on the last day signed alone. The lobby and the site draw their panels
// the same way.

#include "GUI/Source/GUI.h"

#include <initializer_list>

// Marks slot `index` (from 0) of a panel whose first `signedDays` slots
// are signed; null widgets are passed over.
inline void MarkSignInSlot(std::initializer_list<GUI*> widgets, GUI& border, int index, int signedDays) {
  const BOOL grey = index < signedDays ? FALSE : TRUE;
  for (GUI* widget : widgets)
    if (widget) widget->SetGray(grey);
  if (index + 1 == signedDays) {
    border.PlayAni(-1, 1, FALSE, FALSE);
    border.SetRender(TRUE);
  } else {
    border.StopAni(FALSE);
    border.SetRender(FALSE);
  }
}
