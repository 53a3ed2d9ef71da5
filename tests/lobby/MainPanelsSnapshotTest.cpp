// The main lobby's sign-in panel, match information panel, download panel
// and install box on the shipped layout and pictures, drawn headless at
// 960 x 640 with their real operations: each panel shows over the lobby
// and its texts are filled. The pictures go to the build folder.
#include "tests/lobby/ShippedMainFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts six panel operations back to uiMain's own versions, so that the panels are really filled
// and drawn. Whatever else RecordingMain overrides stays as it is there.
class PanelsMain : public ShippedLayout<RecordingMain> {
 public:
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

class MainPanelsSnapshotTest : public ShippedMainOn<MainTest> {
 protected:
  // The base set-up comes first, since the layer runs on what it prepares. If the root is missing,
  // the failed assertion in SetUp keeps the test body from using a null pointer.
  void SetUp() override {
    ShippedMainOn::SetUp();
    main = runLayer<PanelsScene>()->main();
    ASSERT_NE(main, nullptr);
  }
  // The frame draws what the last operation changed; without it the picture could show the state
  // before. A failed assertion leaves only this helper, and the calling test goes on.
  void snapshot(const std::string& name) {
    frame();
    ASSERT_TRUE(headless->snapshot(SNAPSHOT_DIR + name));
  }
  bool rendered(const char* key) const { return main->GetCfgGui(key)->IsRender(); }
  std::string text(const char* key) const { return RecordingMain::WidgetText(main->GetCfgGui(key)); }

  // Belongs to the running scene; the test only looks at it and does not delete it.
  PanelsMain* main = nullptr;
};

TEST_F(MainPanelsSnapshotTest, TheSignInPanelShowsTodaysSlotsAndItsLines) {
  // The cached numeric id and the record's must agree (4567), so that the panel finds this record
  // as the user's own.
  LobbyDataCache::sharedCache()->setNumericID(4567);
  cfgSignIn record;
  record.numericId = 4567;
  record.days = 3;
  record.totalReward = 1800;
  record.tip = "连续签到5天奖励翻倍";
  // Gives the five slots 200, 400, 600, 800 and 1000金豆.
  for (int i = 0; i < 5; ++i) record.rewards[i] = std::to_string(200 * (i + 1)) + "金豆";
  record.rank = 12;
  record.extraReward = 100;
  GameDataCache::sharedCache()->insertSignInInfo(record);
  main->ShowSigninPanel(1);
  EXPECT_TRUE(rendered("KW_SIGNIN_PANEL_BACK"));
  // The line under this key is made from extraReward (100), not from the rank of 12.
  EXPECT_EQ(text("KW_SIGNIN_RANK"), "额外奖励100金豆");
  snapshot("main_signin.png");
}

TEST_F(MainPanelsSnapshotTest, TheMatchPanelAndTheDownloadPanelShowTheirTexts) {
  ZQMatchInfo match;
  match.matchId = 7;
  match.state = 1;
  match.startType = 1;
  match.kind = 2;
  // Despite its name this value is what the panel prints as the fee: 500 here is read back from
  // "ZQMatchSignupFee" below.
  match.signupType = 500;
  match.games = 4;
  match.breakTime = 300;
  match.minPlayers = 8;
  match.maxPlayers = 64;
  match.signupEnd = 1700000000;
  match.matchBegin = 1700005400;
  LobbyDataCache::sharedCache()->setZQMatchInfo(7, match);
  // Selects the match stored just above. Both steps come before the panel is shown, as it takes
  // its match from the cache.
  LobbyDataCache::sharedCache()->setZQMatchid(7);
  main->ShowZQMatchInfo(1);
  EXPECT_TRUE(rendered("KW_ZQMATCHINFO_PANEL_BACK"));
  EXPECT_EQ(text("ZQMatchSignupFee"), "500");
  snapshot("main_match_info.png");
  // Takes the match panel down so that it does not appear in the download picture.
  main->ShowZQMatchInfo(0);

  main->ShowDownLoadScroll(40);
  EXPECT_TRUE(rendered("KW_DOWNLOAD_PANEL_BACK"));
  EXPECT_EQ(text("KW_TEXT_DOWNLOAD"), "40 %");
  snapshot("main_download.png");
  // The install box appears even when no manager is passed.
  main->OnSuccess(nullptr);
  EXPECT_TRUE(rendered("DownloadMessageBox"));
  snapshot("main_install.png");
  // The match lives in a shared cache, so it is removed for the tests that follow.
  LobbyDataCache::sharedCache()->cleanZQMatchInfo();
}

}  // namespace
