// HttpManager: the signed log requests (app start, login, announcement,
// version check, suggestion) and the game information.
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebServiceSettings.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/MsgBoxInvoke.h"
#include "app/bridge/SysFunc.h"
#include "GUI/Source/GuiHelpers.h"

#include <json/value.h>

#include <cstdlib>
#include <vector>

namespace {

// The window includes its end: a request 29999 ms after the last one is answered from the cache,
// one at 30000 ms goes out.
constexpr int ANNOUNCE_REPLAY_MS = 29999;
constexpr double LARGE_SCREEN_INCHES = 6.0;
constexpr int LARGE_SCREEN = 2;
constexpr int SMALL_SCREEN = 1;
constexpr int GAME_TYPE_BASE = 1000;
// Types above zero go to the service less one, so type 1 is sent as "0"; type 0 stops the app
// start log and the suggestion before anything is built.
constexpr int NO_NETWORK = 0;
constexpr int UPDATE_FORCED = 2;
constexpr int UPDATE_OPTIONAL = 1;
// On this channel ObtainGameInfo identifies the device by its MAC address instead of the unique
// identifier.
constexpr const char* MAC_CHANNEL = "70005";
constexpr const char* OS_NAME = "android";

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }
const std::string& logSalt() { return WebServiceSettings::get().LogSalt; }

std::string uniqueId() { return DeviceText(&SysFunc::GetUniqueIdentifier); }
std::string mac() { return DeviceText(&SysFunc::MacAddress); }
std::string model() { return DeviceText(&SysFunc::GetDeviceMode); }
std::string systemVersion() { return DeviceText(&SysFunc::GetSystemVersion); }

// The locals start at zero, so a call that leaves them untouched reads as NO_NETWORK. The level
// values are needed for the call but not used.
int networkType() {
  int type = 0;
  int level = 0;
  int maxLevel = 0;
  SysFunc::GetCurNet(type, level, maxLevel);
  return type;
}

int screenClass() {
  // A size of exactly 6.0 counts as large. Text that is not a number reads as 0 and gives the
  // small class.
  return std::atof(DeviceText(&SysFunc::GetScreenInch).c_str()) >= LARGE_SCREEN_INCHES ? LARGE_SCREEN
                                                                                          : SMALL_SCREEN;
}

const std::string& channel() { return game().getConfigText(GameConfigText::ChannelType); }
// Brings a numeric text to its plain form: "0070" becomes "70", and text without leading digits
// becomes "0". Callers must put the same result into the signature and the address.
std::string number(const std::string& text) { return std::to_string(std::atoi(text.c_str())); }

// The parts are joined without separators, so their order alone fixes the text that is signed. The
// salt goes last in the log signatures.
std::string concat(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += part;
  return out;
}

// The template of a log kind, or empty when it or the game id is missing.
std::string logTemplate(GameConfigText which) {
  // A missing salt counts like a missing game id: the callers see an empty template and return
  // false, so no request is signed without it.
  if (lobby().getGameID().empty() || logSalt().empty()) return {};
  return game().getConfigText(which);
}

// The suggestion's player label.
std::string playerLabel() {
  const std::string brand = std::to_string(lobby().getBrandID());
  // Only when both the numeric id and the nickname are missing does the label fall back to the
  // stored name, and then it carries no numeric id: "Li(3)" for brand 3. Otherwise nickname Li
  // with numeric id 120 gives "Li(3.120)".
  if (lobby().getNumericID() == 0 && lobby().getNickname().empty()) {
    std::string name;
    if (!SysFunc::LoadStringData("KW_DATA_CUR_NAME", name) || name.empty()) return "DefaultPlayer(0.0)";
    // The conversion happens here, once, so that the signature and the address both start from the
    // same UTF-8 text.
    return GbToUtf8(name + "(" + brand + ")");
  }
  return GbToUtf8(lobby().getNickname() + "(" + brand + "." + std::to_string(lobby().getNumericID()) + ")");
}

}  // namespace

bool HttpManager::ObtainLogOpenApp() {
  const std::string format = logTemplate(GameConfigText::LogOpenAppUrl);
  const int network = networkType();
  // Checked before the subtraction below, which would otherwise send -1 for a missing network.
  if (format.empty() || network == NO_NETWORK) return false;
  const std::string net = std::to_string(network - 1);
  const std::string screen = std::to_string(screenClass());
  const std::string id = uniqueId();
  const std::string address = mac();
  const std::string device = model();
  const std::string version = BundleVersion();
  const std::string system = systemVersion();
  // From here on, game names this id and hides the helper function of the same name; the
  // configuration is no longer reachable as game() in this method, though channel() still works.
  const std::string& game = lobby().getGameID();
  // The signature covers the raw values, while the address carries them encoded. Signing the
  // encoded texts would change the digest as soon as one holds a character that needs escaping.
  // The leading "L.I.1" is not signed.
  const std::string sign =
      Md5Text(concat({game, id, address, channel(), device, screen, version, system, OS_NAME, net, logSalt()}));
  const std::string url =
      FillTemplate(format, {"L.I.1", game, url_encode(id), url_encode(address), url_encode(channel()),
                            url_encode(device), screen, url_encode(version), url_encode(system), OS_NAME, net, sign});
  RequestGet(HTTP_REQ_LOG_OPEN_APP, url.c_str());
  return true;
}

