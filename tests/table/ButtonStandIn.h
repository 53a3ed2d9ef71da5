#pragma once
// A stand-in of the lobby's button for the table's tests: the table
// widgets' push button bound to the "Button" layout type without a
// picture, so that a case reads the enabled state the table sets through
// its UI events. Where the lobby's own button is linked in, the row is
// already its (a uiButton as well) and the stand-in is refused.
//
//   ASSERT_TRUE(RegisterButtonStandIn());   // before the layout loads
#include "config/CCfgBinder.h"
#include "config/CfgRecord.h"
#include "config/GuiTypeTable.h"
#include "table/widgets/uiButton.h"

class CButtonStandInCfg : public CCfgRecord<CButtonStandInCfg> {
 public:
  CButtonStandInCfg() { Reset(); }
  void Reset() { CCfg::Reset(); }
  template <class Visit>
  void VisitAttributes(Visit&&) {}
};

class CCfgButtonStandIn : public CCfgBinder<uiButton, CButtonStandInCfg> {};

inline bool RegisterButtonStandIn() {
  return RegisterGUICfgType<CButtonStandInCfg>("Button") &&
         RegisterGuiBinderType<CCfgButtonStandIn>("Button");
}
