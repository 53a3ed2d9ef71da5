// The lobby configuration file and the channel it settles.
#include "app/caches/FileParseCenter.h"
#include "tests/app/AppJvmFixture.h"

#include <json/json.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <map>
#include <regex>

namespace {

FileParseCenter& parser() { return *FileParseCenter::sharedFileParseCenter(); }

// Builds a flat object by plain concatenation. Nothing is escaped, so keys and values must hold no
// quote or backslash. An empty map gives "{}", and the members come out in key order because the
// map sorts them.
std::string json(const std::map<std::string, std::string>& members) {
  std::string text = "{";
  for (const auto& [key, value] : members) {
    // The text is one character long only while the opening brace stands alone, so the first
    // member gets no comma and each later one does.
    text += (text.size() > 1 ? ",\"" : "\"") + key + "\":\"" + value + "\"";
  }
  return text + "}";
}

std::string configText(GameConfigText which) { return GameDataCache::sharedCache()->getConfigText(which); }

// A kind the cache did not fill in comes back as an empty string, since the map's index operator
// creates it, so a version that never arrived shows up as a failed comparison.
std::string roomClientVersion(const char* kind) {
  std::map<std::string, std::string> versions;
  LobbyDataCache::sharedCache()->getRoomClientVersions(versions);
  return versions[kind];
}

// Every key of the configuration, a value of its own and where it lands.
struct KeyTarget {
  const char* key;
  const char* value;
  // Reads the target when it is called, not when the table is built, so a test can take the keys
  // and values first, load the file and then look.
  std::function<std::string()> read;
};

// The table serves two tests: one loads its values and reads them back, the other uses only its
// keys to walk the shipped file. Apart from the entries set to T, the values differ from each
// other, so a value that lands in a neighbour's place is noticed. A new configuration key needs a
// row here, or the count at the end of the shipped file test no longer matches.
std::vector<KeyTarget> everyKey() {
  LobbyDataCache& l = *LobbyDataCache::sharedCache();
  GameDataCache& g = *GameDataCache::sharedCache();
  // Makes the reader for one text slot. The inner function copies the slot, because the outer
  // parameter is gone by the time the reader is called.
  const auto text = [](GameConfigText which) { return [which] { return configText(which); }; };
  return {
      {"GAME_ID", "g1", [&l] { return l.getGameID(); }},
      {"KEYWORD", "kw1", text(GameConfigText::Keyword)},
      {"AREA_ID", "12", [&l] { return l.getDefAreaID() + "/" + std::to_string(l.getBrandID()); }},
      {"AREA_TYPE_ID", "7",
       [&l] { return std::to_string(l.getDefAreaTypeID()) + "/" + std::to_string(l.getAreaTypeID()); }},
      {"GAME_TYPE", "41", text(GameConfigText::GameType)},
      {"CHANNEL_TYPE", "10029", text(GameConfigText::ChannelType)},
      {"CHANNEL_NAME", "cn", text(GameConfigText::ChannelName)},
      {"CAN_ANONY_LOGIN", "T", [&g] { return std::to_string(g.getCanAnonyLogin()); }},
      {"IS_NEW_UNIQUE", "T", [&g] { return std::to_string(g.getIsNewUnique()); }},
      {"GAME_VERSION", "33", [&l] { return std::to_string(l.getDefGameVersion()); }},
      {"LOBBY_VERSION", "1.2.3.4", [&l] { return l.getDefLobbyVersion(); }},
      {"GAMEROOMSR_CLIENT_VERSION", "v-sr", [] { return roomClientVersion("GameRoomSR"); }},
      {"GAMEROOMONE_CLIENT_VERSION", "v-one", [] { return roomClientVersion("GameRoomOne"); }},
      {"GAMEROOM2_CLIENT_VERSION", "v-2", [] { return roomClientVersion("GameRoom2"); }},
      {"MATCHSIGNUP_CLIENT_VERSION", "v-ms", [] { return roomClientVersion("MatchSignup"); }},
      {"GAME_INFO_URL", "u-gi", text(GameConfigText::GameInfoUrl)},
      {"ROOM_INFO_URL", "u-ri", text(GameConfigText::RoomInfoUrl)},
      {"PRODUCTS_LIST_URL", "u-pl", text(GameConfigText::ProductsListUrl)},
      {"PRODUCTS_KEY", "pk", [&g] { std::string k; g.getProductKey(k); return k; }},
      {"ANDROID_SDK_ID", "1,2", text(GameConfigText::AndroidSdkId)},
      {"FILL_UP_URL", "u-fu", text(GameConfigText::FillUpUrl)},
      {"REGISTER_URL", "u-re", text(GameConfigText::RegisterUrl)},
      {"SIGNIN_URL", "u-si", text(GameConfigText::SigninUrl)},
      {"LOGOPENAPP_URL", "u-lo", text(GameConfigText::LogOpenAppUrl)},
      {"LOGLOGIN_URL", "u-ll", text(GameConfigText::LogLoginUrl)},
      {"LOGANNOUNCE_URL", "u-la", text(GameConfigText::LogAnnounceUrl)},
      {"LOGAPPVERSION_URL", "u-lv", text(GameConfigText::LogAppVersionUrl)},
      {"LOGSUGGEST_URL", "u-ls", text(GameConfigText::LogSuggestUrl)},
      {"LINE_TIME_BOX_URL", "u-tb", text(GameConfigText::LineTimeBoxUrl)},
      {"LINE_TIME_BOX_URL_NEW", "u-tn", text(GameConfigText::LineTimeBoxUrlNew)},
      {"LOBBY_DATA_TELEPHONE_URL", "u-te", text(GameConfigText::TelephoneUrl)},
      {"QUICK_REGISTER_URL", "u-qr", text(GameConfigText::QuickRegisterUrl)},
      {"RES_DOWNLOAD_URL", "u-rd", text(GameConfigText::ResDownloadUrl)},
      {"REGISTER_TYPE", "2", [&g] { return std::to_string(g.getRegisterType()); }},
      {"TALKINGDATA_ID", "td", text(GameConfigText::TalkingDataId)},
      {"QXTALKINGDATA_ID", "qx", text(GameConfigText::QxTalkingDataId)},
      {"QXTALKINGDATA_GROUPID", "qg", text(GameConfigText::QxTalkingDataGroupId)},
      {"MORVANTA_REGISTER_ID", "mr", text(GameConfigText::MorvantaRegisterId)},
      {"DEFEND_PLAYERINFO_URL", "u-dp", text(GameConfigText::DefendPlayerInfoUrl)},
      {"DEFEND_SENDINFO_URL", "u-ds", text(GameConfigText::DefendSendInfoUrl)},
      {"DEFEND_SENDINFO_QX_URL", "u-dq", text(GameConfigText::DefendSendInfoQxUrl)},
      {"DEFEND_SUPPLY_PLAYERINFO_URL", "u-du", text(GameConfigText::DefendSupplyUrl)},
      {"IFNEED_GEOGRAPHY", "T", text(GameConfigText::IfNeedGeography)},
  };
}

// What each key is read as, where the value is not the text itself.
const std::map<std::string, std::string> CONVERTED = {
    {"AREA_ID", "12/12"}, {"AREA_TYPE_ID", "7/7"}, {"CAN_ANONY_LOGIN", "0"}, {"IS_NEW_UNIQUE", "0"}};

class ConfigFileTest : public AppJvmFixture {
 protected:
  // The asset has to be written before the parser runs, as each load reads the file as it stands.
  // The result is dropped here; the channel test calls the parser itself to check it.
  void load(const std::string& text) {
    writeAsset("LobbyData.json", text);
    parser().LoadConfigFile();
  }
};

}  // namespace

