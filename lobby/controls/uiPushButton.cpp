/*
 * Keeps one check state per button and shows it as an animation frame. SetCheck decides by the
 * radio group whether a value is taken, Show records it and OnButtonState picks the frame.
 * Reporting to the owner is a separate step, OnButtonClick, so a plain SetCheck from code goes
 * unreported while a tap or a notifying adapter calls both.
 */
#include "lobby/controls/uiPushButton.h"

#include "GUI/Source/WidgetCodes.h"

#include "GUI/Source/GuiCommand.h"

GUI_IMPLEMENT_CLASS(uiPushButton, GUI)

uiPushButton::~uiPushButton() = default;

BOOL uiPushButton::FromAnimateEx(LPCSTR caption, LPCSTR resource, UINT frame, HGUI owner) {
  return GUI::FromAnimateEx(caption, resource, frame, 0, 0, 0, owner, nullptr);
}

BOOL uiPushButton::FromAnimate(LPCSTR caption, LPCSTR resource, HGUI owner) {
  return FromAnimateEx(caption, resource, 0, owner);
}

void uiPushButton::OnButtonClick() {
  SendChildCommand(m_nRadio == kNoGroup ? WidgetCodes::kCheckToggled : WidgetCodes::kRadioChosen, m_nCheck,
                   0);
}

void uiPushButton::OnButtonState(unsigned char state, signed char mute) {
  if (state > 1) return;
  GoAniFrame(state, mute, TRUE);
}

void uiPushButton::Show(UINT value, signed char mute) {
  m_nCheck = value;
  OnButtonState(static_cast<unsigned char>(value), mute);
}

UINT uiPushButton::SetCheck(UINT value, signed char mute) {
  if (m_nRadio == kNoGroup) {
    if (value <= 1) Show(value, mute);
    return m_nCheck;
  }
  // Ignoring 0 means a group is never left unchecked through its checked button; only checking a
  // sibling clears it.
  if (value == 0) return m_nCheck;
  if (HGUI owner = GetOwner()) {
    for (int i = 0; i < owner->GetChildTotal(); ++i) {
      HGUI child = owner->GetChildByIndex(static_cast<UINT>(i));
      // The owner may hold other widgets as well; the kind test is what makes the cast below
      // valid.
      if (child == this || !child || !child->TestKindOf(GetThisClassInfo())) continue;
      auto* sibling = static_cast<uiPushButton*>(child);
      if (sibling->m_nRadio == m_nRadio) sibling->Show(0, mute);
    }
  }
  Show(1, mute);
  return m_nCheck;
}

void uiPushButton::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (!m_bEnabled) return;
  if (state == BUTTON_PRESSED) {
    m_bPressed = 1;
    if (!m_strClickSound.empty()) PlayEffect(m_strClickSound.c_str(), FALSE);
  } else if (state == BUTTON_RELEASED && m_bPressed) {
    // Only a checked check box goes to 0. A radio button already checked gets 1 again, and its tap
    // is still reported.
    const UINT next = m_nRadio == kNoGroup && m_nCheck == 1 ? 0 : 1;
    SetCheck(next, 0);
    OnButtonClick();
  }
  GUI::OnMouseLButton(x, y, state);
}

void uiPushButton::OnMouseLeave() {
  if (m_bEnabled) m_bPressed = 0;
  GUI::OnMouseLeave();
}

UINT PushButtonCheck::GetCheck() const { return m_button.GetCheck(); }

BOOL PushButtonCheck::SetCheck(UINT state, BOOL notify) {
  const UINT now = m_button.SetCheck(state, notify ? 0 : 1);
  if (notify) m_button.OnButtonClick();
  // A checked radio button asked for 0 stays at 1, so the answer is FALSE.
  return now == state ? TRUE : FALSE;
}

ICheckControl* PushButtonCheck::Find(GUI* widget) {
  if (!widget || !widget->TestKindOf(uiPushButton::GetThisClassInfo())) return nullptr;
  return &static_cast<uiPushButton*>(widget)->CheckControl();
}
