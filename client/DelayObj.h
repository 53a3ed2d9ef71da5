#pragma once
// Delayed shows and moves of widgets, queued by the client logic and
// performed by the screens' per-frame update (the table area and the
// lobby's main screen drain the one process-wide list each frame).
//
//   DelayObj::pushDelayObj(portrait, 70, DelayObj::KIND_MOVE, 120, 40);
//   DelayObj::objDelayShow();   // each frame: performs what is due
//
// An entry keeps the widget's registry handle, not the widget: a widget
// deleted before its entry is due is simply dropped. Delays count in units
// of 17 ms on the toolkit's clock (GetTickCount). Main thread only.

#include "GUI/Source/GUI.h"

#include <vector>

class DelayObj {
 public:
  enum : int { KIND_SHOW = 0, KIND_MOVE = 1 };
  static constexpr int MAX_DELAY = 3600;
  static constexpr int UNIT_MS = 17;

  // Queues the action when 1 <= delay <= 3600; otherwise, or for a null
  // widget, nothing. Kind 0 shows the widget, kind 1 sets its start
  // position to (x, y).
  static void pushDelayObj(GUI* widget, int delay, int kind, int x, int y);
  // Performs, in order, every entry whose delay has passed and removes it
  // (also when its widget is gone); the others stay in their order.
  static void objDelayShow();
  // Forgets every entry.
  static void clear();
  static std::size_t pending();

  UINT handle = 0;
  int delay = 0;
  int start = 0;
  int kind = KIND_SHOW;
  int x = 0;
  int y = 0;

 private:
  static std::vector<DelayObj>& list();
};
