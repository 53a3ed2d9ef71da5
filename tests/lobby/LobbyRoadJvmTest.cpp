// The lobby road from a plain start, headless, over the Java side's real
// loopback socket against the default run's demo peers
// (tests/peers/demo_peers.py: the scripted relay and web services): the
// splash, then the main lobby; the guest registration fills the login
// panel, its guest button logs in at the relay, the game list's groups
// fill the strip, the room counts come in, the announcement opens with its
// badge, and a touch on the single-player group opens the table (14).

#include "tests/lobby/RelayFixture.h"
#include "tests/peers/TouchPlayer.h"

#include "lobby/LobbyRegistrar.h"
#include "lobby/entry/SceneTempEx.h"
#include "lobby/main/SceneMainMenu.h"
#include "lobby/sites/uiRoomGroupPanel.h"

#include "app/caches/FileParseCenter.h"
#include "app/caches/GameDataCache.h"
#include "app/caches/LobbyDataCache.h"
#include "app/flow/CSceneFlow.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/uiRoot.h"
#include "app/http/WebServiceSettings.h"

#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Scene.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr auto kStepBound = std::chrono::seconds(20);
// The demo's guest account and the single-player group's caption.
constexpr const char* kGuest = "guest01";
constexpr const char* kSinglePlayer = "单人练习";

engine::Director& director() { return engine::Director::getInstance(); }

// A loopback port free a moment ago, for the web peer (the client's lobby
// data names it, so it is chosen before the peer starts).
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

uiRoot* Lobby() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return dynamic_cast<SceneMainMenu*>(screen) ? screen->GetFlowRoot() : nullptr;
}

bool OnSplash() {
  engine::Scene* scene = director().getRunningScene();
  return scene && !scene->getChildren().empty() &&
         dynamic_cast<SceneTempEx*>(scene->getChildren().front()) != nullptr;
}

int RunningScene() {
  IFlowScreen* screen = CSceneFlow::getCurScene();
  return screen ? screen->GetSceneID() : 0;
}

std::string Text(GUI* widget) {
  if (auto* label = dynamic_cast<uiTextCtrl*>(widget)) return label->GetText();
  if (auto* edit = dynamic_cast<uiEditCtrl*>(widget)) return edit->GetText();
  return "<none>";
}

// The shown button of the group strip whose information text is the given
// one.
GUI* GroupButton(GUI* strip, const std::string& info) {
  auto* groups = dynamic_cast<uiRoomGroupPanel*>(strip);
  if (!groups) return nullptr;
  for (unsigned i = 0; i < groups->GetButtonCount(); ++i) {
    uiBMText* text = groups->GetTextInfo(i);
    if (text && text->GetText() && text->GetText() == info && TouchPlayer::Shown(groups->GetButton(i)))
      return groups->GetButton(i);
  }
  return nullptr;
}

int GroupCount(const std::string& caption) {
  std::vector<GroupInfoX> groups;
  GameDataCache::sharedCache()->getGroupInfos(groups);
  for (const GroupInfoX& group : groups)
    if (group.info == caption || group.caption == caption) return group.onlineCount;
  return -1;
}

TEST(LobbyRoadTest, FromThePlainStartTheGuestLogsInAndTheSinglePlayerGroupOpensTheTable) {
  const std::string demo = std::string(SNAPSHOT_DIR) + "lobby_road";
  std::filesystem::remove_all(demo);
  const int webPort = FreePort();
  ASSERT_GT(webPort, 0);
  PythonPeer peers;
  const int relayPort = peers.start(std::string(PEERS_DIR) + "demo_peers.py",
                                    {"--relay-port", "0", "--web-port", std::to_string(webPort), demo});
  ASSERT_GT(relayPort, 0) << "the demo peers did not start";
  ASSERT_TRUE(RegisterLobbyTypes());
  {
    LobbyProbe probe({relayPort});
    // The demo's settings and lobby data (the services at the web peer)
    // are found before the shipped ones.
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    engine::Files::instance().addSearchPathInFront(demo + "/");
    WebServiceSettings::load();
    FileParseCenter::sharedFileParseCenter()->LoadConfigFile();
    engine::HeadlessView* view = engine::HeadlessView::create(960, 640);
    ASSERT_NE(view, nullptr);
    view->setDesignResolutionSize(960, 640, engine::View::Policy::ShowAll);
    director().setView(view);
    const auto until = [](const std::function<bool()>& done) {
      return RelayRun::Until([] { director().step(1.0f / 60); }, done, kStepBound);
    };
    const auto frames = [&](int n) { until([&] { return --n <= 0; }); };

    ISceneFlow::init();
    EXPECT_TRUE(until(OnSplash)) << "the splash comes first";
    ASSERT_TRUE(until([] { return Lobby() != nullptr; })) << "no main lobby after the splash";
    EXPECT_EQ(RunningScene(), ISceneFlow::isMainGroup() ? 1 : 2);

    ASSERT_TRUE(until([] { return Text(Lobby()->GetCfgGui("KW_EDIT_USERNAME")) == kGuest; }))
        << "the guest registration did not fill the login panel";
    frames(30);
    TouchPlayer::Tap(Lobby()->GetCfgGui("KW_BTN_LOGIN_ANONYMITY"));
    ASSERT_TRUE(until([] { return LobbyDataCache::sharedCache()->getSrsState() == 1; }))
        << "the guest did not log in at the relay";
    ASSERT_TRUE(until([] { return Text(Lobby()->GetCfgGui("KW_TEXT_NAME")) == kGuest; }));

    GUI* strip = Lobby()->GetCfgGui("KW_ROOM_GROUP_PANEL");
    ASSERT_TRUE(until([&] { return GroupButton(strip, kSinglePlayer) != nullptr; }))
        << "the game list's groups are not in the strip";
    EXPECT_TRUE(until([] { return GroupCount("四人对战") == 3; }))
        << "the room counts did not come: " << GroupCount("四人对战");
    EXPECT_TRUE(until([] {
      return GameDataCache::sharedCache()->getAnnouncement().find("欢迎来到演示大厅") != std::string::npos;
    })) << "no announcement";
    EXPECT_EQ(Text(Lobby()->GetCfgGui("KW_ANNOUNCE_COUNT")), "1");
    frames(60);
    EXPECT_TRUE(view->snapshot(std::string(SNAPSHOT_DIR) + "lobby_road.png"));

    // The play-time notice and the day's announcement stand over the lobby
    // after the login: the player closes them first.
    for (const char* close : {"KW_DEFEND_BOX_CANCEL", "KW_BTN_ANNOUNCE_CLOSE"}) {
      GUI* button = Lobby()->GetCfgGui(close);
      if (!button || !button->IsRender()) continue;
      TouchPlayer::Tap(button);
      frames(60);
    }
    TouchPlayer::Tap(GroupButton(strip, kSinglePlayer));
    EXPECT_TRUE(until([] { return RunningScene() == 14; })) << "the single-player group did not open the table";
    director().end();
    director().step(0);
  }
  peers.stop();
}

}  // namespace
