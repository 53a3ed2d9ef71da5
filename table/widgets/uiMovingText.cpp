/*
 * Pushed strings wait in a queue until OnUpdate turns the oldest into a child bitmap text and sets
 * it moving. One text at most is held back, created but hidden, while an earlier one is too close.
 * The moving handle names the text started last; older ones carry on without it. OnChildCommand
 * notes which texts have ended their move, and the next OnUpdate removes them.
 */
#include "table/widgets/uiMovingText.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/Saturate.h"

#include <algorithm>
#include <cmath>

GUI_IMPLEMENT_CLASS(uiMovingText, GUI)

namespace {

constexpr int kLeastMoveFrames = 10;
constexpr FLOAT kLeastFixedWidth = 20;
constexpr TextLayout kCentred = 0;

// The live bitmap text of a handle, or null.
uiBMText* textOf(UINT handle) {
  HGUI widget = GUI::FromHandle(handle);
  return widget && widget->TestKindOf(uiBMText::GetThisClassInfo()) ? static_cast<uiBMText*>(widget) : nullptr;
}

}  // namespace

uiMovingText::~uiMovingText() = default;

uiBMText* uiMovingText::GetOneTextUI() {
  auto* text = new uiBMText();
  const FLOAT width = GetGuiW();
  // Until AppendChild succeeds the tree does not own the text, so a failure at either step deletes
  // it here.
  if (!text->Create("MovingText", width >= kLeastFixedWidth ? TruncateToLong(width) : 0, 0, this, nullptr) ||
      !AppendChild(text, 0, 0)) {
    delete text;
    return nullptr;
  }
  return text;
}

BOOL uiMovingText::StartToMoveOneTextUI() {
  // The held-back text goes before the queue, which keeps the texts in the order they were pushed.
  uiBMText* text = textOf(m_nWaiting);
  if (!text) {
    if (m_lstTexts.empty()) return FALSE;
    text = GetOneTextUI();
    if (!text) return FALSE;
    text->SetFontSize(m_nFontSize);
    text->SetLineLimit(m_nLineLimit);
    text->SetTextColor(m_dwTextColor);
    text->SetHorzLayout(kCentred);
    text->SetText(m_lstTexts.front().c_str(), 0);
    // Popped after the widget exists, so a failed creation leaves the string for the next try.
    m_lstTexts.pop_front();
    text->SetCenter(this, 0, 0);
  }
  if (!CheckMovePos(text)) {
    text->SetRender(FALSE);
    m_nWaiting = text->GetHandle();
    return TRUE;
  }
  if (m_nMoveFrame < kLeastMoveFrames) m_nMoveFrame = kLeastMoveFrames;
  text->SetRender(TRUE);
  // A fade longer than the move fades from the start.
  const int fadeDelay = m_nFadeOutFrame > m_nMoveFrame ? 0 : m_nMoveFrame - m_nFadeOutFrame;
  // With the defaults, 400 move frames and 100 fade frames, the fade waits 300 frames.
  text->AutoFaceOut(static_cast<UINT>(std::max(m_nFadeOutFrame, 0)), static_cast<UINT>(fadeDelay), FALSE, TRUE);
  const Point from = text->GetStartPos();
  text->AutoMoveTo(from.x + m_fMoveX, from.y + m_fMoveY, static_cast<UINT>(m_nMoveFrame), 0);
  m_nMoving = text->GetHandle();
  m_nWaiting = 0;
  return TRUE;
}

BOOL uiMovingText::CheckMovePos(uiBMText* text) {
  if (!text) return FALSE;
  const uiBMText* moving = textOf(m_nMoving);
  if (!moving) return TRUE;
  const Point n = text->GetStartPos();
  const Point m = moving->GetStartPos();
  // Type 1 measures the gap between edges, type 0 the distance between start positions. Moving up
  // with distance 0, a new text at y 90 and a moving one 20 high at y 75 give 90 - 75 - 20 = -5,
  // so it waits; at y 70 the gap is 0 and it starts.
  switch (m_nDisType) {
    case 1:
      if (m_fMoveX > 0 && m_fDisX > m.x - n.x - text->GetGuiW()) return FALSE;
      if (m_fMoveX < 0 && m_fDisX > n.x - m.x - moving->GetGuiW()) return FALSE;
      if (m_fMoveY > 0) return m.y - n.y - text->GetGuiH() >= m_fDisY ? TRUE : FALSE;
      if (m_fMoveY < 0) return n.y - m.y - moving->GetGuiH() >= m_fDisY ? TRUE : FALSE;
      return TRUE;
    case 0:
      if (m_fMoveX != 0 && m_fDisX > std::fabs(m.x - n.x)) return FALSE;
      if (m_fMoveY == 0) return TRUE;
      return std::fabs(m.y - n.y) >= m_fDisY ? TRUE : FALSE;
    default:
      return TRUE;
  }
}

BOOL uiMovingText::PushOneText(LPCSTR text) {
  m_lstTexts.emplace_back(text ? text : "");
  return TRUE;
}

BOOL uiMovingText::OnCreate(LONG, LONG) { return TRUE; }

BOOL uiMovingText::OnUpdate(FLOAT dt) {
  // A held-back text is tried again even when nothing else is queued.
  if (!m_lstTexts.empty() || textOf(m_nWaiting)) {
    const bool moving = textOf(m_nMoving) != nullptr;
    if (!moving || m_timer.IsTimeUp()) {
      m_timer.StopTickCount();
      // Restarted before the try, so a text held back now waits another full delay unless the
      // moving one ends sooner.
      m_timer.StartTickCount(static_cast<FLOAT>(m_nDelay));
      StartToMoveOneTextUI();
    }
  }
  for (UINT handle : m_vctFinished) {
    if (HGUI text = FromHandle(handle)) text->RemoveSelf(TRUE);
  }
  m_vctFinished.clear();
  return GUI::OnUpdate(dt);
}

UINT uiMovingText::OnChildCommand(HGUI from, UINT cmd, UINT, DWORD) {
  if (cmd == GUICMD_MOVE_END && from && from->TestKindOf(uiBMText::GetThisClassInfo())) {
    m_vctFinished.push_back(from->GetHandle());
    if (from->GetHandle() == m_nMoving) m_nMoving = 0;
  }
  return 0;
}

uiBMText* uiMovingText::GetMovingText() const { return textOf(m_nMoving); }

uiBMText* uiMovingText::GetWaitingText() const { return textOf(m_nWaiting); }
