#pragma once
// The command codes the widget toolkit reports to a widget's owner through
// SendChildCommand(cmd, w, l), and the w values of the button state.
// Touch, focus and visibility are sent at once; the ends of actions are
// queued through the notifier. The ids of the automatic actions are also
// the keys under which the running actions are kept in the action map.

#include "GUI/Source/GuiTypes.h"

enum GuiCommand : UINT {
  GUICMD_ENTER = 33,          // the touch entered the widget
  GUICMD_LEAVE = 35,          // the touch left the widget
  GUICMD_BUTTON = 36,         // button state, w one of GuiButtonState
  GUICMD_FOCUS = 128,         // w 1 gained, 0 lost
  GUICMD_VISIBLE = 144,       // w the new visibility
  GUICMD_FRAMES_END = 224,    // a counted frame animation ended
  GUICMD_MOVE_END = 240,      // an automatic move (or jump, curve, path) ended
  GUICMD_FADE_END = 241,      // l 1 fade-in, 0 fade-out
  GUICMD_SCALE_END = 242,     // l 0 scale, 1 two-step scale
  GUICMD_ROTATE_END = 243,
  GUICMD_TINT_END = 244,
  GUICMD_SIZE_END = 245,
  GUICMD_BLINK_END = 246,
  GUICMD_KEYFRAME_END = 247,  // l the keyframe animation
  GUICMD_EDIT_RETURN = 528,   // the return key ended editing
};

enum GuiButtonState : UINT {
  BUTTON_RELEASED = 0,
  BUTTON_PRESSED = 1,
  BUTTON_CLICKED = 2,  // released on the widget the touch went down on
  BUTTON_LOST = 4,     // the touch moved away or ended outside the window
};
