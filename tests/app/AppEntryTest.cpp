// The native init, the application delegate's launch, background and
// foreground, and the desktop launcher's options, on the headless view and
// a scene factory of empty scenes that records what it was asked for.
#include "app/start/AppDelegate.h"
#include "app/start/AppRegistrar.h"
#include "app/flow/CSceneFlow.h"
#include "app/start/ClientServices.h"
#include "app/start/DesktopOptions.h"
#include "app/caches/GameDataCache.h"
#include "app/start/IDataCollect.h"
#include "app/flow/IFlowScreen.h"
#include "app/flow/IFlowStep.h"
#include "app/flow/ISceneFactory.h"
#include "app/start/ITKSwitch.h"
#include "app/flow/ITableScreen.h"
#include "app/caches/LobbyDataCache.h"
#include "app/start/NativeInit.h"
#include "app/bridge/SysFunc.h"
#include "client/IClientServices.h"
#include "config/CBinder.h"
#include "GUI/Source/CBaseScene.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/backend/Launcher.h"
#include "platform/engine/core/Create.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/core/Layer.h"
#include "platform/engine/core/ReleasePool.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/media/AudioEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the application's launch, background and foreground handling, its desktop options and the
// services it offers the client logic, and checks what recording objects were asked to do. The
// fixture installs those objects at the static interfaces, start() performs the native init and
// one frame on a headless view, and the tests then read the recorders, the director and the
// caches. Director, scene flow, files, audio and caches are shared by the whole process, so each
// change a test makes to them has to be undone before the next test runs.
engine::Director& director() { return engine::Director::getInstance(); }

// A screen of the flow with only its id.
class FakeScreen : public engine::Layer, public IFlowScreen {
 public:
  explicit FakeScreen(int id) : id_(id) {}
  int GetSceneID() override { return id_; }
  bool StartSceneAni(signed char) override { return false; }
  void menuCloseCallback(engine::Ref*) override {}
  uiRoot* GetFlowRoot() override { return nullptr; }

 private:
  int id_;
};

// Makes an empty scene holding a FakeScreen of the id, and keeps the ids
// it was asked for.
class RecordingFactory : public ISceneFactory {
 public:
  engine::Scene* getScenePtr(int id) override {
    made.push_back(id);
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(engine::create<FakeScreen>(id));
    return scene;
  }
  bool getSceneNode(int, std::string&, std::string&, std::string&) override { return false; }

  std::vector<int> made;
};

// Keeps the console settings in the order they come, so an empty list means setConsole was not
// called at all.
class RecordingTable : public ITableScreen {
 public:
  void setConsole(bool on) override { console.push_back(on); }
  void startOnLine() override {}
  std::vector<bool> console;
};

class RecordingAnalytics : public IDataCollect {
 public:
  // A call with onlyGet false marks the collector as existing; one with onlyGet true just reports
  // the mark. It starts false, so a test that needs a collector has to make this call itself.
  bool sharedData(const std::string&, bool onlyGet, const std::string&) override {
    if (!onlyGet) exists = true;
    return exists;
  }
  void onAppResume() override { calls.push_back("onAppResume"); }
  void onAppClose() override { calls.push_back("onAppClose"); }
  void pushSceneFlow(const std::string& text) override { calls.push_back("pushSceneFlow " + text); }
  void pushSituation(const std::string& text) override { calls.push_back("pushSituation " + text); }
  void pushTimes(const std::string& event, const std::string& label, bool flag,
                 const std::string& extra) override {
    // Joins the fields with bars and keeps empty ones visible: an event with no label, a false
    // flag and no extra text reads "pushTimes name||0|".
    calls.push_back("pushTimes " + event + "|" + label + "|" + (flag ? "1" : "0") + "|" + extra);
  }
  void pushTimePoint2(const std::string& name) override { calls.push_back("pushTimePoint2 " + name); }

  bool exists = false;
  std::vector<std::string> calls;
};

class FixedStep : public IFlowStep {
 public:
  int GetStep() override { return step; }
  // Ignored on purpose of the class: the login step stays at the value the test stored in step.
  void GotoStep(int) override {}
  void LoadTempSession() override {}
  void PayProduct(int) override {}
  int step = 0;
};

