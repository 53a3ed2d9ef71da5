// HttpManager: the account service's signed scheme (guest registration, the
// logins through other firms' accounts, the SMS request, the user
// information) and the plain nickname change.
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/ILobby.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/QuickRegScheme.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/AndroidLog.h"
#include "app/bridge/SysFunc.h"
#include "GUI/Source/GuiHelpers.h"

#include <json/value.h>

#include <cstdlib>

namespace {

// Builds the account requests as JSON, has them encoded and signed in one place, and turns the
// answers into listener calls or a lobby login. A true return from a request method means only
// that the request was passed on for sending; its outcome comes through the matching Parse method,
// where a lResult of 0 means that an answer arrived. The two logins through other firms' accounts
// share one reader that logs in through the lobby, while the other readers report to
// m_pSceneListener, which may be null. The nickname change leaves out the signing and posts a
// plain form.
constexpr const char* FAILED_TITLE = "异常";
constexpr int SMS_MIN_INTERVAL_MS = 60000;
constexpr int THIRD_LOGIN_TYPE = 360;
// Takes the place of the answer's own code when ParseModifyUserInfo gets a nonzero lResult.
constexpr int MODIFY_FAILED_CODE = 100;
constexpr const char* QUICK_ACCOUNT_PATH = "/index.php?c=newreg&a=get_account&datatype=json";
constexpr const char* SECOND_BRAND_AREA = "1";

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }
const WebServiceSettings& settings() { return WebServiceSettings::get(); }

// The configured text is a template whose places are filled by position, controller first:
// "c=%s&a=%s" with "reg" and "topt" becomes "c=reg&a=topt".
std::string quickUrl(const char* controller, const char* action) {
  return FillTemplate(game().getConfigText(GameConfigText::QuickRegisterUrl), {controller, action});
}

// MD5 of the unique identifier followed by the MAC address.
std::string deviceId() {
  std::string unique;
  std::string mac;
  // A value that cannot be read counts as empty, so whatever a failed call left in the string
  // stays out of the hash and the other value still goes in.
  if (!SysFunc::GetUniqueIdentifier(unique)) unique.clear();
  if (!SysFunc::MacAddress(mac)) mac.clear();
  return Md5Text(unique + mac);
}

// Sent as a JSON number, not as text; an empty or non-numeric game id becomes 0.
Json::UInt64 gameId() { return std::strtoull(lobby().getGameID().c_str(), nullptr, 10); }

// The members every account request of a device carries.
Json::Value deviceArguments() {
  Json::Value args(Json::objectValue);
  const std::string device = deviceId();
  args["areaid"] = lobby().getDefAreaID();
  args["gameid"] = gameId();
  // Both device members carry the same hash, so it is computed once above.
  args["imei"] = device;
  args["openudid"] = device;
  args["os"] = "android";
  return args;
}

// Splits "a=token&b=secret"; false when it has not that form.
bool splitToken(const std::string& text, std::string& token, std::string& secret) {
  // Works on the first two "&" parts only and takes the text between the first and second "=" of
  // each: "a=abc&b=def&c=1" gives token "abc" and secret "def". The names before "=" are not
  // compared, so the order of the parts decides which is which. On false the output strings are
  // left as they were.
  const std::size_t amp = text.find('&');
  if (amp == std::string::npos) return false;
  const std::string first = text.substr(0, amp);
  std::string second = text.substr(amp + 1);
  // When there is no further "&", find gives npos and substr keeps the whole rest; the cuts at "="
  // below rely on the same behaviour.
  second = second.substr(0, second.find('&'));
  const std::size_t eq1 = first.find('=');
  const std::size_t eq2 = second.find('=');
  if (eq1 == std::string::npos || eq2 == std::string::npos) return false;
  token = first.substr(eq1 + 1);
  token = token.substr(0, token.find('='));
  secret = second.substr(eq2 + 1);
  secret = secret.substr(0, secret.find('='));
  return true;
}

}  // namespace

