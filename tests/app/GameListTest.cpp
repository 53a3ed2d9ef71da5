// The game list the lobby sends: zlib-compressed XML of relay servers, room
// groups, rooms and their extension pairs, for one keyword and version.
#include "app/caches/FileParseCenter.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/app/AppJvmFixture.h"

#include <algorithm>
#include <map>

namespace {

// Keyword and version pair that lets a section apply: the keyword is the one SetUp configures, and
// a neighbouring version such as 1.0.1 is refused.
const std::string MATCH = R"(keyword="kw" version="1.0.0")";

// Pastes its arguments in as they are, without XML escaping, so a caller must pass attributes and
// a body that are already well formed.
std::string section(const std::string& name, const std::string& attributes, const std::string& body) {
  return "<" + name + " " + attributes + ">" + body + "</" + name + ">";
}

// The second server has no port on purpose. The relay server test relies on it being skipped and
// the third one moving up.
std::string srs(const std::string& attributes = MATCH) {
  return section("srs", attributes,
                 R"(<server ip="10.0.0.1" port="1"/><server ip="10.0.0.2"/><server ip="10.0.0.3" port="3"/>)");
}

// The default group id 10 is the one the default room of gameSection names, so the two sections
// belong together. Change both or neither.
std::string site(const std::string& attributes = MATCH, const std::string& groups =
                     R"(<group caption="A" groupid="10" limit="5" showsite="1" base="b" info="i"/>)") {
  return section("site", attributes + R"( autoid="4")", groups);
}

// The section's own attributes end up in two places: gameid is read back from lobby(), treeid and
// nodeid from game().
std::string gameSection(const std::string& attributes = MATCH, const std::string& body =
                            R"(<room caption="R" id="61" group="10" maxplayers="4"/>)") {
  return section("game", attributes + R"( gameid="g7" treeid="t1" nodeid="n1")", body);
}

std::string list(const std::string& sections) { return "<gamelist>" + sections + "</gamelist>"; }

// Feeds lists through the real unpacking and parsing and looks at the results in game() and
// lobby(). Both keep their content between two parses of one test, which several tests use to show
// that a new list replaces the old one.
class GameListTest : public AppJvmFixture {
 protected:
  void SetUp() override {
    AppJvmFixture::SetUp();
    game().setConfigText(GameConfigText::Keyword, "kw");
  }

  // Answers 1 when srs, site and game were all present and applied, otherwise 0. A 0 does not mean
  // that nothing was stored.
  static int parse(const std::string& xml) {
    // Held in a local because the parser gets a bare pointer and a length; the bytes have to
    // outlive the call.
    const std::vector<unsigned char> bytes = compressed(xml);
    return FileParseCenter::sharedFileParseCenter()->parseMobileGameListFile(
        bytes.data(), static_cast<int>(bytes.size()));
  }

  static std::vector<GroupInfoX> groups() {
    std::vector<GroupInfoX> out;
    game().getGroupInfos(out);
    return out;
  }
};

}  // namespace

// All three sections carry the same attributes, so a case applies as a whole or not at all.
// Version 0.0.0 stands for any version, while an empty or absent version matches none, and the
// same goes for an empty or absent keyword.
TEST_F(GameListTest, SectionsApplyForTheKeywordAndTheBundleVersionOrAnyVersion) {
  const struct {
    std::string attributes;
    int result;
  } cases[] = {
      {R"(keyword="kw" version="1.0.0")", 1},
      {R"(keyword="kw" version="0.0.0")", 1},
      {R"(keyword="kw" version="")", 0},
      {R"(keyword="kw" version="1.0.1")", 0},
      {R"(keyword="kw")", 0},
      {R"(keyword="other" version="1.0.0")", 0},
      {R"(keyword="" version="1.0.0")", 0},
      {R"(version="1.0.0")", 0},
  };
  for (const auto& c : cases) {
    // A fresh folder for each pass: the second case stores a server address and the third expects
    // none, so stored values must not carry over.
    TempFolder folder;
    EmbeddedJvm::installAndRegister(folder.path());
    EmbeddedJvm::device(2, BUNDLE_VERSION);
    EXPECT_EQ(parse(list(srs(c.attributes) + site(c.attributes) + gameSection(c.attributes))), c.result)
        << c.attributes;
    const bool applied = c.result == 1;
    EXPECT_EQ(stored("SRS_DATA_IP_0"), applied ? "10.0.0.1" : "") << c.attributes;
    EXPECT_EQ(groups().size(), applied ? 1u : 0u);
    EXPECT_EQ(game().getRoomCount(), applied ? 1 : 0);
  }
}

