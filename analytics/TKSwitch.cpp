/*
 * Turns analytics events into the texts and argument lists that the Android bridge functions take.
 * Event maps pass through pairText, and a map that yields no text is dropped before the bridge is
 * reached. The account values live in process-wide variables: onInitQX stores the flag and channel
 * type, onPlayerAccountQX the user's name, id and type. Later custom, registration and purchase
 * events read them back, so those two calls belong first; until then most of the values are empty
 * and pairText leaves their fields out.
 */
#include "analytics/TKSwitch.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/LobbyDataCache.h"
#include "app/http/WebTextHelpers.h"

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// Placeholder for fields with no value to report. It is not empty, so pairText keeps the field in
// the event.
constexpr const char* UNKNOWN = "未知";

// The account values the channel carries with every event; the first-game
// flag reads "0" until the channel is initialised.
std::string g_firstGame = "0";
std::string g_channelType;
std::string g_userName;
std::string g_userId;
std::string g_userType;

// Games a level costs in each band of 100 levels.
constexpr int LEVEL_STEPS[] = {2, 3, 5, 10, 20, 50, 100, 200, 500, 1000};
constexpr int MAX_LEVEL = 1000;
constexpr int LEVELS_PER_BAND = 100;

// Applied only by onEvent; the channel's own events go out with all their pairs.
constexpr std::size_t TALKINGDATA_PAIRS = 10;

// Adds the account's own members; a key the caller put in keeps its value.
void addAccount(TKSwitch::EventMap& map) {
  // emplace does nothing when the key exists, which is what lets a caller's entry win.
  map.emplace("userName", g_userName);
  map.emplace("userId", g_userId);
  map.emplace("userType", g_userType);
}

// The device as the channel knows it: the digest of the unique id and the
// MAC address joined whole.
std::string deviceDigest() {
  std::string id;
  std::string mac;
  SysFunc::GetUniqueIdentifier(id);
  SysFunc::MacAddress(mac);
  return md5_encode((id + mac).c_str());
}

}  // namespace

// The limit counts visited entries, not written ones. With a=1, b empty and c=3, a limit of 2
// gives "a,1" and no limit gives "a,1;c,3".
std::string TKSwitch::pairText(const EventMap& map, std::size_t limit) {
  std::string text;
  std::size_t visited = 0;
  for (auto entry = map.begin(); entry != map.end() && visited < limit; ++entry, ++visited) {
    const auto& [key, value] = *entry;
    if (key.empty() || value.empty()) continue;
    // Testing the text instead of the position avoids a leading ';' when the first entries are
    // skipped.
    if (!text.empty()) text += ';';
    text += key + ',' + value;
  }
  return text;
}

// Each band covers 100 levels at its own price. 250 games pass the first band (100 * 2 = 200) and
// land in the second, where a level costs 3: 100 + 50 / 3 = level 116. A negative count gives 0.
int TKSwitch::levelOfGames(int gamesPlayed) {
  int bound = 0;
  for (std::size_t band = 0; band < std::size(LEVEL_STEPS); ++band) {
    const int previous = bound;
    const int step = LEVEL_STEPS[band];
    bound += LEVELS_PER_BAND * step;
    // The bound belongs to the band it closes: 200 games give 200 / 2 = level 100 from the first
    // band.
    if (gamesPlayed > bound) continue;
    const int level = LEVELS_PER_BAND * static_cast<int>(band) + (gamesPlayed - previous) / step;
    if (level < 0) return 0;
    return level > MAX_LEVEL ? MAX_LEVEL : level;
  }
  return 0;
}

std::string TKSwitch::accountText(const std::string& nickname, char gender, int brandId,
                                  int numericId, int gamesPlayed) {
  // The brand appears twice, before the numeric id and as a field of its own. Brand 7, id 42, 250
  // games, nickname abc and gender '1' give "7.42;116;7;abc;1".
  const std::string brand = std::to_string(brandId);
  return brand + '.' + std::to_string(numericId) + ';' + std::to_string(levelOfGames(gamesPlayed)) +
         ';' + brand + ';' + nickname + ';' + (gender == '1' ? "1" : "0");
}

void TKSwitch::resetAccount() {
  g_firstGame = std::string(1, '0');
  g_channelType.clear();
  g_userName.clear();
  g_userId.clear();
  g_userType.clear();
}

void TKSwitch::onInit(const std::string& appId, const std::string& channel) {
  onInit_android(appId, channel);
}

