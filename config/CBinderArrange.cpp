// CBinder: live attributes, placement, screen animation and child commands.
#include "config/CBinder.h"

#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/uiTVTool.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/GUI.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/Saturate.h"
#include "GUI/Source/GuiCommand.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The button that leaves the layout designer's edit mode.
constexpr const char* kEditModeButton = "KW_BTN_EDIT_MODE";

// Attributes whose live change asks only for a new layout.
constexpr std::array<std::string_view, 16> kPlacementNames = {
    "HorAlign",    "VerAlign",    "Offset",      "OffsetX",     "OffsetY",    "Size",
    "EndSizeAlign", "StartSizeAlign", "StartOffsetX", "StartOffsetY", "EndOffsetX",
    "EndOffsetY",  "EndOffset",   "StartOffset", "Ref",         "FixSize"};

// The match is exact and case-sensitive, so a name such as "Scale" or "Rotation" is not placement
// and needs its own branch in UpdateAttribute.
bool IsPlacement(const std::string& name) {
  return std::find(kPlacementNames.begin(), kPlacementNames.end(), name) != kPlacementNames.end();
}

// Multiplies by 1000 and drops the fraction, so 0.25 gives 250. The clamp to 0 comes before the
// cast, because a negative value cast to unsigned would turn into a huge wait.
unsigned DurationMs(const GUIAnimation* animation) {
  return static_cast<unsigned>(std::max<LONG>(0, TruncateToLong(animation->GetDuration() * 1000.0f)));
}

}  // namespace

// The record is written first because UpdateAttribute takes the value back from the node, not from
// its caller. Once there is a node the result is true, even if no widget exists yet to show the
// change.
bool CBinder::UpdateSelf(const std::string& name, const std::string& value, signed char arrange) {
  if (!m_lpCfg) return false;
  m_lpCfg->UpdateAttribute(name, value);
  UpdateAttribute(name, arrange);
  return true;
}

// The name only selects which setter runs; the value must already be in the node. With arrange at
// 0 the layout is left alone, so that a caller can change several attributes and place the widget
// once, as ApplyOverlay does. OnUpdateAttribute sees every name, handled above or not, and an
// unknown name still returns true.
bool CBinder::UpdateAttribute(const std::string& name, signed char arrange) {
  GUI* widget = GetGui();
  if (!widget || !m_lpCfg) return false;
  const CCfg& node = *m_lpCfg;
  if (name == "Render") {
    widget->SetRender(node.GetRender());
  } else if (name == "AutoRelease") {
    widget->SetNotifyInVisible(node.GetAutoRelease());
  } else if (name == "Capture") {
    widget->SetCapture(node.GetCapture());
  } else if (name == "DragDrop") {
    widget->SetDragDrop(node.GetDragDrop());
  } else if (name == "Filling") {
    widget->SetFilling(node.GetFilling());
  } else if (name == "ScaleX") {
    widget->SetScaleX(node.GetScaleX());
  } else if (name == "ScaleY") {
    widget->SetScaleY(node.GetScaleY());
  } else if (name == "Scale") {
    widget->SetScaleX(node.GetScaleX());
    widget->SetScaleY(node.GetScaleY());
  } else if (name == "FlipX") {
    widget->SetFlipX(node.GetFlipX());
  } else if (name == "FlipY") {
    widget->SetFlipY(node.GetFlipY());
  } else if (name == "SkewX") {
    widget->SetSkewX(node.GetSkewX());
  } else if (name == "SkewY") {
    widget->SetSkewY(node.GetSkewY());
  } else if (name == "Rotation") {
    widget->SetRotation(node.GetRotation());
  } else if (name == "InAnimationID") {
    widget->SetInAnimation(GUIAnimation::GetAnimationByID(node.GetInAnimationID()));
  } else if (name == "OutAnimationID") {
    widget->SetOutAnimation(GUIAnimation::GetAnimationByID(node.GetOutAnimationID()));
  } else if (IsPlacement(name)) {
    if (arrange) {
      if (name == "FixSize" && node.GetFixSize()) widget->AdjustSizeByAni(FALSE);
      Arrange();
    }
  } else if (name == "Res") {
    widget->DetachAnimate();
    widget->AttachAnimate(node.GetRes().c_str(), FALSE);
    if (arrange) Arrange();
  } else if (name == "TV") {
    if (auto* tool = dynamic_cast<uiTVTool*>(m_lpTVTool)) {
      // Zero takes the widget out of the tool, a positive number enters it with that number, and a
      // negative one changes nothing. The cast of a null tool gives null, so a screen without one
      // skips all this.
      if (node.GetTV() == 0) tool->RemoveTVGui(widget);
      if (node.GetTV() > 0) tool->AppendTVGui(widget, node.GetTV());
    }
  }
  OnUpdateAttribute(name, arrange);
  return true;
}

