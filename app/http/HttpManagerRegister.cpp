// HttpManager: account and nickname registration (the maker's registration
// service, the game's registration address and the nickname services).
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"

#include <json/value.h>

#include <cstdlib>

namespace {

// Sends the registration and nickname requests and translates their answers into listener calls.
// The registration service is called with GET addresses that mostly carry the application id, the
// game's own registration address gets a JSON text with a salted MD5, and the nickname services
// come in two families chosen by the default area id. That choice fixes the address, the hash and,
// for one request, the answer format as well, so request and reader have to agree on it. Request
// methods return false when a needed setting is missing. Readers get a lResult where nonzero means
// the request failed.
constexpr const char* BUSY_TEXT = "服务器忙碌中，请稍后再试！";
// Goes in the status position of the listener call when the request itself failed, together with
// BUSY_TEXT.
constexpr int BUSY_CODE = 1;
constexpr const char* FAILED_TITLE = "异常";
constexpr const char* FAILED_TEXT = "无法向服务器请求,请重试。";
// A text, because the two readers that use it pass the service's raw answer to the listener as
// text.
constexpr const char* FILL_UP_FAILED = "100";
// In family 1 the reader maps answers to 0, 1 or 2, so there this value can only mean a failed
// request; the table's answer -2 arrives as code 2.
constexpr int FILL_UP_REQUEST_FAILED = -2;
constexpr int CHECK_REQUEST_FAILED = -1;
// Sent as the area id of a registration when no default application id is set.
constexpr unsigned DEFAULT_REGISTER_AREA = 10;

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }
const WebServiceSettings& settings() { return WebServiceSettings::get(); }

// Turns null into an empty string, since building a std::string from a null pointer is undefined.
std::string text(const char* value) { return value ? value : ""; }

// The maker's registration service: its host and the application id, with
// the device address; empty when a setting is missing.
std::string registerService(const std::string& pathAndQuery) {
  // Tests the host alone. The path the caller passes is never empty, so without this test a
  // missing host would yield a bare path that looks like a usable address.
  if (settings().RegisterServiceUrl.empty()) return {};
  return settings().RegisterServiceUrl + pathAndQuery;
}

// An empty result means that the application id is missing. An unknown device address does not
// count as missing: the query then ends in "userIp=" with no value.
std::string appIdQuery() {
  const std::string& appId = game().getConfigText(GameConfigText::MorvantaRegisterId);
  if (appId.empty()) return {};
  std::string ip;
  if (!SysFunc::GetIPAddress(ip)) ip.clear();
  return "appId=" + url_encode(appId) + "&userIp=" + url_encode(ip);
}

// Family 1 of the nickname services for kinds 29 and 30.
bool nickFamily1() { return lobby().getDefAreaID() == "1"; }

// Family 1 of kind 7 and its reader: a non-empty area id of value 1.
bool fillUpFamily1() {
  const std::string& area = lobby().getDefAreaID();
  return !area.empty() && std::atoi(area.c_str()) == 1;
}

// Maps one negative answer of the family 1 service to what the listener gets: the code and a
// message, which points to a string literal and needs no freeing.
struct FillUpRow {
  int answer;
  int code;
  const char* text;
};

// Answers not listed keep the defaults ParseFillUp sets before its search.
constexpr FillUpRow FILL_UP_ANSWERS[] = {
    {-10, 2, "必填参数不能为空！"},
    {-8, 1, "用户名已经存在，请更换用户名！"},
    {-6, 2, "Pelmora通行证已经存在！"},
    {-3, 2, "包含不允许注册的词语！"},
    {-2, 2, "Veltoro用户名不能超过10字节！"},
};
constexpr int FILL_UP_OK = 0;
constexpr int FILL_UP_OTHER = 2;

}  // namespace

bool HttpManager::ObtainPicCode() {
  const std::string query = appIdQuery();
  const std::string url = registerService("/user/validate-code.json?" + query);
  // Both tests are needed: with a host but no application id, url is still non-empty and would be
  // requested without its id.
  if (query.empty() || url.empty()) return false;
  RequestGet(HTTP_REQ_PIC_CODE, url.c_str());
  return true;
}

