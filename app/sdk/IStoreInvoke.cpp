/*
 * Starts purchases and hands them to the Android payment kits. The show step sends web requests,
 * while each buy step copies the product into a shared record and then calls the kit, which reads
 * name and price from that record. The record and the attached listener outlive the call, because
 * the payment result arrives later through a separate entry and needs both. The interface type and
 * order id come from the game data cache and must be in place before a buy step.
 */
#include "app/sdk/IStoreInvoke.h"

#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"
#include "app/sdk/IStoreListener.h"
#include "app/sdk/PayCodes.h"
#include "app/bridge/AndroidLog.h"
#include "app/bridge/JniCall.h"

#include <cstdio>

namespace {

struct PayTypeName {
  int type;
  const char* name;
};

constexpr PayTypeName PAY_TYPE_NAMES[] = {
    {PAY_TYPE_IAPP, "爱贝充值"},         {PAY_TYPE_WO_STORE, "联通沃商店"},
    {PAY_TYPE_MOBILE_MM, "移动MM充值"},  {PAY_TYPE_TELECOM_GAME, "电信爱游戏"},
    {PAY_TYPE_ZJ_TELECOM, "浙江电信互联星空"}, {PAY_TYPE_ALI, "阿里"},
};

constexpr int PAY_QUANTITY = 1;

IStoreListener* g_listener = nullptr;
// Overwritten by each buy step and not cleared when a payment ends, so the result side can still
// report its price and name.
ProductInfoX g_payingProduct;

GameDataCache& cache() { return *GameDataCache::sharedCache(); }

std::string priceText(double price) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

// Takes the product of the key as the one being paid; an unknown key pays
// an empty product, as the kit then refuses it.
void takeProduct(const char* key) {
  // Cleared first, so a failed lookup cannot leave the previous purchase's product to be paid
  // again.
  g_payingProduct = ProductInfoX();
  if (key) cache().getProductByKey(key, g_payingProduct);
}

// Call takeProduct first: name and price come from g_payingProduct, not from the arguments. The
// values must follow the signature's order: type, product id, order id, name, price, quantity.
void callPay(int type, const std::string& productId) {
  JniCall call("PayProduct", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;FI)V");
  call.callVoid(static_cast<jint>(type), call.text(productId.c_str()),
                call.text(cache().getPayOrderID().c_str()), call.text(g_payingProduct.name.c_str()),
                static_cast<jfloat>(g_payingProduct.price), static_cast<jint>(PAY_QUANTITY));
}

void showStep(const char* key) {
  IDataCollect::Get().pushTimePoint1("显买");
  std::string channel;
  IStoreInvoke::GetPayChannelID(channel);
  // The Alipay request is made for that channel alone; the submit log below goes out for every
  // channel.
  if (channel == PAY_CHANNEL_ALI) HttpManager::sharedHttpManager()->ObtainALIPayInfo(key, false);
  HttpManager::sharedHttpManager()->ObtainProductSubmitLog(key, false);
}

void buyStep(const char* key) {
  IDataCollect::Get().pushTimePoint1("点买");
  // Sent before the kit is called, so the listener hears of the paying state ahead of any result
  // for this purchase.
  if (g_listener) g_listener->onReqAppleTransaction(PAY_STATE_PAYING);
  takeProduct(key);
  const int type = cache().getPayInterfaceType();
  // An interface type without a row is not reported here, but the payment still goes on.
  for (const PayTypeName& row : PAY_TYPE_NAMES) {
    if (row.type != type) continue;
    IDataCollect::Get().pushTimes("付费渠道购买", row.name, false, "");
    IDataCollect::Get().SetInterface_Type(row.name);
  }
  std::string channel;
  IStoreInvoke::GetPayChannelID(channel);
  ITKSwitch::Get().onCustomTimesEveQX("80001", "购买申请",
                                      {{"商品价格", priceText(g_payingProduct.price)},
                                       {"商品名称", g_payingProduct.name},
                                       {"商品ID", g_payingProduct.propId},
                                       {"购买渠道", channel}});
  callPay(type, g_payingProduct.propId);
}

// Pays through the default kit whatever interface type the cache holds, and passes the product's
// sdkProductId where buyStep passes propId. It neither informs the listener nor records the
// purchase request.
void buyDefaultStep(const char* key) {
  AndroidLog::debug("PayProduct 3");
  takeProduct(key);
  callPay(PAY_TYPE_IAPP, g_payingProduct.sdkProductId);
}

}  // namespace

void IStoreInvoke::AttachListener(IStoreListener* listener) { g_listener = listener; }

IStoreListener* IStoreInvoke::GetListener() { return g_listener; }

void IStoreInvoke::PayProduct(int step, const char* productKey) {
  switch (step) {
    case PAY_STEP_SHOW: return showStep(productKey);
    case PAY_STEP_BUY: return buyStep(productKey);
    case PAY_STEP_BUY_DEFAULT: return buyDefaultStep(productKey);
    default: return;
  }
}

void IStoreInvoke::GetPayChannelID(std::string& out) { cache().getPayChannelID(out); }

void IStoreInvoke::GetWoAppIdAndCpId(std::string& appId, std::string& cpId) {
  std::string answer;
  {
    JniCall call("GetWoAppId", "()Ljava/lang/String;");
    answer = call.callString();
  }
  if (!answer.empty()) appId = answer;
  JniCall call("GetWoCpId", "()Ljava/lang/String;");
  answer = call.callString();
  if (!answer.empty()) cpId = answer;
}

void IStoreInvoke::RequestProductData(void*, unsigned) {}

// The reference shows the next product once another buy step runs; copy it to keep the values.
const ProductInfoX& IStoreInvoke::GetPayingProduct() { return g_payingProduct; }
