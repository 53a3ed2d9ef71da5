/*
 * Calls the Java method that shares through the Umeng SDK.
 */
#include "app/sdk/IUmengSDKInvoke.h"

#include "app/bridge/JniCall.h"

void IUmengSDKInvoke::SharePartyUmengSDK() {
  JniCall call("sharePartyUmengSDK", "()V");
  call.callVoid();
}
