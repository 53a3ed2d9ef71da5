#pragma once
// The check box and radio button of the screens: a picture from a
// two-frame animation (frame 0 unchecked, 1 checked) that a tap toggles
// (check box, radio group -1) or checks (radio button, excluding the push
// buttons of its group under the same owner), each tap reported to the
// owner as 545 (check box) or 546 (radio button) with the check state.
//
//   auto* remember = new uiPushButton();
//   remember->FromAnimate("remember", "UI.Check", owner);
//   panel->AppendChild(remember, 20, 300);
//   remember->SetCheck(1, 1);            // checked, no sound
//
// The table frame reads and sets it through its check seam
// (CheckControlOf), answered by the button's adapter. Main thread only.

#include "lobby/controls/PushButtonCheck.h"

#include "GUI/Source/GUI.h"

#include <string>

class uiPushButton : public GUI {
  GUI_DECLARE_CLASS(uiPushButton)

 public:
  // The radio group of a check box.
  static constexpr int kNoGroup = -1;

  ~uiPushButton() override;

  // Own virtual operations, in slot order.
  // Sends the owner 545 (check box) or 546 (radio button) with the check
  // state and 0.
  virtual void OnButtonClick();
  // State 0 shows frame 0, 1 frame 1 (its sound unless muted); other
  // states change nothing.
  virtual void OnButtonState(unsigned char state, signed char mute);

  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  using GUI::FromAnimate;
  using GUI::FromAnimateEx;
  // The picture from the given frame of the animation at the frame's own
  // size; FALSE when the resource is missing.
  BOOL FromAnimateEx(LPCSTR caption, LPCSTR resource, UINT frame, HGUI owner);
  BOOL FromAnimate(LPCSTR caption, LPCSTR resource, HGUI owner);

  // A check box takes 0 and 1; a radio button ignores 0 and checks itself
  // for any other value, unchecking its group's siblings under its owner.
  // Answers the check state afterwards.
  UINT SetCheck(UINT value, signed char mute);
  UINT GetCheck() const { return m_nCheck; }

  void SetEnabled(signed char enabled) { m_bEnabled = enabled; }
  bool IsEnabled() const { return m_bEnabled != 0; }
  void SetRadio(int group) { m_nRadio = group; }
  int GetRadio() const { return m_nRadio; }
  void SetClickSound(const std::string& sound) { m_strClickSound = sound; }
  const std::string& GetClickSound() const { return m_strClickSound; }

  // The table frame's view of the button.
  ICheckControl& CheckControl() { return m_check; }

 private:
  // Records the state and shows it.
  void Show(UINT value, signed char mute);

  signed char m_bEnabled = 1;
  int m_nRadio = kNoGroup;
  std::string m_strClickSound;
  UINT m_nCheck = 0;
  signed char m_bPressed = 0;
  PushButtonCheck m_check{*this};
};
