// HttpManager: the play-time service, the push binding, the resource-pack
// service and the reverse geocoding.
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/IDefend.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"

#include <json/value.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Fills in and sends the requests for play time, push binding, resource packs and place names, and
// passes the answers to the play-time keeper, the game cache or the scene listener. Most addresses
// come from the configuration or settings, and the request methods return false when theirs is
// empty. Template values are filled by position, so their order in the code is part of the
// protocol. The resource answers replace a list in the game cache before the listener is told. The
// geocoding answer leads to a further request that stores the player's province and city.
constexpr const char* SEPARATOR = "=|=|=";
constexpr long SECOND_BRAND = 1;
constexpr long TENTH_BRAND = 10;

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }
const WebServiceSettings& settings() { return WebServiceSettings::get(); }

// Writes six decimals, so 1.5 becomes "1.500000". Coordinates fit the buffer easily; a longer
// number would be cut off, not written past its end.
std::string decimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// The text after the first "=", or the whole text when there is none or
// it comes first.
std::string protectText(const std::string& url) {
  const std::size_t at = url.find('=');
  // For "x?k=ab=c" the result is "ab=c": only the first "=" splits, later ones stay in the text.
  return at == std::string::npos || at == 0 ? url : url.substr(at + 1);
}

// The six values both resource requests carry first.
std::string resourceData() {
  // The receiver can tell the values apart only by their place between the bars, so a new value
  // may only go at the end, which is how ObtainResDownload adds its two.
  return game().getKeyword() + "|" + game().getChannelType() + "|" + BundleVersion() + "|" +
         std::to_string(lobby().getBrandID()) + "|" + lobby().getGameID() + "|" +
         std::to_string(lobby().getNumericID());
}

// Hashes in two steps: first five values joined by SEPARATOR, then that hash with the numeric id
// and the salt. The brand comes second here but fourth in resourceData, so the two lists cannot
// share one string. The result does not depend on the request, so both resource requests send the
// same remark.
std::string resourceRemark() {
  const std::string first = Md5Text(game().getKeyword() + SEPARATOR + std::to_string(lobby().getBrandID()) +
                                    SEPARATOR + game().getChannelType() + SEPARATOR + BundleVersion() + SEPARATOR +
                                    lobby().getGameID());
  return Md5Text(first + std::to_string(lobby().getNumericID()) + settings().ResourceSalt);
}

}  // namespace

bool HttpManager::ObtainDefendPlayerInfo() {
  const std::string& format = game().getConfigText(GameConfigText::DefendPlayerInfoUrl);
  // A numeric id of 0 counts as no player, and the request is not made.
  if (format.empty() || lobby().getNumericID() == 0) return false;
  const std::string url =
      FillTemplate(format, {std::to_string(lobby().getNumericID()), std::to_string(lobby().getBrandID())});
  RequestGet(HTTP_REQ_DEFEND_PLAYER_INFO, url.c_str());
  return true;
}

// Brand 1 has its own template with eight values, among them the channel and a hash; the other
// brands use one with six. The template and the value list are chosen by the same flag and have to
// be changed together.
bool HttpManager::ObtainDefendSendInfo(int state) {
  const bool second = lobby().getBrandID() == SECOND_BRAND;
  const std::string& format =
      game().getConfigText(second ? GameConfigText::DefendSendInfoUrl : GameConfigText::DefendSendInfoQxUrl);
  if (format.empty()) return false;
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string numeric = std::to_string(lobby().getNumericID());
  // User and session are encoded before they are used, because the hash for brand 1 is taken over
  // the encoded forms that also stand in the address.
  const std::string user = url_encode(lobby().getUserID());
  const std::string session = url_encode(lobby().getTempSession());
  const std::string pt = url_encode(lobby().getPtID());
  const std::string url =
      second ? FillTemplate(format, {brand, numeric, user, session, url_encode(game().getChannelType()),
                                     Md5Text(user + "|" + session), pt, std::to_string(state)})
             : FillTemplate(format, {brand, numeric, user, session, pt, std::to_string(state)});
  RequestGet(HTTP_REQ_DEFEND_SEND_INFO, url.c_str());
  return true;
}

