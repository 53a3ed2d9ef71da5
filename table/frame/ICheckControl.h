#pragma once
// A check box or radio button of the table's windows as the table frame
// reads and sets it (the settings switches). The lobby's push button
// implements it on its widget; the frame finds it on a configured widget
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

// The check control of the widget, or null (also for a null widget).
inline ICheckControl* CheckControlOf(GUI* widget) { return dynamic_cast<ICheckControl*>(widget); }
