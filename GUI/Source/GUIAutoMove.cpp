/*
 * Runs timed effects on a widget's engine node, such as moves, fades, scaling and blinking, and
 * keeps a list of path steps. An effect turns its frame counts into seconds, builds engine actions
 * and hands them to RunAuto, which puts a wait before them and a GuiNotifier call after them. The
 * sequence is recorded in m_lpAtr under a command id, by which StopAction and GetActionElapsed
 * find it again. Moves go through RunMove first, which raises the moving flag. Path steps also
 * live in m_lpAtr, but FlushPathPoint applies them at once, without an action.
 */
#include "GUI/Source/GUI.h"

#include "GUI/Source/FadeInWithChildren.h"
#include "GUI/Source/FadeOutWithChildren.h"
#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/SizeToAction.h"

#include "platform/engine/actions/BezierTo.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/IntervalAction.h"
#include "platform/engine/actions/JumpTo.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/core/Node.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RotateTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/actions/TintTo.h"
#include "platform/engine/actions/Wait.h"

namespace {

// Frames at the toolkit's frequency, in seconds.
float seconds(UINT frames) { return static_cast<float>(frames) / static_cast<float>(CGAtr::m_nFrequency); }

// The member function pointer is captured by value, while the shared notifier is fetched when the
// step runs, not when it is built.
engine::CallFunc* endOf(void (GuiNotifier::*end)(engine::Node*)) {
  return engine::CallFunc::createWithNode(
      [end](engine::Node* node) { (GuiNotifier::sharedGuiNotifier()->*end)(node); });
}

}  // namespace

// Without a node nothing is run or recorded, yet the id still comes back, so a returned id does
// not prove that an effect started.
UINT GUI::RunAuto(UINT id, UINT delay, std::vector<engine::Action*> effect, AutoEnd end) {
  if (!HasNode("Auto")) return id;
  // The delay is a step of the sequence itself. At a frequency of 60, a delay of 30 and an effect
  // of 60 frames bring the end call after 1.5 seconds.
  std::vector<engine::Action*> steps{engine::Wait::create(seconds(delay))};
  steps.insert(steps.end(), effect.begin(), effect.end());
  steps.push_back(endOf(end));
  engine::Action* sequence = engine::Sequence::create(steps);
  GetNode()->runAction(sequence);
  m_lpAtr->AddAction(id, sequence);
  return id;
}

// The flag goes up before the delay begins, so a widget still waiting to move already counts as
// moving.
UINT GUI::RunMove(UINT delay, engine::Action* move) {
  m_lpAtr->SetMoving(TRUE);
  return RunAuto(GUICMD_MOVE_END, delay, {move}, &GuiNotifier::SpriteMoveFinished);
}

// Stopping removes the whole sequence, so its closing notifier call does not run. FALSE means that
// no action was recorded under the id.
BOOL GUI::StopAction(UINT id) {
  engine::Action* action = m_lpAtr->DelAction(id);
  if (!action) return FALSE;
  if (GetNode()) GetNode()->stopAction(action);
  return TRUE;
}

// The recorded action is the whole sequence, so the delay counts towards the elapsed time. An
// unknown id gives 0.
FLOAT GUI::GetActionElapsed(UINT id) {
  const auto* action = dynamic_cast<const engine::IntervalAction*>(m_lpAtr->GetAction(id));
  return action ? action->getElapsed() : 0;
}

UINT GUI::AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
  // RunAuto checks the node too, but RunMove sets the moving flag before that; without this check
  // a widget with no node would be marked as moving with no end step to follow.
  if (!HasNode("AutoMoveTo")) return GUICMD_MOVE_END;
  return RunMove(delay, engine::MoveTo::create(seconds(frames), GuiBridge::nodePosGUIToEngine(this, x, y)));
}

UINT GUI::AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
  if (!HasNode("AutoSpeedUpMoveTo")) return GUICMD_MOVE_END;
  // The curve wraps the move alone, so the delay keeps its plain length. The target is converted
  // now, not when the delay is over.
  return RunMove(delay, engine::Ease::create(engine::MoveTo::create(seconds(frames), GuiBridge::nodePosGUIToEngine(this, x, y)),
                                             engine::Ease::Curve::ExponentialIn));
}

UINT GUI::AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
  if (!HasNode("AutoSlowDownMoveTo")) return GUICMD_MOVE_END;
  return RunMove(delay, engine::Ease::create(engine::MoveTo::create(seconds(frames), GuiBridge::nodePosGUIToEngine(this, x, y)),
                                             engine::Ease::Curve::ExponentialOut));
}

UINT GUI::AutoFaceIn(UINT frames, UINT delay, BOOL withChildren, BOOL showFirst) {
  std::vector<engine::Action*> effect;
  // Show is a step of the effect, so a hidden widget stays hidden through the delay and appears
  // only as the fade begins.
  if (showFirst) effect.push_back(engine::Show::create());
  effect.push_back(FadeInWithChildren::create(seconds(frames), withChildren != FALSE));
  return RunAuto(GUICMD_FADE_END, delay, effect, &GuiNotifier::SpriteFadeInFinished);
}

// The fade is the same either way; hide only picks the notifier function that closes it. The id is
// shared with AutoFaceIn.
UINT GUI::AutoFaceOut(UINT frames, UINT delay, BOOL withChildren, BOOL hide) {
  return RunAuto(GUICMD_FADE_END, delay,
                 {FadeOutWithChildren::create(seconds(frames), withChildren != FALSE)},
                 hide ? &GuiNotifier::SpriteFadeOutFinished
                      : &GuiNotifier::SpriteFadeOutFinishedNoChangeRender);
}