// Music that a pause stops and a resume starts again.
class RecordingMusic : public engine::AudioBackend {
 public:
  bool preloadEffect(const std::string&) override { return true; }
  void unloadEffect(const std::string&) override {}
  bool playEffect(unsigned, const std::string&, bool) override { return true; }
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  bool isEffectPlaying(unsigned) const override { return false; }
  void setEffectsVolume(float) override {}
  bool playMusic(const std::string&, bool) override { return playing = true; }
  void stopMusic() override { playing = false; }
  void pauseMusic() override { playing = false; }
  void resumeMusic() override { playing = true; }
  bool isMusicPlaying() const override { return playing; }
  void setMusicVolume(float) override {}

  bool playing = false;
};

constexpr int kSplash = 15;
constexpr int kConsoleTable = 14;

class AppEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAppEntry();
    ISceneFactory::Install(&factory);
    ITableScreen::Install(&table);
    IDataCollect::Install(&analytics);
    IFlowStep::Install(&step);
    // The flow's target is static and survives from test to test. Cleared here, a 0 after the test
    // means the flow was sent nowhere.
    CSceneFlow::ms_nLastTarget = 0;
    CSceneFlow::ms_sceneData.mainGroup = false;
  }
  void TearDown() override {
    // Ending, stepping and draining come first, so the scenes are let go while the interfaces they
    // may call are still installed. The installs of null follow because the recorders are members
    // of this fixture and die with it.
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
    // A test that sends the application to the background leaves the director stopped, which would
    // carry over to the next test.
    director().startAnimation();
    ISceneFlow::setStartScene(kSplash);
    NativeInit::setHeadless(false);
    IFlowStep::Install(nullptr);
    IDataCollect::Install(nullptr);
    ITableScreen::Install(nullptr);
    ISceneFactory::Install(nullptr);
  }

  // The native init on a headless surface, then the first frame.
  void start(int width, int height) {
    // The kind of view has to be chosen before init, which makes the view. The step afterwards
    // lets the start scene become the running one.
    NativeInit::setHeadless(true);
    engine::Launcher::init(width, height);
    director().step(0);
  }

  RecordingFactory factory;
  RecordingTable table;
  RecordingAnalytics analytics;
  FixedStep step;
};

TEST_F(AppEntryTest, TheFirstNativeInitLaunchesAndALaterOneChangesNothing) {
  start(1280, 720);
  // Without a view the test ends here instead of reading sizes through a null pointer below.
  ASSERT_TRUE(director().hasView()) << "no headless surface here";
  AppDelegate* const delegate = NativeInit::delegate();
  ASSERT_NE(delegate, nullptr);
  const engine::View* view = director().getView();
  EXPECT_EQ(view->getFrameSize().width, 1280);
  EXPECT_EQ(view->getFrameSize().height, 720);
  EXPECT_EQ(SysFunc::GetScreenWidth(), 1280);
  EXPECT_EQ(SysFunc::GetScreenHeight(), 720);
  EXPECT_EQ(view->getDesignResolutionSize().width, 1280);
  EXPECT_EQ(view->getDesignResolutionSize().height, 720);
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
  EXPECT_FALSE(director().isDisplayStats());
  EXPECT_EQ(factory.made, std::vector<int>{kSplash});

  // The surface re-made: the same view, delegate and scenes.
  engine::Launcher::init(640, 480);
  director().step(0);
  EXPECT_EQ(director().getView(), view);
  // The second init asked for 640 x 480, yet the frame keeps the width of the first, and the
  // factory below still has a single request.
  EXPECT_EQ(view->getFrameSize().width, 1280);
  EXPECT_EQ(NativeInit::delegate(), delegate);
  EXPECT_EQ(factory.made, std::vector<int>{kSplash});
}

TEST_F(AppEntryTest, WithoutAViewTheScreenIsZeroAndTheDelegateAbsent) {
  EXPECT_FALSE(director().hasView());
  EXPECT_EQ(SysFunc::GetScreenWidth(), 0);
  EXPECT_EQ(SysFunc::GetScreenHeight(), 0);
  EXPECT_EQ(NativeInit::view(), nullptr);
}

