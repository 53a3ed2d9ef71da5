/*
 * Steers the focus of a TV screen by remote control. A key reaches OnKeyDown(key, value), which
 * dispatches it to a direction method; that one searches for a target and hands it to MoveTo,
 * which sets the frame and the key focus. OnUpdate runs beside this, keeping the frame on its
 * widget and choosing a new focus when the current one no longer serves. Widgets are kept as
 * handles and looked up again at each use, because the commands and clicks sent from here may
 * destroy them.
 */
#include "config/uiTVTool.h"

#include "config/CBinder.h"
#include "config/TVKeys.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/Saturate.h"
#include "GUI/Source/uiStyleCtrl.h"

#include <memory>

GUI_IMPLEMENT_CLASS(uiTVTool, GUI)

int uiTVTool::ms_nTVMode = 0;

namespace {

constexpr const char* kToolCaption = "TVTool";
constexpr const char* kFrameCaption = "焦点圈选";
constexpr const char* kFrameResource = "TV.TVFocus";

}  // namespace

uiTVTool* uiTVTool::CreateOneTVTool(CBinder* root) {
  GUI* rootGui = root ? root->GetGui() : nullptr;
  if (!rootGui) return nullptr;
  // Until it hangs under the root, the tool belongs to its node's release.
  auto* tool = new uiTVTool();
  if (!tool->Create(kToolCaption, 1, 1, nullptr, nullptr)) {
    // Deleted here only while it has no node; once it has one, the node's release takes care of
    // it.
    if (!tool->GetNode()) delete tool;
    return nullptr;
  }
  tool->SetRoot(root);
  if (!rootGui->AppendChild(tool, 0, 0)) return nullptr;
  tool->SetRender(TRUE);
  tool->SetCapture(FALSE);
  return tool;
}

BOOL uiTVTool::OnCreate(LONG, LONG) {
  // A second create keeps the frame already there.
  if (GetFocusFrame()) return TRUE;
  auto* frame = new uiStyleCtrl();
  if (!frame->FromAnimate(kFrameCaption, kFrameResource, 0, 0, this, nullptr)) {
    if (!frame->GetNode()) delete frame;
    return FALSE;
  }
  if (!AppendChild(frame, 0, 0)) return FALSE;
  frame->SetVisible(FALSE);
  frame->SetCapture(FALSE);
  m_nFrame = frame->GetHandle();
  return TRUE;
}

void uiTVTool::OnKeyDown(UINT key, UINT) {
  // This override receives every key; the overload without arguments is only the down move, which
  // Dispatch calls for kDown.
  if (!IsRender() || !IsKeyEnable() || !m_bEnable) return;
  TVKeys::Dispatch(*this, key);
}

BOOL uiTVTool::OnUpdate(FLOAT dt) {
  GUI* circle = GetCircleFocusGui();
  GUI* frame = GetFocusFrame();
  if (circle && frame) {
    const Point at = circle->GetWorldPos();
    const Point frameAt = frame->GetWorldPos();
    // The focused widget may have moved or changed size since the last update, so the frame
    // follows it.
    if (frameAt.x != at.x || frameAt.y != at.y || frame->GetGuiW() != circle->GetGuiW() ||
        frame->GetGuiH() != circle->GetGuiH()) {
      ArrangeCircleFocus();
    }
  }
  GUI* best = FindFaceLayerFocus();
  GUI* key = GetKeyFocusGui();
  // With no key focus this holds on every update, so the choice is repeated until a widget can
  // take the focus.
  if (IsVisibleChanged(best) || !key || !IsVisibleGUI(key) || IsVisibleChanged(key) ||
      !IsCaptureGUI(key)) {
    SetKeyFocus();
    SetCircleFocusGui(best);
    SetKeyFocusGui(best);
  }
  // Comes after the tests above, so that m_mapVisible still holds the earlier visibility while
  // they run.
  RefreshRegistry();
  return GUI::OnUpdate(dt);
}

// Registry ---------------------------------------------------------------------

// Both maps always hold the same handles, so they are walked side by side.
void uiTVTool::RefreshRegistry() {
  auto visible = m_mapVisible.begin();
  for (auto it = m_mapWeight.begin(); it != m_mapWeight.end();) {
    GUI* widget = FromHandle(it->first);
    if (!widget) {
      // Both erases return the next entry, which keeps the two walks in step; dropping a handle
      // from one map alone would pair the later ones wrongly.
      visible = m_mapVisible.erase(visible);
      it = m_mapWeight.erase(it);
      continue;
    }
    visible->second = IsVisibleGUI(widget) ? 1 : 0;
    ++visible;
    ++it;
  }
}

void uiTVTool::AppendTVGui(GUI* widget, long weight) {
  if (!widget) return;
  m_mapWeight.insert_or_assign(widget->GetHandle(), weight);
  m_mapVisible.insert_or_assign(widget->GetHandle(), IsVisibleGUI(widget) ? 1 : 0);
}

void uiTVTool::RemoveTVGui(GUI* widget) {
  if (!widget) return;
  m_mapWeight.erase(widget->GetHandle());
  m_mapVisible.erase(widget->GetHandle());
}

