// The main lobby over the scripted relay: after a login the relay serves a
// game list (tests/fixtures/lobby/main/rooms/RelayGameList.xml, compressed
// as the service sends it); the screen builds its groups from it, joins
// the list's automatic group and asks the relay for its rooms' counts at
// once and every minute while linked.
#include "tests/lobby/RelayFixture.h"
#include "tests/lobby/RoomsFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rooms' root that also runs its own login answer.
class RelayRoomsMain : public RoomsMain {
 public:
  std::vector<int> answers;
  int OnRespSRS(int code, const std::string& text) override {
    answers.push_back(code);
    return uiMain::OnRespSRS(code, text);
  }
};

class RelayRoomsScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new RelayRoomsMain(); }
  RelayRoomsMain* main() { return static_cast<RelayRoomsMain*>(GetFlowRoot()); }
};

// A fixture game list as the relay sends it: in GB18030, zlib-compressed.
bool WriteCompressed(const std::string& fixture, const std::string& path) {
  std::ifstream in(fixture, std::ios::binary);
  const std::string utf8{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (utf8.empty()) return false;
  const iconv_t converter = iconv_open("GB18030", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  std::string xml(utf8.size() * 2, '\0');
  char* from = const_cast<char*>(utf8.data());
  std::size_t fromLeft = utf8.size();
  char* to = xml.data();
  std::size_t toLeft = xml.size();
  const bool converted = iconv(converter, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!converted) return false;
  xml.resize(xml.size() - toLeft);
  uLongf size = compressBound(xml.size());
  std::string out(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(xml.data()),
               xml.size()) != Z_OK) {
    return false;
  }
  out.resize(size);
  return static_cast<bool>(std::ofstream(path, std::ios::binary) << out);
}

Json::Value Ids(const std::vector<int>& ids, const std::vector<int>& players = {}) {
  Json::Value rooms(Json::arrayValue);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Json::Value room;
    room["id"] = ids[i];
    if (!players.empty()) room["players"] = players[i];
    rooms.append(room);
  }
  return rooms;
}

class MainGameListRelayTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
  }

  // The relay runs the script; the probe's own settings store and caches
  // then get this game's keyword, channel and version.
  void Start(const Json::Value& script) {
    ASSERT_TRUE(relay.start(script));
    EmbeddedJvm::script("GetInfoFormJava:2", "1.0.0");
    GameDataCache& game = *GameDataCache::sharedCache();
    game.setConfigText(GameConfigText::Keyword, "mistharbor");
    game.setConfigText(GameConfigText::ChannelType, "10050");
    SysFunc::RemoveData("FILE_MD5_VALUE");
  }

  // The shipped login script serving the fixture game list, then the
  // count requests of `counts` (the ids asked for, the players answered).
  Json::Value Script(const std::vector<std::vector<int>>& counts, const std::vector<int>& players) {
    const std::string list = data.path() + "/gamelist.bin";
    EXPECT_TRUE(WriteCompressed(RoomsFixture("RelayGameList.xml"), list));
    Json::Value script = RelayRun::Script("login_ok.json");
    script.removeMember("probe");
    script["files"]["gamelist"] = Json::Value(Json::objectValue);
    script["files"]["gamelist"]["path"] = list;
    RelayRun::Login(script)["fields"].removeMember("userKind");
    RelayRun::Login(script)["fields"].removeMember("brandId");
    Json::Value& steps = script["sessions"][0];
    for (const std::vector<int>& ids : counts) {
      Json::Value ask;
      ask["expect"] = 12044;
      ask["within"] = 20;
      ask["fields"]["rooms"] = Ids(ids);
      steps.append(ask);
      Json::Value answer;
      answer["send"] = 12045;
      answer["fields"]["flag"] = 0;
      answer["fields"]["rooms"] = Ids(ids, players);
      steps.append(answer);
    }
    return script;
  }

  RelayRoomsMain* LogIn() {
    RelayRoomsMain* root = runLayer<RelayRoomsScene>()->main();
    g_lpLobby->Login("alice", "secret", 0);
    return root;
  }

  TempFolder data;
  RelayRun relay;
};

TEST_F(MainGameListRelayTest, TheRelaysGameListBuildsTheGroupsJoinsTheAutomaticOneAndAsksForCounts) {
  const std::vector<int> ids{11, 12, 21, 31};
  Start(Script({ids}, {30, 5, 2, 9}));
  RelayRoomsMain* root = LogIn();
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [root] { return !root->answers.empty(); },
                              std::chrono::seconds(20)));
  EXPECT_THAT(root->answers, ElementsAre(0));
  // The kind without a button template is dropped, its room with it.
  const std::vector<GroupInfoX> kept = groups();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].groupName, "单机");
  EXPECT_EQ(kept[1].groupName, "联网");
  EXPECT_EQ(kept[1].showSite, 1);
  EXPECT_EQ(kept[2].groupName, "比赛");
  ASSERT_NE(root->groupPanel(), nullptr);
  EXPECT_EQ(root->groupPanel()->GetGroupCount(), 3u);
  EXPECT_EQ(root->groupPanel()->GetTypeIndex(0), 0);
  EXPECT_EQ(root->groupPanel()->GetTypeIndex(1), 1);
  // Group 1 joins by itself on this channel: its room list opens.
  EXPECT_THAT(root->calls, Contains("ShowRoomsPanel 2 1"));
  // The game's own entries: the bank's room, the match room, the hidden
  // parts of this channel.
  GameDataCache::TextMap ext;
  ASSERT_TRUE(GameDataCache::sharedCache()->getGameExt(0, ext));
  EXPECT_EQ(ext["bankid"], "12");
  std::vector<int> matches;
  LobbyDataCache::sharedCache()->getZQMatchIds(matches);
  EXPECT_THAT(matches, ElementsAre(88));
  std::vector<std::string> hidden;
  GameDataCache::sharedCache()->getHideGui(hidden);
  EXPECT_THAT(hidden, ElementsAre("KW_BTN_ACTIVITY_1"));
  GameDataCache::sharedCache()->getHideSign(hidden);
  EXPECT_THAT(hidden, ElementsAre("KW_ROOM_SIGN_2"));
  // The relay's counts land in the rooms and are summed into the groups.
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [] { return groups().size() > 1 && groups()[1].onlineCount == 35; }));
  EXPECT_EQ(groups()[2].onlineCount, 2);
  EXPECT_THAT(relay.stop(), IsEmpty());
}

TEST_F(MainGameListRelayTest, CountsAreAskedAgainEveryMinuteWhileLinked) {
  const std::vector<int> ids{11, 12, 21, 31};
  Start(Script({ids, ids}, {1, 2, 3, 4}));
  RelayRoomsMain* root = LogIn();
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [root] { return !root->answers.empty(); },
                              std::chrono::seconds(20)));
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [this] {
    const std::vector<int> in = relay.received();
    return std::count(in.begin(), in.end(), 12044) == 1;
  }));
  advance(59000);
  frames(5);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<int> early = relay.received();
  EXPECT_EQ(std::count(early.begin(), early.end(), 12044), 1) << "asked again before the minute";
  advance(1000);
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [this] {
    const std::vector<int> in = relay.received();
    return std::count(in.begin(), in.end(), 12044) == 2;
  }));
  EXPECT_THAT(relay.stop(), IsEmpty());
}

}  // namespace
