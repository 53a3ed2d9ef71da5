// GUIAnimation, its actions: the engine actions built from the keyframe
// sequences, eased, and the step-by-step driving of them.

#include "GUI/Source/GUIAnimation.h"

#include "GUI/Source/EaseInstant.h"
#include "GUI/Source/FadeToWithChildren.h"
#include "GUI/Source/GUI.h"
#include "GUI/Source/GoFrameAction.h"
#include "GUI/Source/GuiBridge.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/GuiNotifier.h"
#include "GUI/Source/OpacityInstant.h"
#include "GUI/Source/PlaySoundInstant.h"
#include "GUI/Source/PointStruct.h"
#include "GUI/Source/RotateInstant.h"
#include "GUI/Source/ScaleInstant.h"
#include "GUI/Source/TintInstant.h"

#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/core/ColorNode.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Place.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/RotateTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/actions/TintTo.h"
#include "platform/engine/actions/Wait.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* kFailed = "GUIAnimation: Failed to create animation for GUI: %s";

float number(const std::string& value) { return static_cast<float>(std::atof(value.c_str())); }
int integer(const std::string& value) { return std::atoi(value.c_str()); }
BYTE opacity(const std::string& value) { return static_cast<BYTE>(integer(value)); }
// Read as unsigned, because a 32-bit colour above 2147483647 would not fit the int that integer()
// returns.
engine::Color3B colour(const std::string& value) {
  return GuiBridge::getColor(static_cast<DWORD>(std::strtoul(value.c_str(), nullptr, 10)));
}
tagPoint point(const std::string& value) { return PointStruct(value.c_str()); }
// A displacement of GUI space (y down) in the engine's space (y up).
engine::Vec2 engineDelta(const tagPoint& delta) { return {delta.x, -delta.y}; }

// A node that is no ColorNode is passed over without a message.
void setOpacity(engine::Node* node, BYTE value) {
  if (auto* tinted = dynamic_cast<engine::ColorNode*>(node)) tinted->setOpacity(value);
}

// The marked form of a step that waits and then sets its value at once: it
// is never eased.
class WaitThenSet : public engine::Sequence {
 public:
  using Sequence::Sequence;
  // Being a type of its own, the step can be told from other sequences by the cast in
  // GetEaseAction. The result is autoreleased, so whoever keeps it must retain it.
  static engine::Action* create(float duration, engine::Action* set) {
    auto* step = new WaitThenSet(std::vector<engine::Action*>{engine::Wait::create(duration), set});
    step->autorelease();
    return step;
  }
};

float durationOf(const engine::Action* action) { return action ? action->getDuration() : 0; }

}  // namespace

// BuildSequence calls this for the keyframe a run begins on. It writes to the node directly, so
// the value shows before the first step of the action.
void GUIAnimation::InstantAction(GUIKeyframe* keyframe, GUISequenceType type, HGUI widget) {
  if (!keyframe || !widget || !widget->GetNode()) return;
  engine::Node* node = widget->GetNode();
  const std::string& value = keyframe->getValue();
  switch (type) {
    case GUISequenceType::Pos:
      node->setPosition(GuiBridge::nodePosGUIToEngine(widget, point(value)));
      break;
    case GUISequenceType::DeltaPos:
      // Relative to where the node stands now, so each further call moves it on. A value of "10,5"
      // goes 10 to the right and 5 down, as engineDelta turns y round.
      node->setPosition(node->getPosition() + engineDelta(point(value)));
      break;
    case GUISequenceType::Scale: {
      // The text holds factors, not percent: the key token S80 has already become
      // "0.800000,0.800000" in scaleValue.
      const tagPoint scale = point(value);
      node->setScaleX(scale.x);
      node->setScaleY(scale.y);
      break;
    }
    case GUISequenceType::Rotation:
      node->setRotation(number(value));
      break;
    case GUISequenceType::Frame:
      widget->GoAniFrame(integer(value), FALSE, FALSE);
      break;
    case GUISequenceType::Alpha:
      setOpacity(node, opacity(value));
      break;
    case GUISequenceType::AlphaWithChild:
      setOpacity(node, opacity(value));
      // Reaches the direct children only; deeper nodes are not touched here.
      for (engine::Node* child : node->getChildren()) setOpacity(child, opacity(value));
      break;
    case GUISequenceType::Color:
      if (auto* tinted = dynamic_cast<engine::ColorNode*>(node)) tinted->setColor(colour(value));
      break;
    case GUISequenceType::Sound:
      widget->PlayEffect(value.c_str(), FALSE);
      break;
    default:
      WriteLog(0, kFailed, widget->GetCaption());
      break;
  }
}