long uiTVTool::GetTVWeight(const GUI* widget) const {
  if (!widget) return 0;
  const auto found = m_mapWeight.find(widget->GetHandle());
  return found == m_mapWeight.end() ? 0 : found->second;
}

// Focus --------------------------------------------------------------------------

void uiTVTool::SendFocus(GUI* widget, DWORD taken) {
  widget->OnCommand(widget, TVKeys::kFocusCommand, 0, taken);
}

void uiTVTool::SetKeyFocusGui(GUI* widget) {
  if (!m_bEnable) return;
  // The old widget hears first, while m_nKeyFocus still names it. Setting the same widget again
  // sends it taken, then given.
  if (GUI* old = GetKeyFocusGui()) SendFocus(old, TVKeys::kFocusTaken);
  m_nKeyFocus = widget ? widget->GetHandle() : 0;
  // The old widget's answer may have released the new one.
  if (GUI* now = GetKeyFocusGui()) SendFocus(now, TVKeys::kFocusGiven);
}

void uiTVTool::SetCircleFocusGui(GUI* widget) {
  if (!m_bEnable) return;
  m_nCircleFocus = widget ? widget->GetHandle() : 0;
  GUI* frame = GetFocusFrame();
  if (!frame) return;
  if (widget) {
    ArrangeCircleFocus();
  } else {
    frame->SetRender(FALSE);
  }
}

void uiTVTool::ArrangeCircleFocus() {
  GUI* circle = GetCircleFocusGui();
  GUI* frame = GetFocusFrame();
  if (!circle || !frame) return;
  const LONG w = TruncateToLong(circle->GetGuiW());
  const LONG h = TruncateToLong(circle->GetGuiH());
  const Point at = circle->GetWorldPos();
  // The tool is the frame's parent and is placed first, so the frame's world position is set
  // against the tool's final place.
  SetSize(w, h);
  SetWorldPos(at);
  frame->SetSize(w, h);
  frame->SetWorldPos(at);
  frame->SetRender(TRUE);
}

void uiTVTool::AutoChooseFocus() {
  if (!m_bEnable) return;
  SetKeyFocus();
  GUI* best = FindFaceLayerFocus();
  SetCircleFocusGui(best);
  SetKeyFocusGui(best);
}

void uiTVTool::EnableTVTool(signed char on) {
  m_bEnable = on;
  // m_bEnable is set before this call, since AutoChooseFocus returns at once on a disabled tool.
  // Switching off hides the frame but keeps both focus handles and sends no command.
  if (on) {
    AutoChooseFocus();
  } else if (GUI* frame = GetFocusFrame()) {
    frame->SetRender(FALSE);
  }
}

void uiTVTool::EnableTVKey(signed char on, long move) {
  SetKeyEnable(on ? TRUE : FALSE);
  if (on) SetKeyFocus();
  // The move does not depend on the on argument: with keys off and move 3 the up move still runs,
  // provided the tool is enabled.
  if (move == TVKeys::kGoUp) OnKeyUp();
  if (move == TVKeys::kGoDown) OnKeyDown();
}

// Moves ---------------------------------------------------------------------------

void uiTVTool::MoveTo(GUI* widget) {
  // The frame goes first because it uses the pointer directly; the commands sent by SetKeyFocusGui
  // may release the widget.
  SetCircleFocusGui(widget);
  SetKeyFocusGui(widget);
}

void uiTVTool::OnKeyLeft() {
  if (!m_bEnable) return;
  if (GUI* found = FindLeftGui()) MoveTo(found);
}

void uiTVTool::OnKeyRight() {
  if (!m_bEnable) return;
  if (GUI* found = FindRightGui()) MoveTo(found);
}

void uiTVTool::OnKeyUp() {
  if (!m_bEnable) return;
  GUI* found = FindUpGui();
  // Without a target above, the key focus is set again, which also brings the frame back to it;
  // left and right do nothing in that case.
  if (!found) found = GetKeyFocusGui();
  if (found) MoveTo(found);
}

void uiTVTool::OnKeyDown() {
  if (!m_bEnable) return;
  GUI* found = FindDownGui();
  if (!found) found = GetKeyFocusGui();
  if (found) MoveTo(found);
}

void uiTVTool::OnKeyOK() {
  if (!m_bEnable) return;
  GUI* circle = GetCircleFocusGui();
  if (!circle) return;
  // Half the size is the centre in the widget's own coordinates, 60, 20 for one of 120 x 40. It is
  // taken once and serves all three states.
  const FLOAT x = circle->GetGuiW() / 2;
  const FLOAT y = circle->GetGuiH() / 2;
  for (const UINT state : {BUTTON_PRESSED, BUTTON_RELEASED, BUTTON_CLICKED}) {
    // A press or a click may hide, release or refocus the widget.
    GUI* widget = GetCircleFocusGui();
    if (!widget) return;
    widget->OnMouseLButton(x, y, state);
    // Looked up once more, so the command goes to the widget focused after the mouse handler ran,
    // which may be another one.
    widget = GetCircleFocusGui();
    if (!widget) return;
    widget->SendChildCommand(GUICMD_BUTTON, state, 0);
  }
}
