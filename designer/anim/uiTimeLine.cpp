/*
 * Keeps a private copy of one keyframe sequence, shows it as widgets, and turns it into a table of
 * values that can be set on a widget directly. InitWithGUISequenceProperty copies through
 * InsertKeyframe, so loading and editing build cells and segments by the same path, and
 * AlignConnects then makes the segments agree with the key frames. InitStep plays the sequence on
 * the real widget through Record and fills the list in m_steps for its type, which GetStepCount
 * and GoStep read back. Editing key frames leaves that recording as it was, so InitStep must run
 * again before GoStep shows the edit.
 */
#include "designer/anim/uiTimeLine.h"

#include "designer/anim/AniParts.h"
#include "designer/anim/uiAniBoard.h"
#include "designer/anim/uiKeyframeConnect.h"
#include "designer/board/uiCfgItem.h"
#include "designer/tree/DrawRect.h"
#include "designer/uiPretty.h"

#include "config/CBinder.h"

#include "GUI/Source/GUIAnimation.h"

#include <climits>

GUI_IMPLEMENT_CLASS(uiTimeLine, uiDrawCtrl)

namespace {

// Both the step between frames and the width of a cell, so cells of neighbouring frames touch
// without overlapping: frame 2 spans x 120 to 180.
constexpr LONG kFrameWidth = 60;

// Widened to a signed type so that Nearest can compare frames with its -1 start value without
// unsigned wrap-around.
long long KeyFrameOf(const GUIKeyframe* keyframe) {
  return static_cast<long long>(GUIKeyframe::frameOfTime(keyframe->getTime()));
}

// The frame of the sequence's last key frame.
UINT LastFrame(const GUISequenceProperty& sequence) {
  // Takes the last entry of the list, so the result is the highest frame only while the sequence
  // keeps its key frames in time order.
  const std::vector<GUIKeyframe*>& keyframes = sequence.keyframes();
  return keyframes.empty() ? 0 : GUIKeyframe::frameOfTime(keyframes.back()->getTime());
}

// The value of one frame after each step of the action, the start
// included; nothing for a sequence whose steps take no time. Steps of
// 1/60 s summed in single precision can fall a hair short of the end: the
// entries stop at the last key frame's frame, which holds the end state.
template <class Value, class Read>
void Record(GUI& widget, GUISequenceProperty& sequence, std::vector<Value>& list, Read read) {
  list.clear();
  engine::Action* action = GUIAnimation::CreateAnimation(&widget, &sequence, 0);
  if (!action) return;
  // One entry more than the last frame, because frame 0 has its own: a last key at frame 30 gives
  // 31 entries, indices 0 to 30.
  const std::size_t entries = std::size_t{LastFrame(sequence)} + 1;
  GUIAnimation::InitGoStep(&widget, action);
  list.push_back(read(widget));
  bool more = true;
  while (more && list.size() < entries) {
    more = GUIAnimation::GoStep(action) != FALSE;
    list.push_back(read(widget));
  }
  // The list is full but the action has not ended. The remaining steps are run out and the last
  // entry is overwritten, so frame 30 of a 31-entry list holds the end state and not a value just
  // short of it.
  if (more) {
    while (GUIAnimation::GoStep(action)) {
    }
    list.back() = read(widget);
  }
  GUIAnimation::ReleaseStep(action);
}

// These readers are what Record samples after each step. Each one pairs with the setter that
// InitStep and GoStep use for the same type, so a recorded value can be set back as it was read.
Point StartOf(const GUI& widget) { return widget.GetStartPos(); }
Point ScalesOf(const GUI& widget) { return {widget.GetScaleX(), widget.GetScaleY()}; }
FLOAT RotationOf(const GUI& widget) { return widget.GetRotation(); }
int FrameShown(const GUI& widget) { return widget.GetAniFrameFocus(); }
BYTE AlphaOf(const GUI& widget) { return widget.GetAlpha(); }
DWORD ColourOf(const GUI& widget) { return widget.GetColor(); }

}  // namespace

uiTimeLine::~uiTimeLine() = default;

BOOL uiTimeLine::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* extra) {
  if (!uiDrawCtrl::Create(caption, w, h, owner, extra)) return FALSE;
  Refresh();
  return TRUE;
}