// All keys are loaded in one file, so a key that overwrote another key's target would be caught
// too. AREA_ID is given as 12 and expected as 12/12, because its reader joins the area text and
// the brand number. IFNEED_GEOGRAPHY is also set to T but has no converted form, so it must come
// back as the text T.
TEST_F(ConfigFileTest, EveryKeyReachesItsTarget) {
  std::map<std::string, std::string> members;
  for (const KeyTarget& target : everyKey()) members[target.key] = target.value;
  load(json(members));
  for (const KeyTarget& target : everyKey()) {
    const auto converted = CONVERTED.find(target.key);
    EXPECT_EQ(target.read(), converted == CONVERTED.end() ? target.value : converted->second)
        << target.key;
  }
}

// Both switches turn 0 for the exact text T and 1 for other text or no key. The device identifier
// follows the second switch: at 0 the old one is returned, at 1 the new one.
TEST_F(ConfigFileTest, SwitchesAreOffOnlyForT) {
  EmbeddedJvm::device(0, "old-id");
  EmbeddedJvm::device(7, "new-id");
  const struct {
    const char* value;  // null: the key is absent
    int expected;
    const char* identifier;
  } cases[] = {{"T", 0, "old-id"}, {"F", 1, "new-id"}, {"yes", 1, "new-id"}, {nullptr, 1, "new-id"}};
  for (const auto& c : cases) {
    // Each row starts from an initialised cache, so the row without the keys is not judged by the
    // switches the row before it set.
    game().init();
    // The row without a switch still needs a proper file, so it carries an unrelated key. For the
    // other rows the next line replaces the whole map, and that key goes.
    std::map<std::string, std::string> members = {{"GAME_ID", "1"}};
    if (c.value) members = {{"CAN_ANONY_LOGIN", c.value}, {"IS_NEW_UNIQUE", c.value}};
    load(json(members));
    EXPECT_EQ(game().getCanAnonyLogin(), c.expected) << (c.value ? c.value : "absent");
    EXPECT_EQ(game().getIsNewUnique(), c.expected);
    std::string identifier;
    EXPECT_TRUE(SysFunc::GetUniqueIdentifier(identifier));
    EXPECT_EQ(identifier, c.identifier);
  }
}