bool HttpManager::ObtainDefendSupplyPlayerInfo(const char* name, const char* idNumber) {
  const std::string& format = game().getConfigText(GameConfigText::DefendSupplyUrl);
  if (format.empty()) return false;
  const long brand = lobby().getBrandID();
  // The two numbers depend on the brand: 10 gives 6 and 1, 1 gives 22 and 1, and other brands give
  // 0 and 0.
  const int first = brand == TENTH_BRAND ? 6 : brand == SECOND_BRAND ? 22 : 0;
  const int second = brand == TENTH_BRAND || brand == SECOND_BRAND ? 1 : 0;
  const std::string url = FillTemplate(
      format, {protectText(lobby().getProtectURL()), std::to_string(first), std::to_string(second),
               url_encode(lobby().getPtID()), std::to_string(lobby().getNumericID()), url_encode(idNumber ? idNumber : ""),
               url_encode(name ? name : "")});
  RequestGet(HTTP_REQ_DEFEND_SUPPLY_INFO, url.c_str());
  return true;
}

void HttpManager::ParseDefendPlayerInfo(long lResult, const char* data) {
  if (lResult != 0 || !data) return;
  // Starting with all four names at 0 serves two ends: a value missing from the answer is reported
  // as 0, and the search below ignores names that are not in the map.
  std::map<std::string, long> values = {
      {"totalonlinetime", 0}, {"continuoustime", 0}, {"lastreporttime", 0}, {"currentservertime", 0}};
  std::string text = data;
  std::size_t start = 0;
  // Cuts the text at ";" and each part at its first "=".
  // "totalonlinetime=120;x=5;continuoustime=30" gives 120 and 30, skips x and leaves the other two
  // at 0. A repeated name keeps its last value.
  while (start <= text.size()) {
    // Without a further ";" the part runs to the end of the text. start then becomes size + 1,
    // which ends the loop; an empty text takes one harmless pass.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string part = text.substr(start, end - start);
    const std::size_t eq = part.find('=');
    if (eq != std::string::npos) {
      const auto found = values.find(part.substr(0, eq));
      if (found != values.end()) found->second = std::atol(part.c_str() + eq + 1);
    }
    start = end + 1;
  }
  IDefend::Get().SaveDefendPlayerInfo(values["totalonlinetime"], values["continuoustime"], values["lastreporttime"],
                                      values["currentservertime"]);
}

// Only the fact that the request succeeded matters; the answer text is not read.
void HttpManager::ParseDefendSendInfo(long lResult, const char*) {
  if (lResult == 0) IDefend::Get().ParseDefendBackInfo();
}

void HttpManager::ParseDefendSupplyPlayerInfo(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root)) return;
  // Only a result of "0" confirms the real name. The message arrives url-encoded and is decoded
  // before it is passed on.
  IDefend::Get().OnResRealName(JsonText(root["result"]) == "0", url_decode(JsonText(root["msg"])));
}

bool HttpManager::ObtainPushBaseInfo(const std::string& gameId, const std::string& pushAppId,
                                     const std::string& pushChannelId, const std::string& pushUserId,
                                     double longitude, double latitude, const std::string& deviceType,
                                     const std::string& versionId, const std::string& channelId) {
  // The four identifiers are required. Device type, version and channel may be empty and are then
  // sent as empty values.
  if (gameId.empty() || pushAppId.empty() || pushChannelId.empty() || pushUserId.empty() ||
      settings().PushServiceUrl.empty()) {
    return false;
  }
  const std::string body = "gameId=" + url_encode(gameId) + "&pushAppId=" + url_encode(pushAppId) +
                           "&pushChannelId=" + url_encode(pushChannelId) + "&pushUserId=" + url_encode(pushUserId) +
                           "&longitude=" + decimal(longitude) + "&latitude=" + decimal(latitude) +
                           "&deviceType=" + url_encode(deviceType) + "&versionId=" + url_encode(versionId) +
                           "&channelId=" + url_encode(channelId);
  // The joined address is a temporary that lasts until this call returns, so RequestPost must not
  // keep the pointer beyond that.
  RequestPost(HTTP_REQ_PUSH_BASE_INFO, (settings().PushServiceUrl + "/index.php/api/upAppInfo").c_str(), body.c_str());
  return true;
}

