// HttpManager: the store's product list, the order log and its
// cancellation, the charge and the run-time payment configuration.
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDataCollect.h"
#include "app/start/ITKSwitch.h"
#include "app/sdk/IStoreInvoke.h"
#include "app/caches/LobbyDataCache.h"
#include "app/sdk/PayCodes.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"

#include <json/value.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* SEPARATOR = "=|=|=";
constexpr const char* PAY_ERROR_TITLE = "商城支付错误";
// Used for the product list and by payUrl, so one override redirects the order log, the charge and
// the payment configuration as well.
constexpr const char* PROLIST_OVERRIDE = "KW_DATA_URL_PROLIST";
// Passed to OnRespProducts where a count normally goes. In second-SDK mode a successful list makes
// no such call, so there the value can only mean failure.
constexpr int SECOND_SDK_LIST_FAILED = 2;

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }
// An empty salt stops each request that needs a signature: the Obtain methods return false and
// send nothing.
const std::string& storeSalt() { return WebServiceSettings::get().StoreSalt; }

// The flag is inverted on the way out: an anonymous player is sent as 0, any other as 1.
std::string anonymity() { return lobby().getIsAnony() ? "0" : "1"; }

// Two decimals at all times, 6 as 6.00 and 12.5 as 12.50. The charge signs this text and also
// sends it, so both must be formatted here to agree.
std::string money(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%0.2f", value);
  return text;
}

std::string channelId() {
  std::string channel;
  IStoreInvoke::GetPayChannelID(channel);
  return channel;
}

std::string payUrl() {
  std::string url;
  game().getPayProductsURL(url);
  return OverriddenUrl(url, PROLIST_OVERRIDE);
}

// An empty part keeps its place unless it leads the list: {7, "", 3} gives 7||3, but {"", 7} gives
// 7. Callers put the brand number first, which is never empty text, so later fields stay in
// position.
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += '|';
    out += part;
  }
  return out;
}

// The order signature: over the key, the salt and the brand, then the tail.
std::string orderRemark(const std::string& key, const std::string& tail) {
  // Two rounds: the first digest becomes the start of the second text. The tail is the order ID
  // for DelLog, and the numeric ID for SubmitLog and getCnf.
  const std::string first = Md5Text(key + storeSalt() + SEPARATOR + std::to_string(lobby().getBrandID()));
  return Md5Text(first + tail);
}

std::string orderBody(const char* method, const std::string& key, const std::string& remark,
                      const std::string& data) {
  // The data is URL-encoded after Base64 because '+', '/' and '=' from that alphabet have their
  // own meaning in a form body.
  return std::string("method=") + method + "&productkey=" + url_encode(key) + "&remark=" + remark +
         "&datastr=" + url_encode(Base64Text(data));
}

// An unknown key gives empty text, and the request is still sent with that field empty.
std::string productIdOf(const std::string& key) {
  ProductInfoX product;
  return game().getProductByKey(key, product) ? product.id : std::string();
}

// A failed lookup is not reported here; ObtainPayProduct treats an empty propId as no such
// product.
ProductInfoX payingProduct() {
  ProductInfoX product;
  game().getProductByKey(game().getPayingProductKey(), product);
  return product;
}

}  // namespace

// Reports a local refusal through the same callback ParsePayProduct uses for a server refusal, so
// a screen handles both in one place.
void HttpManager::RefuseCharge(const char* title, const char* text) {
  ShowNotice(title, text);
  if (m_pSceneListener) m_pSceneListener->OnReqServerTransaction(false, 0, 0);
}

