// The main lobby's activity buttons over the Android side: every button
// shows, then the game list's "hidegui" keys for this version and channel
// hide theirs.
#include "tests/lobby/MainSignInFixture.h"

#include "tests/app/bridge/EmbeddedJvm.h"

#include <gtest/gtest.h>

namespace {

// Runs the real UpDateActivityBtns on a sign-in screen and compares the five activity buttons with
// the hide rules of the game list. The rules go into the shared GameDataCache, setHideGui works
// out the keys for the current channel, and the screen then reads that result, so the calls must
// come in this order.
class MainActivityJvmTest : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    EmbeddedJvm::installAndRegister(data.path());
    main = runLayer<SignInScene>()->main();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    // The cache outlives the test. Emptying the list and then calling setHideGui again drops the
    // hidden keys, which would otherwise still apply to later tests.
    GameDataCache::sharedCache()->clearMobileGameListInfo();
    GameDataCache::sharedCache()->setHideGui();
    MainTest::TearDown();
  }

  TempFolder data;
  SignInMain* main = nullptr;
};

TEST_F(MainActivityJvmTest, TheButtonsShowButThoseTheGameListHidesForThisChannel) {
  struct Row {
    const char* channel;
    std::vector<const char*> hidden;
  };
  const Row rows[] = {{"10029", {"KW_BTN_BANK", "KW_BTN_PRIZES"}}, {"70015", {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.channel);
    GameDataCache& game = *GameDataCache::sharedCache();
    game.setConfigText(GameConfigText::ChannelType, row.channel);
    game.clearMobileGameListInfo();
    // Two records split by a semicolon: version, channel, then the keys to hide. Channel 10029
    // matches the first and loses two buttons. Channel 70015 is named just for 2.0.0, so its row
    // expects KW_BTN_STORE to stay.
    game.addGameExts({{"hidegui", "1.0.0'10029'KW_BTN_BANK'KW_BTN_PRIZES;2.0.0'70015'KW_BTN_STORE"}});
    game.setHideGui();

    main->UpDateActivityBtns();

    for (const char* key :
         {"KW_BTN_SIGNIN", "KW_BTN_STORE", "KW_BTN_ACTIVITY", "KW_BTN_PRIZES", "KW_BTN_BANK"}) {
      const bool hidden = std::find_if(row.hidden.begin(), row.hidden.end(), [key](const char* k) {
                            return std::string(k) == key;
                          }) != row.hidden.end();
      EXPECT_EQ(main->GetCfgGui(key)->IsRender() != FALSE, !hidden) << key;
    }
  }
}

}  // namespace