bool HttpManager::ObtainPushAccountInfo(const std::string& gameId, const std::string& pushAppId,
                                        const std::string& pushChannelId, const std::string& pushUserId, int brandid,
                                        int numberid) {
  // Binds the push identifiers to an account, so here the brand and the numeric id must be nonzero
  // as well.
  if (gameId.empty() || pushAppId.empty() || pushChannelId.empty() || pushUserId.empty() || brandid == 0 ||
      numberid == 0 || settings().PushServiceUrl.empty()) {
    return false;
  }
  const std::string body = "gameId=" + url_encode(gameId) + "&pushAppId=" + url_encode(pushAppId) +
                           "&pushChannelId=" + url_encode(pushChannelId) + "&pushUserId=" + url_encode(pushUserId) +
                           "&brandid=" + std::to_string(brandid) + "&numberid=" + std::to_string(numberid);
  RequestPost(HTTP_REQ_PUSH_ACCOUNT_INFO, (settings().PushServiceUrl + "/index.php/api/upBindInfo").c_str(),
              body.c_str());
  return true;
}

// The outcome of the push requests goes to AcknowledgeAnswer under the reader's name; the scene
// listener is not called from here.
void HttpManager::ParsePushBaseInfo(long lResult, const char* data) {
  AcknowledgeAnswer("ParsePushBaseInfo", lResult, data);
}

void HttpManager::ParsePushAccountInfo(long lResult, const char* data) {
  AcknowledgeAnswer("ParsePushAccountInfo", lResult, data);
}

bool HttpManager::ObtainResDownloadList() {
  const std::string& url = game().getConfigText(GameConfigText::ResDownloadUrl);
  if (url.empty() || settings().ResourceSalt.empty()) return false;
  // Base64 text can contain "+", "/" and "=", which have a meaning of their own in a form body, so
  // it is url-encoded on top.
  const std::string body =
      "method=GetResources&datastr=" + url_encode(Base64Text(resourceData())) + "&remark=" + resourceRemark();
  RequestPost(HTTP_REQ_RES_DOWNLOAD_LIST, url.c_str(), body.c_str());
  return true;
}

bool HttpManager::ObtainResDownload(const std::string& rid) {
  const std::string& url = game().getConfigText(GameConfigText::ResDownloadUrl);
  if (url.empty() || settings().ResourceSalt.empty()) return false;
  // The user id and the resource id follow the six shared values, which makes eight in all.
  const std::string data = resourceData() + "|" + lobby().getUserID() + "|" + rid;
  const std::string body =
      "method=UserDownLoad&datastr=" + url_encode(Base64Text(data)) + "&remark=" + resourceRemark();
  RequestPost(HTTP_REQ_RES_DOWNLOAD, url.c_str(), body.c_str());
  return true;
}

void HttpManager::ParseResDownloadList(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root) || JsonInt(root["code"]) != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespResDownLoadList(0);
    return;
  }
  // The old list is cleared only after the answer was accepted, so a failed request leaves the
  // cached list as it was.
  game().clrResDownloadList();
  const Json::Value& categories = JsonMember(JsonMember(root, "data"), "return");
  const unsigned count = categories.isObject() ? categories.size() : 0;
  // The categories form an object with the keys "1", "2" and so on, not an array. Counting up to
  // its size reads them in number order and expects no gaps: with the keys "1", "2" and "4", the
  // key "3" yields null and is skipped, and "4" is not reached.
  for (unsigned i = 1; i <= count; ++i) {
    const Json::Value& category = categories[std::to_string(i)];
    // The category's type is the key under which its items are cached; it arrives as text, and a
    // text that is not a number gives 0.
    const auto type = static_cast<unsigned>(std::atoi(JsonText(JsonMember(JsonMember(category, "info"), "typeid")).c_str()));
    const Json::Value& items = JsonMember(category, "data");
    if (!items.isArray()) continue;
    for (const Json::Value& item : items) {
      ResDownloadInfoX info;
      info.id = JsonText(JsonMember(item, "id"));
      info.groupId = JsonText(JsonMember(item, "groupid"));
      info.fileSize = JsonText(JsonMember(item, "filesize"));
      info.content = JsonText(JsonMember(item, "content"));
      info.name = JsonText(JsonMember(item, "name"));
      // Price and autoapply are converted from text as well; an unreadable value becomes 0.
      info.price = std::strtod(JsonText(JsonMember(item, "price")).c_str(), nullptr);
      info.icon = JsonText(JsonMember(item, "icon"));
      info.file = JsonText(JsonMember(item, "file"));
      info.autoApply = std::atoi(JsonText(JsonMember(item, "autoapply")).c_str());
      game().addResDownloadList(type, info);
    }
  }
  // 1 means that the answer held at least one category, not that an item was added.
  if (m_pSceneListener) m_pSceneListener->OnRespResDownLoadList(count > 0 ? 1 : 0);
}

