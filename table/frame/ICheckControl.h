#pragma once
// A check box or radio button of the table's windows as the table frame
// reads and sets it (the settings switches). The lobby's push button
// answers it through an adapter; the frame finds it on a configured widget
// with CheckControlOf, and a widget without it has no check to read or set.
//
//   if (ICheckControl* box = CheckControlOf(cfgGui)) box->SetCheck(1, TRUE);
#include "GUI/Source/GUI.h"

class ICheckControl {
 public:
  // 0 unchecked, 1 checked.
  virtual UINT GetCheck() const = 0;
  // With notify, the change is reported to the owner as a tap's would be.
  virtual BOOL SetCheck(UINT state, BOOL notify) = 0;

 protected:
  ~ICheckControl() = default;
};

// A widget class that answers the seam through an adapter of its own (its
// own SetCheck differs in result and flag) installs a finder at start-up;
// the finder answers null for widgets of other classes.
using CheckControlFinder = ICheckControl* (*)(GUI* widget);
inline CheckControlFinder& InstalledCheckControlFinder() {
  static CheckControlFinder finder = nullptr;
  return finder;
}

// The check control of the widget, or null (also for a null widget).
inline ICheckControl* CheckControlOf(GUI* widget) {
  if (auto* direct = dynamic_cast<ICheckControl*>(widget)) return direct;
  const CheckControlFinder finder = InstalledCheckControlFinder();
  return finder && widget ? finder(widget) : nullptr;
}
