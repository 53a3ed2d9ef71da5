#pragma once
// Plays the own seat of a table on screen the way a person does: by
// touches through the engine's input, at the middle of the widget's drawn
// rectangle, down and up. After every frame it looks at the table and does
// at most one thing:
// - the action panel is up: it taps the win button when that is offered,
//   otherwise the panel's cancel;
// - a start button is up (between hands): it taps it;
// - the own hand takes a discard: it taps one of its tiles twice (choose,
//   then discard; the second tap waits for a choice that comes late).
// One clock drives both seams: the toolkit's tick clock (SetTickClock) and
// the table server's (a FakeClock), so that a whole hand plays at once and
// the same way every time.
//
//   TouchPlayer player([&](const std::string& key) { return ui->FindGui(key); }, 1700000000);
//   const int frames = player.PlayUntil([&] { return endPanel->IsVisible(); }, 20000);
//   ASSERT_GE(frames, 0);           // -1: no end panel within the bound
//   player.Taps();                  // "KW_PLAYER_MAH_1 53", "KW_ACT_BTN_CANCEL", ...
//
// The finder answers the table's widget of a layout key (null when there
// is none); widgets found belong to the widget tree. The clocks stay
// installed for the player's life. Main thread only.

#include "server/ServerClock.h"

#include "GUI/Source/GuiHelpers.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class GUI;
class MahUI;

class TouchPlayer {
 public:
  using Finder = std::function<GUI*(const std::string& key)>;

  // The layout keys the player looks for.
  static constexpr const char* kOwnHand = "KW_PLAYER_MAH_1";
  static constexpr const char* kActionPanel = "KW_ACT_PANEL";
  static constexpr const char* kWinButton = "KW_ACT_BTN_HU";
  static constexpr const char* kCancelButton = "KW_ACT_BTN_CANCEL";
  static constexpr const char* kStartButtons[] = {"KW_END_BTN_START", "KW_BTN_START_GAME"};

  // start: the server clock's second at frame 0 (the tick clock reads
  // 1000 s then).
  TouchPlayer(Finder find, std::time_t start);
  ~TouchPlayer();
  TouchPlayer(const TouchPlayer&) = delete;
  TouchPlayer& operator=(const TouchPlayer&) = delete;

  // One frame: both clocks move on by 1/60 s, the director steps by 1/60 s,
  // then the player looks and taps.
  void Frame();
  // Frames in which the player only watches (no taps), as a person reads
  // the end panel before tapping its start button.
  void Watch(int frames);
  // Frames until done() holds after a frame's step, before the player
  // looks; the frames stepped, or -1 when maxFrames went by first.
  int PlayUntil(const std::function<bool()>& done, int maxFrames);

  // What was tapped, in order: the key, and for a tile its value.
  const std::vector<std::string>& Taps() const { return m_taps; }
  // The tile values discarded by double taps, in order.
  const std::vector<int>& Discards() const { return m_discards; }
  long long Frames() const { return m_frames; }

  // Whether the widget and every widget above it are shown.
  static bool Shown(const GUI* widget);
  // A touch down and up at the middle of the widget's drawn rectangle,
  // through the engine's input in frame pixels.
  static void Tap(const GUI* widget);

 private:
  static bool ReadTicks(long long& seconds, long& microseconds);
  void Step();
  void Act();

  // Each answers whether it tapped.
  bool AnswerActionPanel();
  bool PressStart();
  bool Discard();
  GUI* ShownWidget(const std::string& key) const;
  void Note(const std::string& key) { m_taps.push_back(key); }

  static inline double ms_fMs = 0;  // the tick clock's milliseconds past 1000 s

  Finder m_find;
  std::time_t m_start;
  FakeClock m_server;
  TickClock m_previousTicks = nullptr;
  long long m_frames = 0;
  int m_settle = 0;  // frames left before the player looks again
  std::vector<std::string> m_taps;
  std::vector<int> m_discards;
};
