#pragma once
// Login with an OPPO account: the SDK answers through the export
// doOpenSDKLoginGame with its token text and the user id, which the
// quick-account service turns into a lobby account.

class IThrid_Open {
 public:
  static void Login();
};
