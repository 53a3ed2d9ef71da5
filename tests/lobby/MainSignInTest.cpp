// The main lobby's sign-in on the test bed: the blinking button, the panel's
// day slots by days in a row (a slot lacking a required widget left as it
// is), the tip, total and rank lines with the kept reward unit, the answer
// of the sign-in service (stored and shown, or refused), the bank login's
// codes, the activity buttons, signs and counter, and the phone-credit hint.
#include "tests/lobby/MainSignInFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/SceneIds.h"

#include "lobby/sites/uiRoomGroupPanel.h"

#include "config/CBinder.h"
#include "config/CCfg.h"
#include "config/CCfgUI.h"
#include "config/ClientImpl.h"

#include "table/widgets/uiNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

// Builds the record that the panel tests store. The rewards run 100, 200 up to 500, so slot i is
// expected to show 100 * (i + 1), and the id is the same 4567 that SetUp gives the lobby cache.
cfgSignIn Record(int days, int rank = 0, int extra = 0) {
  cfgSignIn record;
  record.numericId = 4567;
  record.days = days;
  record.totalReward = 1800;
  record.tip = "明天再来";
  for (int i = 0; i < 5; ++i) record.rewards[i] = std::to_string(100 * (i + 1));
  record.rank = rank;
  record.extraReward = extra;
  return record;
}

class MainSignInTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    // The user's id and a blank record under it are in the caches before the scene starts. The
    // refusal test relies on this record when it expects 0 days afterwards.
    LobbyDataCache::sharedCache()->setNumericID(4567);
    cfgSignIn none;
    none.numericId = 4567;
    GameDataCache::sharedCache()->insertSignInInfo(none);
    main = runLayer<SignInScene>()->main();
    ASSERT_NE(main, nullptr);
    // Calls recorded while the scene started are dropped, so a test that looks for "LoadUserInfo"
    // sees what its own steps caused.
    main->calls.clear();
    relay.calls.clear();
  }
  // text() and rendered() use the result without a null check, so their keys must exist in
  // SignIn.xml.
  GUI* gui(const std::string& key) const { return main->GetCfgGui(key); }
  std::string text(const std::string& key) const { return RecordingMain::WidgetText(gui(key)); }
  bool rendered(const std::string& key) const { return gui(key)->IsRender(); }
  // ShowSigninPanel takes just a show flag, so the record reaches the panel through the cache and
  // has to be stored first.
  void showPanelWith(const cfgSignIn& record) {
    GameDataCache::sharedCache()->insertSignInInfo(record);
    main->ShowSigninPanel(1);
  }

  // Set in SetUp from the running scene; the fixture does not delete it.
  SignInMain* main = nullptr;
};

TEST_F(MainSignInTest, TheSignInButtonBlinksUntilThePanelShows) {
  main->ShowSigninBlink(1);
  EXPECT_TRUE(rendered("KW_ANI_SIGNIN"));
  // No ShowSigninBlink(0) is sent here, so showing the panel must itself stop the blinking.
  showPanelWith(Record(1));
  EXPECT_FALSE(rendered("KW_ANI_SIGNIN")) << "the panel stops the blinking";
  EXPECT_TRUE(rendered("KW_SIGNIN_PANEL_BACK"));
  main->ShowSigninPanel(0);
  EXPECT_FALSE(rendered("KW_SIGNIN_PANEL_BACK"));
}