UINT GUI::AutoSizeTo(UINT frames, const Size& size, UINT delay) {
  return RunAuto(GUICMD_SIZE_END, delay,
                 {SizeToAction::create(seconds(frames), {size.cx, size.cy})},
                 &GuiNotifier::SpriteSizeFinished);
}

UINT GUI::AutoScaleTo(UINT frames, FLOAT sx, FLOAT sy, UINT delay) {
  return RunAuto(GUICMD_SCALE_END, delay, {engine::ScaleTo::create(seconds(frames), sx, sy)},
                 &GuiNotifier::SpriteScaleFinished);
}

// Both scalings sit in one sequence under one id: there is a single end call, after frames1 +
// frames2, and stopping during the first also cancels the second.
UINT GUI::AutoTwiceScaleTo(UINT frames1, FLOAT sx1, FLOAT sy1, UINT frames2, FLOAT sx2, FLOAT sy2, UINT delay) {
  return RunAuto(GUICMD_SCALE_END, delay,
                 {engine::ScaleTo::create(seconds(frames1), sx1, sy1),
                  engine::ScaleTo::create(seconds(frames2), sx2, sy2)},
                 &GuiNotifier::SpriteTwiceScaleFinished);
}

UINT GUI::AutoRotateTo(UINT frames, FLOAT angle, UINT delay) {
  return RunAuto(GUICMD_ROTATE_END, delay, {engine::RotateTo::create(seconds(frames), angle)},
                 &GuiNotifier::SpriteRotateFinished);
}

UINT GUI::AutoJumpTo(UINT frames, const Point& p, FLOAT height, int jumps, UINT delay) {
  if (!HasNode("AutoJumpTo")) return GUICMD_MOVE_END;
  return RunMove(delay, engine::JumpTo::create(seconds(frames), GuiBridge::nodePosGUIToEngine(this, p.x, p.y), height, jumps));
}

UINT GUI::AutoBezierTo(UINT frames, const Point& c1, const Point& c2, const Point& end, UINT delay) {
  if (!HasNode("AutoBezierTo")) return GUICMD_MOVE_END;
  return RunMove(delay, engine::BezierTo::create(seconds(frames), GuiBridge::nodePosGUIToEngine(this, c1.x, c1.y), GuiBridge::nodePosGUIToEngine(this, c2.x, c2.y),
                                                 GuiBridge::nodePosGUIToEngine(this, end.x, end.y)));
}

UINT GUI::AutoTintTo(UINT frames, DWORD colour, UINT delay) {
  return RunAuto(GUICMD_TINT_END, delay,
                 {engine::TintTo::create(seconds(frames), GuiBridge::getColor(colour))},
                 &GuiNotifier::SpriteTintFinished);
}

UINT GUI::AutoBlink(UINT frames, UINT times, UINT delay) {
  // No blinks would divide by zero: 0 blinks once.
  const UINT count = times == 0 ? 1 : times;
  // One blink is a fade in and a fade out of equal length. For 60 frames at a frequency of 60 and
  // 3 blinks, each fade lasts 1/6 second and the three pairs fill the full second.
  const float half = seconds(frames) / static_cast<float>(count) / 2;
  auto* pair = engine::Sequence::create({engine::FadeIn::create(half), engine::FadeOut::create(half)});
  const UINT id =
      RunAuto(GUICMD_BLINK_END, delay, {engine::Repeat::create(pair, static_cast<int>(count))},
              &GuiNotifier::SpriteBlinkFinished);
  // RunAuto returns only the id, so the action is read back from m_lpAtr.
  if (GetNode()) GetNode()->setUserObject(m_lpAtr->GetAction(GUICMD_BLINK_END));
  return id;
}

BOOL GUI::IsAutoMoving() const { return m_lpAtr->IsMoving(); }

void GUI::AppendPathPoint(const Point& step) { m_lpAtr->AppendPathPoint(step); }
void GUI::InsertPathPoint(const Point& step) { m_lpAtr->InsertPathPoint(step); }
void GUI::ClearPathPoint() { m_lpAtr->ClearPathPoint(); }

// The path total is an offset from the current start position: from (10, 20), a total of (5, -3)
// gives an end of (15, 17). A null end asks for the count alone.
UINT GUI::CountPathPoint(Point* end) const {
  if (end) {
    const Point start = GetStartPos();
    const tagPoint sum = m_lpAtr->CountPathPoint();
    *end = {start.x + sum.x, start.y + sum.y};
  }
  return static_cast<UINT>(m_lpAtr->GetPaths().size());
}

UINT GUI::FlushPathPoint() {
  // The count is taken before the list is cleared, since it is the return value.
  const auto steps = static_cast<UINT>(m_lpAtr->GetPaths().size());
  Point end;
  CountPathPoint(&end);
  SetStartPos(end);
  m_lpAtr->ClearPathPoint();
  return steps;
}

BOOL GUI::SetFocus() {
  m_lpAtr->SetFocus();
  return TRUE;
}

BOOL GUI::SetDragging() {
  // Only one drag can be under way across all widgets, so a second request is refused while
  // ms_lpDrag is set.
  if (CGAtr::ms_lpDrag) return FALSE;
  CGAtr::prepareDrag(GetNode());
  return TRUE;
}
