/*
 * Plays a table by stepping the engine one frame at a time and tapping what it finds. A step moves
 * the frame count, derives both clocks from it and runs the director; the look that follows tries
 * the action panel, the start buttons and the hand in turn, and stops at the first tap. After a
 * tap the looks pause for a few frames so that the table can react. What was tapped and discarded
 * is logged as it happens.
 */
#include "tests/peers/TouchPlayer.h"

#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/widgets/uiButton.h"

#include "GUI/Source/GUI.h"

#include "platform/engine/core/Director.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/View.h"

#include <utility>

namespace {

constexpr float kFrame = 1.0f / 60;
// Frames a tap is given to take effect before the player looks again.
constexpr int kSettleFrames = 6;

// The middle of the widget as drawn, in frame pixels.
engine::Vec2 MiddlePixel(const GUI* widget) {
  Rect drawn;
  widget->GetWorldRectInScale(drawn);
  engine::Vec2 point{(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
  if (const engine::View* view = engine::Director::getInstance().getView()) {
    // Scales to the view and then adds the viewport's origin: a middle of 150 at scale 2 with
    // origin 10 lands on pixel 310. Without a view the point is used as it is.
    point = {point.x * view->getScaleX() + view->getViewport().origin.x,
             point.y * view->getScaleY() + view->getViewport().origin.y};
  }
  return point;
}

}  // namespace

TouchPlayer::TouchPlayer(Finder find, std::time_t start)
    : m_find(std::move(find)), m_start(start), m_server(start) {
  // The milliseconds are static and may hold an earlier player's time, so they are cleared before
  // the clock that reads them is installed.
  ms_fMs = 0;
  m_previousTicks = SetTickClock(&TouchPlayer::ReadTicks);
  GetTickCount();  // the count starts at frame 0
}

TouchPlayer::~TouchPlayer() { SetTickClock(m_previousTicks); }

bool TouchPlayer::ReadTicks(long long& seconds, long& microseconds) {
  // Works in whole microseconds: frame 61 is 1016.67 ms, so total is 1016666 and the clock reads
  // 1001 s and 16666 us.
  const auto total = static_cast<long long>(ms_fMs * 1000);
  seconds = 1000 + total / 1000000;
  microseconds = static_cast<long>(total % 1000000);
  return true;
}

void TouchPlayer::Step() {
  ++m_frames;
  // Computed from the frame count rather than added up, so rounding errors do not gather. The
  // server clock moves in whole seconds: frame 59 still reads the start, frame 60 one second more.
  // Both are set before the director steps, so the frame sees its own time.
  ms_fMs = static_cast<double>(m_frames) * 1000 / 60;
  m_server.set(m_start + static_cast<std::time_t>(ms_fMs / 1000));
  engine::Director::getInstance().step(kFrame);
}

void TouchPlayer::Act() {
  // After a tap six looks are skipped and the seventh acts. Frames spent in Watch() do not count
  // this down.
  if (m_settle > 0) {
    --m_settle;
    return;
  }
  if (AnswerActionPanel() || PressStart() || Discard()) m_settle = kSettleFrames;
}

void TouchPlayer::Frame() {
  Step();
  Act();
}

void TouchPlayer::Watch(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

int TouchPlayer::PlayUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    Step();
    // Tested before Act(), so no tap follows once the condition holds. A bound of 0 or less
    // answers -1 without a step.
    if (done()) return frame;
    Act();
  }
  return -1;
}

bool TouchPlayer::Shown(const GUI* widget) {
  for (const GUI* w = widget; w; w = w->GetParent()) {
    if (!w->IsVisible()) return false;
  }
  return widget != nullptr;
}

void TouchPlayer::Tap(const GUI* widget) {
  const engine::Vec2 at = MiddlePixel(widget);
  engine::Input::touchBegan(0, at.x, at.y);
  engine::Input::touchEnded(0, at.x, at.y);
}

GUI* TouchPlayer::ShownWidget(const std::string& key) const {
  GUI* widget = m_find(key);
  if (!Shown(widget)) return nullptr;
  const auto* button = dynamic_cast<const uiButton*>(widget);
  // A disabled button counts as absent; widgets of other kinds need only be shown.
  return button && !button->IsEnabled() ? nullptr : widget;
}

bool TouchPlayer::AnswerActionPanel() {
  if (!ShownWidget(kActionPanel)) return false;
  for (const char* key : {kWinButton, kCancelButton}) {
    if (GUI* button = ShownWidget(key)) {
      Tap(button);
      Note(key);
      return true;
    }
  }
  return false;
}

bool TouchPlayer::PressStart() {
  for (const char* key : kStartButtons) {
    if (GUI* button = ShownWidget(key)) {
      Tap(button);
      Note(key);
      return true;
    }
  }
  return false;
}

bool TouchPlayer::Discard() {
  auto* area = dynamic_cast<PlayerMahUI*>(ShownWidget(kOwnHand));
  if (!area) return false;
  // The drawn tile first, as a player who keeps the hand does.
  for (HandMahUI* row : {area->GetDanFangUI(), area->GetHandMahUI()}) {
    if (!row || !row->IsEnableOut()) continue;
    std::vector<MahUI*> tiles;
    row->GetEnabledMahUIs(tiles);
    if (tiles.empty()) continue;
    // The tile chosen by a first tap that took effect late, else the last.
    MahUI* tile = tiles.back();
    for (MahUI* t : tiles) {
      // If several tiles are chosen, the last of them is taken.
      if (t->IsChoose()) tile = t;
    }
    // Read before any tap, since the discard may change or remove the tile.
    const int value = tile->GetMah().mah;
    Note(std::string(kOwnHand) + " " + std::to_string(value));
    if (!tile->IsChoose()) {
      Tap(tile);  // chosen: the tile lifts
      // If the choice has not shown yet, the second tap is left to a later look, which finds the
      // tile chosen and taps it once. The tile then appears twice in the taps but once in the
      // discards.
      if (!tile->IsChoose()) return true;
    }
    Tap(tile);
    m_discards.push_back(value);
    return true;
  }
  return false;
}
