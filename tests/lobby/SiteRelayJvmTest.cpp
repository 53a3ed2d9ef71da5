// The site screen's room entry over the Java side's real loopback socket
// against the scripted relay: a login, then a touched room reaches the
// relay as the room's entry, and the online table is asked for only once
// both the preload has started and the lobby has accepted, in either
// order.
#include "lobby/LobbyRegistrar.h"
#include "lobby/SceneFactory.h"
#include "lobby/screens/uiSite.h"

#include "tests/peers/LobbyProbe.h"
#include "tests/peers/PythonPeer.h"
#include "tests/peers/RelayTranscript.h"

#include "app/caches/GameDataCache.h"
#include "app/flow/CSceneFlow.h"
#include "app/flow/ISceneFlow.h"
#include "app/flow/SceneCommon.h"

#include "GUI/Source/CGAtr.h"
#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GUIAnimation.h"
#include "GUI/Source/WidgetCodes.h"
#include "config/CLCFG.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"

#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/View.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using ClientInterface::EVENT::BASIC::EventChildCmd;

// Drives a login, a touch on the site screen and the opening of the table, with a scripted relay
// at the other end. After the touch two things move independently: director().step advances the
// frames that lead to the preload, and EmbeddedJvm::drain delivers the lobby's answer. The test
// fixes their order by choosing which to run first, and reads CSceneFlow::ms_nLastTarget turning
// 13 as the table being asked for. Process-wide state is reset around each run, and the relay's
// transcript is read after the relay has stopped.
engine::Director& director() { return engine::Director::getInstance(); }

// An empty scene registered for target 13, so the switch has something to create without the
// table's own screen.
engine::Scene* TableStandIn() { return engine::create<engine::Scene>(); }

// Drains what the Java side received, a millisecond at a time, until the
// condition holds or two seconds passed; whether it held.
bool DrainUntil(const std::function<bool()>& done) {
  // The condition is tested before the first sleep, so one that already holds costs no time, and
  // once more on return, so one met by the last drain still counts.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EmbeddedJvm::drain();
  }
  return done();
}

struct Transcript {
  std::vector<std::string> bad;
  std::vector<int> roomCommands;  // what the client sent under the room's id
};

Transcript ReadTranscript(const std::string& path) {
  Transcript t;
  ForEachTranscriptLine(path, [&t](const Json::Value& value, const std::string& line) {
    // The raw line is kept for the failure message. A field that a line lacks reads as an empty
    // string or 0, so unrelated events match neither test.
    if (value["event"].asString() == "check" && value.isMember("bad")) t.bad.push_back(line);
    // The direction is the relay's view: in is what the client sent. 12 is the id given to the
    // room in the test below.
    if (value["event"].asString() == "packet" && value["dir"].asString() == "in" && value["appid"].asInt() == 12)
      t.roomCommands.push_back(value["cmd"].asInt());
  });
  return t;
}

// The parameter is true when the lobby's acceptance is to arrive before the preload, false for the
// other way round.
class SiteRelayTest : public ::testing::TestWithParam<bool> {};

