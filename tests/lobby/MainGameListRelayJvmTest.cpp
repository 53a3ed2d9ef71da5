// The main lobby over the scripted relay: after a login the relay serves a
// game list (tests/fixtures/lobby/main/rooms/RelayGameList.xml); the
// screen builds its groups from it, joins the list's automatic group and
// asks the relay for its rooms' counts at once and every minute while
// linked. A room of the list, a quick start and a match group then go
// through the relay's room entry, dispatch and match chain.
#include "tests/lobby/ChildClick.h"
#include "tests/lobby/MainRelayGameList.h"
#include "tests/lobby/RoomsFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include "app/bridge/SysFunc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rooms' root that also runs its own login and match answers, and
// records the room answers it hears.
class RelayRoomsMain : public RoomsMain {
 public:
  std::vector<int> answers;
  std::vector<int> matchAnswers;
  int OnRespSRS(int code, const std::string& text) override {
    answers.push_back(code);
    return uiMain::OnRespSRS(code, text);
  }
  std::vector<int> roomAnswers;
  int OnRespRoom(int code, const std::string& text) override {
    roomAnswers.push_back(code);
    return RoomsMain::OnRespRoom(code, text);
  }
  int OnRespZQMatchInfo(int type, const std::string& text) override {
    matchAnswers.push_back(type);
    return uiMain::OnRespZQMatchInfo(type, text);
  }
};

class RelayRoomsScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new RelayRoomsMain(); }
  RelayRoomsMain* main() { return static_cast<RelayRoomsMain*>(GetFlowRoot()); }
};

Json::Value Step(const char* kind, int command, const Json::Value& fields = Json::Value(Json::objectValue),
                 int appId = 0) {
  Json::Value step;
  step[kind] = command;
  if (appId) step["appid"] = appId;
  if (!fields.empty()) step["fields"] = fields;
  return step;
}

Json::Value Fields(std::initializer_list<std::pair<const char*, Json::Value>> values) {
  Json::Value fields(Json::objectValue);
  for (const auto& [name, value] : values) fields[name] = value;
  return fields;
}

// The room's information and join at the relay, and its answers; the join
// refused when `flag` is not 0 (1: with the service's box).
void AppendEntry(Json::Value& steps, int room, int flag) {
  steps.append(Step("expect", 11003, Fields({{"roomAppId", room}, {"second", 1}}), room));
  steps.append(Step("expect", 11007, Fields({{"roomAppId", room}, {"second", 2}, {"third", 0}}), room));
  steps.append(Step("send", 11004, Fields({{"flag", 0}, {"name", "房间"}, {"roomMode", 0}}), room));
  Json::Value join = Fields({{"flag", flag}, {"roomAppId", flag == 0 ? room : 0}});
  if (flag == 1) join["msgbox"] = Fields({{"text", "房间已满"}});
  steps.append(Step("send", 11008, join, room));
  // The room's start tells the screen that it is in.
  if (flag == 0) steps.append(Step("send", 11013, Json::Value(Json::objectValue), room));
}

