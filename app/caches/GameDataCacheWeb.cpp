// GameDataCache: the URL placeholders and the game-information reply.
#include "app/caches/GameDataCache.h"

#include "app/caches/LobbyDataCache.h"
#include "app/caches/RelayStoreKeys.h"
#include "app/http/WebTextHelpers.h"
#include "app/bridge/SysFunc.h"
#include "rules/CBaseFunc.h"

#include <cstring>

namespace {

// Fields of the game-information reply, by their index among the
// non-empty fields.
constexpr int REPLY_RELAY = 0;
constexpr int REPLY_WEB_TEXT_1 = 3;
constexpr int REPLY_WEB_TEXT_2 = 4;
constexpr int REPLY_UPDATE_URL = 5;
constexpr int REPLY_KEYWORD = 7;

// The longest address or port text stored for the relay of the reply.
constexpr std::size_t RELAY_PART_MAX = 63;

void saveRelayZero(const std::string& field) {
  const std::size_t colon = field.find(':');
  // Without a colon, substr(0, npos) takes the whole field as the address, and an empty port is
  // saved. "host:8000" saves "host" and "8000".
  const std::string ip = field.substr(0, colon).substr(0, RELAY_PART_MAX);
  const std::string port =
      colon == std::string::npos ? std::string() : field.substr(colon + 1).substr(0, RELAY_PART_MAX);
  SysFunc::SaveStringData(relayIpKey(0).c_str(), ip.c_str());
  SysFunc::SaveStringData(relayPortKey(0).c_str(), port.c_str());
}

}  // namespace

void GameDataCache::replaceUrlAttribute(std::string& url) const {
  const LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
  // The user id and the session may hold characters with a meaning in a URL, so they are encoded;
  // the numeric ids need no encoding. An empty text or a zero id counts as missing.
  if (!lobby.getUserID().empty()) {
    const std::string user = url_encode(lobby.getUserID());
    CBaseFunc::replace(url, "[USERNAME]", user);
    CBaseFunc::replace(url, "{USERID}", user);
  }
  if (!lobby.getTempSession().empty() && url.find("{SESSIONID}") != std::string::npos) {
    CBaseFunc::replace(url, "{SESSIONID}", url_encode(lobby.getTempSession()));
  }
  if (lobby.getNumericID() != 0) {
    const std::string numeric = std::to_string(lobby.getNumericID());
    CBaseFunc::replace(url, "[NUMBERID]", numeric);
    CBaseFunc::replace(url, "{NUMID}", numeric);
  }
  if (lobby.getBrandID() != 0) CBaseFunc::replace(url, "{AREAID}", std::to_string(lobby.getBrandID()));
  if (!lobby.getGameID().empty()) CBaseFunc::replace(url, "{GAMEID}", lobby.getGameID());
}

void GameDataCache::cacheWebData(char* text) {
  if (!text) return;
  std::vector<std::string> fields;
  char* context = nullptr;
  // strtok_r writes terminators into text, so the caller's buffer must be writable and no longer
  // holds the whole reply afterwards. It also skips empty fields: in "a||b", b is field 1.
  for (char* field = strtok_r(text, "|", &context); field; field = strtok_r(nullptr, "|", &context)) {
    fields.emplace_back(field);
  }
  // The relay field decides for the whole reply: if check_ip_port refuses it, nothing is stored. A
  // short reply that passes leaves the members of its absent fields as they were.
  if (fields.empty() || !check_ip_port(fields[REPLY_RELAY].c_str())) return;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    switch (static_cast<int>(i)) {
      case REPLY_RELAY: saveRelayZero(fields[i]); break;
      case REPLY_WEB_TEXT_1: m_webText1 = fields[i]; break;
      case REPLY_WEB_TEXT_2: m_webText2 = fields[i]; break;
      case REPLY_UPDATE_URL: m_updateUrl = fields[i]; break;
      // This also changes the key under which parseActivitiesList saves the URL overrides.
      case REPLY_KEYWORD: setConfigText(GameConfigText::Keyword, fields[i]); break;
      default: break;
    }
  }
}