// Null arguments are sent as empty values. The session key belongs with the picture code:
// ParsePicCode hands the listener a sessionKey, and this request sends one back beside the code
// the user typed.
bool HttpManager::ObtainMorvantaRegister(const char* userName, const char* password,
                                         const char* sessionKey, const char* validateCode) {
  const std::string query = appIdQuery();
  const std::string url = registerService(
      "/user/register/username.json?" + query + "&userName=" + url_encode(text(userName)) +
      "&password=" + url_encode(text(password)) + "&sessionKey=" + url_encode(text(sessionKey)) +
      "&validateCode=" + url_encode(text(validateCode)));
  if (query.empty() || url.empty()) return false;
  RequestGet(HTTP_REQ_MORVANTA_REGISTER, url.c_str());
  return true;
}

bool HttpManager::ObtainReqSmsCode(const char* mobile) {
  const std::string query = appIdQuery();
  const std::string url = registerService("/user/register/confirm-needed-mobile.json?" + query +
                                          "&mobile=" + url_encode(text(mobile)));
  if (query.empty() || url.empty()) return false;
  RequestGet(HTTP_REQ_SMS_CODE, url.c_str());
  return true;
}

// The first argument does not enter the request. The registration is identified by preRequestId,
// and the code goes with it; ParseReqSmsCode hands the listener a requestId from the preceding
// step.
bool HttpManager::ObtainMobileRegister(const char*, const char* password, const char* preRequestId,
                                       const char* validateCode) {
  const std::string query = appIdQuery();
  const std::string url = registerService(
      "/user/register/confirm-needed-mobile/validation.json?" + query + "&password=" +
      url_encode(text(password)) + "&preRequestId=" + url_encode(text(preRequestId)) +
      "&validateCode=" + url_encode(text(validateCode)));
  if (query.empty() || url.empty()) return false;
  RequestGet(HTTP_REQ_MOBILE_REGISTER, url.c_str());
  return true;
}

// The flag changes only the path. A mobile number also travels as "username", so true with "123"
// asks for "/user/existence/mobile?username=123". No application id is needed here.
bool HttpManager::ObtainExistRegister(bool mobile, const char* name) {
  const std::string url = registerService(std::string("/user/existence/") +
                                          (mobile ? "mobile" : "username") +
                                          "?username=" + url_encode(text(name)));
  if (url.empty()) return false;
  RequestGet(HTTP_REQ_EXIST_REGISTER, url.c_str());
  return true;
}

void HttpManager::ParsePicCode(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespReqPicCode(BUSY_CODE, BUSY_TEXT, false, "", "");
    return;
  }
  Json::Value root;
  // The shape shared by the readers of this service: a failed request reaches the listener as
  // busy, but an answer that cannot be parsed ends here without a listener call.
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespReqPicCode(static_cast<int>(JsonInt(root["status"])), JsonText(root["message"]),
                                     JsonFlag(root["isNeedValidateCode"]), JsonText(root["sessionKey"]),
                                     JsonText(root["imgSrc"]));
}

void HttpManager::ParseMorvantaRegister(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespQXRegister(BUSY_CODE, BUSY_TEXT, "", "");
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  // plmrId is read as an unsigned number and written back as decimal text, while
  // ParseMobileRegister takes the same member as text.
  m_pSceneListener->OnRespQXRegister(static_cast<int>(JsonInt(root["status"])), JsonText(root["message"]),
                                     JsonText(root["username"]),
                                     std::to_string(JsonUInt(root["plmrId"])));
}

void HttpManager::ParseMobileRegister(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespMobileRegister(BUSY_CODE, BUSY_TEXT, "", "");
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespMobileRegister(static_cast<int>(JsonInt(root["status"])),
                                         JsonText(root["message"]), JsonText(root["username"]),
                                         JsonText(root["plmrId"]));
}

void HttpManager::ParseExistRegister(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespQXRegisterExist(BUSY_CODE, BUSY_TEXT, 0);
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespQXRegisterExist(static_cast<int>(JsonInt(root["status"])),
                                          JsonText(root["message"]),
                                          static_cast<int>(JsonInt(root["existing"])));
}

void HttpManager::ParseReqSmsCode(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespReqSmsCode(BUSY_CODE, BUSY_TEXT, "");
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespReqSmsCode(static_cast<int>(JsonInt(root["status"])), JsonText(root["message"]),
                                     JsonText(root["requestId"]));
}

