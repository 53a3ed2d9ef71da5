// HttpManager: room counts, the daily sign-in and the sign card of a room.
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/start/ILobby.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/WebRequestText.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"
#include "app/bridge/WebInvoke.h"

#include <json/value.h>

#include <cstring>
#include <vector>

namespace {

// Compared as text with the whole isPopup value, so exactly 100 opens the sign-up page; another
// value, or a missing field, leads into the room.
constexpr const char* POPUP_SIGN_UP = "100";
// Takes the place of the server's code in OnRespSignIn when the request failed or its answer could
// not be read.
constexpr int SIGN_IN_FAILED = 1;

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }

// True when text begins with prefix; an empty prefix never matches.
bool _strcmpEx(const char* text, const char* prefix) {
  const auto length = static_cast<unsigned short>(std::strlen(prefix));
  return length != 0 && std::strncmp(text, prefix, length) == 0;
}

// The popup value and the URL of a sign-card answer; empty fields are skipped.
void _parseSignCardData(const char* text, std::string& popup, std::string& url) {
  // Fields are matched by position once the empty ones are dropped: "isPopup=100;;URL=abc" gives
  // two fields, so popup becomes 100 and url abc. With URL= in first place both outputs stay as
  // the caller set them.
  std::vector<std::string> fields;
  std::string field;
  for (const char* at = text; ; ++at) {
    // The terminator closes a field just as ';' does, so the last field is kept before the loop
    // ends.
    if (*at == ';' || *at == '\0') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
      if (*at == '\0') break;
    } else {
      field += *at;
    }
  }
  constexpr const char* POPUP = "isPopup=";
  constexpr const char* URL = "URL=";
  if (fields.size() > 0 && _strcmpEx(fields[0].c_str(), POPUP)) popup = fields[0].substr(std::strlen(POPUP));
  if (fields.size() > 1 && _strcmpEx(fields[1].c_str(), URL)) url = fields[1].substr(std::strlen(URL));
}

}  // namespace

// True means the request was handed to RequestGet, not that an answer came; without a configured
// format nothing is sent.
bool HttpManager::ObtainRoomCount() {
  const std::string format = ConfiguredUrl(GameConfigText::RoomInfoUrl, "KW_DATA_URL_ROOMINFO");
  if (format.empty()) return false;
  const std::string url = FillTemplate(format, {game().getTreeID(), game().getNodeID()});
  RequestGet(HTTP_REQ_ROOM_COUNT, url.c_str());
  return true;
}

void HttpManager::ParseRoomCount(long lResult, const char* data) {
  if (lResult != 0 || !data) return;
  // Read before setRoomNum, so the loop uses the count held before this answer is stored. With 3
  // rooms the listener gets OnRoomInfo(0), (1) and (2), then OnGroupInfo once; without a listener
  // the data is still stored.
  const int rooms = game().getRoomCount();
  game().setRoomNum(data);
  if (!m_pSceneListener) return;
  for (int i = 0; i < rooms; ++i) m_pSceneListener->OnRoomInfo(i);
  m_pSceneListener->OnGroupInfo();
}

bool HttpManager::ObtainSignCard(short index) {
  std::string format;
  if (!game().getRoomURL(index, format) || format.empty()) return false;
  const std::string url = FillTemplate(format, {std::to_string(lobby().getNumericID())});
  RequestGet(HTTP_REQ_SIGN_CARD, url.c_str());
  return true;
}

void HttpManager::ParseSignCard(long lResult, const char* data) {
  if (lResult != 0) {
    ShowNotice("异常", "无法向服务器请求,请重试。");
    return;
  }
  std::string popup;
  std::string url;
  // Null data is read as empty text, which leaves popup empty and so leads to room entry.
  _parseSignCardData(data ? data : "", popup, url);
  if (popup == POPUP_SIGN_UP) {
    game().replaceUrlAttribute(url);
    ShowNotice("", "已切换至报名页面，报名成功后请重新进入房间。");
    WebInvoke::openURL(url.c_str());
    return;
  }
  std::string appId;
  // A failed lookup clears whatever was left in appId, so EnterRoom then gets an empty ID.
  if (!game().getRoomAppID(game().getRoomIdex(), appId)) appId.clear();
  if (g_lpLobby) g_lpLobby->EnterRoom(appId);
}

bool HttpManager::ObtainSignIn() {
  const std::string format = ConfiguredUrl(GameConfigText::SigninUrl, "KW_DATA_URL_SIGNIN");
  const std::string& gameId = lobby().getGameID();
  const std::string url = gameId.empty() ? std::string() : FillTemplate(format, {gameId});
  // These values are encoded because a '&' or '=' inside one would split the form body. The
  // nickname is converted to UTF-8 first, since the encoding works on its bytes.
  const std::string session = url_encode(lobby().getTempSession());
  const std::string userid = url_encode(lobby().getUserID());
  const std::string nickname = url_encode(GbToUtf8(lobby().getNickname()));
  // Tested ahead of the account fields, so a player without a session sees the connecting notice
  // whatever else is missing.
  if (session.empty()) {
    ShowNotice("", "游戏正在连接中，请稍候尝试");
    return false;
  }
  if (userid.empty() || nickname.empty() || lobby().getBrandID() == 0 || lobby().getNumericID() == 0) {
    ShowNotice("", "账户异常，请稍候尝试");
    return false;
  }
  const std::string body = "session=" + session + "&numid=" + std::to_string(lobby().getNumericID()) +
                           "&md5=" + session + "&userid=" + userid + "&nickname=" + nickname +
                           "&areaid=" + std::to_string(lobby().getBrandID()) + "&gameid=" + gameId;
  RequestPost(HTTP_REQ_SIGN_IN, url.c_str(), body.c_str());
  return true;
}

void HttpManager::ParseSignIn(long lResult, const char* data) {
  if (!m_pSceneListener) return;
  if (lResult != 0) {
    m_pSceneListener->OnRespSignIn(SIGN_IN_FAILED, "无法向服务器请求,请重试。", false, 0, 0, 0, "", 0, 0);
    return;
  }
  Json::Value root;
  if (!ParseAnswer(data, root)) {
    m_pSceneListener->OnRespSignIn(SIGN_IN_FAILED, "签到信息异常,请稍后再试", false, 0, 0, 0, "", 0, 0);
    return;
  }
  const Json::Value& body = root["data"];
  // JsonMember gives null when data is not an object, so absent fields reach the listener as 0,
  // false or empty text instead of ending the call.
  const auto member = [&body](const char* name) -> const Json::Value& { return JsonMember(body, name); };
  const Json::Value& awards = member("awardcnf");
  std::string award;
  // Joins the five entries with apostrophes and keeps the place of a missing one: 10, 20, nothing,
  // 40, nothing becomes 10'20''40'. Testing the first character works because each key has just
  // one.
  for (const char* key : {"1", "2", "3", "4", "5"}) {
    if (*key != '1') award += '\'';
    award += awards.isObject() ? JsonText(awards[key]) : std::string();
  }
  m_pSceneListener->OnRespSignIn(static_cast<int>(JsonInt(root["code"])), JsonText(root["message"]),
                                 JsonFlag(member("today_sign")), static_cast<int>(JsonInt(member("times"))),
                                 static_cast<int>(JsonInt(member("today_send"))),
                                 static_cast<int>(JsonInt(member("all_send"))), award,
                                 static_cast<int>(JsonInt(member("rank_num"))),
                                 static_cast<int>(JsonInt(member("rank_award"))));
}