struct StartCase {
  const char* name;
  int option;  // 0: the launcher's options never handed over
  int expected;
  std::vector<bool> console;
};

class StartSceneTest : public AppEntryTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSceneTest, RunsTheStartSceneFirst) {
  const StartCase& c = GetParam();
  // Applied before start(), because the native init already asks the factory for the start scene.
  // With option 0 the start scene stays at its default, the splash. With 14 the factory is asked
  // for 14 and the table receives one setConsole(true).
  if (c.option != 0) DesktopOptions::apply("", "", true, c.option);
  start(960, 640);
  ASSERT_TRUE(director().hasView());
  EXPECT_EQ(factory.made, std::vector<int>{c.expected});
  EXPECT_EQ(table.console, c.console);
  // Looks at the screen that is running, not just at the one the factory was asked to make.
  IFlowScreen* screen = CSceneFlow::getCurScene();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetSceneID(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartSceneTest,
    ::testing::Values(StartCase{"NoneIsTheSplash", 0, kSplash, {}},
                      StartCase{"TheGivenScene", 9, 9, {}},
                      StartCase{"TheSinglePlayerTableSetsTheConsoleFlagFirst", kConsoleTable,
                                kConsoleTable, {true}}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(AppEntryTest, DesktopOptionsSetTheSearchPathsTheDataFolderAndTheViewKind) {
  engine::Files& files = engine::Files::instance();
  const std::vector<std::string> before = files.getSearchPaths();
  const std::string beforeData = files.getWritableDirectory();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "app_entry_data";
  // The text is split at colons, the empty piece between the two colons is dropped, and a missing
  // end slash is added: "first::second/" becomes "first/" and "second/". The data folder gains its
  // slash the same way.
  DesktopOptions::apply("first::second/", data.string(), true, 9);
  EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"first/", "second/"}));
  EXPECT_EQ(files.getWritableDirectory(), data.string() + "/");
  EXPECT_TRUE(NativeInit::isHeadless());
  EXPECT_EQ(ISceneFlow::getStartScene(), 9);

  // Empty texts keep what is set.
  DesktopOptions::apply("", "", false, 9);
  EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"first/", "second/"}));
  EXPECT_EQ(files.getWritableDirectory(), data.string() + "/");
  // The view kind has no value that means keep: it follows the argument of each call, unlike the
  // empty texts.
  EXPECT_FALSE(NativeInit::isHeadless());
  files.setSearchPaths(before);
  files.setWritableDirectory(beforeData);
  std::filesystem::remove_all(data);
}

TEST_F(AppEntryTest, TheDesignerOptionSwitchesTheDesignerOnAndSearchesItsCopiesFirst) {
  engine::Files& files = engine::Files::instance();
  const std::vector<std::string> before = files.getSearchPaths();
  const std::string beforeData = files.getWritableDirectory();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "app_entry_designer";
  DesktopOptions::apply("assets/", data.string(), true, 9);
  EXPECT_FALSE(CBinder::ms_bPrettyCanInit);
  EXPECT_FALSE(CBaseScene::isNotifyControl());
  DesktopOptions::apply("assets/", data.string(), true, 9, true);
  EXPECT_TRUE(CBinder::ms_bPrettyCanInit);
  EXPECT_TRUE(CBaseScene::isNotifyControl());
  // The Resource folder under the data folder goes in front of the given paths, so a file found
  // there hides the one of the same name in assets.
  EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{data.string() + "/Resource/", "assets/"}));
  // The common TearDown does not reset these two static switches, so the designer would stay on
  // for later tests.
  CBinder::SetPrettyCanInit(0);
  CBaseScene::setNotifyControl(FALSE);
  files.setSearchPaths(before);
  files.setWritableDirectory(beforeData);
  std::filesystem::remove_all(data);
}

