#pragma once
// The remote-control keys (Android key codes) that configured widgets take
// while the TV focus tool has given them the key focus, and the command
// by which the tool gives and takes that focus.

#include "GUI/Source/GuiTypes.h"

namespace TVKeys {

inline constexpr UINT kUp = 19;
inline constexpr UINT kDown = 20;
inline constexpr UINT kLeft = 21;
inline constexpr UINT kRight = 22;
inline constexpr UINT kCenter = 23;
inline constexpr UINT kEnter = 66;

// Sent to the widget itself: last value 0 focus given, 1 taken away.
inline constexpr UINT kFocusCommand = 1023;
inline constexpr DWORD kFocusGiven = 0;
inline constexpr DWORD kFocusTaken = 1;

// The modes of EnableTVToolKey: keys back to the tool, going on upwards or
// downwards.
inline constexpr long kKeysBack = 0;
inline constexpr long kGoUp = 3;
inline constexpr long kGoDown = 4;

// Hands a key to the widget's handler of its direction: OnKeyUp, the
// arrow's OnKeyDown(), OnKeyLeft, OnKeyRight, and OnKeyOK for the centre
// and enter keys; any other key does nothing.
template <class Widget>
void Dispatch(Widget& widget, UINT key) {
  switch (key) {
    case kUp:
      widget.OnKeyUp();
      break;
    case kDown:
      widget.OnKeyDown();
      break;
    case kLeft:
      widget.OnKeyLeft();
      break;
    case kRight:
      widget.OnKeyRight();
      break;
    case kCenter:
    case kEnter:
      widget.OnKeyOK();
      break;
    default:
      break;
  }
}

}  // namespace TVKeys
