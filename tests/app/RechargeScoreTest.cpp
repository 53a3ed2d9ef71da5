// The store list's confirmation adds the amount to the saved current score,
// and a screen without the offer panel tells the player in a message box:
// both through the Android side.

#include "app/sdk/Recharge.h"
#include "GUI/Source/GUI.h"
#include "app/sdk/PayCodes.h"
#include "app/bridge/SysFunc.h"
#include "platform/engine/core/ReleasePool.h"
#include "tests/app/AppJvmFixture.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/client/RecordingView.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the two effects of the recharge code that go through the Android side: the saved score
// after a confirmed purchase, and the message box used when the screen has no offer panel. The
// shared Recharge object gets this fixture's view and shell at the start and must lose them at the
// end. The score is written and read back through SysFunc, the message box is found in the JVM's
// recorded calls.
class RechargeScoreTest : public AppJvmFixture {
 protected:
  void SetUp() override {
    AppJvmFixture::SetUp();
    ASSERT_TRUE(recharge().OnCreate(&view, &shell));
    EmbeddedJvm::clearCalls();
  }
  // The shared Recharge object outlives the fixture, so its pointers to view and shell are cleared
  // first. The score is a stored setting and would otherwise be left for the next test.
  void TearDown() override {
    recharge().SetGameView(nullptr);
    recharge().SetGameShell(nullptr);
    SysFunc::RemoveData("KW_DATA_CUR_SCORE");
    engine::ReleasePool::instance().drain();
    AppJvmFixture::TearDown();
  }
  static Recharge& recharge() { return *Recharge::shareRecharge(); }

  RecordingView view;
  NullShell shell;
};

TEST_F(RechargeScoreTest, StoreListConfirmationAddsTheAmountToTheSavedScore) {
  struct Row {
    const char* name;
    int listSwitch;
    bool ok;
    int kind;
    const char* saved;  // null: no setting
    const char* after;  // null: still none
  };
  // With the amount 600, 1000 becomes 1600. The 4294967296 row is 2 to the power of 32 and would
  // lose its upper part in 32-bit arithmetic. Without a saved score none is created.
  const Row rows[] = {
      {"kind 8", PRODUCT_LIST_STORE, true, PAY_CONFIRM_CHARGE, "1000", "1600"},
      {"kind 9", PRODUCT_LIST_STORE, true, PAY_CONFIRM_CHARGE_2, "1000", "1600"},
      {"beyond 32 bits", PRODUCT_LIST_STORE, true, PAY_CONFIRM_CHARGE, "4294967296", "4294967896"},
      {"no saved score", PRODUCT_LIST_STORE, true, PAY_CONFIRM_CHARGE, nullptr, nullptr},
      {"refused", PRODUCT_LIST_STORE, false, PAY_CONFIRM_CHARGE, "1000", "1000"},
      {"other kind", PRODUCT_LIST_STORE, true, 7, "1000", "1000"},
      {"quick recharge", PRODUCT_LIST_QUICK_RECHARGE, true, PAY_CONFIRM_CHARGE, "1000", "1000"},
  };
  for (const Row& row : rows) {
    SysFunc::RemoveData("KW_DATA_CUR_SCORE");
    if (row.saved) SysFunc::SaveStringData("KW_DATA_CUR_SCORE", row.saved);
    game().setProductPictureSwitch(row.listSwitch);
    recharge().OnReqServerPurchaseInfomation(row.ok, 600, row.kind);
    std::string score;
    // The return value tells whether the setting exists, which separates "still none" from an
    // empty score.
    EXPECT_EQ(SysFunc::LoadStringData("KW_DATA_CUR_SCORE", score), row.after != nullptr) << row.name;
    if (row.after) {
      EXPECT_EQ(score, row.after) << row.name;
    }
  }
}

TEST_F(RechargeScoreTest, ScreenWithoutOfferPanelShowsAMessageBox) {
  recharge().ShowRechargeHint(true);
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(提示, 开心豆数量少于该房间限制，进入失败！"));

  GUI panel;
  panel.Create("KW_RECHARGE_HINT", 10, 10, nullptr, nullptr);
  // With the panel on the screen the same call must not open the box.
  const std::map<std::string, GUI*> widgets = {{"KW_RECHARGE_HINT", &panel}};
  view.widgets = &widgets;
  EmbeddedJvm::clearCalls();
  recharge().ShowRechargeHint(true);
  EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("SysMessageBox")));
  // The map and the panel are locals of this test, so the view must let go of them before they are
  // destroyed.
  view.widgets = nullptr;
}

}  // namespace