TEST_F(AppEntryTest, TheSnapshotWritesTheLastFrameAndNeedsAView) {
  // A picture left by an earlier run would let the checks below pass on old data.
  const std::filesystem::path shot = std::filesystem::temp_directory_path() / "app_entry_shot.png";
  std::filesystem::remove(shot);
  // No view exists yet, so there is no frame to write and the call must answer false.
  EXPECT_FALSE(DesktopOptions::snapshot(shot.string()));
  start(320, 200);
  ASSERT_TRUE(director().hasView());
  director().step(1.0f / 60);
  ASSERT_TRUE(DesktopOptions::snapshot(shot.string()));
  engine::Image image;
  ASSERT_TRUE(image.loadFromFile(shot.string()));
  EXPECT_EQ(image.width(), 320);
  EXPECT_EQ(image.height(), 200);
  std::filesystem::remove(shot);
}

struct ForegroundCase {
  const char* name;
  int scene;  // 0: no scene runs
  int loginStep;
  bool mainGroup;
  bool musicResumed;
  int lastTarget;  // where the flow was sent (0: nowhere)
};

class ForegroundTest : public AppEntryTest, public ::testing::WithParamInterface<ForegroundCase> {
 protected:
  void SetUp() override {
    AppEntryTest::SetUp();
    // The opener has to be in place before the audio engine starts, since the engine gets its
    // device from it. Ownership of the music object moves to the engine with the return, and
    // music_ is a plain pointer to it. The previous opener is kept so that TearDown can put it
    // back.
    before_ = engine::AudioEngine::setDeviceOpener([this] {
      auto music = std::make_unique<RecordingMusic>();
      music_ = music.get();
      return music;
    });
    engine::AudioEngine::shared().start();
  }
  void TearDown() override {
    engine::AudioEngine::shared().end();
    engine::AudioEngine::setDeviceOpener(before_);
    AppEntryTest::TearDown();
  }

  RecordingMusic* music_ = nullptr;

 private:
  engine::AudioEngine::DeviceOpener before_;
};

TEST_P(ForegroundTest, BackgroundThenForeground) {
  const ForegroundCase& c = GetParam();
  if (c.scene != 0) {
    // Runs the scene directly, without the native init; the step makes it the current one before
    // the delegate is tried.
    director().runWithScene(factory.getScenePtr(c.scene));
    director().step(0);
  }
  step.step = c.loginStep;
  CSceneFlow::ms_sceneData.mainGroup = c.mainGroup;
  engine::AudioEngine& audio = engine::AudioEngine::shared();
  audio.playBackgroundMusic("music.ogg", true);
  // Marks the collector as existing. Without this the return to the foreground records no
  // onAppResume, as the test after the table shows.
  analytics.sharedData({}, false, {});
  AppDelegate delegate;

  delegate.didEnterBackground();
  EXPECT_FALSE(director().isAnimating());
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_TRUE(GameDataCache::sharedCache()->getIsAppEnterBackground());
  // The whole list is compared, so order counts: both pushes must come before onAppClose.
  EXPECT_EQ(analytics.calls,
            (std::vector<std::string>{"pushSceneFlow 退出", "pushSituation 关闭", "onAppClose"}));

  // Drops the background calls, so the front of the list is the first call made on the way back.
  analytics.calls.clear();
  delegate.willEnterForeground();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_FALSE(GameDataCache::sharedCache()->getIsAppEnterBackground());
  ASSERT_FALSE(analytics.calls.empty());
  EXPECT_EQ(analytics.calls.front(), "onAppResume");
  EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.musicResumed);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, c.lastTarget);
}

