#pragma once
// Login with a 360 account: the SDK answers through the export
// do360SdkLoginGame with an authorisation code, which the quick-account
// service turns into a lobby account.

class IThrid_360 {
 public:
  static void Login();
};