// The third case has three sections as well, but one is named "other", so the result stays 0: the
// names count, not the number. It also expects no groups right after a case that left one, so a
// list without a site section still drops the old groups.
TEST_F(GameListTest, AMissingSectionFailsTheResultButTheOthersApply) {
  const struct {
    std::string sections;
    int groups;
    int rooms;
  } cases[] = {
      {srs() + site(), 1, 0},
      {site() + gameSection(), 1, 1},
      {srs() + gameSection() + R"(<other keyword="kw" version="1.0.0"/>)", 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse(list(c.sections)), 0) << c.sections;
    EXPECT_EQ(static_cast<int>(groups().size()), c.groups);
    EXPECT_EQ(game().getRoomCount(), c.rooms);
  }
}

// The first site is refused for its empty version and does not use up the name. The second
// applies, and the third comes too late although 0.0.0 would match. Group 2 is therefore the one
// left, not 1 or 3.
TEST_F(GameListTest, OnlyTheFirstAppliedSectionOfANameCounts) {
  const std::string sites =
      site(R"(keyword="kw" version="")", R"(<group groupid="1"/>)") +
      site(MATCH, R"(<group groupid="2"/>)") + site(R"(keyword="kw" version="0.0.0")", R"(<group groupid="3"/>)");
  EXPECT_EQ(parse(list(srs() + sites + gameSection())), 1);
  ASSERT_EQ(groups().size(), 1u);
  EXPECT_EQ(groups()[0].groupId, 2);
}

