#pragma once
// The TV-remote focus tool of a configured screen. So far it holds the
// TV-mode switch, which every load of a screen root sets from its
// document's "TVMode" (0 when absent; 1 is TV mode).

#include "GUI/Source/GUI.h"

class uiTVTool : public GUI {
 public:
  // The switch's value on a TV box.
  static constexpr int TV_MODE_ON = 1;

  static int ms_nTVMode;
};
