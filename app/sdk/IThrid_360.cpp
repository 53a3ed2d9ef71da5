#include "app/sdk/IThrid_360.h"

#include "app/http/HttpManager.h"
#include "app/bridge/JniCall.h"
#include "app/bridge/JniMethodInfo.h"

#include <jni.h>

#include <string>

void IThrid_360::Login() {
  JniCall call("do360SdkLogin", "()V");
  call.callVoid();
}

// The second text of the SDK's answer carries nothing the account needs.
extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_do360SdkLoginGame(JNIEnv*, jclass, jstring code,
                                                                                jstring) {
  std::string text;
  jstring2string(text, code);
  HttpManager::sharedHttpManager()->Obtain360QuickAccount(text);
}