// Today's slot is days - 1: with 3 days slots 0 to 2 are lit and the border is on slot 2. With 7
// days, more than the five slots, all count as lit and no border shows. The rows reuse one panel,
// so the step from 3 to 7 also proves that an old border and old grey are cleared.
TEST_F(MainSignInTest, TheDaysInARowLightTheSlotsAndTheBorderMarksToday) {
  struct Row {
    int days;
    int lit;
    int border;  // -1: none
  };
  for (const Row& row : {Row{0, 0, -1}, Row{3, 3, 2}, Row{7, 5, -1}, Row{4, 4, 3}}) {
    SCOPED_TRACE(row.days);
    showPanelWith(Record(row.days));
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const std::string n = std::to_string(i);
      EXPECT_TRUE(rendered("KW_SIGNIN_DAY" + n));
      EXPECT_TRUE(rendered("KW_SIGNIN_DOU" + n));
      EXPECT_EQ(text("KW_SIGNIN_DOU" + n), std::to_string(100 * (i + 1)));
      EXPECT_EQ(gui("KW_SIGNIN_DAYS" + n)->GetAniFrameFocus(), i);
      // With 3 days in a row, slots 0 to 2 are in colour and slot 3 is grey.
      const bool grey = i >= row.lit;
      // IsGray() is compared with FALSE first, so that a bool meets a bool in EXPECT_EQ.
      EXPECT_EQ(gui("KW_SIGNIN_DAY" + n)->IsGray() != FALSE, grey);
      EXPECT_EQ(gui("KW_SIGNIN_DAYS" + n)->IsGray() != FALSE, grey);
      if (i != 3) {
        EXPECT_EQ(gui("KW_SIGNIN_DAY_PICS" + n)->IsGray() != FALSE, grey);
      }
      // A border of -1 equals no slot index, so all four borders must then be hidden.
      EXPECT_EQ(rendered("KW_SIGNIN_DAY_BORDER" + n), i == row.border);
    }
    EXPECT_FALSE(rendered("KW_SIGNIN_DAY4")) << "slot 4 lacks its border: left as it is";
    // The record carries 500 for this slot, yet the layout's own text must still be there.
    EXPECT_EQ(text("KW_SIGNIN_DOU4"), "old");
    EXPECT_EQ(text("KW_SIGNIN_KXDTIP"), "明天再来");
    EXPECT_EQ(text("KW_SIGNIN_TOTALTIP"), "您已累计奖励:1800");
  }
}

// The rank widget first holds the unit as its layout text, and the rank line then overwrites it.
// The three shows must run in this order on one panel: the last can name the unit only if it was
// kept from an earlier read.
TEST_F(MainSignInTest, TheRankLineNamesTheExtraRewardInTheLayoutsUnit) {
  showPanelWith(Record(2, 0, 50));
  EXPECT_EQ(text("KW_SIGNIN_RANK"), "金豆") << "rank 0: no rank line";
  EXPECT_FALSE(rendered("KW_SIGNIN_RANK_NUM"));

  // This rank has six digits while five positions are looked at; the check is that they exist, not
  // what they show.
  showPanelWith(Record(2, 250000, 30));
  EXPECT_EQ(text("KW_SIGNIN_RANK"), "额外奖励30金豆");
  ASSERT_TRUE(rendered("KW_SIGNIN_RANK_NUM"));
  auto* number = dynamic_cast<uiNumber*>(gui("KW_SIGNIN_RANK_NUM"));
  ASSERT_NE(number, nullptr);
  for (int position = 0; position < 5; ++position)
    ASSERT_NE(number->GetPosition(position), nullptr) << "five digits";

  // An extra reward of 0 selects the text without an amount. Rank 5 fills the positions as 00005,
  // so position 3 has frame 0 and position 4, the last digit, has frame 5.
  showPanelWith(Record(2, 5, 0));
  EXPECT_EQ(text("KW_SIGNIN_RANK"), "无法得到金豆奖励") << "the unit read once is kept";
  EXPECT_EQ(number->GetPosition(3)->GetAniFrameFocus(), 0) << "padded with zeros";
  EXPECT_EQ(number->GetPosition(4)->GetAniFrameFocus(), 5);
}

TEST_F(MainSignInTest, AnAcceptedSignInIsStoredShownAndReloadsTheUserInformation) {
  main->ShowSigninBlink(1);
  main->ShowLoading(1, 15, uiRoot::LOAD_SIGN_IN);

  // Result 0 means accepted. The rewards come as one string split at the apostrophes, so slot 1
  // shows the second item, 20, and 3 days put the border on slot 2.
  EXPECT_EQ(main->OnRespSignIn(0, "坚持就是胜利", true, 3, 1, 900, "10'20'30'40'50", 0, 0), 1);

  EXPECT_FALSE(rendered("KW_ANI_SIGNIN"));
  EXPECT_TRUE(rendered("KW_SIGNIN_PANEL_BACK"));
  EXPECT_EQ(text("KW_SIGNIN_DOU1"), "20");
  EXPECT_EQ(text("KW_SIGNIN_KXDTIP"), "坚持就是胜利");
  EXPECT_EQ(text("KW_SIGNIN_TOTALTIP"), "您已累计奖励:900");
  EXPECT_TRUE(rendered("KW_SIGNIN_DAY_BORDER2"));
  // Reading the record back from the cache shows that the answer was stored and not merely drawn.
  cfgSignIn stored;
  ASSERT_TRUE(GameDataCache::sharedCache()->getSignInInfo(stored));
  EXPECT_EQ(stored.days, 3);
  EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(), CFlowStep::STEP_LOAD_USER_INFO);
  EXPECT_THAT(relay.calls, Contains("LoadUserInfo"));
}