// Placement ------------------------------------------------------------------

bool CBinder::Arrange() {
  // This widget moves first, since the binders that refer to it are positioned from where it ends
  // up. The result speaks only for this binder, not for its dependents.
  const bool placed = ArrangeBinder();
  ArrangeRefBinders();
  return placed;
}

bool CBinder::ArrangeEx() {
  const bool placed = ArrangeBinderEx();
  ArrangeRefBinders();
  return placed;
}

// Places the binder named by Ref, not this one. It calls ArrangeBinder rather than Arrange, so the
// target's dependents, this binder among them, stay where they are.
bool CBinder::ArrangeRef() {
  std::string ref;
  if (!m_lpCfg || !m_lpCfg->GetRef(ref)) return false;
  CBinder* target = FindBinderFromRoot(ref);
  return target && target->ArrangeBinder();
}

bool CBinder::ArrangeBinder() {
  GUI* widget = GetGui();
  if (!widget || !m_lpCfg) return false;
  // A fixed size comes straight from the node's Size, fractions dropped, and is set before the
  // position. Otherwise the position comes first and the size follows from the start and end
  // alignments; if SetPos fails, SetSize is not tried.
  if (m_lpCfg->GetFixSize()) {
    const tagSize size = m_lpCfg->GetSize();
    widget->SetSize(TruncateToLong(size.cx), TruncateToLong(size.cy));
    return SetPos();
  }
  return SetPos() && SetSize();
}

bool CBinder::ArrangeChildren() {
  for (std::size_t i = 0; i < m_lstChildren.size(); ++i) {
    CBinder* child = m_lstChildren[i];
    if (!child) {
      BinderLog("[%s] Children[%d] is Null! ", GetSelfInfo().c_str(), static_cast<int>(i));
      continue;
    }
    if (!child->GetCfg()) {
      BinderLog("[%s] Children[%d]->GetCfg() is Null! ", GetSelfInfo().c_str(),
                static_cast<int>(i));
      continue;
    }
    // A child without a Ref also carries its dependents along. One with a Ref is placed alone
    // here, as its dependents are reached through the chain that starts at the binder it refers
    // to.
    if (child->GetCfg()->GetRef().empty()) {
      child->Arrange();
    } else {
      child->ArrangeBinder();
    }
  }
  return true;
}

bool CBinder::ArrangeRefBinders() {
  for (std::size_t i = 0; i < m_lstRefChildren.size(); ++i) {
    if (!m_lstRefChildren[i]) {
      BinderLog("[%s] RefChildren[%d] is Null! ", GetSelfInfo().c_str(), static_cast<int>(i));
      continue;
    }
    // Arrange, not ArrangeBinder, so the move travels down a chain: with B in the list of A and C
    // in the list of B, arranging A places B and then C.
    m_lstRefChildren[i]->Arrange();
  }
  return true;
}

bool CBinder::SetPos() {
  GUI* widget = GetGui();
  if (!widget || !m_lpCfg || !widget->GetParent()) return false;
  // A Ref that is absent or finds no widget falls back to the parent. The parent is required even
  // when Ref is found, or the call fails before the lookup.
  GUI* reference = nullptr;
  std::string ref;
  if (m_lpCfg->GetRef(ref)) reference = FindGuiFromRoot(ref);
  if (!reference) reference = widget->GetParent();
  return widget->SetReference(reference, m_lpCfg->GetHorAlign(), m_lpCfg->GetVerAlign(),
                              m_lpCfg->GetOffset());
}

