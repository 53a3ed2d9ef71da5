/*
 * Fills the lobby and game caches at start from a JSON asset, the relay-server list and the
 * remembered channel. CreateFileParseCenter runs LoadConfigFile and then LoadSrsDataFile on the
 * new instance. LoadConfigFile goes through the CONFIG_KEYS table and ends in LoadStorageData,
 * which needs the keyword and channel type that the table has just put in the game cache. Relay
 * servers come from numbered keys of the settings store, and the XML asset is read only when those
 * give no complete server.
 */
#include "app/caches/FileParseCenter.h"

#include "GUI/Source/GuiHelpers.h"
#include "app/caches/GameDataCache.h"
#include "app/http/JsonInput.h"
#include "app/caches/LobbyDataCache.h"
#include "app/caches/RelayStoreKeys.h"
#include "app/bridge/SysFunc.h"
#include "platform/engine/core/XmlInput.h"
#include "rules/CBaseFunc.h"

#include <json/value.h>
#include <tinyxml.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Null until the first CreateFileParseCenter call; no code here deletes the instance.
FileParseCenter* FileParseCenter::m_ptrFileParseCenter = nullptr;

namespace {

constexpr const char* CONFIG_FILE = "LobbyData.json";
constexpr const char* RELAY_FILE = "SrsData.xml";
constexpr const char* CHANNEL_SETTING = "KW_DATA_CHANNEL_TYPE";

// A switch of the configuration is on unless it reads "T".
int switchValue(const std::string& text) { return text == "T" ? 0 : 1; }

LobbyDataCache& lobby() { return *LobbyDataCache::sharedCache(); }
GameDataCache& game() { return *GameDataCache::sharedCache(); }

// One key of "LobbyData.json": the game cache's text it lands in, or (with
// GameConfigText::Count there) the operation that stores it.
struct ConfigKey {
  const char* key;
  GameConfigText text;
  // When set, it takes the value and text is ignored. When null, text must name a real entry,
  // because setConfigText silently drops Count.
  void (*apply)(const std::string& value);
};

// Rows are applied in this order, not in the order of the JSON file, and a key without a row is
// ignored. The lambdas must not capture, since they have to convert to the plain function pointer
// of ConfigKey.
constexpr ConfigKey CONFIG_KEYS[] = {
    {"GAME_ID", GameConfigText::Count, [](const std::string& v) { lobby().setGameID(v); }},
    {"KEYWORD", GameConfigText::Keyword, nullptr},
    {"AREA_ID", GameConfigText::Count,
     [](const std::string& v) {
       // One value feeds two settings: the area id keeps the text as written, the brand id takes
       // its number.
       lobby().setDefAreaID(v);
       lobby().setBrandID(CBaseFunc::ston(v));
     }},
    {"AREA_TYPE_ID", GameConfigText::Count,
     [](const std::string& v) {
       lobby().setDefAreaTypeID(CBaseFunc::ston(v));
       lobby().setAreaTypeID(CBaseFunc::ston(v));
     }},
    {"GAME_TYPE", GameConfigText::GameType, nullptr},
    {"CHANNEL_TYPE", GameConfigText::ChannelType, nullptr},
    {"CHANNEL_NAME", GameConfigText::ChannelName, nullptr},
    {"CAN_ANONY_LOGIN", GameConfigText::Count,
     [](const std::string& v) { game().setCanAnonyLogin(switchValue(v)); }},
    {"IS_NEW_UNIQUE", GameConfigText::Count,
     [](const std::string& v) { game().setIsNewUnique(switchValue(v)); }},
    {"GAME_VERSION", GameConfigText::Count,
     [](const std::string& v) { lobby().setDefGameVersion(CBaseFunc::ston(v)); }},
    {"LOBBY_VERSION", GameConfigText::Count, [](const std::string& v) { lobby().setDefLobbyVersion(v); }},
    {"GAMEROOMSR_CLIENT_VERSION", GameConfigText::Count,
     [](const std::string& v) { lobby().addRoomClientVersion("GameRoomSR", v); }},
    {"GAMEROOMONE_CLIENT_VERSION", GameConfigText::Count,
     [](const std::string& v) { lobby().addRoomClientVersion("GameRoomOne", v); }},
    {"GAMEROOM2_CLIENT_VERSION", GameConfigText::Count,
     [](const std::string& v) { lobby().addRoomClientVersion("GameRoom2", v); }},
    {"MATCHSIGNUP_CLIENT_VERSION", GameConfigText::Count,
     [](const std::string& v) { lobby().addRoomClientVersion("MatchSignup", v); }},
    {"GAME_INFO_URL", GameConfigText::GameInfoUrl, nullptr},
    {"ROOM_INFO_URL", GameConfigText::RoomInfoUrl, nullptr},
    {"PRODUCTS_LIST_URL", GameConfigText::ProductsListUrl, nullptr},
    {"PRODUCTS_KEY", GameConfigText::ProductsKey, nullptr},
    {"ANDROID_SDK_ID", GameConfigText::AndroidSdkId, nullptr},
    {"FILL_UP_URL", GameConfigText::FillUpUrl, nullptr},
    {"REGISTER_URL", GameConfigText::RegisterUrl, nullptr},
    {"SIGNIN_URL", GameConfigText::SigninUrl, nullptr},
    {"LOGOPENAPP_URL", GameConfigText::LogOpenAppUrl, nullptr},
    {"LOGLOGIN_URL", GameConfigText::LogLoginUrl, nullptr},
    {"LOGANNOUNCE_URL", GameConfigText::LogAnnounceUrl, nullptr},
    {"LOGAPPVERSION_URL", GameConfigText::LogAppVersionUrl, nullptr},
    {"LOGSUGGEST_URL", GameConfigText::LogSuggestUrl, nullptr},
    {"LINE_TIME_BOX_URL", GameConfigText::LineTimeBoxUrl, nullptr},
    {"LINE_TIME_BOX_URL_NEW", GameConfigText::LineTimeBoxUrlNew, nullptr},
    {"LOBBY_DATA_TELEPHONE_URL", GameConfigText::TelephoneUrl, nullptr},
    {"QUICK_REGISTER_URL", GameConfigText::QuickRegisterUrl, nullptr},
    {"RES_DOWNLOAD_URL", GameConfigText::ResDownloadUrl, nullptr},
    {"REGISTER_TYPE", GameConfigText::Count,
     [](const std::string& v) { game().setRegisterType(CBaseFunc::ston(v)); }},
    {"TALKINGDATA_ID", GameConfigText::TalkingDataId, nullptr},
    {"QXTALKINGDATA_ID", GameConfigText::QxTalkingDataId, nullptr},
    {"QXTALKINGDATA_GROUPID", GameConfigText::QxTalkingDataGroupId, nullptr},
    {"MORVANTA_REGISTER_ID", GameConfigText::MorvantaRegisterId, nullptr},
    {"DEFEND_PLAYERINFO_URL", GameConfigText::DefendPlayerInfoUrl, nullptr},
    {"DEFEND_SENDINFO_URL", GameConfigText::DefendSendInfoUrl, nullptr},
    {"DEFEND_SENDINFO_QX_URL", GameConfigText::DefendSendInfoQxUrl, nullptr},
    {"DEFEND_SUPPLY_PLAYERINFO_URL", GameConfigText::DefendSupplyUrl, nullptr},
    {"IFNEED_GEOGRAPHY", GameConfigText::IfNeedGeography, nullptr},
};

// Replaces out with the whole file, byte for byte because of the binary mode. False means the file
// did not open; an empty file still answers true.
bool readAsset(const char* name, std::string& out) {
  std::ifstream file(GetFullPath(name), std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

void applyConfig(const Json::Value& root) {
  for (const ConfigKey& row : CONFIG_KEYS) {
    // The root is const, so looking up a missing key gives a null value and adds nothing.
    const Json::Value& value = root[row.key];
    // Only non-empty JSON strings count. A missing key, "" or a bare number such as 5 leaves the
    // cache's default, so numeric settings have to be quoted in the file. An empty
    // CAN_ANONY_LOGIN, for example, does not reach switchValue and keeps the 1 set by
    // GameDataCache::init.
    if (!value.isString() || value.asString().empty()) continue;
    if (row.apply) {
      row.apply(value.asString());
    } else {
      game().setConfigText(row.text, value.asString());
    }
  }
}

// The stored servers up to the first gap; every key read leaves the store.
std::vector<srsData> takeStoredRelays() {
  std::vector<srsData> servers;
  // With servers 0 and 1 complete and no ip under 2, the loop ends at n = 2 with two servers. One
  // stored under 3 would not be reached, so writers must number without gaps.
  for (int n = 0;; ++n) {
    srsData server;
    const std::string ipKey = relayIpKey(n);
    if (!SysFunc::LoadStringData(ipKey.c_str(), server.ip)) break;
    // Removed before the port is looked up, so an ip without a port leaves the store too and is
    // not added to the list.
    SysFunc::RemoveData(ipKey.c_str());
    const std::string portKey = relayPortKey(n);
    if (!SysFunc::LoadStringData(portKey.c_str(), server.port)) break;
    SysFunc::RemoveData(portKey.c_str());
    servers.push_back(server);
  }
  return servers;
}

}  // namespace

int FileParseCenter::CreateFileParseCenter() {
  if (m_ptrFileParseCenter) return 1;
  // The pointer is set before loading starts, so a call to sharedFileParseCenter during the
  // loading gets this instance and does not begin a second one.
  m_ptrFileParseCenter = new FileParseCenter();
  m_ptrFileParseCenter->LoadConfigFile();
  return m_ptrFileParseCenter->LoadSrsDataFile();
}

FileParseCenter* FileParseCenter::sharedFileParseCenter() {
  CreateFileParseCenter();
  return m_ptrFileParseCenter;
}

int FileParseCenter::LoadConfigFile() {
  {
    std::string text;
    Json::Value root;
    if (!readAsset(CONFIG_FILE, text)) {
      WriteLog(0, "FileParseCenter: cannot read %s", CONFIG_FILE);
    } else if (ReadJsonObject(text, root, CONFIG_FILE)) {
      applyConfig(root);
    }
  }
  // Must follow applyConfig: the storage file's name is built from the keyword, and the configured
  // channel type is the last fallback.
  LoadStorageData();
  return 1;
}

int FileParseCenter::LoadStorageData() {
  GameDataCache* cache = GameDataCache::sharedCache();
  if (!cache) return 0;
  char name[256];
  // The keyword "abc" gives "abc_channel.dat". A name over 255 characters is cut, still with its
  // closing NUL.
  std::snprintf(name, sizeof name, "%s_channel.dat", cache->getKeyword().c_str());
  std::string channel;
  // The storage file wins over the settings and the configuration, and in that case nothing is
  // written back.
  if (SysFunc::LoadStorageData(name, channel)) {
    cache->setConfigText(GameConfigText::ChannelType, channel);
    return 1;
  }
  if (SysFunc::LoadStringData(CHANNEL_SETTING, channel)) {
    cache->setConfigText(GameConfigText::ChannelType, channel);
  } else {
    // Neither place knew a channel, so the configured one is remembered and will win over a
    // different CHANNEL_TYPE read at a later start.
    SysFunc::SaveStringData(CHANNEL_SETTING, cache->getChannelType().c_str());
  }
  // Taken from the cache because that holds the settled type on both paths, while channel holds it
  // only when the settings had one.
  SysFunc::SaveStorageData(name, cache->getChannelType().c_str());
  return 1;
}

int FileParseCenter::LoadSrsDataFile() {
  // Taking the servers removes their keys, so a stored list serves one start; the next one falls
  // back to the asset unless servers were saved in between.
  std::vector<srsData> servers = takeStoredRelays();
  if (!servers.empty()) {
    lobby().setSrsDatas(servers);
    return 1;
  }
  std::string text;
  TiXmlDocument document;
  if (!readAsset(RELAY_FILE, text)) {
    WriteLog(0, "FileParseCenter: cannot read %s", RELAY_FILE);
    return 0;
  }
  if (!engine::ParseXml(document, text) || !document.RootElement()) {
    WriteLog(0, "FileParseCenter: %s does not parse", RELAY_FILE);
    return 0;
  }
  // Walks the top level of the document, so several srsdata elements add up to one list in
  // document order.
  for (const TiXmlElement* list = document.FirstChildElement("srsdata"); list;
       list = list->NextSiblingElement("srsdata")) {
    for (const TiXmlElement* server = list->FirstChildElement("server"); server;
         server = server->NextSiblingElement("server")) {
      const char* ip = server->Attribute("ip");
      const char* port = server->Attribute("port");
      if (ip && port) servers.push_back({ip, port});
    }
  }
  // An asset that parses but names no complete server still stores an empty list and answers 1.
  lobby().setSrsDatas(servers);
  return 1;
}