// Posts one signed form. The secret is used twice, to encode the JSON and as the last part of the
// signed text, so the callers must pass the secret that belongs to the addressed service. An empty
// secret returns false before anything is sent.
bool HttpManager::RequestSigned(HTTPREQTYPES kind, const std::string& url, const std::string& json,
                                const std::string& secret) {
  if (secret.empty()) return false;
  // The signature covers the arguments in their encoded form, exactly as they stand in the body.
  // Encoding them again or changing them after this line would make the signature disagree with
  // what is sent.
  const std::string args = url_encode(quickReg_encode(json, secret));
  const std::string token = quickReg_Token();
  // The signed text has its own layout: parts joined by "|", with args before token. The body
  // below joins with "&" and puts token first, so the two strings cannot be built from one
  // another.
  const std::string signature = Md5Text("appid=1|args=" + args + "|token=" + token + "|" + secret);
  const std::string body = "appid=1&token=" + token + "&args=" + args + "&signature=" + signature;
  RequestPost(kind, url.c_str(), body.c_str());
  return true;
}

bool HttpManager::ObtainQuickRegister() {
  const std::string url = quickUrl("reg", "topt");
  // The filled address must equal the expected one exactly. This catches a template with a fixed
  // controller instead of a placeholder, which would send the other requests built by quickUrl to
  // the wrong controller.
  if (url.empty() || url != settings().ExpectedQuickRegisterUrl) {
    ShowNotice("JSON错误，快速注册URL非法",
               "Json配置文件的QUICK_REGISTER_URL值错误，请翻阅SVN-Trunk下4812号日志：c=reg应改为c=%s");
    return false;
  }
  Json::Value args = deviceArguments();
  args["channelId"] = game().getConfigText(GameConfigText::ChannelType);
  args["channelName"] = game().getConfigText(GameConfigText::ChannelName);
  return RequestSigned(HTTP_REQ_QUICK_REGISTER, url, CompactJson(args), settings().QuickRegisterSecret);
}

// Takes the token text apart, puts its pieces with the user id into a nested "other" object beside
// the device members, and posts the whole through the signed path. A token text without the
// two-part form, or an empty service address, ends it before anything is sent.
bool HttpManager::ObtainOpenQuickAccount(const std::string& tokenText, const std::string& userId) {
  AndroidLog::debug("OPPO ObtainOpenQuickAccount:UseId(%s)", userId.c_str());
  std::string token;
  std::string tokenSecret;
  if (!splitToken(tokenText, token, tokenSecret) || settings().AccountServiceUrl.empty()) return false;
  Json::Value args = deviceArguments();
  Json::Value other(Json::objectValue);
  other["id"] = userId;
  other["token"] = token;
  other["tokenSecret"] = tokenSecret;
  other["type"] = "oppo";
  args["other"] = other;
  if (!sharedHttpManager()->RequestSigned(HTTP_REQ_OPEN_QUICK_ACCOUNT,
                                          settings().AccountServiceUrl + QUICK_ACCOUNT_PATH,
                                          CompactJson(args), settings().QuickRegisterSecret)) {
    return false;
  }
  // The listener hears that the login request has gone out, not that the login worked; the answer
  // is handled in ParseOppoRegister.
  if (m_pSceneListener) m_pSceneListener->OnRespReqThirdLogin();
  return true;
}

bool HttpManager::Obtain360QuickAccount(const std::string& code) {
  if (settings().AccountServiceUrl.empty()) return false;
  Json::Value args = deviceArguments();
  Json::Value other(Json::objectValue);
  other["code"] = code;
  // The type goes out as a JSON number here, whereas ObtainOpenQuickAccount sends a text in the
  // same member.
  other["type"] = Json::UInt64(THIRD_LOGIN_TYPE);
  args["other"] = other;
  if (!sharedHttpManager()->RequestSigned(HTTP_REQ_360_QUICK_ACCOUNT,
                                          settings().AccountServiceUrl + QUICK_ACCOUNT_PATH,
                                          CompactJson(args), settings().QuickRegisterSecret)) {
    return false;
  }
  if (m_pSceneListener) m_pSceneListener->OnRespReqThirdLogin();
  return true;
}

