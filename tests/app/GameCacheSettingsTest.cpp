// The parts of the game data cache that read the bundle version or write
// the settings store: the channel filters, auto-start, activities with their
// URL overrides, and the relay of the game-information reply.
#include "tests/app/AppJvmFixture.h"

#include <cstring>

namespace {

using Items = std::vector<std::string>;

// The tests of the hide lists, the store hint and the activities take one path: replace the cached
// game extension maps, call the setter that parses them, then read the result through its getter.
class GameCacheSettingsTest : public AppJvmFixture {
 protected:
  static void withGameExts(const std::vector<GameDataCache::TextMap>& exts) {
    // addGameExts appends, so without the clear a table row would be parsed together with the maps
    // of the rows before it.
    game().clearMobileGameListInfo();
    for (const GameDataCache::TextMap& ext : exts) game().addGameExts(ext);
  }
  static void channel(const char* type) { game().setConfigText(GameConfigText::ChannelType, type); }
  // The game lists carry GB 18030 text and the cache hands out UTF-8, so a test converts its UTF-8
  // literal before storing it.
  static std::string gb(const char* utf8) {
    std::string out;
    SysFunc::UTF_8ToGB_18030_2000(utf8, out);
    return out;
  }
};

}  // namespace

// Entries are split at ';' and their parts at an apostrophe: first the version, then channels or
// channel ranges mixed with items. For channel 60023, 1.0.0'10029'KW_A'60001-60030'KW_B drops
// KW_A, as nothing has matched yet, then the range matches and KW_B is taken. The two lists differ
// in what counts as an item: hidesign reads 0A as one, while hidegui reads it as a channel and so
// takes nothing.
TEST_F(GameCacheSettingsTest, HideListsTakeTheItemsAfterAMatchingChannel) {
  const struct {
    const char* what;
    const char* channel;
    std::string value;
    Items hideSign;
    Items hideGui;
  } cases[] = {
      {"items before the first match are not taken", "60023", "1.0.0'10029'KW_A'60001-60030'KW_B",
       {"KW_B"}, {"KW_B"}},
      {"a plain channel matches by text", "10029", "1.0.0'10029'KW_A'60001-60030'KW_B",
       {"KW_A", "KW_B"}, {"KW_A", "KW_B"}},
      {"range ends are included", "60030", "1.0.0'60001-60030'KW", {"KW"}, {"KW"}},
      {"no channel matches", "70015", "1.0.0'10029'KW_A'60001-60030'KW_B", {}, {}},
      {"another version is ignored whole", "10029", "2.0.0'10029'KW_A", {}, {}},
      {"a lone version is no entry", "10029", "1.0.0", {}, {}},
      {"a part beginning with 9 is an item only for hidesign", "9X", "1.0.0'10029'9X'KW", {}, {"KW"}},
      {"a part beginning with 0 is an item only for hidesign", "10029", "1.0.0'10029'0A", {"0A"}, {}},
      {"entries add up in order", "10029", "1.0.0'10029'KW_A;2.0.0'10029'KW_X;;1.0.0'10029'KW_C",
       {"KW_A", "KW_C"}, {"KW_A", "KW_C"}},
      {"empty parts are skipped", "10029", "1.0.0''10029''KW", {"KW"}, {"KW"}},
  };
  for (const auto& c : cases) {
    channel(c.channel);
    withGameExts({{{"hidesign", c.value}, {"hidegui", c.value}}, {{"other", "x"}}});
    game().setHideSign();
    game().setHideGui();
    Items sign;
    Items gui;
    game().getHideSign(sign);
    game().getHideGui(gui);
    // Rows that expect empty lists follow rows with items, so they also show that nothing of an
    // earlier row's list is kept.
    EXPECT_EQ(sign, c.hideSign) << c.what;
    EXPECT_EQ(gui, c.hideGui) << c.what;
  }
  // Every game extension map adds its items.
  channel("10029");
  withGameExts({{{"hidesign", "1.0.0'10029'A"}}, {{"hidesign", "1.0.0'10029'B"}}, {{"hidesign", ""}}});
  game().setHideSign();
  Items sign;
  game().getHideSign(sign);
  EXPECT_EQ(sign, (Items{"A", "B"}));
}