bool HttpManager::ObtainLogLogin() {
  const std::string format = logTemplate(GameConfigText::LogLoginUrl);
  // The login log needs a known numeric id, so it must be requested after the lobby cache has one;
  // before that nothing is sent.
  if (format.empty() || lobby().getNumericID() == 0) return false;
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string numeric = std::to_string(lobby().getNumericID());
  const std::string id = uniqueId();
  const std::string sign = Md5Text(concat({lobby().getGameID(), brand, numeric, id, logSalt()}));
  const std::string url = FillTemplate(format, {"L.U.1", lobby().getGameID(), brand, numeric, url_encode(id), sign});
  RequestGet(HTTP_REQ_LOG_LOGIN, url.c_str());
  return true;
}

bool HttpManager::ObtainLogAnnounce() {
  const std::string format = logTemplate(GameConfigText::LogAnnounceUrl);
  if (format.empty()) return false;
  const int now = GetTickCount();
  // m_announceSent is needed because m_lastAnnounceTick starts at 0: without it, a first request
  // at tick 5000 would be taken for a repeat and answered from the cache.
  if (m_announceSent && now - m_lastAnnounceTick <= ANNOUNCE_REPLAY_MS) {
    // The listener is called before this method returns, with false for "not new". Without a
    // listener the method still returns true and sends nothing.
    if (m_pSceneListener) m_pSceneListener->OnRespAnnounce(false, game().getAnnouncement());
    return true;
  }
  const std::string gameNumber = number(lobby().getGameID());
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string id = uniqueId();
  const std::string channelNumber = number(channel());
  const std::string sign = Md5Text(concat({gameNumber, brand, id, channelNumber, logSalt()}));
  const std::string url = FillTemplate(format, {"C.N.1", gameNumber, brand, url_encode(id), channelNumber, sign});
  RequestGet(HTTP_REQ_LOG_ANNOUNCE, url.c_str());
  // The window starts when the request goes out, not when its answer arrives, so calls made while
  // the answer is pending do not send a second request.
  m_announceSent = true;
  m_lastAnnounceTick = now;
  return true;
}

bool HttpManager::ObtainLogAppVersion() {
  const std::string format = logTemplate(GameConfigText::LogAppVersionUrl);
  if (format.empty()) return false;
  const std::string gameNumber = number(lobby().getGameID());
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string id = uniqueId();
  const std::string channelNumber = number(channel());
  const std::string version = BundleVersion();
  // The order differs from the address: the signature takes the system name before the version,
  // the template takes the version first. Both orders have to be kept as they are.
  const std::string sign = Md5Text(concat({gameNumber, brand, id, channelNumber, OS_NAME, version, logSalt()}));
  const std::string url = FillTemplate(
      format, {"C.V.1", gameNumber, brand, url_encode(id), channelNumber, url_encode(version), OS_NAME, sign});
  RequestGet(HTTP_REQ_LOG_APP_VERSION, url.c_str());
  return true;
}

bool HttpManager::ObtainLogSuggestion(const char* text, int type) {
  const std::string format = logTemplate(GameConfigText::LogSuggestUrl);
  const int network = networkType();
  // The null check must come before the signature, where text is turned into a std::string.
  if (format.empty() || !text || !*text || network == NO_NETWORK) return false;
  const std::string gameNumber = number(lobby().getGameID());
  const std::string brand = std::to_string(lobby().getBrandID());
  const std::string label = playerLabel();
  const std::string id = uniqueId();
  const std::string kind = std::to_string(type);
  const std::string device = model();
  const std::string net = std::to_string(network - 1);
  // The label and the text are signed unencoded. The label has been converted to UTF-8, but text
  // is used in whatever encoding the caller passed.
  const std::string sign =
      Md5Text(concat({gameNumber, brand, label, id, kind, text, OS_NAME, device, net, logSalt()}));
  const std::string url =
      FillTemplate(format, {"FB.C.1", gameNumber, brand, url_encode(label), url_encode(id), kind, url_encode(text),
                            OS_NAME, url_encode(device), net, sign});
  RequestGet(HTTP_REQ_LOG_SUGGESTION, url.c_str());
  return true;
}