void uiTimeLine::Refresh() {
  // The back is translucent, so it is cleared first; a second coat over the old one would make it
  // more solid with each refresh.
  Clear();
  DrawWhole(*this, 0x11EEEEEE, 0, 0x11EEEEEE);
}

BOOL uiTimeLine::OnUpdate(FLOAT) { return TRUE; }

void uiTimeLine::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  const Point touch = GetCursorPos();
  for (const auto& [frame, cell] : m_mapCells) {
    Rect r;
    cell->GetWorldRectInScale(r);
    // The hit test uses the cursor position against world rectangles, while x and y are passed on
    // unchanged. The comparisons are strict, so a touch exactly on the border shared by two cells
    // goes to neither.
    if (r.left < touch.x && touch.x < r.right && r.top < touch.y && touch.y < r.bottom)
      cell->OnMouseLButton(x, y, state);
  }
}

void uiTimeLine::InitWithGUISequenceProperty(const GUISequenceProperty* sequence) {
  // The widgets are removed before the maps are cleared, since the maps are how this line finds
  // them again. The segments go before the sequence too, because they were given pointers to its
  // key frames.
  for (const auto& [frame, cell] : m_mapCells) cell->RemoveSelf(TRUE);
  for (const auto& [frame, connect] : m_mapConnects) connect->RemoveSelf(TRUE);
  m_mapCells.clear();
  m_mapConnects.clear();
  // The old copy is freed before the argument is read, so the argument must not be the sequence
  // returned by GetSequenceProperty.
  m_lpSequence.reset();
  ClearSteps();
  if (!sequence) return;
  m_lpSequence = std::make_unique<GUISequenceProperty>();
  m_lpSequence->setType(sequence->getType());
  for (const GUIKeyframe* keyframe : sequence->keyframes())
    InsertKeyframe(keyframe->getValue().c_str(), keyframe->getTime(), keyframe->getEasingType(),
                   keyframe->getEasingOpt());
}

void uiTimeLine::MakeCell(UINT frame, const char* value) {
  auto* cell = MakeChild<uiCfgItem>(*this, "", kFrameWidth, static_cast<LONG>(GetGuiH()),
                                    static_cast<FLOAT>(frame) * kFrameWidth, 0);
  if (!cell) return;
  cell->InitWithEdit(uiCfgItem::kWordInput);
  cell->SetText(value);
  m_mapCells[frame] = cell;
}

void uiTimeLine::MakeConnect(UINT frame, GUIKeyframe* earlier, GUIKeyframe* later) {
  // Segments are children of the parent panel and not of this line, so without a parent none is
  // made. The key frame and its cell still exist, and a later AlignConnects makes the segment once
  // there is a parent.
  GUI* panel = GetParent();
  if (!panel) return;
  auto* connect = MakeChild<uiKeyframeConnect>(*panel, "uiKeyframeConnect", uiKeyframeConnect::kNarrow,
                                               static_cast<LONG>(GetGuiH()), 0, GetStartPosY());
  if (!connect) return;
  connect->InitWithKeyframe(earlier, later);
  const designer::uiPretty* window = designer::uiPretty::GetPretty();
  connect->SetAniPropCallBack(window ? window->GetAniBoard() : nullptr);
  connect->SetSequenceType(m_lpSequence->getType());
  m_mapConnects[frame] = connect;
}

void uiTimeLine::DropConnect(UINT frame) {
  const auto found = m_mapConnects.find(frame);
  if (found == m_mapConnects.end()) return;
  found->second->RemoveSelf(TRUE);
  m_mapConnects.erase(found);
}

void uiTimeLine::InsertKeyframe(const char* value, FLOAT time, int easing, FLOAT option) {
  if (!m_lpSequence) return;
  auto* keyframe = new GUIKeyframe();
  keyframe->setValue(value ? value : "");
  keyframe->setTime(time);
  keyframe->setEasingType(easing);
  keyframe->setEasingOpt(option);
  m_lpSequence->insertKeyframe(keyframe);
  const UINT frame = GUIKeyframe::frameOfTime(time);
  // A second key frame on an occupied frame reuses the cell there and changes its text, so a frame
  // has at most one cell.
  if (const auto cell = m_mapCells.find(frame); cell != m_mapCells.end())
    cell->second->SetText(keyframe->getValue().c_str());
  else
    MakeCell(frame, keyframe->getValue().c_str());
  GUIKeyframe* earlier = GetPreKeyframe(frame);
  if (const auto connect = m_mapConnects.find(frame); connect != m_mapConnects.end()) {
    if (earlier)
      connect->second->InitWithKeyframe(earlier, keyframe);
    else
      DropConnect(frame);
  } else if (earlier) {
    MakeConnect(frame, earlier, keyframe);
  }
  // The new key frame also changes the segment after it. With keys at 0 and 30, inserting 10 makes
  // the segment 0 to 10 above, and this call turns the segment entered at 30 from 0-30 into 10-30.
  AlignConnects();
}

