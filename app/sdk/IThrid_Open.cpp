#include "app/sdk/IThrid_Open.h"

#include "app/http/HttpManager.h"
#include "app/bridge/JniCall.h"
#include "app/bridge/JniMethodInfo.h"

#include <jni.h>

#include <string>

void IThrid_Open::Login() {
  JniCall call("doOPPOSdkLogin", "()V");
  call.callVoid();
}

// The SDK's token text (its token and secret as two pairs) and the user id;
// a token text of another form sends nothing.
extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_doOpenSDKLoginGame(JNIEnv*, jclass,
                                                                                 jstring tokenText, jstring userId) {
  std::string token;
  std::string user;
  jstring2string(token, tokenText);
  jstring2string(user, userId);
  HttpManager::sharedHttpManager()->ObtainOpenQuickAccount(token, user);
}