engine::Action* GUIAnimation::GetAction(GUIKeyframe* previous, GUIKeyframe* next, GUISequenceType type,
                                        HGUI widget) {
  if (!next || !widget || !widget->GetNode()) return nullptr;
  // Keyframe times count from the start of the sequence, while a step lasts only for the gap.
  // Keyframes at 0.5 s and 0.75 s give a step of 0.25 s.
  const float d = next->getTime() - (previous ? previous->getTime() : 0);
  const std::string& value = next->getValue();
  // A first keyframe without a value, as the bare token "Tm20" gives, leaves the node as it is and
  // just lets 20/60 s pass.
  if (!previous && value.empty()) return engine::Wait::create(d);
  engine::Node* node = widget->GetNode();
  // With a previous keyframe there is a value to start from, so most properties change gradually
  // over d. Without one, the value is set in one go after d has passed.
  const bool from = previous != nullptr;
  switch (type) {
    case GUISequenceType::Pos: {
      const engine::Vec2 target = GuiBridge::nodePosGUIToEngine(widget, point(value));
      if (from) return engine::MoveTo::create(d, target);
      return WaitThenSet::create(d, engine::Place::create(target));
    }
    case GUISequenceType::DeltaPos: {
      const engine::Vec2 delta = engineDelta(point(value));
      if (from) return engine::MoveBy::create(d, delta);
      // The target is worked out while the action is being built, from the position the node has
      // then, and not when the wait ends.
      return WaitThenSet::create(d, engine::Place::create(node->getPosition() + delta));
    }
    case GUISequenceType::Scale: {
      const tagPoint scale = point(value);
      if (from) return engine::ScaleTo::create(d, scale.x, scale.y);
      return WaitThenSet::create(d, ScaleInstant::create(scale.x, scale.y));
    }
    case GUISequenceType::Rotation:
      if (from) return engine::RotateTo::create(d, number(value));
      return WaitThenSet::create(d, RotateInstant::create(number(value), number(value)));
    case GUISequenceType::Frame:
      // A frame has no values in between, so it switches at the end of the step whether or not a
      // keyframe came before. Sounds are handled in the same way.
      return WaitThenSet::create(d, GoFrameAction::create(integer(value), false));
    case GUISequenceType::Alpha:
    case GUISequenceType::AlphaWithChild: {
      const bool children = type == GUISequenceType::AlphaWithChild;
      if (from) return FadeToWithChildren::create(d, opacity(value), children);
      return WaitThenSet::create(d, OpacityInstant::create(opacity(value), children));
    }
    case GUISequenceType::Color: {
      const engine::Color3B c = colour(value);
      if (from) return engine::TintTo::create(d, c);
      return WaitThenSet::create(d, TintInstant::create(c.r, c.g, c.b));
    }
    case GUISequenceType::Sound:
      return WaitThenSet::create(d, PlaySoundInstant::create(value));
    default:
      WriteLog(0, kFailed, widget->GetCaption());
      return nullptr;
  }
}

engine::Action* GUIAnimation::GetEaseAction(engine::Action* action, int easingType, FLOAT easingOpt) {
  auto* interval = dynamic_cast<engine::IntervalAction*>(action);
  // Null, instant actions and WaitThenSet steps go back as they came. The easing number is not
  // looked at for them, so an unknown one is not logged either.
  if (!interval || dynamic_cast<WaitThenSet*>(action)) return action;
  using C = engine::Ease::Curve;
  // Indexed by the easing type less 2: type 2 takes PowerIn, type 13 BackInOut. Animation files
  // store these numbers, so reordering the table changes how existing files play; a new curve
  // belongs at the end, with the upper bound below raised to match.
  static constexpr C kCurves[] = {C::PowerIn,   C::PowerOut,    C::PowerInOut,  C::ElasticIn,
                                  C::ElasticOut, C::ElasticInOut, C::BounceIn,  C::BounceOut,
                                  C::BounceInOut, C::BackIn,     C::BackOut,    C::BackInOut};
  if (easingType == 0) return EaseInstant::create(interval);
  if (easingType == 1) return action;
  // badNumber lets a file's EasingType go up to 1000000, so numbers beyond the table can arrive
  // here. The step then runs without easing.
  if (easingType < 2 || easingType > 13) {
    WriteLog(0, "GUIAnimation: unknown easing type %d", easingType);
    return action;
  }
  return engine::Ease::create(interval, kCurves[easingType - 2], easingOpt);
}

