#pragma once
// The push button of the table and of every screen: a picture widget that
// shows its state and tells its owner when it was clicked (544 with the
// enabled flag). Its looks come from one frame animation: with two or more
// frames, frame 0 is normal, 1 highlighted and pressed, 2 disabled; with a
// single frame the pressed look tints and shrinks that frame instead.
//
//   auto* ok = new uiButton();
//   ok->FromAnimate("ok", "UI.OkButton", owner);   // owner gets 544
//   panel->AppendChild(ok, 20, 200);
//   ok->SetClickSound("UI.Click");                  // instead of the frame's sound
//   ok->SetEnabled(FALSE);                          // frame 2, no touches
//
// A press plays the click sound when one is set, else the pressed look's
// own frame sound; never both. Main thread only.

#include "GUI/Source/GUI.h"

#include <string>

class uiButton : public GUI {
  GUI_DECLARE_CLASS(uiButton)

 public:
  // The looks of OnButtonState.
  enum : BYTE { STATE_NORMAL = 0, STATE_HIGHLIGHT = 1, STATE_PRESSED = 2, STATE_DISABLED = 3 };

  ~uiButton() override;

  // Own virtual operations, in slot order.
  // Sends the owner 544 with the enabled flag and 0.
  virtual void OnButtonClick();
  // Records the state and shows its look; unless muted, the pressed look
  // plays its frame's sound.
  virtual void OnButtonState(BYTE state, BOOL mute);

  void OnMouseLeave() override;
  void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

  using GUI::FromAnimate;
  using GUI::FromAnimateEx;
  // The picture from the given frame of the animation at the frame's own
  // size; the one-frame flag follows the animation's frame count. FALSE
  // when the resource or its texture is missing.
  BOOL FromAnimateEx(LPCSTR caption, LPCSTR resource, UINT frame, HGUI owner);
  BOOL FromAnimate(LPCSTR caption, LPCSTR resource, HGUI owner);

  // Nothing when unchanged; otherwise switches touches with the flag and
  // shows, without sound, the disabled, pressed or normal look.
  void SetEnabled(BOOL enabled);
  BOOL IsEnabled() const { return m_bEnabled; }
  // While the button is held down under the finger.
  BOOL GetCheck() const;

  void SetClickSound(const std::string& sound) { m_strClickSound = sound; }
  const std::string& GetClickSound() const { return m_strClickSound; }
  void SetPressedScale(FLOAT scale) { m_fPressedScale = scale; }
  FLOAT GetPressedScale() const { return m_fPressedScale; }
  void SetPressedColor(DWORD colour) { m_dwPressedColor = colour; }
  DWORD GetPressedColor() const { return m_dwPressedColor; }
  BYTE GetState() const { return m_nState; }
  BOOL IsOneFrame() const { return m_bOneFrame; }

 private:
  FLOAT m_fPressedScale = 0.95f;
  DWORD m_dwPressedColor = 0xFFC0C0C0;
  std::string m_strClickSound;
  BOOL m_bEnabled = TRUE;
  BYTE m_nState = STATE_NORMAL;
  BOOL m_bOneFrame = FALSE;
};