void uiTimeLine::RemoveKeyframe(UINT frame) {
  if (const auto cell = m_mapCells.find(frame); cell != m_mapCells.end()) {
    cell->second->RemoveSelf(TRUE);
    m_mapCells.erase(cell);
  }
  // The segment goes before the key frame it points to is removed. AlignConnects then closes the
  // gap: with keys at 0, 10 and 30, removing 10 leaves the segment at 30 running from 0.
  DropConnect(frame);
  if (m_lpSequence) m_lpSequence->removeKeyframe(frame);
  AlignConnects();
}

void uiTimeLine::AlignConnects() {
  if (!m_lpSequence) return;
  // Segments are re-pointed even where the frame already has one, because its earlier key frame
  // may have changed. The first key frame has none before it, so a segment left there from an
  // earlier order is dropped.
  for (GUIKeyframe* keyframe : m_lpSequence->keyframes()) {
    const UINT frame = GUIKeyframe::frameOfTime(keyframe->getTime());
    GUIKeyframe* earlier = GetPreKeyframe(frame);
    const auto connect = m_mapConnects.find(frame);
    if (connect != m_mapConnects.end()) {
      if (earlier)
        connect->second->InitWithKeyframe(earlier, keyframe);
      else
        DropConnect(frame);
    } else if (earlier) {
      MakeConnect(frame, earlier, keyframe);
    }
  }
  // A segment whose frame lost its last key frame would point at a deleted
  // one.
  for (auto it = m_mapConnects.begin(); it != m_mapConnects.end();) {
    if (ExistKeyframe(it->first)) {
      ++it;
    } else {
      it->second->RemoveSelf(TRUE);
      it = m_mapConnects.erase(it);
    }
  }
}

// Compares frames and not times, so two times that map to the same frame count as the same place.
bool uiTimeLine::ExistKeyframe(UINT frame) const {
  if (!m_lpSequence) return false;
  for (const GUIKeyframe* keyframe : m_lpSequence->keyframes())
    if (KeyFrameOf(keyframe) == static_cast<long long>(frame)) return true;
  return false;
}

GUIKeyframe* uiTimeLine::Nearest(UINT frame, bool before) const {
  if (!m_lpSequence) return nullptr;
  const auto f = static_cast<long long>(frame);
  // Start values that mean nothing was found: frames are not negative, so -1 matches no key frame
  // in the second loop and the result is null. With keys at 0, 10 and 30, looking before 30 gives
  // 10 and looking before 0 gives null.
  long long best = before ? -1 : INT_MAX;
  for (const GUIKeyframe* keyframe : m_lpSequence->keyframes()) {
    const long long g = KeyFrameOf(keyframe);
    if (before ? (g < f && g > best) : (g > f && g < best)) best = g;
  }
  for (GUIKeyframe* keyframe : m_lpSequence->keyframes())
    if (KeyFrameOf(keyframe) == best) return keyframe;
  return nullptr;
}

GUIKeyframe* uiTimeLine::GetPreKeyframe(UINT frame) const { return Nearest(frame, true); }

GUIKeyframe* uiTimeLine::GetNextKeyframe(UINT frame) const { return Nearest(frame, false); }

void uiTimeLine::ClearSteps() { m_steps = Steps{}; }