TEST_F(MainSignInTest, ARefusedSignInShowsTheServicesTextAndStoresNothing) {
  main->ShowSigninBlink(1);
  // A refusal also returns 1, so the return value does not tell the two outcomes apart. The days
  // sent are 3, which makes a wrongly stored answer visible below.
  EXPECT_EQ(main->OnRespSignIn(7, "今日已签到", false, 3, 0, 0, "", 0, 0), 1);
  EXPECT_TRUE(rendered("KW_MSGBOX_HINT"));
  EXPECT_EQ(text("KW_TITLE_HINT"), "签到错误");
  EXPECT_EQ(text("KW_TEXT_HINT"), "今日已签到");
  EXPECT_FALSE(rendered("KW_SIGNIN_PANEL_BACK"));
  EXPECT_TRUE(rendered("KW_ANI_SIGNIN")) << "the button keeps blinking";
  cfgSignIn stored;
  // The result of the call is not checked; what counts is that days is still 0, as in the blank
  // record of SetUp, and not 3.
  GameDataCache::sharedCache()->getSignInInfo(stored);
  EXPECT_EQ(stored.days, 0);
  EXPECT_THAT(relay.calls, Not(Contains("LoadUserInfo")));
}

TEST_F(MainSignInTest, TheBankLoginsCodesGoToTheBankOrShowTheirText) {
  struct Row {
    unsigned char code;
    const char* text;  // null: no box
    bool toBank;
  };
  // Code 0 opens the bank; 21, 22 and 24 share the timeout text, and 1, 3, 23 and 25 the database
  // text. Code 4 does neither: no box, no scene change and no new step.
  const Row rows[] = {{0, nullptr, true},
                      {20, "该游戏目前还不支持银行服务.", false},
                      {21, "登入超时.", false},
                      {22, "登入超时.", false},
                      {24, "登入超时.", false},
                      {1, "数据库异常,请稍后再试.", false},
                      {3, "数据库异常,请稍后再试.", false},
                      {23, "数据库异常,请稍后再试.", false},
                      {25, "数据库异常,请稍后再试.", false},
                      {4, nullptr, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.code));
    // The scene target, the flow step and the box outlive a row, so each is reset; otherwise a row
    // could pass or fail on what the row before it left.
    CSceneFlow::ms_nLastTarget = 0;
    CFlowStep::sharedFlowStep()->GotoStep(CFlowStep::STEP_START);
    gui("KW_MSGBOX_HINT")->SetRender(FALSE);
    main->ShowLoading(1, 0, uiRoot::LOAD_ENTERING);

    EXPECT_EQ(main->OnRespSR(0, 0, 0, row.code), 1);

    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.toBank ? sceneid::BANKINFO : 0);
    EXPECT_EQ(CFlowStep::sharedFlowStep()->GetStep(),
              row.toBank ? CFlowStep::STEP_BANK_INFO_OK : CFlowStep::STEP_START);
    EXPECT_EQ(rendered("KW_MSGBOX_HINT"), row.text != nullptr);
    if (row.text) {
      EXPECT_EQ(text("KW_TITLE_HINT"), "登入银行失败");
      EXPECT_EQ(text("KW_TEXT_HINT"), row.text);
    }
  }
}

