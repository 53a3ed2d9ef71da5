// The main lobby's sign-in panel, match information panel, download panel
// and install box on the shipped layout and pictures, drawn headless at
// 960 x 640 with their real operations: each panel shows over the lobby
// and its texts are filled. The pictures go to the build folder.
#include "tests/lobby/MainFixture.h"

#include "GUI/Source/CResMgr.h"

#include "platform/engine/backend/HeadlessView.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PanelsMain : public RecordingMain {
 public:
  void getSceneNode(std::string& file, std::string& node, std::string& resolution) override {
    file = "FrameworkConfig.xml";
    node = "KW_MAINMENU";
    resolution = "960-640";
  }
  void ShowSigninBlink(signed char blink) override { uiMain::ShowSigninBlink(blink); }
  void ShowSigninPanel(signed char show) override { uiMain::ShowSigninPanel(show); }
  void ShowZQMatchInfo(signed char show) override { uiMain::ShowZQMatchInfo(show); }
  void UpDateZQMatchSignupPlayerCnt() override { uiMain::UpDateZQMatchSignupPlayerCnt(); }
  void ShowDownLoadScroll(int percent) override { uiMain::ShowDownLoadScroll(percent); }
  void OnSuccess(DownLoadManager* manager) override { uiMain::OnSuccess(manager); }
};

class PanelsScene : public SceneMainMenu {
 public:
  HGUI CreateRootGui() override { return new PanelsMain(); }
  PanelsMain* main() { return static_cast<PanelsMain*>(GetFlowRoot()); }
};

class MainPanelsSnapshotTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    engine::Files::instance().addSearchPathInFront(ASSETS_SOURCE_DIR);
    engine::Files::instance().addSearchPathInFront(ASSETS_BUILD_DIR);
    for (const char* res : {"Res/Game.xml", "Res/Common.xml", "Res/MainMenu.xml", "Res/Sound.xml"})
      ASSERT_TRUE(CResMgr::instance()->parseXML(res)) << res;
    headless = engine::HeadlessView::create(960, 640);
    ASSERT_NE(headless, nullptr);
    director().setView(headless);
    main = runLayer<PanelsScene>()->main();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    MainTest::TearDown();
    engine::TextureCache::instance().removeAllTextures();
    engine::Files::instance().removeSearchPath(ASSETS_BUILD_DIR);
    engine::Files::instance().removeSearchPath(ASSETS_SOURCE_DIR);
  }
  void snapshot(const std::string& name) {
    frame();
    ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR + name));
  }
  bool rendered(const char* key) const { return main->GetCfgGui(key)->IsRender(); }
  std::string text(const char* key) const { return RecordingMain::WidgetText(main->GetCfgGui(key)); }

  engine::HeadlessView* headless = nullptr;
  PanelsMain* main = nullptr;
};

TEST_F(MainPanelsSnapshotTest, TheSignInPanelShowsTodaysSlotsAndItsLines) {
  LobbyDataCache::sharedCache()->setNumericID(4567);
  cfgSignIn record;
  record.numericId = 4567;
  record.days = 3;
  record.totalReward = 1800;
  record.tip = "连续签到5天奖励翻倍";
  for (int i = 0; i < 5; ++i) record.rewards[i] = std::to_string(200 * (i + 1)) + "金豆";
  record.rank = 12;
  record.extraReward = 100;
  GameDataCache::sharedCache()->insertSignInInfo(record);
  main->ShowSigninPanel(1);
  EXPECT_TRUE(rendered("KW_SIGNIN_PANEL_BACK"));
  EXPECT_EQ(text("KW_SIGNIN_RANK"), "额外奖励100金豆");
  snapshot("main_signin.png");
}

TEST_F(MainPanelsSnapshotTest, TheMatchPanelAndTheDownloadPanelShowTheirTexts) {
  ZQMatchInfo match;
  match.matchId = 7;
  match.state = 1;
  match.startType = 1;
  match.kind = 2;
  match.signupType = 500;
  match.games = 4;
  match.breakTime = 300;
  match.minPlayers = 8;
  match.maxPlayers = 64;
  match.signupEnd = 1700000000;
  match.matchBegin = 1700005400;
  LobbyDataCache::sharedCache()->setZQMatchInfo(7, match);
  LobbyDataCache::sharedCache()->setZQMatchid(7);
  main->ShowZQMatchInfo(1);
  EXPECT_TRUE(rendered("KW_ZQMATCHINFO_PANEL_BACK"));
  EXPECT_EQ(text("ZQMatchSignupFee"), "500");
  snapshot("main_match_info.png");
  main->ShowZQMatchInfo(0);

  main->ShowDownLoadScroll(40);
  EXPECT_TRUE(rendered("KW_DOWNLOAD_PANEL_BACK"));
  EXPECT_EQ(text("KW_TEXT_DOWNLOAD"), "40 %");
  snapshot("main_download.png");
  main->OnSuccess(nullptr);
  EXPECT_TRUE(rendered("DownloadMessageBox"));
  snapshot("main_install.png");
  LobbyDataCache::sharedCache()->cleanZQMatchInfo();
}

}  // namespace