bool HttpManager::ObtainProductsList() {
  std::string storeKey;
  game().getProductKey(storeKey);
  if (storeKey.empty() || storeSalt().empty()) return false;
  std::string url;
  game().getProductsListUrl(url);
  url = OverriddenUrl(url, PROLIST_OVERRIDE);
  // The mode is not kept with the request. ParseProductsList reads it again when the answer
  // arrives, so it has to stay the same in between.
  const std::string channel = game().getInSecondSdk() ? PAY_CHANNEL_SECOND_SDK : channelId();
  // The list is signed in a single round over store key and salt, without the separator or brand
  // that orderRemark adds.
  const std::string body = "method=NewProplist&storekey=" + url_encode(storeKey) + "&chnlid=" +
                           url_encode(channel) + "&remark=" + Md5Text(storeKey + storeSalt());
  RequestPost(HTTP_REQ_PRODUCTS_LIST, url.c_str(), body.c_str());
  return true;
}

bool HttpManager::ObtainProductSubmitLog(const char* key, bool flag) {
  // Remembered because the later steps take no key: ParseProductSubmitLog, ObtainPayProduct and
  // the cancellation read it from the cache. A null key leaves the earlier one in place and is
  // refused in ObtainProductsLog.
  if (key) game().setPayingProductKey(key);
  return ObtainProductsLog(key, HTTP_REQ_PRODUCT_SUBMIT_LOG, flag);
}

bool HttpManager::ObtainProductDelLog(const char* key) {
  // A local string, so the pointer from c_str() stays valid throughout the call below.
  const std::string paying = game().getPayingProductKey();
  return ObtainProductsLog(key ? key : paying.c_str(), HTTP_REQ_PRODUCT_DEL_LOG, false);
}

// Builds both order-log requests; kind picks the body and is also the request type. A null key is
// refused with a notice and a listener call, while a missing salt or order ID just returns false.
bool HttpManager::ObtainProductsLog(const char* key, HTTPREQTYPES kind, bool) {
  if (!key) {
    RefuseCharge(PAY_ERROR_TITLE, "如果您在支付的时候中断,请联系客服补发分值!");
    return false;
  }
  if (storeSalt().empty()) return false;
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string numeric = std::to_string(lobby().getNumericID());
  if (kind == HTTP_REQ_PRODUCT_DEL_LOG) {
    // Set by ParseProductSubmitLog, so a cancellation can be sent only after an order was
    // accepted.
    const std::string& order = game().getPayOrderID();
    if (order.empty()) return false;
    const std::string body =
        orderBody("DelLog", key, orderRemark(key, order), joined({brand, numeric, anonymity(), order}));
    RequestPost(kind, payUrl().c_str(), body.c_str());
    return true;
  }
  const std::string channel = channelId();
  std::string data;
  // This channel sends eleven fields instead of six, with a fixed word where the others put
  // getPtID.
  if (channel == PAY_CHANNEL_WO_STORE) {
    std::string appId;
    std::string cpId;
    std::string mac;
    std::string bundleKey;
    IStoreInvoke::GetWoAppIdAndCpId(appId, cpId);
    // A failed lookup sends an empty field rather than partial text; the field keeps its place
    // between the separators.
    if (!SysFunc::MacAddress(mac)) mac.clear();
    if (!SysFunc::GetBundleIdentifierKey(bundleKey)) bundleKey.clear();
    data = joined({brand, numeric, anonymity(), channel, productIdOf(key), "wo_unicom", appId, mac, cpId,
                   bundleKey, BundleVersion()});
  } else {
    data = joined({brand, numeric, anonymity(), channel, productIdOf(key), lobby().getPtID()});
  }
  // No order ID exists yet at this step, so the numeric ID serves as the signature's tail.
  const std::string body = orderBody("SubmitLog", key, orderRemark(key, numeric), data);
  RequestPost(kind, payUrl().c_str(), body.c_str());
  return true;
}