// The identifier lookup asks an installed function which identifier to use. With none installed,
// the cache's 0 has no effect and the new identifier is returned.
TEST_F(ConfigFileTest, WithoutAnInstalledSwitchTheIdentifierIsTheNewOne) {
  EmbeddedJvm::device(0, "old-id");
  EmbeddedJvm::device(7, "new-id");
  game().setIsNewUnique(0);
  // Setting a switch hands back the one it replaces, which is kept here so that it can be put
  // back.
  const SysFunc::UniqueIdSwitch installed = SysFunc::SetUniqueIdSwitch(nullptr);
  ASSERT_NE(installed, nullptr);
  std::string identifier;
  SysFunc::GetUniqueIdentifier(identifier);
  EXPECT_EQ(identifier, "new-id");
  // The switch is shared by the whole process, so it must be restored for the tests that follow.
  // The old identifier returning also shows that the cache held 0 all along and only the missing
  // function hid it.
  SysFunc::SetUniqueIdSwitch(installed);
  SysFunc::GetUniqueIdentifier(identifier);
  EXPECT_EQ(identifier, "old-id");
}

// One key feeds two values: AREA_ID "1" is stored as text and also as the brand number 1, and
// AREA_TYPE_ID "5" sets both the default and the current area type.
TEST_F(ConfigFileTest, AreaIdsSetTheirTwinValues) {
  load(json({{"AREA_ID", "1"}, {"AREA_TYPE_ID", "5"}}));
  EXPECT_EQ(lobby().getDefAreaID(), "1");
  EXPECT_EQ(lobby().getBrandID(), 1);
  EXPECT_EQ(lobby().getDefAreaTypeID(), 5);
  EXPECT_EQ(lobby().getAreaTypeID(), 5);
}