bool CBinder::SetSize() {
  GUI* widget = GetGui();
  if (!widget || !m_lpCfg || !widget->GetParent()) return false;
  // Both ends are measured against the parent, even when a Ref decides the position.
  return widget->SetSize(widget->GetParent(), m_lpCfg->GetStartSizeAlign(),
                         m_lpCfg->GetEndSizeAlign(), m_lpCfg->GetStartOffset(),
                         m_lpCfg->GetEndOffset());
}

// Screen animation -------------------------------------------------------------

unsigned CBinder::StartCfgAni(signed char show) {
  // Returns the longest duration in the subtree, in milliseconds: 200 here and 350 in a child give
  // 350. A node without PlayAni adds nothing itself, but its children are still visited.
  GUI* widget = GetGui();
  if (!widget || !m_lpCfg) return 0;
  unsigned longest = 0;
  if (m_lpCfg->GetPlayAni()) {
    if (show) {
      if (GUIAnimation* in = widget->GetInAnimation(); in && widget->IsVisible()) {
        widget->SetVisible(FALSE);
        widget->SetRender(TRUE);
        longest = DurationMs(in);
      }
    } else if (!widget->IsVisible()) {
      // Remembers that the widget was hidden before the screen went out. Without this mark
      // ArrangeCfgAni would make it visible along with the rest.
      m_bHiddenAtOut = 1;
    } else if (GUIAnimation* out = widget->GetOutAnimation()) {
      widget->SetRender(FALSE);
      longest = DurationMs(out);
    }
  }
  for (CBinder* child : m_lstChildren) {
    if (child) longest = std::max(longest, child->StartCfgAni(show));
  }
  return longest;
}

// Puts the widgets back after StartCfgAni: full opacity and visible, or still hidden if the mark
// was set. The mark is cleared once used, so it holds for one round only. Nodes without PlayAni
// are left as they are.
bool CBinder::ArrangeCfgAni(unsigned char value) {
  GUI* widget = GetGui();
  if (!widget || !m_lpCfg) return false;
  if (m_lpCfg->GetPlayAni()) {
    if (m_bHiddenAtOut) {
      widget->SetVisible(FALSE);
    } else {
      widget->SetAlpha(255, FALSE);
      widget->SetVisible(TRUE);
    }
    m_bHiddenAtOut = 0;
    Arrange();
  }
  for (CBinder* child : m_lstChildren) {
    if (child) child->ArrangeCfgAni(value);
  }
  return true;
}

// Child commands -----------------------------------------------------------------

UINT CBinder::OnChildCommand(GUI* child, UINT command, UINT wparam, DWORD lparam) {
  // Looks among direct children only. The test on child keeps a null widget from matching a binder
  // that has no widget of its own.
  auto found = std::find_if(m_lstChildren.begin(), m_lstChildren.end(),
                            [child](CBinder* b) { return child && b && b->GetGui() == child; });
  if (found == m_lstChildren.end() || !(*found)->GetCfg()) return 0;
  const CCfg& node = *(*found)->GetCfg();
  const std::string key = node.GetKey();
  if (command == WidgetCodes::kClick && key == kEditModeButton) {
    if (GUI* button = FindGuiFromRoot(kEditModeButton)) button->SetRender(FALSE);
    return 0;
  }
  // Only the low byte of wparam is tested, so 0x100 counts as zero too. The child is then handed
  // to AutoReleaseSelf by its key, and the command is not passed on through Invoke.
  if (command == GUICMD_VISIBLE && (wparam & 0xFF) == 0 && node.GetAutoRelease() && m_lpCfgUI) {
    m_lpCfgUI->AutoReleaseSelf(key);
    return 0;
  }
  // The field must also hold the closing zero, so a key as long as the whole field already loses
  // its last byte. The command is still sent.
  if (key.size() >= sizeof(EventChildCmd::key)) {
    BinderLog("[%s] Key is cut to %d bytes ! ", node.GetSelfInfo().c_str(),
              static_cast<int>(sizeof(EventChildCmd::key) - 1));
  }
  // Each command has a record of its own: a receiver that sends another
  // command while it runs cannot overwrite the one it was handed.
  EventChildCmd record;
  record.SetKey(key);
  record.command = command;
  record.wparam = wparam;
  record.lparam = lparam;
  Invoke(record);
  return 0;
}