TEST_F(MainSignInTest, TheActivityButtonsShowWithTheirLayoutNodes) {
  auto* view = dynamic_cast<ClientImpl*>(main->GetRootGameView());
  ASSERT_NE(view, nullptr);
  CCfgUI* ui = view->GetWnd().GetCfgUI();
  ASSERT_NE(ui, nullptr);
  main->UpDateActivityBtns();
  for (const char* key :
       {"KW_BTN_SIGNIN", "KW_BTN_STORE", "KW_BTN_ACTIVITY", "KW_BTN_PRIZES", "KW_BTN_BANK"}) {
    EXPECT_TRUE(rendered(key)) << key;
    ASSERT_NE(ui->FindBinder(key), nullptr) << key;
    // The layout node's own flag is checked as well as the widget's, because a widget can be shown
    // while its node still says hidden.
    EXPECT_TRUE(ui->FindBinder(key)->GetCfg()->GetRender()) << key << " was hidden in the layout";
  }
}

TEST_F(MainSignInTest, TheActivityCounterShowsOnlyWithActivitiesAndALobby) {
  main->ShowActivityInfo(1);
  EXPECT_FALSE(rendered("KW_ACTIVITY_NUM_BACK")) << "no activity: nothing changes";
  // Both widgets are forced visible first, as a hide could not be noticed on widgets that are
  // already hidden.
  gui("KW_ACTIVITY_NUM_BACK")->SetRender(TRUE);
  gui("KW_ACTIVITY_NUM")->SetRender(TRUE);
  main->ShowActivityInfo(0);
  EXPECT_FALSE(rendered("KW_ACTIVITY_NUM_BACK"));
  EXPECT_FALSE(rendered("KW_ACTIVITY_NUM"));
  // The global lobby pointer is taken away for one call. The check that follows is an EXPECT, so
  // even when it fails the test goes on to put the relay back.
  g_lpLobby = nullptr;
  gui("KW_ACTIVITY_NUM")->SetRender(TRUE);
  main->ShowActivityInfo(0);
  EXPECT_TRUE(rendered("KW_ACTIVITY_NUM")) << "no lobby: nothing happens";
  g_lpLobby = &relay;
}

// In an entry the second field names the group and the fields after it the slots to hide:
// "x#0#0#3" hides slots 0 and 3 of group 0. An entry without slots hides nothing, "y#5#1" must not
// touch group 0, and slot 9 is ignored.
TEST_F(MainSignInTest, HideSignEntriesHideTheSlotsTheyNameOnTheirGroup) {
  auto* groups = dynamic_cast<uiRoomGroupPanel*>(gui("KW_ROOM_GROUP_PANEL"));
  ASSERT_NE(groups, nullptr);
  groups->AddRoomGroup(0);
  GameDataCache& game = *GameDataCache::sharedCache();
  game.clearMobileGameListInfo();
  game.addGroupInfo(GroupInfoX{});
  struct Row {
    std::list<std::string> entries;
    std::vector<bool> shown;  // slots 0 to 3
  };
  const Row rows[] = {
      {{"x#0#0#3"}, {false, true, true, false}},
      {{"x#0"}, {true, true, true, true}},
      {{"x#0#2", "y#5#1", "z#0#9"}, {true, true, false, true}},
      {{}, {true, true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entries.empty() ? std::string("none") : row.entries.front());
    // The rows share one panel, so all four slots are shown again before the next entries are
    // applied.
    for (int slot = 0; slot < 4; ++slot) groups->HideActivityBtn(0, slot, false);
    CSceneFlow::ms_sceneData.hideSigns = row.entries;
    main->UpDateActivitySigns(groups);
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(groups->getActivityIsRenderOrNot(0, slot), row.shown[slot]) << "slot " << slot;
  }
  // The hide list is static and the game list sits in a shared cache, so both are emptied for the
  // tests that follow.
  CSceneFlow::ms_sceneData.hideSigns.clear();
  game.clearMobileGameListInfo();
}

TEST_F(MainSignInTest, ThePhoneCreditHintHides) {
  // The hint must be visible to begin with, or the check after the hide would prove nothing.
  ASSERT_TRUE(rendered("KW_QIANG_HUA_FEI_HINT"));
  main->ShowQiangHuaFeiHintPanel(0);
  EXPECT_FALSE(rendered("KW_QIANG_HUA_FEI_HINT"));
}

}  // namespace