bool HttpManager::ObtainQuickRegisterSMG(const char* userid, const char* password, const char* mobile) {
  if (!userid || !password || !mobile) return false;
  const int now = GetTickCount();
  // m_smsSent lets the first request through whatever the tick count is. After that the gap must
  // exceed the interval: with the last one at tick 100000, tick 160000 is still refused and 160001
  // passes.
  if (m_smsSent && now - m_lastSmsTick <= SMS_MIN_INTERVAL_MS) return false;
  Json::Value args(Json::objectValue);
  args["gameid"] = gameId();
  args["mobile"] = mobile;
  args["password"] = password;
  args["userid"] = userid;
  if (!RequestSigned(HTTP_REQ_QUICK_REGISTER_SMS, quickUrl("reg", "send_msm"), CompactJson(args),
                     settings().QuickRegisterSecret)) {
    return false;
  }
  // The waiting time starts only once the request was accepted for sending, so a refused one can
  // be repeated at once. A later failure reported to ParseQuickRegisterSMG does not reset it.
  m_smsSent = true;
  m_lastSmsTick = now;
  return true;
}

bool HttpManager::ObtainUserInfoEx(const std::string& numid) {
  const std::string url = quickUrl("userinfo", "get");
  if (url.empty()) return false;
  Json::Value args(Json::objectValue);
  args["areaid"] = lobby().getDefAreaID();
  // An empty numid asks for the player who is logged in.
  args["numid"] = numid.empty() ? std::to_string(lobby().getNumericID()) : numid;
  return RequestSigned(HTTP_REQ_USER_INFO_EX, url, CompactJson(args), settings().UserInfoSecret);
}

bool HttpManager::ObtainModifyUserInfoEx(const std::string& province, const std::string& city) {
  const std::string url = quickUrl("userinfo", "update");
  if (url.empty()) return false;
  Json::Value fields(Json::objectValue);
  // These two values are escaped inside the JSON, and RequestSigned then encodes the JSON as a
  // whole, so the place names pass through two layers of encoding.
  fields["residecity"] = url_encode(city);
  fields["resideprovince"] = url_encode(province);
  Json::Value args(Json::objectValue);
  args["areaid"] = lobby().getDefAreaID();
  args["fields"] = fields;
  args["numid"] = std::to_string(lobby().getNumericID());
  args["session"] = lobby().getTempSession();
  return RequestSigned(HTTP_REQ_MODIFY_USER_INFO_EX, url, CompactJson(args), settings().UserInfoSecret);
}

// Needs a nickname, a filled address, a game id and a nonzero numeric id; without any one of them
// nothing is sent.
bool HttpManager::ObtainModifyUserInfo(const std::string& nickname, int sex) {
  const std::string url = quickUrl("web", "modifyuser");
  if (nickname.empty() || url.empty() || lobby().getGameID().empty() || lobby().getNumericID() == 0) {
    return false;
  }
  // Here "areaid" carries the brand id, while the signed requests send the default area id under
  // that name.
  const std::string body = "sessionid=" + url_encode(lobby().getTempSession()) +
                           "&userid=" + url_encode(lobby().getUserID()) + "&nickname=" + url_encode(nickname) +
                           "&numid=" + std::to_string(lobby().getNumericID()) +
                           "&areaid=" + std::to_string(lobby().getBrandID()) + "&gameid=" + lobby().getGameID() +
                           "&sex=" + std::to_string(sex);
  RequestPost(HTTP_REQ_MODIFY_USER_INFO, url.c_str(), body.c_str());
  return true;
}