void uiTimeLine::InitStep(CBinder* binder) {
  GUI* widget = binder ? binder->GetGui() : nullptr;
  // Returns before a list is touched, so an earlier recording stays in place when something needed
  // is absent.
  if (!widget || !binder->GetCfg() || !m_lpSequence) return;
  GUISequenceProperty& sequence = *m_lpSequence;
  switch (sequence.getType()) {
    case GUISequenceType::Pos:
    case GUISequenceType::DeltaPos: {
      // Puts the configured value on the widget first. An earlier GoStep may have left it
      // anywhere, and the recording has to start from the same base each time. The value kept here
      // is then restored after Record has moved the widget.
      binder->UpdateAttribute("Offset", 1);
      const Point kept = widget->GetStartPos();
      Record(*widget, sequence, m_steps.positions, StartOf);
      widget->SetStartPos(kept);
      break;
    }
    case GUISequenceType::Scale: {
      binder->UpdateAttribute("Scale", 1);
      const Point kept = ScalesOf(*widget);
      Record(*widget, sequence, m_steps.scales, ScalesOf);
      widget->SetScaleX(kept.x);
      widget->SetScaleY(kept.y);
      break;
    }
    case GUISequenceType::Rotation: {
      binder->UpdateAttribute("Rotation", 1);
      const FLOAT kept = widget->GetRotation();
      Record(*widget, sequence, m_steps.rotations, RotationOf);
      widget->SetRotation(kept);
      break;
    }
    case GUISequenceType::Frame: {
      widget->GoAniFrame(0, FALSE, FALSE);
      const int kept = widget->GetAniFrameFocus();
      Record(*widget, sequence, m_steps.frames, FrameShown);
      widget->GoAniFrame(kept, FALSE, FALSE);
      break;
    }
    case GUISequenceType::Alpha:
    case GUISequenceType::AlphaWithChild: {
      const BOOL children = sequence.getType() == GUISequenceType::AlphaWithChild;
      // Alpha, like colour and frame, starts from a fixed base instead of a configured value. The
      // value is kept after this reset, so the widget ends at that base and not at the alpha it
      // had on entry.
      widget->SetAlpha(255, children);
      const BYTE kept = widget->GetAlpha();
      Record(*widget, sequence, m_steps.alphas, AlphaOf);
      widget->SetAlpha(kept, children);
      break;
    }
    case GUISequenceType::Color: {
      widget->SetColor(0xFFFFFFFF);
      const DWORD kept = widget->GetColor();
      Record(*widget, sequence, m_steps.colours, ColourOf);
      widget->SetColor(kept);
      break;
    }
    default:
      break;
  }
}

bool uiTimeLine::GoStep(GUI* widget, UINT frame) const {
  // GetStepCount measures the same list that the switch below indexes, which keeps the index in
  // range. A new sequence type therefore needs a case in InitStep, here and in GetStepCount.
  if (!m_lpSequence || !widget || frame >= GetStepCount()) return false;
  switch (m_lpSequence->getType()) {
    case GUISequenceType::Pos:
    case GUISequenceType::DeltaPos:
      widget->SetStartPos(m_steps.positions[frame]);
      return true;
    case GUISequenceType::Scale:
      widget->SetScaleX(m_steps.scales[frame].x);
      widget->SetScaleY(m_steps.scales[frame].y);
      return true;
    case GUISequenceType::Rotation:
      widget->SetRotation(m_steps.rotations[frame]);
      return true;
    case GUISequenceType::Frame:
      widget->GoAniFrame(m_steps.frames[frame], FALSE, FALSE);
      return true;
    case GUISequenceType::Alpha:
    case GUISequenceType::AlphaWithChild:
      widget->SetAlpha(m_steps.alphas[frame], m_lpSequence->getType() == GUISequenceType::AlphaWithChild);
      return true;
    case GUISequenceType::Color:
      widget->SetColor(m_steps.colours[frame]);
      return true;
    default:
      return false;
  }
}

// Zero until InitStep has recorded something, which makes GoStep refuse every frame.
std::size_t uiTimeLine::GetStepCount() const {
  if (!m_lpSequence) return 0;
  switch (m_lpSequence->getType()) {
    case GUISequenceType::Pos: case GUISequenceType::DeltaPos: return m_steps.positions.size();
    case GUISequenceType::Scale: return m_steps.scales.size();
    case GUISequenceType::Rotation: return m_steps.rotations.size();
    case GUISequenceType::Frame: return m_steps.frames.size();
    case GUISequenceType::Alpha: case GUISequenceType::AlphaWithChild: return m_steps.alphas.size();
    case GUISequenceType::Color: return m_steps.colours.size();
    default: return 0;
  }
}