// Writes the start value to the node even where it then returns null. For "GA1_A0Tm0_A255Tm10",
// start 0 sets opacity 0 at once and gives one fade of 10/60 s, repeated once; start 1 sets
// opacity 255 at once, finds no step left and returns null. Keyframes must be in time order, or a
// step would get a negative length.
engine::Action* GUIAnimation::BuildSequence(HGUI widget, GUISequenceProperty* sequence, UINT start,
                                            int repeat, float& duration) {
  duration = 0;
  const std::vector<GUIKeyframe*>& k = sequence->keyframes();
  const GUISequenceType type = sequence->getType();
  // CreateAnimation passes one start index to all its sequences, so a shorter one may have no such
  // keyframe. It is then left out and the node is not changed for it.
  if (k.size() <= start) return nullptr;
  std::vector<engine::Action*> steps;
  if (start > 0) {
    InstantAction(k[start], type, widget);
  } else if (k[0]->getTime() > 0) {
    // This step is a plain wait or a WaitThenSet, so it goes in without easing.
    if (engine::Action* first = GetAction(nullptr, k[0], type, widget)) steps.push_back(first);
  } else {
    InstantAction(k[0], type, widget);
  }
  for (std::size_t i = start; i + 1 < k.size(); ++i) {
    engine::Action* step = GetAction(k[i], k[i + 1], type, widget);
    // Easing belongs to the keyframe a step leads to, not to the one it leaves.
    if (step) steps.push_back(GetEaseAction(step, k[i + 1]->getEasingType(), k[i + 1]->getEasingOpt()));
  }
  // Measured from the start keyframe, so a run begun in the middle reports a shorter cycle than
  // GetDuration.
  for (const engine::Action* step : steps) duration += durationOf(step);
  if (duration <= 0 || repeat == 0) return nullptr;
  engine::Sequence* cycle = engine::Sequence::create(steps);
  if (repeat < 0) return engine::RepeatForever::create(cycle);
  return engine::Repeat::create(cycle, repeat);
}

engine::Action* GUIAnimation::CreateAnimation(HGUI widget, UINT start) {
  if (!widget || !widget->GetNode()) return nullptr;
  std::vector<engine::Action*> runs;
  float longest = 0;
  for (const auto& [type, sequence] : m_mapSequences) {
    float cycle = 0;
    if (engine::Action* run = BuildSequence(widget, sequence.get(), start, m_nRepeat, cycle)) {
      runs.push_back(run);
      // The slowest sequence decides when the end is reported: cycles of 0.5 s and 0.8 s with a
      // repeat of 3 give 2.4 s. With a negative repeat the product is below 0 and longest stays 0,
      // but the function then returns before using it.
      longest = std::max(longest, cycle * static_cast<float>(m_nRepeat));
    }
  }
  // Every sequence has applied its start values; a for-ever animation runs
  // its first sequence alone and has no end.
  if (m_nRepeat < 0 && !runs.empty()) return runs.front();
  // The end report names the action it ends, so that the widget forgets
  // only its own run.
  auto ended = std::make_shared<engine::Action*>(nullptr);
  const UINT handle = m_nHandle;
  // The end report runs beside the sequences and waits as long as the slowest. When no sequence
  // gave an action, longest is 0 and the report is the only run, so an animation that just sets
  // values still reports its end. The callback holds the handle and looks the animation up when it
  // fires. The slot in ended is filled after Spawn::create, as the action does not exist earlier;
  // it is a bare pointer, so action and callback do not keep each other alive.
  runs.push_back(engine::Sequence::create(
      {engine::Wait::create(longest), engine::CallFunc::createWithNode([ended, handle](engine::Node* node) {
         GuiNotifier::sharedGuiNotifier()->SpriteActionFinished(node, FromHandle(handle), *ended);
       })}));
  engine::Action* all = engine::Spawn::create(runs);
  *ended = all;
  return all;
}

engine::Action* GUIAnimation::CreateAnimation(HGUI widget, GUISequenceType type, UINT start) {
  GUISequenceProperty* sequence = GetSequence(type);
  if (!sequence || !widget || !widget->GetNode()) return nullptr;
  float cycle = 0;
  return BuildSequence(widget, sequence, start, m_nRepeat, cycle);
}

// Needs no GUIAnimation, so a sequence that is not stored in one can be played too. The fixed
// repeat of 1 gives the run an end.
engine::Action* GUIAnimation::CreateAnimation(HGUI widget, GUISequenceProperty* sequence, UINT start) {
  if (!sequence || !widget || !widget->GetNode()) return nullptr;
  float cycle = 0;
  return BuildSequence(widget, sequence, start, 1, cycle);
}

void GUIAnimation::InitGoStep(HGUI widget, engine::Action* action) {
  if (!widget || !action || !widget->GetNode()) return;
  // The action is not handed to the node's own run list, so this reference keeps it alive between
  // steps. Each InitGoStep that gets this far needs one ReleaseStep.
  action->retain();
  action->startWithTarget(widget->GetNode());
  action->step(0);
}

BOOL GUIAnimation::GoStep(engine::Action* action) {
  if (!action) return FALSE;
  // A fixed step, whatever time has really passed: a fade of 10 frames takes about ten calls.
  action->step(1.0f / 60);
  return action->isDone() ? FALSE : TRUE;
}

void GUIAnimation::ReleaseStep(engine::Action* action) {
  if (action) action->release();
}

void GUIAnimation::GoLastStep(HGUI widget) {
  if (!widget) return;
  // Goes by the widget's slot and not by this object, so it acts on whatever animation is running
  // there. The largest float as time step carries a run of finite length past its end in one call.
  if (engine::Action* running = widget->GetAtr()->GetAniAction())
    running->step(std::numeric_limits<float>::max());
}