// A value counts only if it is text and not empty. REGISTER_TYPE given as the number 3 is
// therefore passed over and the earlier 4 stays, just as with an empty text or an object without
// the key.
TEST_F(ConfigFileTest, EmptyAbsentOrNonTextValuesKeepWhatWasThere) {
  const char* texts[] = {R"({"GAME_ID": "", "AREA_ID": "", "KEYWORD": "", "REGISTER_TYPE": ""})",
                         R"({"GAME_ID": 12, "AREA_ID": 4, "KEYWORD": ["x"], "REGISTER_TYPE": 3})",
                         R"({})"};
  for (const char* text : texts) {
    // The starting values are set again for each file and differ from what the files hold, so an
    // overwrite in one round can neither hide nor spoil the next.
    lobby().setGameID("kept");
    lobby().setBrandID(9);
    lobby().setDefAreaID("9");
    game().setConfigText(GameConfigText::Keyword, "kw");
    game().setRegisterType(4);
    load(text);
    EXPECT_EQ(lobby().getGameID(), "kept") << text;
    EXPECT_EQ(lobby().getBrandID(), 9);
    EXPECT_EQ(lobby().getDefAreaID(), "9");
    EXPECT_EQ(game().getKeyword(), "kw");
    EXPECT_EQ(game().getRegisterType(), 4);
  }
}

// The channel is taken from the storage file, else from the saved setting, else from the
// configuration. Whatever wins is then found in the storage file. With 60023 in storage, 10030 in
// the setting and 10029 configured, the result is 60023 and the setting remains 10030.
TEST_F(ConfigFileTest, TheFirstChannelSeenOnTheDeviceWins) {
  // The table below keeps only a pointer into this string, so it must outlive the loop. Its arrays
  // are balanced and the text is otherwise proper JSON, which leaves the depth as the only reason
  // to refuse it.
  const std::string deep = std::string(R"({"KEYWORD":"kw","CHANNEL_TYPE":"10029","x":)") + std::string(1000, '[') +
                           std::string(1000, ']') + "}";
  const struct {
    const char* what;
    const char* file;  // null: no configuration file
    const char* storageFile;
    const char* setting;
    const char* channel;
  } cases[] = {
      {"storage file first", R"({"KEYWORD":"kw","CHANNEL_TYPE":"10029"})", "60023", "10030", "60023"},
      {"then the setting", R"({"KEYWORD":"kw","CHANNEL_TYPE":"10029"})", nullptr, "10030", "10030"},
      {"else the configured one", R"({"KEYWORD":"kw","CHANNEL_TYPE":"10029"})", nullptr, nullptr, "10029"},
      {"a missing file settles from storage", nullptr, "60023", nullptr, "60023"},
      {"a malformed file settles from the setting", R"({"KEYWORD":"kw",)", nullptr, "10030", "10030"},
      {"neither: empty", "[1, 2]", nullptr, nullptr, ""},
      {"a file nested 1,000 deep is malformed", deep.c_str(), nullptr, "10030", "10030"},
  };
  for (const auto& c : cases) {
    // A new folder for each row means that storage and settings written by the row before are not
    // found again.
    TempFolder folder;
    EmbeddedJvm::installAndRegister(folder.path());
    game().init();
    // The keyword is set by hand because rows without a usable file cannot supply it.
    game().setConfigText(GameConfigText::Keyword, "kw");
    if (c.storageFile) SysFunc::SaveStorageData("kw_channel.dat", c.storageFile);
    if (c.setting) SysFunc::SaveStringData("KW_DATA_CHANNEL_TYPE", c.setting);
    // The assets folder is shared by all rows, so the last row's file has to go first; otherwise a
    // row without a file would read the old one.
    std::remove((assets.path() + "/LobbyData.json").c_str());
    if (c.file) writeAsset("LobbyData.json", c.file);
    // The load reports 1 for a missing or malformed file as well, so its result does not tell
    // whether a configuration was read.
    EXPECT_EQ(parser().LoadConfigFile(), 1) << c.what;
    EXPECT_EQ(game().getChannelType(), c.channel) << c.what;
    std::string storage;
    // A storage file that cannot be loaded counts as an empty channel, which is what the row with
    // no source expects.
    if (!SysFunc::LoadStorageData("kw_channel.dat", storage)) storage.clear();
    EXPECT_EQ(storage, c.channel) << c.what;
    // The setting keeps the first channel, or learns the configured one.
    const std::string setting = c.setting ? c.setting : c.storageFile ? "" : c.channel;
    EXPECT_EQ(stored("KW_DATA_CHANNEL_TYPE"), setting) << c.what;
  }
}