// For channel 60023, hintA;hintC ends as hintC because each matching entry overwrites the hint.
// Within an entry the first item counts, so hintB is passed over, and a matching entry with no
// item changes nothing.
TEST_F(GameCacheSettingsTest, TheStoreHintIsTheFirstItemOfTheLastMatchingEntry) {
  const struct {
    const char* what;
    std::vector<std::string> values;
    std::string hint;
  } cases[] = {
      {"first item after the match", {"1.0.0'60023'hintA'hintB"}, "hintA"},
      {"a later entry overwrites", {"1.0.0'60023'hintA;1.0.0'60023'hintC"}, "hintC"},
      {"a later map overwrites", {"1.0.0'60023'hintA", "1.0.0'60023'hintD"}, "hintD"},
      {"an entry without items keeps the hint", {"1.0.0'60023'hintA;1.0.0'60023"}, "hintA"},
      {"the text is converted to UTF-8", {"1.0.0'60023'" + gb("首充双倍")}, "首充双倍"},
      {"no match", {"1.0.0'10029'hintA"}, ""},
  };
  channel("60023");
  for (const auto& c : cases) {
    std::vector<GameDataCache::TextMap> exts;
    for (const std::string& value : c.values) exts.push_back({{"storeActivityInfo", value}});
    withGameExts(exts);
    game().setStoreActivityHintInfo();
    // The text starts non-empty so that the row without a match proves the getter overwrites it
    // with an empty one.
    std::string hint = "stale";
    game().getStoreActivityHintInfo(hint);
    EXPECT_EQ(hint, c.hint) << c.what;
  }
}

TEST_F(GameCacheSettingsTest, OnlyTheFirstAutoStartTextDecides) {
  // This is the only caller with a text in this program: the game lists of
  // the other tests carry no "autochanel".
  channel("60023");
  // A null text leaves auto-start off and does not count as the first text: the next call still
  // decides.
  game().setIsautostart(nullptr);
  EXPECT_FALSE(game().getIsAutoStart());
  game().setIsautostart("2.0.0'10029;1.0.0'10029'60023");
  EXPECT_TRUE(game().getIsAutoStart());
  // init turns the flag off, yet a text that matches channel 60023 no longer turns it on. That the
  // decision was made outlives init, so this case needs a process in which no text was given
  // before.
  game().init();
  game().setIsautostart("1.0.0'10029'60023");
  EXPECT_FALSE(game().getIsAutoStart());
}

