// IStoreInvoke: the platform's side of a purchase, the choice of payment
// interface and the payment result, both called by the Android side.

#include "app/caches/FileParseCenter.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/ILobby.h"
#include "app/sdk/IStoreInvoke.h"
#include "app/sdk/IStoreListener.h"
#include "app/start/ITKSwitch.h"
#include "app/sdk/PayCodes.h"
#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int TOAST_LONG = 1;

GameDataCache& cache() { return *GameDataCache::sharedCache(); }

// Reads the comma-separated kit ids in their configured order, which matters because choosePayType
// may take the first. Empty entries are skipped: "3,,7" gives 3 and 7. An entry that does not
// start with a number becomes 0.
std::vector<int> sdkList() {
  std::vector<int> ids;
  std::istringstream in(cache().getConfigText(GameConfigText::AndroidSdkId));
  for (std::string id; std::getline(in, id, ',');) {
    if (!id.empty()) ids.push_back(std::atoi(id.c_str()));
  }
  return ids;
}

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The operator's own kit when the configuration lists it; the default kit
// then stays as the second one.
int choosePayType(int operatorCode) {
  const std::string& channel = cache().getChannelType();
  if (!channel.empty()) AndroidLog::debug("The ChannelID is %d", std::atoi(channel.c_str()));
  int type = GameDataCache::getPayTypeOfChannel(channel);
  // Type 0 means the channel has no kit of its own here, so the default kit stands in.
  if (type == 0) type = PAY_TYPE_IAPP;
  const std::vector<int> ids = sdkList();
  int own = 0;
  switch (operatorCode) {
    case PAY_OPERATOR_CHINA_MOBILE:
    case PAY_OPERATOR_CHINA_MOBILE_2: own = PAY_TYPE_MOBILE_MM; break;
    case PAY_OPERATOR_CHINA_UNICOM: own = PAY_TYPE_WO_STORE; break;
    case PAY_OPERATOR_CHINA_TELECOM: own = PAY_TYPE_TELECOM_GAME; break;
    default:
      // For any other operator the first configured kit wins over the channel's, and the return
      // skips the second-kit setup below.
      if (!ids.empty()) type = ids.front();
      return type;
  }
  // When the operator's kit is not configured, the type derived from the channel stays.
  if (holds(ids, own)) {
    type = own;
    // Enables the fallback in onPayResult. Nothing in this function resets the flag.
    if (holds(ids, PAY_TYPE_IAPP)) cache().setHasSecondSdk(true);
  }
  return type;
}

std::string priceText(double price) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

void showToast(const char* text) {
  JniCall call("ShowToast", "(Ljava/lang/String;I)V");
  call.callVoid(call.text(text), static_cast<jint>(TOAST_LONG));
}

void paySucceeded(IStoreListener& listener) {
  if (g_lpLobby) {
    // Set ahead of LoadSession, so the recharge purpose is already in place when the session
    // loads.
    cache().setSessionPurpose(SESSION_PURPOSE_RECHARGE);
    g_lpLobby->LoadSession();
  }
  cache().setReceiptData("");
  listener.onReqAppleTransaction(PAY_STATE_VERIFIED);
  if (cache().getInSecondSdk()) {
    // Ends the fallback; if the flag stayed set, the next purchase's first failure would count as
    // the second kit's and get no fallback.
    cache().setInSecondSdk(false);
    AndroidLog::debug("isNowInNextPaySDK is true && set false with success");
  }
  const ProductInfoX& product = IStoreInvoke::GetPayingProduct();
  std::string channel;
  IStoreInvoke::GetPayChannelID(channel);
  // Price, id and name come from the copy taken at the buy step, since the Android side reports
  // nothing but success or failure.
  ITKSwitch::Get().onPayShoppingQX(channel, priceText(product.price), product.propId, product.name);
  AndroidLog::debug("onPayResult_Success");
}

void payFailed(IStoreListener& listener) {
  HttpManager::sharedHttpManager()->ObtainProductDelLog(nullptr);
  listener.onReqAppleTransaction(PAY_STATE_FAILED);
}

}  // namespace

// Chooses the payment kit for the operator code. The type goes back to the Android side and into
// the cache, where buyStep later reads it.
extern "C" JNIEXPORT jint JNICALL Java_com_qx_sysfunc_SysFunc_nativeInitPaySDK(JNIEnv*, jclass, jint operatorCode) {
  FileParseCenter::CreateFileParseCenter();
  const int type = choosePayType(operatorCode);
  cache().setPayInterfaceType(type);
  return type;
}

// Settles a purchase or moves it to the second kit. With a second kit available, the first failure
// sets the in-second flag, asks for the product list again and shows a toast, without telling the
// listener. A failure after that clears the flag and reports PAY_STATE_FAILED.
extern "C" JNIEXPORT void JNICALL Java_com_qx_sysfunc_SysFunc_onPayResult(JNIEnv*, jclass, jint ok) {
  IStoreListener* listener = IStoreInvoke::GetListener();
  // Without a listener the result is dropped and the fallback flags stay as they were.
  if (!listener) return;
  if (ok != 0) return paySucceeded(*listener);
  // Tested before getHasSecondSdk, which is still true during the fallback; in the other order a
  // failing second kit would start the fallback over and over.
  if (cache().getInSecondSdk()) {
    AndroidLog::debug("isNowInNextPaySDK is true && set false with fail");
    cache().setInSecondSdk(false);
    return payFailed(*listener);
  }
  AndroidLog::debug("isNowInNextPaySDK false");
  if (cache().getHasSecondSdk()) {
    AndroidLog::debug("isExistNextPaySDK true ");
    cache().setInSecondSdk(true);
    HttpManager::sharedHttpManager()->ObtainProductsList();
    showToast("检测到支付失败，为您接入爱贝支付平台");
    return;
  }
  AndroidLog::debug("isExistNextPaySDK false ");
  payFailed(*listener);
}
