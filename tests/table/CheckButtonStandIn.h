#pragma once
// A stand-in of the lobby's push button for the table's tests: a widget
// with a check (ICheckControl) that reports a notified change to its owner
// as a tap's command 545 would, bound to the "PushButton" layout type.
//
//   ASSERT_TRUE(RegisterCheckButtonStandIn());   // before the layout loads
#include "config/CCfgBinder.h"
#include "config/CPushButtonCfg.h"
#include "config/GuiTypeTable.h"
#include "table/frame/FrameCodes.h"
#include "table/frame/ICheckControl.h"

class CheckButtonStandIn : public GUI, public ICheckControl {
 public:
  UINT GetCheck() const override { return m_nCheck; }
  BOOL SetCheck(UINT state, BOOL notify) override {
    m_nCheck = state;
    if (notify) SendChildCommand(FrameCodes::kCheckToggled, state, 0);
    return TRUE;
  }

 private:
  UINT m_nCheck = 0;
};

class CCfgCheckButtonStandIn : public CCfgBinder<CheckButtonStandIn, CPushButtonCfg> {
 protected:
  void ApplyOwnAttributes(CPushButtonCfg& cfg) override { SetCheck(cfg.m_bCheck ? 1 : 0, FALSE); }
};

inline bool RegisterCheckButtonStandIn() {
  return RegisterGuiBinderType<CCfgCheckButtonStandIn>("PushButton");
}
