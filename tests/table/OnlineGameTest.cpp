// An online game with the client's screens, headless, over the Java side's
// real loopback socket against the scripted relay. A single-player hand is
// recorded first (so the script matches the current server); the relay
// then plays that hand's server side: a fixture lobby screen (scene 1)
// logs in and enters the room, the online table (scene 13) starts, the
// touch player plays the hand to its end panel while the relay compares
// each table packet the client sends with the recorded one, and the leave
// button leaves through the lobby back to the fixture lobby. An 11200 of
// another app id never reaches the table. Snapshots after the deal and at
// the end panel go to the build folder. Each run is the first table of
// its process (the frame's once-a-second gates are process-wide): the
// recording and the first online run are played by copies of this
// process, and the two online runs send the same table bytes.

#include "tests/peers/LobbyProbe.h"
#include "tests/peers/PythonPeer.h"
#include "tests/peers/RelayTranscript.h"
#include "tests/peers/SceneTable.h"
#include "tests/peers/TableRecorder.h"
#include "tests/peers/TouchPlayer.h"

#include "app/bridge/AndroidLog.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/ISceneFlow.h"
#include "app/start/ILobby.h"
#include "app/start/ILobbyListener.h"
#include "lobby/SceneFactory.h"
#include "table/tiles/HandMahUI.h"
#include "table/tiles/MahUI.h"
#include "table/tiles/PlayerMahUI.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/Scene.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::time_t kStart = 1700000000;
constexpr int kHandFrames = 60 * 60 * 4;
constexpr int kLobbyFrames = 60 * 60;
constexpr auto kRunBound = std::chrono::seconds(150);
constexpr const char* kRoom = "4101";
constexpr const char* kEndPanel = "KW_END_PANEL";
constexpr const char* kTableMessageLine = "[Game] >>> 游戏消息";

engine::Director& director() { return engine::Director::getInstance(); }

std::string BuildPath(const std::string& name) { return std::string(TABLE_SNAPSHOT_DIR) + name; }

// The fixture lobby: on its first entry it logs in through the lobby, on
// the login's success enters the room, and on the room's start goes to the
// online table; later entries only count.
class FixtureLobby : public engine::Layer, public IFlowScreen, public ILobbyListener {
 public:
  static inline int s_entries = 0;
  static inline std::vector<std::string> s_heard;

  static engine::Scene* scene() {
    engine::Scene* made = engine::create<engine::Scene>();
    if (made) made->addChild(engine::create<FixtureLobby>());
    return made;
  }

  void onEnter() override {
    engine::Layer::onEnter();
    if (!g_lpLobby) return;
    g_lpLobby->SetScene(this);
    if (++s_entries == 1) g_lpLobby->Login("alice", "secret", 1);
  }
  void onExit() override {
    if (g_lpLobby && g_lpLobby->GetScene() == this) g_lpLobby->SetScene(nullptr);
    engine::Layer::onExit();
  }

  int OnRespSRS(int code, const std::string& text) override {
    s_heard.push_back("OnRespSRS " + std::to_string(code) + " " + text);
    if (code == 0 && g_lpLobby) g_lpLobby->EnterRoom(kRoom);
    return 0;
  }
  int OnRespRoom(int code, const std::string& text) override {
    s_heard.push_back("OnRespRoom " + std::to_string(code) + " " + text);
    if (code == 0) ISceneFlow::goScene(1, 13);
    return 0;
  }

  int GetSceneID() override { return 1; }
  bool StartSceneAni(signed char) override { return false; }
  void menuCloseCallback(engine::Ref*) override {}
  uiRoot* GetFlowRoot() override { return nullptr; }
};

bool OnFixtureLobby() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return screen && dynamic_cast<FixtureLobby*>(screen) != nullptr;
}

// Own tiles shown in the own hand.
std::size_t Standing() {
  auto* area = dynamic_cast<PlayerMahUI*>(SceneTable::Find(TouchPlayer::kOwnHand));
  if (!area) return 0;
  std::vector<MahUI*> tiles;
  area->GetHandMahUI()->GetMahUIs(tiles);
  std::size_t count = 0;
  for (const MahUI* tile : tiles) count += TouchPlayer::Shown(tile);
  return count;
}

// Runs the call in a copy of this process; its exit code (1 when the copy
// saw a failure).
int InChild(const std::function<void()>& run) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    run();
    std::fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