// Last step of a purchase: needs the paying key from ObtainProductSubmitLog and the order ID from
// ParseProductSubmitLog. The product is checked before session and order, so the notice names the
// first thing missing.
bool HttpManager::ObtainPayProduct() {
  const std::string key = game().getPayingProductKey();
  const ProductInfoX product = payingProduct();
  const std::string& session = lobby().getTempSession();
  const std::string& order = game().getPayOrderID();
  if (product.propId.empty()) {
    RefuseCharge(PAY_ERROR_TITLE, "没有该商品,如果您已付款,请联系客服补发分值!");
    return false;
  }
  if (session.empty() || order.empty()) {
    RefuseCharge(PAY_ERROR_TITLE, "支付验证失败,如果您已付款,请联系客服补发分值!");
    return false;
  }
  if (storeSalt().empty()) return false;
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string numeric = std::to_string(lobby().getNumericID());
  Json::Value receipt(Json::objectValue);
  receipt["md5"] = Md5Text(lobby().getUserID() + "|" + session);
  receipt["receipt_data"] = game().getReceiptData();
  receipt["session"] = session;
  // Unlike orderRemark, the first round also covers the numeric ID and the price, for example
  // 6.00; the order ID enters in the second round below.
  const std::string first = Md5Text(key + storeSalt() + SEPARATOR + brand + SEPARATOR + numeric + SEPARATOR +
                                    money(product.price));
  const std::string data =
      joined({brand, numeric, anonymity(), money(product.price), order, lobby().getGameID(), BundleVersion()});
  const std::string body = "method=NewCharge&productkey=" + url_encode(key) + "&receipt=" +
                           url_encode(Base64Text(CompactJson(receipt))) + "&remark=" + Md5Text(first + order) +
                           "&datastr=" + url_encode(Base64Text(data));
  RequestPost(HTTP_REQ_PAY_PRODUCT, payUrl().c_str(), body.c_str());
  return true;
}

// Shaped like a SubmitLog request with the method getCnf, but without the sixth field;
// ParseGetALIPayInfo reads the keys from the answer.
bool HttpManager::ObtainALIPayInfo(const char* key, bool) {
  if (!key) {
    RefuseCharge("获取私钥错误", "请重新充值！");
    return false;
  }
  if (storeSalt().empty()) return false;
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string numeric = std::to_string(lobby().getNumericID());
  const std::string data = joined({brand, numeric, anonymity(), channelId(), productIdOf(key)});
  const std::string body = orderBody("getCnf", key, orderRemark(key, numeric), data);
  RequestPost(HTTP_REQ_ALIPAY_INFO, payUrl().c_str(), body.c_str());
  return true;
}

void HttpManager::ParseProductsList(long lResult, const char* data) {
  const bool second = game().getInSecondSdk();
  if (lResult != 0) {
    ShowNotice("异常", "无法向服务器请求,请重试。");
    if (m_pSceneListener) m_pSceneListener->OnRespProducts(second ? SECOND_SDK_LIST_FAILED : 0);
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root)) return;
  if (JsonInt(root["error"]) != 0) {
    ShowNotice("商城获取错误", JsonText(root["msg"]).c_str());
    return;
  }
  // Anything but an array is replaced by the null value, which is empty and iterates zero times,
  // so the loops below need no check of their own.
  const Json::Value& items = root["data"].isArray() ? root["data"] : Json::Value::nullSingleton();
  // In this mode the store list is not rebuilt: the answer only updates product IDs, and the flow
  // goes straight on to the payment step.
  if (second) {
    for (const Json::Value& item : items) {
      game().setProductIDEx(JsonText(JsonMember(item, "id")), JsonText(JsonMember(item, "propid")));
    }
    // The temporary product lives until the end of this statement, so its text is valid during the
    // call.
    IStoreInvoke::PayProduct(PAY_STEP_SHOW, payingProduct().sdkProductId.c_str());
    return;
  }
  const int pictures = game().getProductPictureSwitch();
  for (const Json::Value& item : items) {
    if (pictures == 0 || pictures == 1) FetchPictureOnce(JsonText(JsonMember(item, "propid")), JsonText(JsonMember(item, "pic")));
  }
  IDataCollect::Get().pushTimePoint1("显道");
  // Returns before the list is cleared, so an empty answer keeps the products already stored.
  if (items.empty()) return;
  game().clrStoreList();
  for (const Json::Value& item : items) {
    ProductInfoX product;
    product.id = JsonText(JsonMember(item, "id"));
    product.desc = JsonText(JsonMember(item, "desc"));
    product.name = JsonText(JsonMember(item, "name"));
    // JsonText accepts both 6 and "6", so either form gives the price 6 and the label ￥6.00; text
    // that is no number gives 0.
    product.price = std::strtod(JsonText(JsonMember(item, "parprice")).c_str(), nullptr);
    product.priceLabel = "￥" + money(product.price);
    product.propId = JsonText(JsonMember(item, "propid"));
    game().addStoreList(product);
  }
  // Sorted once all products are in and before the listener is told, so the screen reads the final
  // order.
  game().sortProductBySet();
  if (m_pSceneListener) m_pSceneListener->OnRespProducts(static_cast<int>(items.size()));
}