TEST_F(GameListTest, GroupsAndRoomsAreReadWithTheirDefaults) {
  // Captions travel as GB18030 bytes inside the XML and are expected back as UTF-8, so the literal
  // is converted before it is pasted in.
  std::string gbCaption;
  ASSERT_TRUE(SysFunc::UTF_8ToGB_18030_2000("新手场", gbCaption));
  const std::string groupsXml =
      "<group caption=\"" + gbCaption + R"(" groupid="10" kind="0" limit="5" showsite="1" base="b" info="i">)"
      R"(<ext key="k" value="v"/><ext key="k" value="w"/><ext value="novalue"/></group>)"
      R"(<group groupname="named" groupid="20"/>)";
  // Room 61 belongs to group 20, room 62 to group 10 and room 63 to group 99, which no group
  // element declares.
  const std::string rooms =
      "<room caption=\"" + gbCaption + R"(" id="61" roomid="3" comroom="GameRoom2" group="20" maxplayers="4")"
      R"( minscore="100" roommode="300" playtype="4" detail="d"><ext key="priseinfo" value="p"/></room>)"
      R"(<room id="62" group="10"/><room id="63" group="99"><ext key="x" value="y"/></room>)";
  ASSERT_EQ(parse(list(srs() + site(MATCH, groupsXml) + gameSection(MATCH, rooms))), 1);

  const std::vector<GroupInfoX> all = groups();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].caption, "新手场");
  EXPECT_EQ(all[0].kind, 0);
  EXPECT_EQ(all[0].limit, 5);
  EXPECT_EQ(all[0].showSite, 1);
  EXPECT_EQ(all[0].base, "b");
  EXPECT_EQ(all[1].groupName, "named");
  EXPECT_EQ(all[1].caption, "");
  // An absent kind reads as 1, whereas the explicit kind="0" of the first group stays 0. The
  // default must not be applied to a zero that was sent.
  EXPECT_EQ(all[1].kind, 1);
  EXPECT_EQ(game().getAutoID(), 4);

  std::vector<RoomInfoX> rooms20;
  std::vector<int> indexes;
  // The argument is the group's position, not its id: position 1 is group 20. The indexes that
  // come back are positions in the whole room list, here 0 for room 61.
  ASSERT_TRUE(game().getRoomInfoByGroupIndex(1, rooms20, indexes));
  ASSERT_EQ(rooms20.size(), 1u);
  EXPECT_EQ(indexes, (std::vector<int>{0}));
  const RoomInfoX& first = rooms20[0];
  EXPECT_EQ(first.name, "新手场");
  EXPECT_EQ(first.id, 61);
  EXPECT_EQ(first.roomId, 3);
  EXPECT_EQ(first.comRoom, "GameRoom2");
  EXPECT_EQ(first.maxPlayers, 4);
  EXPECT_EQ(first.minScore, 100);
  EXPECT_EQ(first.roomMode, 300);
  // The room element has no keyword attribute, so this value is filled in from outside the
  // element.
  EXPECT_EQ(first.keyword, "kw");
  // The caption is taken out of the attribute map once it has become the name, while comroom stays
  // in the map beside its field.
  EXPECT_EQ(first.attributes.count("caption"), 0u);
  EXPECT_EQ(first.attributes.at("detail"), "d");
  EXPECT_EQ(first.attributes.at("comroom"), "GameRoom2");
  // Read from a room but kept in the lobby. Rooms 62 and 63 carry no playtype and leave the 4 of
  // the first room alone.
  EXPECT_EQ(lobby().getPlayType(), 4);
  EXPECT_EQ(lobby().getGameID(), "g7");
  EXPECT_EQ(game().getTreeID(), "t1");
  EXPECT_EQ(game().getNodeID(), "n1");

  // The same vectors are passed again without clearing. Exactly {1} must come back, so the call
  // replaces earlier content.
  ASSERT_TRUE(game().getRoomInfoByGroupIndex(0, rooms20, indexes));
  EXPECT_EQ(indexes, (std::vector<int>{1}));
  // The room of no group is listed, in no group.
  EXPECT_EQ(game().getRoomCount(), 3);

  GameDataCache::TextMap ext;
  // Takes a group position and a position inside that group, while getRoomExt below takes a
  // position in the whole list. Both count from 0.
  ASSERT_TRUE(game().getRoomExtOfGroup(1, 0, ext));
  EXPECT_EQ(ext.at("priseinfo"), "p");
  ASSERT_TRUE(game().getRoomExt(2, ext));
  EXPECT_EQ(ext.at("x"), "y");
  std::vector<GameDataCache::TextMap> ofGroup;
  ASSERT_TRUE(game().getRoomExtsOfGroup(0, ofGroup));
  // Room 62 has no ext element and still yields one, empty, map, so the maps stay in step with the
  // group's rooms.
  EXPECT_EQ(ofGroup.size(), 1u);
  std::map<std::string, std::string> comRooms;
  lobby().getComRooms(comRooms);
  // Keyed by the id attribute, 61, not by roomid, 3. Rooms without a comroom add no entry.
  EXPECT_EQ(comRooms, (std::map<std::string, std::string>{{"61", "GameRoom2"}}));
}

