#pragma once
// The push button as the table frame's check seam sees it: the frame's
// notify flag is the button's mute flag reversed, and a notified change is
// reported to the owner as a tap's would be. The button keeps its own
// operations; the frame finds this adapter through CheckControlOf once the
// registrar has installed the finder.

#include "table/frame/ICheckControl.h"

class uiPushButton;

class PushButtonCheck final : public ICheckControl {
 public:
  explicit PushButtonCheck(uiPushButton& button) : m_button(button) {}
  PushButtonCheck(const PushButtonCheck&) = delete;
  PushButtonCheck& operator=(const PushButtonCheck&) = delete;

  UINT GetCheck() const override;
  // TRUE when the button took the state.
  BOOL SetCheck(UINT state, BOOL notify) override;

  // The finder the registrar installs: the adapter of a push button.
  static ICheckControl* Find(GUI* widget);

 private:
  uiPushButton& m_button;
};
