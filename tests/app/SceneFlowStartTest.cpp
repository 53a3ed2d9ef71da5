#include "tests/app/FlowFixture.h"

#include "tests/app/bridge/LogCapture.h"

#include "app/caches/GameDataCache.h"
#include "app/http/WebServiceSettings.h"
#include "GUI/Source/CResMgr.h"
#include "config/CCfg.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

ILobby* g_made = nullptr;
ILobby* makeLobby() { return g_made; }

class StartTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    g_lpLobby = nullptr;
    g_made = &lobby;
    ILobby::SetCreator(makeLobby);
  }
  void TearDown() override {
    ILobby::SetCreator(nullptr);
    FlowTest::TearDown();
  }
};

// The start-up's steps as the seams see them, in order, for each start
// scene: none set (the splash), another screen, the single-player table
// (console flag first, as after the loading screen) and an id without a
// scene (an empty frame and a log line).
TEST_F(StartTest, TheStepsInOrderForEachStartScene) {
  const GameDataCache& cache = *GameDataCache::sharedCache();
  const struct {
    int start;
    Events console;
    int shown;
  } rows[] = {{0, {}, 15}, {9, {}, 9}, {14, {"console on"}, 14}, {20, {}, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.start);
    if (row.start) ISceneFlow::setStartScene(row.start);
    g_lpLobby = nullptr;
    factory.asked.clear();
    factory.made.clear();
    events.clear();
    LogCapture log;

    ISceneFlow::init();

    Events expected = {
        "collector " + cache.getConfigText(GameConfigText::TalkingDataId) + " " +
            cache.getConfigText(GameConfigText::QxTalkingDataId),
        "app start " + cache.getConfigText(GameConfigText::TalkingDataId) + "|" +
            cache.getConfigText(GameConfigText::QxTalkingDataId) + "|" +
            cache.getConfigText(GameConfigText::QxTalkingDataGroupId) + "|" +
            cache.getChannelType() + "|" + cache.getKeyword(),
        "point 启动", "flow 启动", "new player 启动(启动成功)", "res-down.init"};
    expected.insert(expected.end(), row.console.begin(), row.console.end());
    expected.push_back("point 房间");
    EXPECT_EQ(events, expected);
    EXPECT_EQ(g_lpLobby, &lobby) << "the lobby is made first";
    // The main group is on in the fixture's scene data: the lobby is 1.
    EXPECT_EQ(factory.asked, (std::vector<int>{1, 4, 5, 6, 11, 17, 12, 13, 14, 9, 8, 20}));
    const std::vector<std::string> lines = log.texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FrameworkConfig.xml"), 1)
        << "one line for the one read of the layout file";
    EXPECT_EQ(factory.made, row.shown ? std::vector<int>{row.shown} : std::vector<int>{});
    frame();
    EXPECT_EQ(runningId(), row.shown);
    EXPECT_NE(director().getRunningScene(), nullptr) << "always a frame";
    if (!row.shown) {
      EXPECT_THAT(log.texts(), ::testing::Contains(HasSubstr("no scene for id 20")));
    }
    director().end();
    frame();
    setView();
  }
}

// The layouts of the screens' nodes and the scene data's resource files are
// loaded, so that the preloads know the screens' textures.
TEST_F(StartTest, LayoutsAndResourcesAreLoaded) {
  ISceneFlow::init();
  EXPECT_TRUE(ISceneFlow::isMainGroup());
  std::set<std::string> textures;
  EXPECT_TRUE(CCfg::GetResSet("KW_HELP", textures));
  EXPECT_EQ(textures, std::set<std::string>{"Flow.Help"});
  EXPECT_TRUE(CCfg::GetResSet("KW_SITE", textures));
  EXPECT_EQ(textures, std::set<std::string>{"Flow.Site"});
  EXPECT_NE(CResMgr::instance()->getAniFrameTexPath("Flow.Help", 0), nullptr);
}

// The services' settings are read with the lobby's configuration, before
// the packs' restore puts their folders ahead: a pack's file of the same
// name read later changes nothing.
TEST_F(StartTest, TheWebServicesSettingsAreReadBeforeAnyPackCanShadowThem) {
  engine::Files::instance().setSearchPaths({FLOW_FIXTURES "pack/"});
  WebServiceSettings::load();
  ASSERT_EQ(WebServiceSettings::get().ResourceSalt, "pack-salt");
  engine::Files::instance().setSearchPaths({FLOW_FIXTURES, GUI_FIXTURES});
  ISceneFlow::init();
  EXPECT_EQ(WebServiceSettings::get().ResourceSalt, "flow-salt") << "read again at start-up";
  engine::Files::instance().addSearchPathInFront(FLOW_FIXTURES "pack/");
  EXPECT_EQ(WebServiceSettings::get().ResourceSalt, "flow-salt") << "never again after it";
}

// Without a factory (before the lobby installs one) the start shows an
// empty frame and says so.
TEST_F(StartTest, WithoutAFactoryAnEmptyFrame) {
  ISceneFactory::Install(nullptr);
  LogCapture log;
  ISceneFlow::init();
  frame();
  EXPECT_NE(director().getRunningScene(), nullptr);
  EXPECT_EQ(runningId(), 0);
  EXPECT_THAT(log.texts(), ::testing::Contains(HasSubstr("no scene for id 15")));
  std::string file = "kept";
  std::string node = "kept";
  std::string resolution = "kept";
  EXPECT_FALSE(ISceneFlow::getSceneNode(4, file, node, resolution));
  EXPECT_EQ(file + node + resolution, "keptkeptkept");
  ISceneFactory::Install(&factory);
}

}  // namespace