// Asks whether a user id can be registered. It posts to the same configured address as
// ObtainRegisterData; the "method" member at the end of the body tells the two apart, and each has
// its own salt.
bool HttpManager::ObtainRegisterCheck(const char* userid) {
  const std::string url = ConfiguredUrl(GameConfigText::RegisterUrl, "KW_DATA_URL_REGISTER");
  if (url.empty() || settings().CheckUseridSalt.empty()) return false;
  Json::Value info(Json::objectValue);
  info["areaid"] = static_cast<Json::UInt64>(lobby().getBrandID());
  info["userid"] = text(userid);
  const std::string registerInfo = CompactJson(info);
  // The hash covers the JSON before url-encoding. The very same string is encoded into the body,
  // so it is built once and kept; writing it a second time differently would break the match.
  const std::string md5key = Md5Text(registerInfo + settings().CheckUseridSalt);
  const std::string body =
      "register_info=" + url_encode(registerInfo) + "&md5key=" + md5key + "&method=CheckUserid";
  RequestPost(HTTP_REQ_REGISTER_CHECK, url.c_str(), body.c_str());
  return true;
}

bool HttpManager::ObtainRegisterData(const char* userid, const char* pwd, int sex) {
  if (!userid || !pwd) {
    ShowNotice("", "游戏数据获取中，注册失败，请稍候再尝试");
    return false;
  }
  // The name and password are stored before the address and salt are checked, so they stay in the
  // lobby cache even when the method then returns false.
  lobby().setUserName(userid);
  lobby().setPassWord(pwd);
  const std::string url = ConfiguredUrl(GameConfigText::RegisterUrl, "KW_DATA_URL_REGISTER");
  if (url.empty() || settings().RegisterSalt.empty()) return false;
  const std::string& appId = lobby().getDefAppId();
  Json::Value info(Json::objectValue);
  // The area id comes from the default application id here, not from the brand id as in
  // ObtainRegisterCheck. An id of "12" is sent as the number 12, an empty one as 10.
  info["areaid"] = appId.empty() ? Json::UInt64(DEFAULT_REGISTER_AREA)
                                 : Json::UInt64(std::strtoul(appId.c_str(), nullptr, 10));
  // The user id also serves as the first nickname.
  info["nickname"] = userid;
  info["pwd"] = pwd;
  info["sex"] = sex;
  info["userid"] = userid;
  const std::string registerInfo = CompactJson(info);
  const std::string md5key = Md5Text(registerInfo + settings().RegisterSalt);
  const std::string body = "register_info=" + url_encode(registerInfo) + "&md5key=" + md5key;
  RequestPost(HTTP_REQ_REGISTER_DATA, url.c_str(), body.c_str());
  return true;
}

void HttpManager::ParseRegisterCheck(long lResult, const char* data) {
  if (lResult != 0) {
    // The listener is told first and the notice follows; the notice appears even when there is no
    // listener.
    if (m_pSceneListener) m_pSceneListener->OnRespCheckName(CHECK_REQUEST_FAILED, "");
    ShowNotice(FAILED_TITLE, FAILED_TEXT);
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespCheckName(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]));
}

void HttpManager::ParseRegisterData(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespRegister(CHECK_REQUEST_FAILED, "");
    ShowNotice(FAILED_TITLE, FAILED_TEXT);
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespRegister(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]));
}

bool HttpManager::ObtainFillUpExist(const std::string& name) {
  const bool family1 = nickFamily1();
  // Host and path must come from the same family, so both follow the one flag read above.
  const std::string& host = family1 ? settings().NicknameFamily1Url : settings().NicknameFamily2Url;
  if (host.empty()) return false;
  const std::string url = host + (family1 ? "/srvcenter/nick_check8.php?name=" : "/registerv2/NickCheck.ashx?name=") +
                          url_encode(name);
  RequestGet(HTTP_REQ_FILL_UP_EXIST, url.c_str());
  return true;
}