void HttpManager::ParseProductSubmitLog(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root)) return;
  // For this channel data is an object holding orderid; for the others data is the order ID
  // itself.
  const std::string order = channelId() == PAY_CHANNEL_TELECOM_GAME ? JsonText(JsonMember(root["data"], "orderid"))
                                                                    : JsonText(root["data"]);
  if (JsonInt(root["error"]) != 0) {
    if (m_pSceneListener) m_pSceneListener->OnReqTransaction(PAY_STATE_ORDER_FAILED);
    return;
  }
  // Stored before the payment starts, because the charge and the cancellation both read it from
  // the cache. A refused order returns above and leaves the earlier ID untouched.
  game().setPayOrderID(order);
  IStoreInvoke::PayProduct(game().getInSecondSdk() ? PAY_STEP_BUY_DEFAULT : PAY_STEP_BUY,
                           game().getPayingProductKey().c_str());
}

void HttpManager::ParseProductDelLog(long, const char*) {}

void HttpManager::ParsePayProduct(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root)) return;
  if (JsonInt(root["error"]) != 0) {
    IDataCollect::Get().pushTimes("购买失败", "", false, "");
    if (m_pSceneListener) m_pSceneListener->OnReqServerTransaction(false, 0, 0);
    ShowNotice(PAY_ERROR_TITLE, JsonText(root["msg"]).c_str());
    return;
  }
  const Json::Value& body = root["data"];
  // Without an object of at least two members both numbers stay 0, yet the purchase is still
  // reported as successful.
  const bool complete = body.isObject() && body.size() >= 2;
  const int desType = complete ? std::atoi(JsonText(body["depDesType"]).c_str()) : 0;
  const int value = complete ? std::atoi(JsonText(body["depValue"]).c_str()) : 0;
  IDataCollect& analytics = IDataCollect::Get();
  analytics.pushTimePoint1("买成");
  analytics.pushTimes("购买成功", "", false, "");
  const std::string interfaceType = analytics.GetInterface_Type();
  if (!interfaceType.empty()) analytics.pushTimes("付费渠道买成", interfaceType, false, "");
  // The listener takes the value before the type, the reverse of the order in which they are read
  // above.
  if (m_pSceneListener) m_pSceneListener->OnReqServerTransaction(true, value, desType);
  const ProductInfoX product = payingProduct();
  std::string channel = channelId();
  // An empty channel is reported under the second SDK's code, so the statistics never get a blank
  // one.
  if (channel.empty()) channel = PAY_CHANNEL_SECOND_SDK;
  ITKSwitch::Get().onCustomTimesEveQX("80002", "购买充值成功",
                                      {{"商品价格", money(product.price)},
                                       {"商品名称", product.name},
                                       {"商品ID", product.propId},
                                       {"添加分值", std::to_string(value)},
                                       {"购买渠道", channel}});
  ShowNotice("购买成功", "请查看分值变化!");
}

void HttpManager::ParseGetALIPayInfo(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root)) return;
  const Json::Value& keys = root["data"];
  // The texts are temporaries that last until the call returns. A missing member is passed as
  // empty text.
  SysFunc::AddALIPayInfo(JsonText(JsonMember(keys, "privatekey")).c_str(), JsonText(JsonMember(keys, "partner")).c_str(),
                         JsonText(JsonMember(keys, "notifyUrl")).c_str());
}