TEST_F(GameCacheSettingsTest, ActivitiesAndUrlOverridesComeFromEveryGameMap) {
  // The keyword is the ending of the settings keys checked below (..._kw), so it must be set
  // before the maps are parsed.
  game().setConfigText(GameConfigText::Keyword, "kw");
  // 50 characters of three UTF-8 bytes each: cut to whole characters.
  std::string longName;
  for (int i = 0; i < 50; ++i) longName += "活";
  withGameExts({
      {{"acturl_0", "http://127.0.0.1/a0"}, {"actname_0", gb("春节")}, {"acttime_0", "1-2"},
       {"acturl_1", std::string(300, 'u')}, {"actname_1", gb(longName.c_str())}, {"acttime_1", "t"},
       {"acturl_2", "lost"}, {"actname_2", "no time"},
       {"acturl_3", "after the gap"}, {"actname_3", "n"}, {"acttime_3", "t"},
       {"RoomInfoUrl", "http://127.0.0.1/ri"}, {"SignInUrl", "http://127.0.0.1/si"}},
      {{"acturl_0", "http://127.0.0.1/b0"}, {"actname_0", "b"}, {"acttime_0", "t"},
       {"ProductListAndUrl", "http://127.0.0.1/pl"}, {"FillUpUrl", "http://127.0.0.1/fu"},
       {"AnnounceUrl", "http://127.0.0.1/an"}, {"RegisterUrl", "http://127.0.0.1/re"}},
  });
  game().parseActivitiesList();
  // Numbering starts again at _0 in each map and stops at the first incomplete activity. The first
  // map gives 0 and 1, stops at 2 for want of a time and never reaches 3; the second map's _0
  // becomes index 2.
  ASSERT_EQ(game().getActivitiesSum(), 3);
  cfgActivity activity;
  ASSERT_TRUE(game().getActivityInfo(0, &activity));
  EXPECT_STREQ(activity.url, "http://127.0.0.1/a0");
  EXPECT_STREQ(activity.name, "春节");
  EXPECT_STREQ(activity.time, "1-2");
  ASSERT_TRUE(game().getActivityInfo(1, &activity));
  EXPECT_EQ(std::strlen(activity.url), 255u);
  // The name has 150 bytes; 126 of them are 42 whole characters, so no character is split.
  EXPECT_EQ(std::string(activity.name), longName.substr(0, 126));
  ASSERT_TRUE(game().getActivityInfo(2, &activity));
  EXPECT_STREQ(activity.url, "http://127.0.0.1/b0");
  EXPECT_FALSE(game().getActivityInfo(3, &activity));
  EXPECT_FALSE(game().getActivityInfo(0, nullptr));
  EXPECT_TRUE(game().setViewingActIndex(2));
  EXPECT_FALSE(game().setViewingActIndex(3));
  // A refused index leaves the last accepted one, 2, in place.
  EXPECT_FALSE(game().setViewingActIndex(-1));
  EXPECT_EQ(game().getViewingActIndex(), 2);

  const struct {
    const char* key;
    const char* url;
  } overrides[] = {
      {"KW_DATA_URL_ROOMINFO_kw", "http://127.0.0.1/ri"}, {"KW_DATA_URL_PROLIST_kw", "http://127.0.0.1/pl"},
      {"KW_DATA_URL_FILLUP_kw", "http://127.0.0.1/fu"},   {"KW_DATA_URL_ANNOUNCE_kw", "http://127.0.0.1/an"},
      {"KW_DATA_URL_REGISTER_kw", "http://127.0.0.1/re"}, {"KW_DATA_URL_SIGNIN_kw", "http://127.0.0.1/si"},
  };
  // The room information and sign-in addresses come from the first map, the other four from the
  // second, so a map lacking a key does not erase what an earlier one set.
  for (const auto& o : overrides) EXPECT_EQ(stored(o.key), o.url) << o.key;
}

// The relay is the first non-empty field and must be a numeric address with a port; a host name or
// a missing port stores nothing. Address and port are each cut to 63 characters.
TEST_F(GameCacheSettingsTest, TheGameInformationReplyKeepsItsRelayAsServerZero) {
  const std::string longIp = std::string(70, '1') + ".2.3.4";
  const struct {
    std::string reply;
    std::string ip;
    std::string port;
  } cases[] = {
      {"127.0.0.9:7000|a|b|c", "127.0.0.9", "7000"},
      {"||127.0.0.9:7001||a", "127.0.0.9", "7001"},
      {longIp + ":" + std::string(70, '8'), longIp.substr(0, 63), std::string(63, '8')},
      {"127.0.0.9|a", "", ""},
      {"relay.example:7000|a", "", ""},
  };
  for (const auto& c : cases) {
    // A new folder for each row keeps an address stored by an earlier row from showing up in the
    // rows that expect none.
    TempFolder folder;
    EmbeddedJvm::installAndRegister(folder.path());
    std::vector<char> text(c.reply.begin(), c.reply.end());
    // The copied range ends before the string's terminator, so the zero that ends the C string is
    // added by hand.
    text.push_back('\0');
    game().cacheWebData(text.data());
    EXPECT_EQ(stored("SRS_DATA_IP_0"), c.ip) << c.reply;
    EXPECT_EQ(stored("SRS_DATA_PORT_0"), c.port) << c.reply;
  }
}