bool HttpManager::ObtainFillUp(const std::string& id, const std::string& pt, const std::string& name,
                               int sex) {
  const bool family1 = nickFamily1();
  const std::string& host = family1 ? settings().NicknameFamily1Url : settings().NicknameFamily2Url;
  const std::string& salt = family1 ? settings().NicknameFamily1Salt : settings().NicknameFamily2Salt;
  if (host.empty() || salt.empty()) return false;
  const std::string encodedName = url_encode(name);
  // The key hashes id and pt as they are but the name in its encoded form, although the address
  // carries all three encoded. The overload below hashes the encoded pt instead, so the two keys
  // differ once pt holds characters that need escaping.
  const std::string vkey = Md5Text(id + pt + encodedName + salt);
  const std::string url = host + (family1 ? "/srvcenter/nick_reg8.php" : "/registerv2/NickReg.ashx") +
                          "?vkid=" + url_encode(id) + "&vkpt=" + url_encode(pt) + "&name=" + encodedName +
                          "&vkey=" + vkey + "&sex=" + std::to_string(sex);
  RequestGet(HTTP_REQ_FILL_UP_NICK, url.c_str());
  return true;
}

bool HttpManager::ObtainFillUp(const char* nickname, int sex) {
  const std::string format = ConfiguredUrl(GameConfigText::FillUpUrl, "KW_DATA_URL_FILLUP");
  if (format.empty()) return false;
  const std::string encodedNick = url_encode(text(nickname));
  const std::string sexText = std::to_string(sex);
  std::string url;
  // The two families take different values in a different order from the same configured template.
  // Only family 1 needs the salt and sends a key; family 2 sends the session instead.
  if (fillUpFamily1()) {
    if (settings().NicknameFamily1Salt.empty()) return false;
    const std::string encodedPt = url_encode(lobby().getPtID());
    const std::string vkey =
        Md5Text(lobby().getPtNumID() + encodedPt + encodedNick + settings().NicknameFamily1Salt);
    url = FillTemplate(format, {lobby().getPtNumID(), encodedPt, encodedNick, vkey, sexText});
  } else {
    const std::string& session = lobby().getSession();
    // Drops the first and last character of the session, so "{abc}" gives "abc". Fewer than two
    // characters give an empty text, which also keeps size() - 2 from wrapping around.
    const std::string inner = session.size() < 2 ? "" : session.substr(1, session.size() - 2);
    url = FillTemplate(format, {std::to_string(lobby().getBrandID()), lobby().getPtID(), lobby().getPtNumID(),
                                inner, encodedNick, sexText});
  }
  RequestGet(HTTP_REQ_FILL_UP, url.c_str());
  return true;
}

void HttpManager::ParseFillUpExist(long lResult, const char* data) {
  if (!m_pSceneListener) return;
  // The answer is passed on unread, and null becomes an empty text; the listener has to interpret
  // it.
  m_pSceneListener->OnRespFillUpExist(lResult != 0 ? FILL_UP_FAILED : text(data));
}

void HttpManager::ParseFillUp2(long lResult, const char* data) {
  if (!m_pSceneListener) return;
  m_pSceneListener->OnRespFillUp(lResult != 0 ? std::string(FILL_UP_FAILED) : text(data));
}

void HttpManager::ParseFillUp(long lResult, const char* data) {
  if (lResult != 0) {
    if (m_pSceneListener) m_pSceneListener->OnRespFillUp(FILL_UP_REQUEST_FAILED, "");
    ShowNotice(FAILED_TITLE, FAILED_TEXT);
    return;
  }
  // The same test as in the request decides how the answer is read, so the area id must not change
  // between the two: family 1 answers with a bare number, family 2 with JSON.
  if (fillUpFamily1()) {
    const int answer = std::atoi(text(data).c_str());
    // A positive number is success. The defaults for the rest cover 0, which is also what an empty
    // or non-numeric answer turns into.
    int code = answer > 0 ? FILL_UP_OK : FILL_UP_OTHER;
    std::string message = answer > 0 ? "补填成功！" : "补填失败，请重试！";
    for (const FillUpRow& row : FILL_UP_ANSWERS) {
      // A listed answer replaces both defaults: "-8" starts with code 2 and the retry text and
      // ends with code 1 and the message of its row. "-5" has no row and keeps the defaults.
      if (row.answer != answer) continue;
      code = row.code;
      message = row.text;
    }
    if (m_pSceneListener) m_pSceneListener->OnRespFillUp(code, message);
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  // errno is read as text and then converted, so a text that is not a number gives 0.
  m_pSceneListener->OnRespFillUp(std::atoi(JsonText(root["errno"]).c_str()), JsonText(root["errmsg"]));
}