// The bank entry needs both bankid and bankcomroom, in either order and with other keys between
// them. The last case expects an empty map after two that filled it, so each new list starts the
// map afresh.
TEST_F(GameListTest, ExtensionKeysThatAct) {
  const struct {
    const char* what;
    std::string body;
    std::map<std::string, std::string> comRooms;
  } cases[] = {
      {"bank id first",
       R"(<ext key="bankid" value="900"/><ext key="other" value="1"/><ext key="bankcomroom" value="Bank"/>)",
       {{"900", "Bank"}}},
      {"bank com room first", R"(<ext key="bankcomroom" value="Bank"/><ext key="bankid" value="900"/>)",
       {{"900", "Bank"}}},
      {"only one of them", R"(<ext key="bankid" value="900"/>)", {}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(parse(list(srs() + site() + gameSection(MATCH, c.body))), 1) << c.what;
    std::map<std::string, std::string> comRooms;
    lobby().getComRooms(comRooms);
    EXPECT_EQ(comRooms, c.comRooms) << c.what;
  }
  // Room 61 has values for the match keys and room 62 has them empty; the empty ones must not show
  // up as ids of 0. The hidegui value joins version, channel and control name with apostrophes.
  const std::string room =
      R"(<room id="61" group="10"><ext key="matchsigntesturl" value="http://127.0.0.1/s?n=[NUMBERID]"/>)"
      R"(<ext key="matchid" value="501"/><ext key="matchappid" value="61"/></room>)"
      R"(<room id="62" group="10"><ext key="matchid" value=""/><ext key="matchappid" value=""/></room>)"
      R"(<ext key="hidegui" value="1.0.0'10029'KW_BTN"/>)";
  // Has to be set before the parse, because the hidden controls are worked out during it, by
  // comparing the entry's channel with this one.
  game().setConfigText(GameConfigText::ChannelType, "10029");
  lobby().setZQMatchid(501);
  ASSERT_EQ(parse(list(srs() + site() + gameSection(MATCH, room))), 1);
  std::string url;
  ASSERT_TRUE(game().getRoomURL(0, url));
  EXPECT_EQ(url, "http://127.0.0.1/s?n=%s");
  std::vector<int> ids;
  lobby().getZQMatchIds(ids);
  EXPECT_EQ(ids, (std::vector<int>{501}));
  lobby().getZQMatchAppIds(ids);
  EXPECT_EQ(ids, (std::vector<int>{61}));
  // The chosen match was 501, which the new list offers again, and it is reset all the same.
  EXPECT_EQ(lobby().getZQMatchid(), 0);
  std::vector<GameDataCache::TextMap> gameExts;
  game().getGameExts(gameExts);
  ASSERT_EQ(gameExts.size(), 1u);
  // Extension pairs inside a room stay with that room; the map of the game section holds just its
  // own.
  EXPECT_EQ(gameExts[0].count("matchid"), 0u);
  // The walk ends with the derived lists.
  std::vector<std::string> hidden;
  game().getHideGui(hidden);
  EXPECT_EQ(hidden, (std::vector<std::string>{"KW_BTN"}));
}

// Both lists have their room at index 0, so a sign-up address left over from the first would
// wrongly answer for the second.
TEST_F(GameListTest, ANewListAnswersSignCardsForItsOwnRoomsOnly) {
  const std::string signed_ =
      R"(<room id="61" group="10"><ext key="matchsigntesturl" value="http://127.0.0.1/s?n=[NUMBERID]"/></room>)";
  ASSERT_EQ(parse(list(srs() + site() + gameSection(MATCH, signed_))), 1);
  EXPECT_TRUE(game().isNeedSignCard(0));
  ASSERT_EQ(parse(list(srs() + site() + gameSection())), 1);
  EXPECT_FALSE(game().isNeedSignCard(0));
  std::string url;
  EXPECT_FALSE(game().getRoomURL(0, url));
}

TEST_F(GameListTest, RelayServersAreStoredAfterAKeptServerZero) {
  const struct {
    bool serverZeroKept;
    int first;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    TempFolder folder;
    EmbeddedJvm::installAndRegister(folder.path());
    EmbeddedJvm::device(2, BUNDLE_VERSION);
    if (c.serverZeroKept) {
      SysFunc::SaveStringData("SRS_DATA_IP_0", "127.0.0.1");
      SysFunc::SaveStringData("SRS_DATA_PORT_0", "9");
    }
    ASSERT_EQ(parse(list(srs() + site() + gameSection())), 1);
    const std::string first = std::to_string(c.first);
    const std::string second = std::to_string(c.first + 1);
    EXPECT_EQ(stored(("SRS_DATA_IP_" + first).c_str()), "10.0.0.1");
    EXPECT_EQ(stored(("SRS_DATA_PORT_" + first).c_str()), "1");
    // The server without a port is skipped, the next one takes its place.
    EXPECT_EQ(stored(("SRS_DATA_IP_" + second).c_str()), "10.0.0.3");
    EXPECT_EQ(stored(("SRS_DATA_PORT_" + second).c_str()), "3");
    if (c.serverZeroKept) {
      EXPECT_EQ(stored("SRS_DATA_IP_0"), "127.0.0.1");
    }
  }
}

TEST_F(GameListTest, AListBeyondTheFirstBufferIsReadWhole) {
  std::string rooms;
  for (int i = 0; i < 1500; ++i) {
    rooms += R"(<room id=")" + std::to_string(i) + R"(" group="10" detail="a room text long enough"/>)";
  }
  const std::string xml = list(srs() + site() + gameSection(MATCH, rooms));
  // Guards the premise: 1500 rooms of 57 bytes plus their number make 90,390 bytes, so a shorter
  // room text would fail here instead of quietly testing a small list.
  ASSERT_GT(xml.size(), 90000u);
  EXPECT_EQ(parse(xml), 1);
  ASSERT_EQ(game().getRoomCount(), 1500);
  RoomInfoX last;
  ASSERT_TRUE(game().getRoomInfo(1499, last));
  EXPECT_EQ(last.attributes.at("id"), "1499");
}

TEST_F(GameListTest, ListsThatDoNotUnpackOrParseLeaveTheListEmpty) {
  const std::vector<unsigned char> good = compressed(list(srs() + site() + gameSection()));
  std::vector<unsigned char> corrupt = good;
  // XOR with a mask that is not zero changes the byte whatever it held, so the data is sure to
  // differ from the good list.
  corrupt[corrupt.size() / 2] ^= 0x5a;
  corrupt[corrupt.size() / 2 + 1] ^= 0xa5;
  const std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // Sound XML apart from its size: the comment behind the root holds one space more than 16 MiB.
  // Spaces compress well, so the input itself stays small.
  const std::vector<unsigned char> overCap = compressed(
      list(srs() + site() + gameSection()) + "<!--" + std::string((16u << 20) + 1, ' ') + "-->");
  const auto repeated = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"corrupt zlib", corrupt},
      {"truncated zlib", truncated},
      {"not zlib at all", {'<', 'x', '/', '>'}},
      {"beyond the cap", overCap},
      {"malformed XML", compressed("<gamelist><srs keyword=\"kw\" version=\"1.0.0\"></gamelist>")},
      {"a childless root", compressed("<gamelist>text only</gamelist>")},
      {"no element", compressed("<?xml version=\"1.0\"?>")},
      {"100,000 nested elements", compressed("<gamelist>" + repeated("<srs>", 100000))},
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    // A good list and a match id are loaded before every failing input, so the empty lists
    // afterwards show that the failure cleared them.
    ASSERT_EQ(parse(list(srs() + site() + gameSection())), 1);
    lobby().addZQMatchId(5);
    ASSERT_EQ(game().getRoomCount(), 1);
    // An empty vector may answer a null or a non-null pointer; passing null explicitly fixes what
    // the "nothing" case hands over.
    const unsigned char* data = c.bytes.empty() ? nullptr : c.bytes.data();
    // Created after the good parse, so the single line counted below comes from the failing one.
    LogCapture log;
    EXPECT_EQ(FileParseCenter::sharedFileParseCenter()->parseMobileGameListFile(
                  data, static_cast<int>(c.bytes.size())),
              0)
        << c.what;
    const std::vector<std::string> texts = log.texts();
    // rfind with position 0 can match at the start of the text alone, which makes it a prefix
    // test.
    const auto lines = std::count_if(texts.begin(), texts.end(),
                                     [](const std::string& t) { return t.rfind("FileParseCenter: ", 0) == 0; });
    EXPECT_EQ(lines, 1) << c.what;
    EXPECT_EQ(game().getRoomCount(), 0) << c.what;
    EXPECT_TRUE(groups().empty()) << c.what;
    std::vector<int> ids;
    lobby().getZQMatchIds(ids);
    EXPECT_TRUE(ids.empty()) << c.what;
  }
}