engine::HeadlessView* NewView() {
  engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
  if (view) {
    view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    director().setView(view);
  }
  return view;
}

// The single-player hand, recorded as the replay's script.
void Record(const std::string& path, const std::string& ids) {
  engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
  engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
  ASSERT_NE(NewView(), nullptr);
  TableRecorder recorder;
  {
    TouchPlayer player([](const std::string& key) { return SceneTable::Find(key); }, kStart);
    ISceneFlow::setStartScene(14);
    ISceneFlow::init();
    ASSERT_GE(player.PlayUntil([] { return TouchPlayer::Shown(SceneTable::Find(kEndPanel)); }, kHandFrames), 0)
        << "the recorded hand did not end";
  }
  SceneTable::EndScenes();
  EXPECT_TRUE(recorder.Faults().empty()) << ::testing::PrintToString(recorder.Faults());
  ASSERT_TRUE(recorder.WriteScript(path));
  std::ofstream(ids) << recorder.BrandId() << " " << recorder.NumberId() << "\n";
}

Json::Value ReadJson(const std::string& path) {
  std::ifstream file(path);
  Json::Value root;
  Json::CharReaderBuilder reader;
  std::string errors;
  Json::parseFromStream(reader, file, &root, &errors);
  return root;
}

// The relay's session: the shipped online table script, with the ids the
// single-player server gave the own seat in the login's answer and the
// recorded hand to replay.
bool WriteSession(const std::string& path, const std::string& recorded, unsigned brand, unsigned number) {
  Json::Value script = ReadJson(std::string(PEERS_DIR) + "relay/scripts/online_table.json");
  for (Json::Value& step : script["sessions"][0]) {
    if (step.get("send", 0).asInt() == 12002) {
      step["fields"]["brandId"] = brand;
      step["fields"]["numericId"] = number;
    }
    if (step.isMember("replay")) step["replay"] = recorded;
  }
  std::ofstream out(path);
  out << Json::writeString(Json::StreamWriterBuilder(), script);
  return static_cast<bool>(out.flush());
}

struct Transcript {
  std::vector<std::string> bad;
  std::vector<std::string> tableIn;  // each client table packet: type and hex
  std::string replayed;              // the replay's own check line
  bool ended = false;
};

Transcript ReadTranscript(const std::string& path) {
  Transcript t;
  ForEachTranscriptLine(path, [&t](const Json::Value& value, const std::string& line) {
    const std::string event = value["event"].asString();
    if (event == "check" && value.isMember("bad")) t.bad.push_back(line);
    if (event == "check" && value["ok"].asString().rfind("replay", 0) == 0) t.replayed = value["ok"].asString();
    if (event == "packet" && value["cmd"].asInt() == 11201) {
      t.tableIn.push_back(std::to_string(value["type"].asInt()) + " " + value["body"].asString());
    }
    if (event == "end") t.ended = true;
  });
  return t;
}