// The login step and the scene together decide the outcome. Steps 1, 2, 3 and 10 send the flow to
// a lobby, while 0 and 4 leave it alone; the single-player table 14 stays even at step 1. The
// lobby is 2, or 1 when mainGroup is set. Music is resumed at the tables 13 and 14 and not in the
// other cases: scene 13 at step 1 resumes it and still goes to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForegroundTest,
    ::testing::Values(
        ForegroundCase{"SinglePlayerTableKeepsItsScene", 14, 1, false, true, 0},
        ForegroundCase{"OnlineTableAtAnEarlyLoginStepGoesToTheLobby", 13, 1, false, true, 2},
        ForegroundCase{"OnlineTableLoggedInStays", 13, 4, false, true, 0},
        ForegroundCase{"LobbyAtStepTwoGoesToTheMainGroupLobby", 2, 2, true, false, 1},
        ForegroundCase{"SiteAtStepThree", 9, 3, false, false, 2},
        ForegroundCase{"HelpAtStepTen", 4, 10, false, false, 2},
        ForegroundCase{"OtherSceneAtStepFourStays", 9, 4, false, false, 0},
        ForegroundCase{"OtherSceneAtStepZeroStays", 9, 0, false, false, 0},
        ForegroundCase{"NoSceneAtAnEarlyStep", 0, 1, false, false, 2}),
    [](const ::testing::TestParamInfo<ForegroundCase>& info) { return std::string(info.param.name); });

TEST_F(AppEntryTest, ForegroundWithoutACollectorRecordsNoResume) {
  AppDelegate delegate;
  delegate.didEnterBackground();
  // Leaves only what the foreground half records, which must be nothing because sharedData was
  // never asked to make a collector here.
  analytics.calls.clear();
  delegate.willEnterForeground();
  EXPECT_TRUE(analytics.calls.empty());
}

class RecordingChannel : public ITKSwitch {
 public:
  void onCustomTimesEveQX(const std::string& eventId, const std::string& name,
                          const TextMap& values) override {
    // Records the first pair alone, so values must not be empty: begin() of an empty map may not
    // be read.
    events.push_back(eventId + "|" + name + "|" + values.begin()->first + "=" + values.begin()->second);
  }
  void onPayShoppingQX(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
  std::vector<std::string> events;
};

TEST_F(AppEntryTest, TheClientLogicsServicesAnswerFromTheCachesAndTheAnalytics) {
  IClientServices& services = IClientServices::Get();
  ASSERT_EQ(&services, &ClientServices::instance()) << "installed at start-up";
  GameDataCache* game = GameDataCache::sharedCache();
  game->setConfigText(GameConfigText::Keyword, "wugang");
  game->setConfigText(GameConfigText::ChannelType, "20001");
  EXPECT_EQ(services.GetGameKeyword(), "wugang");
  EXPECT_EQ(services.GetChannelType(), "20001");

  LobbyDataCache* lobby = LobbyDataCache::sharedCache();
  lobby->setRoomMode(IClientServices::ROOM_CONTINUOUS_MATCH);
  EXPECT_EQ(services.GetRoomMode(), IClientServices::ROOM_CONTINUOUS_MATCH);
  // A match record is found by brand and numeric id together. The pair 3 and 77 gives the score
  // 1234; 3 and 78 has no record, so the call answers false and the -1 set beforehand stays.
  matchPlayerInfoX player;
  player.brandId = 3;
  player.numericId = 77;
  player.score = 1234;
  player.rank = 1;
  lobby->changeMatchRank(player, 0);
  long long score = -1;
  EXPECT_TRUE(services.GetMatchUserInfo(3, 77, score));
  EXPECT_EQ(score, 1234);
  score = -1;
  EXPECT_FALSE(services.GetMatchUserInfo(3, 78, score));
  EXPECT_EQ(score, -1) << "no record leaves the score";
  lobby->cleanMatchUserInfo();
  lobby->setRoomMode(0);

  RecordingChannel channel;
  ITKSwitch::Install(&channel);
  services.PushTimes("双击出牌");
  services.PushTimePoint("出牌回应");
  services.CustomEvent("80040", "游戏超时事件", {{"超时步骤", "出牌超时"}});
  // The channel is a local object, so it is uninstalled before it goes out of scope.
  ITKSwitch::Install(nullptr);
  EXPECT_EQ(analytics.calls,
            (std::vector<std::string>{"pushTimes 双击出牌||0|", "pushTimePoint2 出牌回应"}));
  EXPECT_EQ(channel.events, std::vector<std::string>{"80040|游戏超时事件|超时步骤=出牌超时"});
  // The game cache outlives the test, so the two texts set above are emptied again.
  game->setConfigText(GameConfigText::Keyword, "");
  game->setConfigText(GameConfigText::ChannelType, "");
}

}  // namespace
