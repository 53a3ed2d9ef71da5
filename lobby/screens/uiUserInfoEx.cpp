/*
 * Writes the stored login name into its widget, then hands on to the base screen, both when a user
 * info answer arrives and when the panel is shown.
 */
#include "lobby/screens/uiUserInfoEx.h"

#include "lobby/entry/FlowStepKeys.h"

#include "app/bridge/SysFunc.h"

void uiUserInfoEx::ShowStoredName() {
  GUI* name = GetCfgGui("KW_USER_INFO_NAME");
  std::string stored;
  if (!name || !SysFunc::LoadStringData(flowkeys::CUR_NAME, stored)) return;
  name->SetRender(TRUE);
  LCCFunc::SetText("KW_USER_INFO_NAME", stored);
}

int uiUserInfoEx::OnRespUserInfo() {
  ShowStoredName();
  return uiUserInfo::OnRespUserInfo();
}

void uiUserInfoEx::ShowUserInfo(signed char show) {
  // Without the panel widget, a request to hide also goes on to the base.
  if (GUI* back = GetCfgGui("KW_GUI_USER_INFO_BACK")) {
    if (!show) {
      back->SetRender(FALSE);
      return;
    }
    back->SetRender(TRUE);
  }
  ShowStoredName();
  uiUserInfo::ShowUserInfo(show);
}
