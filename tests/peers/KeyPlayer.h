#pragma once
// Plays the own seat of a table in TV mode the way a person with a remote
// control does: by the arrow keys and OK alone, through the engine's input,
// watching where the TV focus frame stands. After every frame it looks at
// the table and does at most one thing:
// - the claim panel is up: it steers the focus to the win button when that
//   is offered, otherwise to the panel's pass, and presses OK;
// - a start button is up (between hands): it steers to it and presses OK;
// - the own hand takes a discard: it steers the focus into the hand and
//   presses OK, which plays the tile the hand has focused.
// It steers one key at a time: up or down while the wanted widget is in
// another row of the TV weights, else left or right towards it. The clocks
// are the touch player's (it watches through one, tapping nothing).
//
//   KeyPlayer player(TableWidget, 1700000000);
//   player.PlayUntil([] { return TouchPlayer::Shown(TableWidget("KW_END_PANEL")); }, 20000);
//   player.Keys();   // "down", "ok KW_ACT_BTN_CANCEL", "ok KW_PLAYER_MAH_1", ...
//
// Main thread only.

#include "tests/peers/TouchPlayer.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class uiTVTool;

class KeyPlayer {
 public:
  // The layout key of the screen root on top of which the TV tool sits.
  static constexpr const char* kRoot = "KW_FRAMEWORK";

  KeyPlayer(TouchPlayer::Finder find, std::time_t start);

  // Frames until done() holds after a frame's step; the frames stepped, or
  // -1 when maxFrames went by first.
  int PlayUntil(const std::function<bool()>& done, int maxFrames);

  // The keys pressed, in order: the arrows by name, OK with the widget the
  // focus stood on.
  const std::vector<std::string>& Keys() const { return m_keys; }
  // The TV tool of the table, null without one (outside TV mode).
  uiTVTool* Tool() const;
  // A key (TVKeys) down and up through the engine's input, noted by name.
  void Press(unsigned key, const std::string& name);
  // Frames in which the player only watches.
  void Watch(int frames) { m_clock.Watch(frames); }

 private:
  void Act();
  // The shown and enabled widget of the key, null otherwise.
  GUI* Offered(const char* key) const;
  // The layout key of what the player wants to press next, null for
  // nothing.
  const char* Wanted() const;
  // One key towards the widget of the key, OK once the focus is on it.
  void Steer(uiTVTool& tool, const char* key);

  TouchPlayer::Finder m_find;
  TouchPlayer m_clock;
  int m_settle = 0;
  std::vector<std::string> m_keys;
};