void HttpManager::ParseResDownload(long lResult, const char* data) {
  Json::Value root;
  // The order of the tests matters: the text is parsed only after a successful request, and the
  // code is read only from a parsed answer.
  const bool ok = lResult == 0 && ParseAnswer(data, root) && JsonInt(root["code"]) == 0;
  if (!m_pSceneListener) return;
  if (!ok) {
    m_pSceneListener->OnRespResDownload(0, "");
    return;
  }
  m_pSceneListener->OnRespResDownload(1, JsonText(JsonMember(root["data"], "rid")));
}

// Takes the latitude first, the reverse of ObtainPushBaseInfo, and both are plain doubles, so the
// compiler would not notice a swap. 31.2 and 121.5 give "latlng=31.200000,121.500000".
bool HttpManager::ObtainGetCityNameByGoogle(double latitude, double longitude) {
  if (settings().GeocodingServiceUrl.empty()) return false;
  const std::string url = settings().GeocodingServiceUrl + "/maps/api/geocode/json?latlng=" + decimal(latitude) + "," +
                          decimal(longitude) + "&language=zh-CN&sensor=true";
  RequestGet(HTTP_REQ_CITY_NAME, url.c_str());
  return true;
}

void HttpManager::ParseGetCityNameByGoogle(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root) || !root["results"].isArray()) return;
  // Both names live outside the loops, so the province and the city may come from different
  // components or even different results.
  std::string province;
  std::string city;
  for (const Json::Value& result : root["results"]) {
    const Json::Value& components = JsonMember(result, "address_components");
    if (!components.isArray()) continue;
    for (const Json::Value& component : components) {
      bool level1 = false;
      bool political = false;
      bool sublocality = false;
      const Json::Value& types = JsonMember(component, "types");
      // The conditional yields a copy of the types or an empty array, and the loop keeps that
      // temporary alive while it runs. A component without a type list thus simply matches
      // nothing.
      for (const Json::Value& type : types.isArray() ? types : Json::Value(Json::arrayValue)) {
        const std::string text = JsonText(type);
        if (text == "administrative_area_level_1") {
          level1 = true;
        } else if (text == "political") {
          political = true;
        } else if (text == "sublocality") {
          sublocality = true;
        }
      }
      // A component counts only when it is also marked "political". Until both names are known, a
      // later match replaces an earlier one.
      if (level1 && political) province = JsonText(JsonMember(component, "short_name"));
      if (sublocality && political) city = JsonText(JsonMember(component, "short_name"));
      // The search goes on until both are found. If the answer runs out first, nothing is saved or
      // sent.
      if (province.empty() || city.empty()) continue;
      // The place is stored on the device under a key of the player's own, so players sharing a
      // device keep separate entries. Without a numeric id that step is left out, but the update
      // below is still requested.
      if (lobby().getNumericID() != 0) {
        const std::string key = "KW_DATA_CUR_CITY_" + std::to_string(lobby().getNumericID());
        SysFunc::SaveStringData(key.c_str(), (province + "|" + city).c_str());
      }
      ObtainModifyUserInfoEx(province, city);
      // Leaves both loops after the first complete pair, so one answer causes at most one update
      // request.
      return;
    }
  }
}
