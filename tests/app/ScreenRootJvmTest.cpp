// The screen root over the Android side: a screen without a box of its own
// asks the system's box with one or two buttons and hears its answer, and
// the share windows hand the Yarrow SDK the text without its line breaks.

#include "tests/app/ScreenRootFixture.h"

#include "app/flow/CSceneFlow.h"
#include "app/flow/ScreenCodes.h"
#include "tests/app/bridge/EmbeddedJvm.h"

#include "GUI/Source/uiTextCtrl.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class ScreenRootJvm : public ScreenRootTest {
 protected:
  ScreenRootJvm() { ownClock = false; }

  void SetUp() override {
    EmbeddedJvm::installAndRegister(data.path());
    ScreenRootTest::SetUp();
    engine::Files::instance().setWritableDirectory(data.path() + "/");
    EmbeddedJvm::clearCalls();
  }

  TempFolder data;
};

TEST_F(ScreenRootJvm, TheSystemBoxAsksAndAnswersTheScreen) {
  struct Row {
    const char* name;
    signed char okOnly;
    int notifyId;
    int button;
    const char* call;
    int target;  // the flow's last target afterwards
  };
  const Row rows[] = {
      {"notice", TRUE, SCREEN_NOTIFY_NONE, 0, "SysMessageBox(t, x, 确定, 0)", 0},
      {"reconnect, OK", FALSE, SCREEN_NOTIFY_RECONNECT, 0, "SysMessageBox(t, x, 确定|取消, 3)", 2},
      {"reconnect, cancel", FALSE, SCREEN_NOTIFY_RECONNECT, 1, "SysMessageBox(t, x, 确定|取消, 3)", 0},
  };
  TestRoot* table = runScene(14, "KW_FRAMEWORK")->root();
  for (const Row& row : rows) {
    EmbeddedJvm::clearCalls();
    CSceneFlow::ms_nLastTarget = 0;
    EXPECT_TRUE(table->ShowMessageBox("t", "x", row.okOnly, row.notifyId)) << row.name;
    EXPECT_EQ(EmbeddedJvm::calls(), row.call) << row.name;
    EmbeddedJvm::answerBox(row.notifyId, row.button);
    EmbeddedJvm::drain();
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, row.target) << row.name;
  }
}

TEST_F(ScreenRootJvm, SharedTextsLoseTheirLineBreaks) {
  TestRoot* root = runScene(2, "KW_MAINMENU")->root();
  const std::string writable = engine::Files::instance().getWritableDirectory();

  IYRSDKInvoke::ShowShareTextWin("one\ntwo\nthree", false);
  root->GetCfgGui("KW_SHARE_TEXT_BACK_SEND")->SendChildCommand(544, 0, 0);
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("sharePartyYRSDK(0, onetwothree, , false)"));

  EmbeddedJvm::clearCalls();
  IYRSDKInvoke::ShowSharePictureWin("look\nhere", "shot.png", true);
  root->GetCfgGui("KW_SHARE_PICTRUE_BACK_SEND")->SendChildCommand(544, 0, 0);
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("sharePartyYRSDK(2, lookhere, " + writable + "shot.png, true)"));
  auto* tips = dynamic_cast<uiTextCtrl*>(root->GetCfgGui("KW_SHARE_TIPS_TEXT"));
  ASSERT_NE(tips, nullptr);
  EXPECT_STREQ(tips->GetText(), "分享中...");
}

}  // namespace