TEST(ShippedConfigTest, EveryKeyHasAValueAndEveryTemplateItsConversions) {
  TempFolder folder;
  EmbeddedJvm::installAndRegister(folder.path());
  std::ifstream file(std::string(ASSETS_DIR) + "LobbyData.json");
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The conversions each template is filled with, in order.
  const std::map<std::string, std::string> conversions = {
      {"GAME_INFO_URL", "s,s,s,s,s,d,s"},
      {"ROOM_INFO_URL", "s,s"},
      {"FILL_UP_URL", "s,s,s,s,s"},
      {"SIGNIN_URL", "s"},
      {"LOGOPENAPP_URL", "s,s,s,s,s,s,d,s,s,s,d,s"},
      {"LOGLOGIN_URL", "s,s,ld,ld,s,s"},
      {"LOGANNOUNCE_URL", "s,d,ld,s,d,s"},
      {"LOGAPPVERSION_URL", "s,d,ld,s,d,s,s,s"},
      {"LOGSUGGEST_URL", "s,d,d,s,s,d,s,s,s,d,s"},
      {"LINE_TIME_BOX_URL", "s,ld,ld,s"},
      {"LINE_TIME_BOX_URL_NEW", "s,ld,ld,s,s,s,d"},
      {"LOBBY_DATA_TELEPHONE_URL", "s,ld,ld,s"},
      {"QUICK_REGISTER_URL", "s,s"},
      {"DEFEND_PLAYERINFO_URL", "ld,ld"},
      {"DEFEND_SENDINFO_URL", "ld,ld,s,s,s,s,s,d"},
      {"DEFEND_SENDINFO_QX_URL", "ld,ld,s,s,s,d"},
      {"DEFEND_SUPPLY_PLAYERINFO_URL", "s,d,d,s,ld,s,s"},
  };
  Json::Value root;
  std::istringstream(text) >> root;
  for (const KeyTarget& target : everyKey()) {
    // Asking for a missing key adds a null member to the object. The check below stops the test on
    // it, so the size compared at the end is not altered by such additions.
    const Json::Value& value = root[target.key];
    ASSERT_TRUE(value.isString()) << target.key;
    const std::string v = value.asString();
    EXPECT_FALSE(v.empty()) << target.key;
    // A search that may match only at position 0 is a test for a prefix. Shipped web addresses
    // must point to the local machine with a port.
    if (v.rfind("http", 0) == 0) {
      EXPECT_EQ(v.rfind("http://127.0.0.1:", 0), 0u) << target.key;
    }
    std::string found;
    // Collects the conversions in order, so "a=%s&b=%ld" gives "s,ld". A percent escape such as
    // %20 does not match and is left out.
    const std::regex conversion("%(ld|d|s)");
    for (auto it = std::sregex_iterator(v.begin(), v.end(), conversion); it != std::sregex_iterator(); ++it) {
      found += (found.empty() ? "" : ",") + (*it)[1].str();
    }
    const auto expected = conversions.find(target.key);
    EXPECT_EQ(found, expected == conversions.end() ? "" : expected->second) << target.key;
  }
  // All keys of the table were found above, so an equal count means the file holds no key that the
  // table lacks.
  EXPECT_EQ(root.size(), everyKey().size());
}