void TKSwitch::onEvent(const std::string& eventId, const EventMap& map) {
  const std::string pairs = pairText(map, TALKINGDATA_PAIRS);
  // An event whose first ten entries all lack a key or value is not sent, even if later ones are
  // filled.
  if (!pairs.empty()) onEvent_android(eventId, pairs);
}

void TKSwitch::onPlayerAccount(const std::string& nickname, char gender, int brandId,
                               int numericId, int gamesPlayed) {
  onPlayerAccount_android(accountText(nickname, gender, brandId, numericId, gamesPlayed));
}

void TKSwitch::onInitQX(const std::string& /*appId*/, const std::string& channelType,
                        const std::string& /*groupId*/, const std::string& firstGame) {
  // The flag is kept as text for the purchase event, while the bridge call below takes it as a
  // number; atoi makes 0 of text that does not start with one.
  g_firstGame = firstGame;
  g_channelType = channelType;
  const std::string brand = std::to_string(LobbyDataCache::sharedCache()->getBrandID());
  onInitQX_android(std::atoi(firstGame.c_str()), brand, UNKNOWN, UNKNOWN, UNKNOWN, channelType,
                   deviceDigest());
}

void TKSwitch::onPlayerAccountQX(const std::string& firstLogin, const std::string& userName,
                                 const std::string& userId, const std::string& userType) {
  g_userName = userName;
  g_userId = userId;
  g_userType = userType;
  // The arguments are positional and have to stay in the order of the bridge function's
  // parameters. The channel type comes from onInitQX and is empty if that has not run.
  onPlayerAccountQX_android(0, std::atoi(firstLogin.c_str()), userName, userId, UNKNOWN, userType,
                            UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN, g_channelType, UNKNOWN);
}

void TKSwitch::onLoginDurationQX(const std::string& /*seconds*/) {}

void TKSwitch::onLoginOutQX(const std::string& /*dayTotal*/, const std::string& /*sessionSeconds*/) {
  onLoginOutQX_android();
}

void TKSwitch::onEventSingleQX(const std::string& eventId) { onEventSingleQX_android(eventId); }

void TKSwitch::onEventDoubleQX(const std::string& eventId, const std::string& name) {
  onEventDoubleQX_android(eventId, name);
}

void TKSwitch::onEventMapQX(const std::string& eventId, const std::string& name, const EventMap& map) {
  const std::string pairs = pairText(map);
  if (!pairs.empty()) onEventMapQX_android(eventId, name, pairs);
}

void TKSwitch::onCustomNumberEveQX(const std::string& eventId, const std::string& name,
                                   const std::string& value, EventMap& map) {
  // This changes the caller's map. If it is reused for another event, the old "value" and account
  // entries stay, since emplace does not overwrite them.
  addAccount(map);
  map.emplace("value", value);
  onEventMapQX(eventId, name, map);
}

void TKSwitch::onCustomTimesEveQX(const std::string& eventId, const std::string& name, EventMap& map) {
  // Has to come before addAccount, whose entries would otherwise turn an empty map into an event
  // holding only account values.
  if (map.empty()) return;
  addAccount(map);
  onEventMapQX(eventId, name, map);
}

void TKSwitch::onRegisterQX(const std::string& userName, const std::string& userType) {
  // Name and type come from the arguments, so this does not depend on onPlayerAccountQX; only the
  // channel name relies on onInitQX.
  const EventMap map{{"userName", userName},
                     {"userId", UNKNOWN},
                     {"userType", userType},
                     {"userCode", "1"},
                     {"channelName", g_channelType}};
  onEventMapQX("6", "注册事件", map);
}

void TKSwitch::onPayShoppingQX(const std::string& payType, const std::string& price,
                               const std::string& itemId, const std::string& itemName) {
  // Sixteen pairs, more than onEvent would let through; onEventMapQX sets no limit. The one
  // first-game flag fills all three "New" fields.
  const EventMap map{{"type", payType},         {"price", price},         {"itemType", UNKNOWN},
                     {"itemId", itemId},        {"itemName", itemName},   {"itemNum", "1"},
                     {"userName", g_userName},  {"userId", g_userId},     {"userType", g_userType},
                     {"isUserNew", g_firstGame}, {"isGameNew", g_firstGame}, {"isAreaNew", g_firstGame},
                     {"areaName", UNKNOWN},     {"serverId", UNKNOWN},    {"serverName", UNKNOWN},
                     {"roomName", UNKNOWN}};
  onEventMapQX("60", "道具购买", map);
}