// One online run against a relay on the session script; the transcript's
// path. Snapshots when asked.
void PlayOnline(const std::string& session, const std::string& transcript, bool snapshots) {
  PythonPeer relay;
  const int port = relay.start(std::string(PEERS_DIR) + "relay/relay.py",
                               {"--transcript", transcript, "--limit", "200", session});
  ASSERT_GT(port, 0);
  std::size_t tableMessages = 0;
  const AndroidLog::Hook previousHook = AndroidLog::setHook([&](int, const std::string&, const std::string& text) {
    tableMessages += text.find(kTableMessageLine) != std::string::npos;
  });
  const SceneFactory::Creator previousLobby = SceneFactory::RegisterScene(1, &FixtureLobby::scene);
  {
    LobbyProbe probe({port});
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    engine::HeadlessView* view = NewView();
    ASSERT_NE(view, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + kRunBound;
    const auto inTime = [&] { return std::chrono::steady_clock::now() < deadline; };
    TouchPlayer player([](const std::string& key) { return SceneTable::Find(key); }, kStart);
    // Each frame lasts a millisecond at least, so that the relay keeps up,
    // and hands what the Java side received to the main thread.
    const auto until = [&](const std::function<bool()>& done, int frames) {
      return player.PlayUntil(
          [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            EmbeddedJvm::drain();
            return done() || !inTime();
          },
          frames);
    };
    ISceneFlow::setStartScene(1);
    ISceneFlow::init();
    ASSERT_GE(until([] { return Standing() >= 13; }, kLobbyFrames + kHandFrames), 0)
        << "no deal on the online table; heard " << ::testing::PrintToString(FixtureLobby::s_heard);
    ASSERT_TRUE(inTime()) << "no deal within the bound";
    EXPECT_EQ(FixtureLobby::s_heard, (std::vector<std::string>{"OnRespSRS 0 ", "OnRespRoom 0 "}));
    auto* window = SceneTable::Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOnlineGame());
    if (snapshots) {
      EXPECT_TRUE(view->snapshot(BuildPath("online_dealt.png")));
    }
    ASSERT_GE(until([] { return TouchPlayer::Shown(SceneTable::Find(kEndPanel)); }, kHandFrames), 0);
    ASSERT_TRUE(inTime()) << "no end panel within the bound; taps " << ::testing::PrintToString(player.Taps());
    player.Watch(60);
    if (snapshots) {
      EXPECT_TRUE(view->snapshot(BuildPath("online_end_panel.png")));
    }
    // Leaving: the exit menu's leave button (the end panel covers the
    // leave-game button) stands up, the lobby's answer leaves the room and
    // its answer leads back to the lobby screen.
    TouchPlayer::Tap(SceneTable::Find("KW_BTN_EXIT_MENU"));
    player.Watch(10);
    ASSERT_TRUE(TouchPlayer::Shown(SceneTable::Find("KW_BTN_LEAVE")));
    TouchPlayer::Tap(SceneTable::Find("KW_BTN_LEAVE"));
    // The player only watches now: the end panel's start button stays.
    int frames = 0;
    while (!(OnFixtureLobby() && FixtureLobby::s_entries == 2) && frames++ < kLobbyFrames && inTime()) {
      player.Watch(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      EmbeddedJvm::drain();
    }
    ASSERT_TRUE(OnFixtureLobby() && FixtureLobby::s_entries == 2) << "not back in the lobby";
    EXPECT_TRUE(inTime()) << "not back in the lobby within the bound";
    SceneTable::EndScenes();
  }
  SceneFactory::RegisterScene(1, previousLobby);
  AndroidLog::setHook(previousHook);
  relay.stop();
  const Transcript t = ReadTranscript(transcript);
  EXPECT_TRUE(t.ended);
  EXPECT_TRUE(t.bad.empty()) << ::testing::PrintToString(t.bad);
  ASSERT_FALSE(t.replayed.empty()) << "the replay did not finish";
  // The stray packet of another app id never reached the table: one line
  // for each packet the replay sent under the room's id.
  unsigned sent = 0;
  std::sscanf(t.replayed.c_str(), "replay %u sent", &sent);
  EXPECT_GT(sent, 0u);
  EXPECT_EQ(tableMessages, sent);
}

TEST(OnlineGameTest, TheRecordedHandPlaysOnTheOnlineTableAndLeavesThroughTheLobby) {
  const std::string recorded = BuildPath("online_table_recorded.json");
  const std::string ids = BuildPath("online_table_ids.txt");
  ASSERT_EQ(InChild([&] { Record(recorded, ids); }), 0) << "the recording failed";
  unsigned brand = 0;
  unsigned number = 0;
  std::ifstream(ids) >> brand >> number;
  ASSERT_NE(brand, 0u);
  const std::string session = BuildPath("online_table_session.json");
  ASSERT_TRUE(WriteSession(session, recorded, brand, number));

  const std::string first = BuildPath("online_table_first.jsonl");
  const std::string second = BuildPath("online_table_second.jsonl");
  std::remove(first.c_str());
  std::remove(second.c_str());
  EXPECT_EQ(InChild([&] { PlayOnline(session, first, false); }), 0) << "the first online run failed";
  PlayOnline(session, second, true);
  const std::vector<std::string> a = ReadTranscript(first).tableIn;
  const std::vector<std::string> b = ReadTranscript(second).tableIn;
  EXPECT_FALSE(b.empty());
  EXPECT_EQ(a, b) << "the two runs sent different table bytes";
  std::printf("online snapshots: %s %s\n", BuildPath("online_dealt.png").c_str(),
              BuildPath("online_end_panel.png").c_str());
}

}  // namespace
