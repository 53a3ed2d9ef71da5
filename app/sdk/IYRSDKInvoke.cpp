/*
 * Passes shares to the Java side through JniCall and brings the SDK's answers back to one
 * registered listener. Opening a window stores the token flag, and for a picture the file name, in
 * file-level variables; the window's send button later reads them to build the share. Text and
 * picture shares both end in SharePartyYRSDK, which makes the Java call. Results and errors return
 * through the exports and are dropped while no listener is set.
 */
#include "app/sdk/IYRSDKInvoke.h"

#include "app/caches/FileParseCenter.h"
#include "app/caches/GameDataCache.h"
#include "app/sdk/IShareListener.h"
#include "app/sdk/ShareCodes.h"
#include "app/bridge/JniCall.h"
#include "platform/engine/core/Files.h"

#include <jni.h>

#include <string>

namespace {

struct ProductKeyword {
  const char* keyword;
  int product;
};
constexpr ProductKeyword PRODUCT_KEYWORDS[] = {{"Quillon2", 2}};

IShareListener* g_listener = nullptr;
bool g_tokenAnswer = false;
std::string g_iconName;

// Turns null into an empty string. The functions below name their parameter message, because one
// named text, as in the header, would hide this helper.
const char* text(const char* value) { return value ? value : ""; }

// Fits only Java methods without arguments or result, since the signature is fixed.
void callSdk(const char* method) {
  JniCall call(method, "()V");
  call.callVoid();
}

const char* errorText(int kind) {
  switch (kind) {
    case YRSDK_ERROR_NOT_INSTALLED: return "Yarrow未安装！分享失败！";
    case YRSDK_ERROR_OLD_VERSION: return "Yarrow版本过低！分享失败！";
    case YRSDK_ERROR_NOT_LOGGED_IN: return "Yarrow未登陆！分享失败！";
    default: return "";
  }
}

}  // namespace

// The listener is not owned, so a screen must be replaced or cleared here before it is destroyed.
void IYRSDKInvoke::SetScene(IShareListener* listener) { g_listener = listener; }

IShareListener* IYRSDKInvoke::GetScene() { return g_listener; }

void IYRSDKInvoke::SharePartyYRSDK(int kind, const char* message, const char* picturePath, bool tokenAnswer) {
  JniCall call("sharePartyYRSDK", "(ILjava/lang/String;Ljava/lang/String;Z)V");
  call.callVoid(static_cast<jint>(kind), call.text(text(message)), call.text(text(picturePath)),
                static_cast<jboolean>(tokenAnswer));
}

void IYRSDKInvoke::SharePartyYRSDK_Text(const char* message, bool tokenAnswer) {
  SharePartyYRSDK(SHARE_KIND_TEXT, message, "", tokenAnswer);
}

void IYRSDKInvoke::SharePartyYRSDK_LocalPicture(const char* message, const char* fileName, bool tokenAnswer) {
  // No separator is added, so the directory must already end with one for "shot.png" to land
  // inside it.
  const std::string path = engine::Files::instance().getWritableDirectory() + text(fileName);
  SharePartyYRSDK(SHARE_KIND_LOCAL_PICTURE, message, path.c_str(), tokenAnswer);
}

void IYRSDKInvoke::ShowShareTextWin(const char* message, bool tokenAnswer) {
  if (!g_listener) return;
  g_listener->ShowShareTextWin(message);
  g_tokenAnswer = tokenAnswer;
}

void IYRSDKInvoke::ShowSharePictureWin(const char* message, const char* iconName, bool tokenAnswer) {
  if (!g_listener) return;
  // The window opens before the values are stored, so the send button's call must come after this
  // function returns.
  g_listener->ShowSharePictureWin(message, iconName);
  g_iconName = text(iconName);
  g_tokenAnswer = tokenAnswer;
}

void IYRSDKInvoke::SharePartyYRSDK_TextWin(const char* message) { SharePartyYRSDK_Text(message, g_tokenAnswer); }

void IYRSDKInvoke::SharePartyYRSDK_PictureWin(const char* message) {
  SharePartyYRSDK_LocalPicture(message, g_iconName.c_str(), g_tokenAnswer);
}

void IYRSDKInvoke::GetTokenShowYRLogin() { callSdk("getTokenShowYRLogin"); }

void IYRSDKInvoke::CommendFriendsYRSDK(bool flag) {
  JniCall call("commendFriendsYRSDK", "(Z)V");
  call.callVoid(static_cast<jboolean>(flag));
}

void IYRSDKInvoke::DownLoadYR() { callSdk("downLoadYR"); }

extern "C" JNIEXPORT jint JNICALL Java_com_qx_sysfunc_SysFunc_nativeInitYRSDK(JNIEnv*, jclass) {
  FileParseCenter::CreateFileParseCenter();
  const std::string& keyword = GameDataCache::sharedCache()->getKeyword();
  for (const ProductKeyword& row : PRODUCT_KEYWORDS) {
    // The match is exact: "Quillon2" answers 2, and any other keyword falls through to -1.
    if (keyword == row.keyword) return row.product;
  }
  return YRSDK_NO_PRODUCT;
}

// An answer to a share that asked for a token goes to whoever asked.
extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_shareBackYRSDK(JNIEnv*, jclass, jint ok,
                                                                             jint tokenAnswer) {
  if (tokenAnswer != 0 || !g_listener) return;
  g_listener->YRShareBack(ok != 0, ok != 0 ? "分享成功！" : "分享失败！");
}

extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_errorBackYRSDK(JNIEnv*, jclass, jint kind) {
  // An unknown kind still reaches the listener, with an empty text.
  if (g_listener) g_listener->ShowYRSDKErrorBack(errorText(kind));
}
