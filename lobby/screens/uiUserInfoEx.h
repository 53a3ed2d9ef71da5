#pragma once
// The ruleset's user information root: the framework's screen that also
// shows the stored current login name in "KW_USER_INFO_NAME", and whose
// hidden profile panel ends the hiding there.
//
// The scene owns the root. Main thread only.

#include "lobby/screens/uiUserInfo.h"

class uiUserInfoEx : public uiUserInfo {
 public:
  int OnRespUserInfo() override;
  void ShowUserInfo(signed char show) override;

 private:
  void ShowStoredName();
};