void HttpManager::ParseQuickRegister(long lResult, const char* data) {
  if (lResult != 0) {
    ShowNotice(FAILED_TITLE, "无法向服务器请求快速注册,请检查你的网络是否连接。");
    return;
  }
  Json::Value root;
  // When the answer cannot be parsed the method ends without calling the listener, so a waiting
  // scene gets no callback from here.
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  const Json::Value& body = root["data"];
  const Json::Value& account = JsonMember(body, "account");
  const auto member = JsonMember;
  const long sendSr = static_cast<long>(JsonUInt(member(body, "send_sr")));
  const long lastSr = static_cast<long>(JsonUInt(member(body, "last_sr")));
  // A zero in the "sr" member falls back to the "jf" member, separately for send and last: send_sr
  // 0 with send_jf 50 gives 50, and send_sr 20 gives 20 whatever send_jf holds.
  const long send = sendSr != 0 ? sendSr : static_cast<long>(JsonUInt(member(body, "send_jf")));
  const long last = lastSr != 0 ? lastSr : static_cast<long>(JsonUInt(member(body, "last_jf")));
  // The account flag is true for every yk_numid text other than "0".
  m_pSceneListener->OnRespQuickRegister(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]),
                                        JsonText(member(account, "pt_userid")),
                                        JsonText(member(account, "pt_pwd")),
                                        JsonText(member(account, "yk_numid")) != "0", send, last);
}

// Shared by both login readers. It returns false, leaving message unchanged, unless the answer has
// code 0 and a non-empty "data" object; otherwise it passes the received account to the lobby.
bool HttpManager::LoginFromQuickAccount(const char* data, std::string& message) {
  Json::Value root;
  if (!ParseAnswer(data, root)) return false;
  const Json::Value& account = root["data"];
  if (!account.isObject() || account.empty() || JsonInt(root["code"]) != 0) return false;
  message = JsonText(root["message"]);
  const int type = JsonText(account["areaid"]) == SECOND_BRAND_AREA ? ILobby::USER_SECOND_BRAND
                                                                    : ILobby::USER_MAKER;
  // Without a lobby no login starts, yet the result is still true: it tells that the answer was
  // usable, not that a login began.
  if (g_lpLobby) g_lpLobby->Login(JsonText(account["userid"]), JsonText(account["password"]), type);
  return true;
}

void HttpManager::ParseOppoRegister(long lResult, const char* data) {
  if (lResult != 0) {
    ShowNotice(FAILED_TITLE, "无法向服务器请求快速注册,请检查你的网络是否连接。");
    return;
  }
  std::string message;
  // The service's message is only logged; the visible effect is the lobby login started inside the
  // call.
  if (LoginFromQuickAccount(data, message)) AndroidLog::debug("oppo快速注册msg返回:%s", message.c_str());
}

void HttpManager::Parse360Register(long lResult, const char* data) {
  AndroidLog::debug("360 ParseQuickThridRegister: lResult = %d", static_cast<int>(lResult));
  if (lResult != 0) {
    ShowNotice(FAILED_TITLE, "无法向服务器请求,请重试。");
    return;
  }
  std::string message;
  if (LoginFromQuickAccount(data, message)) AndroidLog::debug("360 ParseQuickThridRegister:%s", message.c_str());
}

void HttpManager::ParseQuickRegisterSMG(long lResult, const char* data) {
  if (lResult != 0) {
    ShowNotice(FAILED_TITLE, "无法向服务器请求发送短信,请重试。");
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespShoartMsg(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]));
}

void HttpManager::ParseUserInfoEx(long lResult, const char* data) {
  Json::Value root;
  // Unlike the registration readers, this one drops a failed request silently, with neither a
  // notice nor a listener call.
  if (lResult != 0 || !ParseAnswer(data, root) || !m_pSceneListener) return;
  const Json::Value& body = root["data"];
  m_pSceneListener->OnRespUserInfoEx(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]),
                                     JsonText(JsonMember(body, "numid")), JsonText(JsonMember(body, "resideprovince")),
                                     JsonText(JsonMember(body, "residecity")));
}

void HttpManager::ParseModifyUserInfoEx(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespModifyUserInfoEx(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]));
}

void HttpManager::ParseModifyUserInfo(long lResult, const char* data) {
  if (lResult != 0) {
    // The failure goes to the listener with a fixed code and text, so the scene that asked can
    // show it itself; no notice is raised here.
    if (m_pSceneListener) m_pSceneListener->OnRespModifyUserInfo(MODIFY_FAILED_CODE, "连接游戏服务器失败，请稍后再试");
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root) || !m_pSceneListener) return;
  m_pSceneListener->OnRespModifyUserInfo(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]));
}