std::string Hex(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (const unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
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
    Configure();
  }
  static void Configure() { ConfigureRelayGame(); }

  // The shipped login script serving the fixture game list, then the
  // count requests of `counts` (the ids asked for, the players answered).
  Json::Value Script(const std::vector<std::vector<int>>& counts, const std::vector<int>& players,
                     const std::string& fixture = "RelayGameList.xml") {
    Json::Value script = RelayGameListScript(data.path(), fixture);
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

  // A login at the relay, its answer heard and the first counts in.
  RelayRoomsMain* LoggedIn() { return LoggedIn(relay); }
  RelayRoomsMain* LoggedIn(const RelayRun& peer) {
    RelayRoomsMain* root = runLayer<RelayRoomsScene>()->main();
    g_lpLobby->Login("alice", "secret", 0);
    EXPECT_TRUE(RelayRun::Until([] { frame(); }, [root] { return !root->answers.empty(); },
                                std::chrono::seconds(20)));
    EXPECT_TRUE(RelayRun::Until([] { frame(); }, [&peer] { return CountRequests(peer) == 1; }));
    return root;
  }
  int CountRequests() const { return CountRequests(relay); }
  static int CountRequests(const RelayRun& peer) {
    const std::vector<int> in = peer.received();
    return static_cast<int>(std::count(in.begin(), in.end(), 12044));
  }

  const std::vector<int> ids{11, 12, 21, 31, 41, 42};
  TempFolder data;
  RelayRun relay;
};

TEST_F(MainGameListRelayTest, TheRelaysGameListBuildsTheGroupsJoinsTheAutomaticOneAndAsksForCounts) {
  Start(Script({ids}, {30, 5, 2, 9, 4, 0}));
  RelayRoomsMain* root = LoggedIn();
  EXPECT_THAT(root->answers, ElementsAre(0));
  // The kind without a button template is dropped, its room with it.
  const std::vector<GroupInfoX> kept = groups();
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept[0].groupName, "单机");
  EXPECT_EQ(kept[1].groupName, "联网");
  EXPECT_EQ(kept[1].showSite, 1);
  EXPECT_EQ(kept[2].groupName, "比赛");
  EXPECT_EQ(kept[3].groupName, "快速");
  EXPECT_EQ(kept[3].showSite, 0);
  ASSERT_NE(root->groupPanel(), nullptr);
  EXPECT_EQ(root->groupPanel()->GetGroupCount(), 4u);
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
  EXPECT_EQ(groups()[3].onlineCount, 4);
  EXPECT_THAT(relay.stop(), IsEmpty());
}

TEST_F(MainGameListRelayTest, CountsAreAskedAgainEveryMinuteWhileLinked) {
  Start(Script({ids, ids}, {1, 2, 3, 4, 5, 6}));
  LoggedIn();
  advance(59000);
  frames(5);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(CountRequests(), 1) << "asked again before the minute";
  advance(1000);
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [this] { return CountRequests() == 2; }));
  EXPECT_THAT(relay.stop(), IsEmpty());
}

TEST_F(MainGameListRelayTest, AtMostTheFirstThreeHundredRoomsAreCountedAtTheRelay) {
  std::vector<int> first;
  for (int id = 1000; id < 1300; ++id) first.push_back(id);
  Start(Script({first}, std::vector<int>(first.size(), 1), "RelayGameListManyRooms.xml"));
  LoggedIn();
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [] { return !groups().empty() && groups()[0].onlineCount == 300; }));
  EXPECT_THAT(relay.stop(), IsEmpty());
}

TEST_F(MainGameListRelayTest, ARoomOfTheListIsEnteredAtTheRelayAndTheTableOrTheBankFollows) {
  struct Row {
    const char* what;
    unsigned row;  // in the automatic group's list: 11, then the bank's 12
    int flag;      // the relay's answer to the join
    int answer;
    int scene;
    bool bank;
  };
  const Row rows[] = {
      {"an ordinary room opens the table", 0, 0, 0, 13, false},
      {"the bank's room goes to the bank's steps", 1, 0, 0, 0, true},
      {"a refused join shows the service's text", 0, 1, 1, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const int room = row.row == 0 ? 11 : 12;
    Json::Value script = Script({ids}, {0, 0, 0, 0, 0, 0});
    Json::Value& steps = script["sessions"][0];
    AppendEntry(steps, room, row.flag);
    // The bank's steps ask for its balances; what the flow asks next is
    // the bank's own road.
    if (row.bank) {
      steps.append(Step("expect", 11062, Fields({{"value", 0}}), room));
      Json::Value hold;
      hold["pause"] = 30;
      steps.append(hold);
    }
    RelayRun peer;
    ASSERT_TRUE(peer.start(script));
    Configure();
    CSceneFlow::ms_nLastTarget = 0;
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
    RelayRoomsMain* root = LoggedIn(peer);
    root->JoinRoom(row.row);
    EXPECT_EQ(CSceneFlow::sharedSceneFlow()->getPreloadingID(), 13) << "the table's preload";
    EXPECT_TRUE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
    ASSERT_TRUE(RelayRun::Until([] { frame(); }, [root] { return !root->roomAnswers.empty(); }));
    EXPECT_EQ(root->roomAnswers.front(), row.answer);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.scene);
    if (row.flag != 0) {
      EXPECT_TRUE(root->GetCfgGui("KW_MSGBOX_HINT")->IsRender());
      EXPECT_EQ(RecordingMain::WidgetText(root->GetCfgGui("KW_TITLE_HINT")), "进入房间失败");
      EXPECT_EQ(RecordingMain::WidgetText(root->GetCfgGui("KW_TEXT_HINT")), "房间已满");
      EXPECT_FALSE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
    }
    if (row.bank) {
      EXPECT_TRUE(RelayRun::Until([] { frame(); }, [&peer] {
        const std::vector<int> in = peer.received();
        return std::find(in.begin(), in.end(), 11062) != in.end();
      }));
    }
    EXPECT_THAT(peer.stop(), IsEmpty());
  }
  CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
}