bool HttpManager::ObtainGameInfo() {
  // Read directly instead of through logTemplate, because this request is unsigned and can go out
  // before a game id or a salt is known.
  const std::string& format = game().getConfigText(GameConfigText::GameInfoUrl);
  if (format.empty()) return false;
  const std::string id = channel() == MAC_CHANNEL ? mac() : uniqueId();
  // A configured type of "7" is sent as 1007; a missing or non-numeric type is sent as 1000.
  const std::string gameType =
      std::to_string(std::atoi(game().getConfigText(GameConfigText::GameType).c_str()) + GAME_TYPE_BASE);
  const std::string url = FillTemplate(format, {url_encode(id), url_encode(model()), url_encode(systemVersion()),
                                                url_encode(channel()), url_encode(BundleVersion()), gameType, ""});
  RequestGet(HTTP_REQ_GAME_INFO, url.c_str());
  return true;
}

void HttpManager::ParseLogOpenApp(long lResult, const char* data) {
  AcknowledgeAnswer("ParseLogOpenApp", lResult, data);
}

void HttpManager::ParseLogLogin(long lResult, const char* data) {
  AcknowledgeAnswer("ParseLogLogin", lResult, data);
}

void HttpManager::ParseLogAnnounce(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root)) return;
  const Json::Value& content = root["content"];
  // Without a listener the announcement is neither cached nor stored, so the same text still
  // counts as new when it arrives later with a screen present.
  if (!content.isArray() || content.empty() || !m_pSceneListener) return;
  // Just the first entry is used; further announcements in the array are ignored.
  const std::string tip = content[0].isObject() ? JsonText(content[0]["tip"]) : std::string();
  if (tip.empty()) return;
  game().setAnnouncement(tip);
  std::string stored;
  // New means different from the text saved in the device settings, so an announcement seen in an
  // earlier run is reported as not new.
  const bool fresh = !SysFunc::LoadStringData("KW_TEXT_ANNOUNCE_INFO", stored) || stored != tip;
  if (fresh) SysFunc::SaveStringData("KW_TEXT_ANNOUNCE_INFO", tip.c_str());
  m_pSceneListener->OnRespAnnounce(fresh, tip);
}

void HttpManager::ParseLogAppVersion(long lResult, const char* data) {
  Json::Value root;
  if (lResult != 0 || !ParseAnswer(data, root) || JsonInt(root["is_update"]) != 1) return;
  const Json::Value& update = root["update"];
  const auto member = [&update](const char* name) -> const Json::Value& { return JsonMember(update, name); };
  // Stored before any box is shown, since OnMessageBoxNotify opens this address when the player
  // accepts.
  game().setUpdateURL(JsonText(member("url")));
  const std::string text = "v" + JsonText(member("v")) + "更新内容 " + JsonText(member("content"));
  const long long kind = JsonInt(member("utype"));
  // The forced prompt has a single button and no daily limit: it appears for each such answer.
  if (kind == UPDATE_FORCED) {
    MsgBoxInvoke::SysMessageBox("版本更新提醒", text.c_str(), this, "更新", HTTP_BOX_UPDATE);
    return;
  }
  if (kind != UPDATE_OPTIONAL) return;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
  // The parts are not padded, so month 3, day 7 ends in ".3.7". That is enough because the text is
  // compared for equality and not sorted.
  const std::string today = std::to_string(year) + "." + std::to_string(month) + "." + std::to_string(day);
  std::string last;
  // No real calendar day gives this text, so the first optional prompt on a device is shown.
  if (!SysFunc::LoadStringData("KW_DATA_UPDATE_TIME", last)) last = "0.0.0";
  if (last == today) return;
  // Saved before the box opens: cancelling also uses up the prompt for today, and the next one
  // comes on another day at the earliest.
  SysFunc::SaveStringData("KW_DATA_UPDATE_TIME", today.c_str());
  // The update button has to stay first, because OnMessageBoxNotify acts on the first button;
  // cancelling is the second.
  MsgBoxInvoke::SysMessageBox("版本更新提醒", text.c_str(), this, "更新|取消", HTTP_BOX_UPDATE);
}

void HttpManager::ParseLogSuggestion(long lResult, const char*) {
  // A delivered answer is not read at all; the player hears only of a request that failed.
  if (lResult != 0) ShowNotice("异常", "无法向服务器请求,请重试。");
}

void HttpManager::ParseGameInfo(long lResult, const char* data) {
  if (lResult != 0 || !data) return;
  // cacheWebData gets a writable copy instead of the answer's own buffer. The copy ends with this
  // method, so the pointer must not be kept.
  std::string text = data;
  game().cacheWebData(text.data());
}
