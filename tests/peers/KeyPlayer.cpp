/*
 * Steps the table frame by frame and turns what is on screen into at most one key press per frame.
 * PlayUntil advances the clock, tests its condition and then calls Act, where Wanted names a
 * target and Steer compares it with the current focus. Both are read afresh before each key, so no
 * route is remembered and a changed screen simply leads to another key.
 */
#include "tests/peers/KeyPlayer.h"

#include "config/TVKeys.h"
#include "config/uiTVTool.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/PlayerMahUI.h"
#include "table/widgets/uiButton.h"

#include "platform/engine/core/Input.h"

#include <utility>

namespace {

// Frames between two keys: the focus frame and the widgets settle.
constexpr int kSettleFrames = 4;

float MiddleX(const GUI* widget) {
  Rect drawn;
  widget->GetWorldRectInScale(drawn);
  return (drawn.left + drawn.right) / 2;
}

bool Within(const GUI* widget, const GUI* ancestor) {
  for (const GUI* w = widget; w; w = w->GetParent()) {
    if (w == ancestor) return true;
  }
  return false;
}

}  // namespace

KeyPlayer::KeyPlayer(TouchPlayer::Finder find, std::time_t start)
    : m_find(std::move(find)), m_clock(m_find, start) {}

uiTVTool* KeyPlayer::Tool() const {
  const GUI* root = m_find(kRoot);
  if (!root) return nullptr;
  for (UINT i = 0; const GUI* child = root->GetChildByIndex(i); ++i) {
    if (auto* tool = dynamic_cast<uiTVTool*>(const_cast<GUI*>(child))) return tool;
  }
  return nullptr;
}

// The condition is tested before Act, so no key is pressed in the frame that fulfils it.
int KeyPlayer::PlayUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    m_clock.Watch(1);
    if (done()) return frame;
    Act();
  }
  return -1;
}

// Only a uiButton can be refused as disabled; any other widget counts as offered once it is shown.
GUI* KeyPlayer::Offered(const char* key) const {
  GUI* widget = m_find(key);
  if (!TouchPlayer::Shown(widget)) return nullptr;
  const auto* button = dynamic_cast<const uiButton*>(widget);
  return button && !button->IsEnabled() ? nullptr : widget;
}

// An open claim panel hides the other choices: without a usable button on it the answer is null,
// even if the hand could discard.
const char* KeyPlayer::Wanted() const {
  if (Offered(TouchPlayer::kActionPanel)) {
    for (const char* key : {TouchPlayer::kWinButton, TouchPlayer::kCancelButton}) {
      if (Offered(key)) return key;
    }
    return nullptr;
  }
  for (const char* key : TouchPlayer::kStartButtons) {
    if (Offered(key)) return key;
  }
  auto* area = dynamic_cast<PlayerMahUI*>(Offered(TouchPlayer::kOwnHand));
  if (!area) return nullptr;
  for (const HandMahUI* row : {area->GetDanFangUI(), area->GetHandMahUI()}) {
    if (row && row->IsEnableOut() && row->GetMahCount() > 0) return TouchPlayer::kOwnHand;
  }
  return nullptr;
}

// After a key at frame 1 the countdown uses up frames 2 to 5, so the next key comes at frame 6 at
// the earliest.
void KeyPlayer::Act() {
  if (m_settle > 0) {
    --m_settle;
    return;
  }
  uiTVTool* tool = Tool();
  const char* wanted = Wanted();
  if (!tool || !wanted) return;
  Steer(*tool, wanted);
  m_settle = kSettleFrames;
}

void KeyPlayer::Steer(uiTVTool& tool, const char* key) {
  GUI* wanted = m_find(key);
  // The hand holds the keys itself while it has the focus; its tiles wear
  // the frame then.
  GUI* focus = tool.GetKeyFocusGui();
  // A key focus without a TV weight cannot be placed in a row, so the circle focus stands in for
  // it.
  if (!focus || tool.GetTVWeight(focus) == 0) focus = tool.GetCircleFocusGui();
  if (focus && (focus == wanted || Within(tool.GetCircleFocusGui(), wanted))) {
    Press(TVKeys::kCenter, std::string("ok ") + key);
    return;
  }
  const long from = focus ? tool.GetTVWeight(focus) : 0;
  const long to = tool.GetTVWeight(wanted);
  if (from == 0 || to == 0) {
    Press(TVKeys::kDown, "down");
    return;
  }
  // The hundreds of a weight are its row: from 203 to 401 the key is down, while 203 and 207 share
  // a row and the horizontal middles decide.
  if (to / 100 != from / 100) {
    Press(to / 100 < from / 100 ? TVKeys::kUp : TVKeys::kDown, to / 100 < from / 100 ? "up" : "down");
    return;
  }
  const bool left = MiddleX(wanted) < MiddleX(focus);
  Press(left ? TVKeys::kLeft : TVKeys::kRight, left ? "left" : "right");
}

void KeyPlayer::Press(unsigned key, const std::string& name) {
  engine::Input::keyDown(static_cast<int>(key), 0);
  engine::Input::keyUp(static_cast<int>(key), 0);
  m_keys.push_back(name);
}
