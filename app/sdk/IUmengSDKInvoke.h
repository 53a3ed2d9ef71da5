#pragma once
// Sharing through the Umeng SDK on the Android side.

class IUmengSDKInvoke {
 public:
  static void SharePartyUmengSDK();
};