TEST_F(MainGameListRelayTest, AQuickStartSendsItsNeedIdTextAndEntersTheRoomTheRelayChooses) {
  Json::Value script = Script({ids}, {0, 0, 0, 0, 0, 0});
  Json::Value& steps = script["sessions"][0];
  steps.append(Step("expect", 13501, Fields({{"block", Hex("needid='41,42'")}})));
  steps.append(Step("send", 13502, Fields({{"room1", 0}, {"room2", 42}, {"room3", 0}})));
  AppendEntry(steps, 42, 0);
  Start(script);
  CSceneFlow::ms_nLastTarget = 0;
  RelayRoomsMain* root = LoggedIn();
  ClickChild(*root, "KW_ROOM_GROUP_PANEL", 0, 3);
  EXPECT_EQ(CSceneFlow::sharedSceneFlow()->getPreloadingID(), 13);
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [] { return CSceneFlow::ms_nLastTarget == 13; }));
  EXPECT_EQ(LobbyDataCache::sharedCache()->getRoomAppID(), 42);
  EXPECT_THAT(relay.stop(), IsEmpty());
}

TEST_F(MainGameListRelayTest, AMatchGroupAsksTheRelaysMatchChainBeforeItsRoomListOpens) {
  Json::Value script = Script({ids}, {0, 0, 0, 0, 0, 0});
  Json::Value& steps = script["sessions"][0];
  steps.append(Step("expect", 13120, Fields({{"block", ""}, {"text", ""}})));
  steps.append(Step("send", 13121, Fields({{"flag", 0}})));
  steps.append(Step("expect", 13103, Fields({{"matchId", 88}})));
  Json::Value match = Fields({{"matchId", 88}, {"name", "周赛"}, {"type", 1}, {"text1", "signupdelay=600;rankrule=1"},
                              {"text2", "matchdelay=300"}, {"text3", "games=3"}});
  steps.append(Step("send", 13104, Fields({{"flag", 0}, {"match", match}, {"subId", 1000}, {"state", 1}})));
  steps.append(Step("expect", 13115, Fields({{"value", 0}})));
  steps.append(Step("expect", 13105, Fields({{"value", 0}})));
  steps.append(Step("send", 13106, Fields({{"entries", Json::Value(Json::arrayValue)}})));
  steps.append(Step("expect", 13122, Fields({{"matchId", 88}, {"subId", 1000}})));
  steps.append(Step("expect", 13115, Fields({{"value", 0}})));
  Start(script);
  RelayRoomsMain* root = LoggedIn();
  root->calls.clear();
  ClickChild(*root, "KW_ROOM_GROUP_PANEL", 0, 2);
  EXPECT_TRUE(root->matchInfoPending());
  EXPECT_TRUE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
  ASSERT_TRUE(RelayRun::Until([] { frame(); }, [root] { return !root->matchInfoPending(); }));
  EXPECT_THAT(root->matchAnswers, Contains(11));
  EXPECT_THAT(root->calls, Contains("ShowRoomsPanel 1 1"));
  EXPECT_FALSE(root->GetCfgGui("KW_LOADING_BACK")->IsRender());
  EXPECT_THAT(relay.stop(), IsEmpty());
}

}  // namespace