TEST_P(SiteRelayTest, ATouchedRoomOpensTheTableOnceThePreloadStartedAndTheLobbyAccepted) {
  const bool acceptedFirst = GetParam();
  TempFolder folder;
  const std::string transcript = folder.path() + "/transcript.jsonl";
  PythonPeer relay;
  const int port = relay.start(std::string(PEERS_DIR) + "relay/relay.py",
                               {"--transcript", transcript, "--limit", "60",
                                std::string(PEERS_DIR) + "relay/scripts/site_enter.json"});
  ASSERT_GT(port, 0);
  // The creator replaced here is kept, so that it can be registered again at the end.
  const SceneFactory::Creator previousTable = SceneFactory::RegisterScene(13, &TableStandIn);
  {
    // The probe lives in its own block, so it is gone before the relay is stopped.
    LobbyProbe probe({port});
    ASSERT_TRUE(probe.run("login alice secret 1"));
    ASSERT_TRUE(probe.run("wait 8000 OnRespSRS"));
    ASSERT_FALSE(probe.heard().empty());
    ASSERT_EQ(probe.heard().back(), "OnRespSRS 0 ");

    engine::Files::instance().setSearchPaths(
        {LOBBY_FIXTURES "site/", LOBBY_FIXTURES, TABLE_FIXTURES, GUI_FIXTURES});
    RegisterConfigTypes();
    RegisterLobbyTypes();
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    GUIAnimation::InitAnimationMap("no-such-animations.xml");
    // This static outlives a run: left at 13 by the first order, it would end the frame loop of
    // the second before its first step.
    CSceneFlow::ms_nLastTarget = 0;
    GameDataCache& game = *GameDataCache::sharedCache();
    // The cache is shared by both runs too, so the list is cleared before this run's single room
    // is added.
    game.clearMobileGameListInfo();
    RoomInfoX room;
    room.name = "房间";
    room.attributes["id"] = "12";
    game.addRoomInfo(room);

    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    engine::Scene* scene = ISceneFlow::getScenePtr(9);
    ASSERT_NE(scene, nullptr);
    director().runWithScene(scene);
    director().step(1.0f / 60);
    auto* site = dynamic_cast<uiSite*>(dynamic_cast<SceneCommon*>(scene->getChildren().front())->GetRootGui());
    ASSERT_NE(site, nullptr);

    // The click is passed to the screen as if its room panel had reported it. It travels as raw
    // bytes with their size, so touch has to stay alive for the call.
    EventChildCmd touch;
    touch.SetKey("KW_SITE_PANEL");
    touch.command = WidgetCodes::kClick;
    touch.lparam = 0;
    site->Invoke(nullptr, EventChildCmd::ID, reinterpret_cast<const char*>(&touch), sizeof touch);
    if (acceptedFirst) {
      // No frame runs until the lobby's acceptance is in.
      ASSERT_TRUE(DrainUntil([site] { return site->GetEnterResult() == uiSite::ENTER_ACCEPTED; }));
    }
    // Without draining, the lobby's answer waits on the Java side while the
    // frames count up to the preload.
    int frame = 0;
    // frame counts completed steps, including those that take the continue below; 600 is the bound
    // if the table is never asked for.
    for (; frame < 600 && CSceneFlow::ms_nLastTarget != 13; ++frame) {
      director().step(1.0f / 60);
      if (!site->IsPreloadStarted()) continue;
      if (site->GetEnterResult() != uiSite::ENTER_ACCEPTED) {
        // Reaching the preload without an acceptance is right only in the order that holds the
        // answer back.
        EXPECT_FALSE(acceptedFirst);
        ASSERT_TRUE(DrainUntil([site] { return site->GetEnterResult() == uiSite::ENTER_ACCEPTED; }));
        EXPECT_NE(CSceneFlow::ms_nLastTarget, 13) << "not before the next frame";
      }
    }
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, 13);
    // With the acceptance already in, the step that starts the preload also asks for the table.
    // Otherwise the answer is drained after that step, and it takes one more to act on it.
    EXPECT_EQ(frame, acceptedFirst ? uiSite::ENTER_FRAMES_BEFORE_PRELOAD : uiSite::ENTER_FRAMES_BEFORE_PRELOAD + 1);

    CSceneFlow* flow = CSceneFlow::sharedSceneFlow();
    // The scene change is completed by hand, textures first and then the animation's end, before
    // the director is shut down and the configuration caches are emptied for the next run.
    flow->textureLoadedCallback(1.0f);
    flow->animationFinishCallback(0);
    CGAtr::ReleaseWillDeletes();
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
  }
  SceneFactory::RegisterScene(13, previousTable);
  // Stopped before the transcript is read, so nothing more is being written to it.
  relay.stop();
  const Transcript t = ReadTranscript(transcript);
  EXPECT_TRUE(t.bad.empty()) << ::testing::PrintToString(t.bad);
  EXPECT_FALSE(t.roomCommands.empty()) << "the room's entry reached the relay";
}

INSTANTIATE_TEST_SUITE_P(BothOrders, SiteRelayTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Names the two runs by their order instead of by a bare index.
                           return std::string(info.param ? "AcceptedFirst" : "PreloadFirst");
                         });

}  // namespace
