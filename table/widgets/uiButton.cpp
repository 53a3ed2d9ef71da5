/*
 * Turns touches into looks and a click command. Touches, leaving and enabling go through
 * OnButtonState, which records the look in m_nState, and a release counts as a click only while
 * that state is still pressed. Loading the picture sets m_bOneFrame, which decides whether a look
 * is a frame of the animation or a tint, scale and gray on the single frame.
 */
#include "table/widgets/uiButton.h"

#include "GUI/Source/WidgetCodes.h"

GUI_IMPLEMENT_CLASS(uiButton, GUI)

namespace {
constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr UINT kScaleFrames = 3;
}  // namespace

uiButton::~uiButton() = default;

void uiButton::OnButtonClick() { SendChildCommand(WidgetCodes::kClick, static_cast<UINT>(m_bEnabled), 0); }

void uiButton::OnButtonState(BYTE state, BOOL mute) {
  m_nState = state;
  switch (state) {
    case STATE_NORMAL:
      if (!m_bOneFrame) {
        GoAniFrame(0, mute, TRUE);
        return;
      }
      SetGray(FALSE);
      // Takes back what the pressed look did, tint here and scale below, because a single frame
      // carries its changes from one look to the next.
      SetColor(kWhite);
      AutoScaleTo(kScaleFrames, 1, 1, 0);
      return;
    case STATE_HIGHLIGHT:
      if (!m_bOneFrame) {
        GoAniFrame(1, mute, TRUE);
        return;
      }
      SetGray(FALSE);
      SetColor(kWhite);
      return;
    case STATE_PRESSED:
      if (!m_bOneFrame) {
        GoAniFrame(1, mute, TRUE);
        return;
      }
      SetGray(FALSE);
      SetColor(m_dwPressedColor);
      AutoScaleTo(kScaleFrames, m_fPressedScale, m_fPressedScale, 0);
      if (!mute) {
        if (LPCSTR sound = GetResEffectName(0)) PlayEffect(sound, FALSE);
      }
      return;
    case STATE_DISABLED:
      if (!m_bOneFrame) {
        GoAniFrame(2, mute, TRUE);
        return;
      }
      // Each of the other three looks switches the gray off again, so it does not outlast the
      // disabled state.
      SetGray(TRUE);
      return;
    default:
      return;
  }
}

void uiButton::OnMouseLeave() {
  // A disabled button keeps its disabled look when the pointer leaves it.
  if (m_bEnabled) OnButtonState(STATE_NORMAL, FALSE);
  GUI::OnMouseLeave();
}

void uiButton::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
  if (!m_bEnabled) return;
  switch (state) {
    case BUTTON_PRESSED: {
      const bool played = !m_strClickSound.empty();
      if (played) PlayEffect(m_strClickSound.c_str(), FALSE);
      OnButtonState(STATE_PRESSED, played ? TRUE : FALSE);
      break;
    }
    case BUTTON_RELEASED:
      // Leaving an enabled button has already set the state back to normal, so a release after
      // sliding off sends nothing.
      if (m_nState == STATE_PRESSED) OnButtonClick();
      break;
    case BUTTON_CLICKED:
    case BUTTON_LOST:
      break;
    default:
      OnButtonState(STATE_NORMAL, TRUE);
      break;
  }
  GUI::OnMouseLButton(x, y, state);
}

BOOL uiButton::FromAnimateEx(LPCSTR caption, LPCSTR resource, UINT frame, HGUI owner) {
  const BOOL made = GUI::FromAnimateEx(caption, resource, frame, 0, 0, 0, owner, nullptr);
  // A failed load leaves the flag as it was.
  if (made) m_bOneFrame = GetAniFrameTotal() < 2 ? TRUE : FALSE;
  return made;
}

BOOL uiButton::FromAnimate(LPCSTR caption, LPCSTR resource, HGUI owner) {
  return FromAnimateEx(caption, resource, 0, owner);
}

void uiButton::SetEnabled(BOOL enabled) {
  // Reduced to TRUE or FALSE so the comparison works for any non-zero argument: passing 2 to an
  // enabled button changes nothing.
  const BOOL flag = enabled ? TRUE : FALSE;
  if (flag == m_bEnabled) return;
  m_bEnabled = flag;
  SetCapture(flag);
  if (!flag) {
    OnButtonState(STATE_DISABLED, TRUE);
  } else if (GetLButtonFocus() == this && m_nState == STATE_PRESSED) {
    OnButtonState(STATE_PRESSED, TRUE);
  } else {
    OnButtonState(STATE_NORMAL, TRUE);
  }
}

BOOL uiButton::GetCheck() const { return GetLButtonFocus() == this && GetHoverFocus() == this ? TRUE : FALSE; }
