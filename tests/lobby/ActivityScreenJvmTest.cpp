// The activities screen over the Android side (its web view records what
// it is asked): one activity opening at once and leaving on back, three
// listed with back returning to the list then leaving, a refused session,
// the web view's rectangle under the widgets' scales, only web addresses
// opening, no placeholder opening nothing, and no activity at all.
#include "tests/lobby/ScreensFixture.h"
#include "tests/lobby/WebInvokeCalls.h"

#include "lobby/lists/uiActivityPanel.h"
#include "lobby/screens/uiActivity.h"

#include "tests/app/AppJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include "app/bridge/SysFunc.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Activities are put into the game's extension data, the screen is opened over them, and the tests
// read what it asked of the session service and of the web view. The data must be in place before
// openScreen(), since the number of activities decides at opening between the page, the list and
// the empty text. No page opens until the session is answered, and the tests give that answer
// themselves through OnRespTempSession(). Opening and going back both clear the recorded calls
// first, so WebCalls() shows only what followed.
std::vector<std::string> WebCalls() { return WebViewCalls(); }

class ActivityScreenTest : public ScreensOn<AppJvmFixture> {
 protected:
  void SetUp() override {
    ScreensOn<AppJvmFixture>::SetUp();
    // This replaces the whole list of search paths, so it comes after the base set-up; the screen
    // fixtures stand first and win where names clash.
    engine::Files::instance().setSearchPaths({SCREEN_FIXTURES, LOBBY_FIXTURES, TABLE_FIXTURES, GUI_FIXTURES});
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_lists.xml"));
    // The scene that the back button leaves for; the tests look for this 2 as the last target.
    uiActivity::ms_nFromScene = 2;
  }
  // The activities of one game's extensions, addresses first.
  static void activities(const std::vector<std::string>& urls) {
    // Cleared first because a test may call this more than once, and entries of a longer earlier
    // list would otherwise remain.
    game().clearMobileGameListInfo();
    GameDataCache::TextMap ext;
    for (std::size_t i = 0; i < urls.size(); ++i) {
      const std::string n = std::to_string(i);
      // The three keys of an activity share its index: the second address goes to acturl_1, with
      // the name "act1" and the time "day1". An empty list adds no keys.
      ext["acturl_" + n] = urls[i];
      ext["actname_" + n] = "act" + n;
      ext["acttime_" + n] = "day" + n;
    }
    game().addGameExts(ext);
    game().parseActivitiesList();
  }
  uiActivity* openScreen() {
    EmbeddedJvm::clearCalls();
    return open<uiActivity>(6);
  }
  static bool listShown(uiActivity* screen) { return screen->GetCfgGui("KW_ACTIVITY_PANEL")->IsRender(); }
  void back(uiActivity* screen) {
    EmbeddedJvm::clearCalls();
    command(screen, GUICMD_BUTTON, "KW_BTN_BACK", BUTTON_CLICKED);
  }
};

TEST_F(ActivityScreenTest, OneActivityOpensAtOnceAndBackLeaves) {
  activities({"http://127.0.0.1/one"});
  uiActivity* screen = openScreen();
  ASSERT_NE(screen, nullptr);
  // A single activity asks for the session during the opening, without a tap.
  EXPECT_THAT(asked.calls, ElementsAre("LoadSession"));
  EXPECT_FALSE(listShown(screen));
  screen->OnRespTempSession(true);
  // 600 x 400 at (240, 100) under a half horizontal scale.
  EXPECT_THAT(WebCalls(), ElementsAre("open http://127.0.0.1/one 300 400 120 100"));
  EXPECT_TRUE(screen->IsPageShown());
  back(screen);
  EXPECT_THAT(WebCalls(), ElementsAre("close"));
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

TEST_F(ActivityScreenTest, ThreeActivitiesAreListedAndBackReturnsToTheListBeforeLeaving) {
  activities({"http://127.0.0.1/a", "https://127.0.0.1/b", "http://127.0.0.1/c"});
  uiActivity* screen = openScreen();
  ASSERT_NE(screen, nullptr);
  // With several activities the session is asked for only once one has been picked.
  EXPECT_THAT(asked.calls, IsEmpty());
  EXPECT_TRUE(listShown(screen));
  auto* panel = widget<uiActivityPanel>(screen, "KW_ACTIVITY_PANEL");
  ASSERT_EQ(panel->GetActivityCount(), 3u);
  EXPECT_STREQ(panel->GetTextName(1)->GetText(), "act1");
  EXPECT_STREQ(panel->GetTextTime(2)->GetText(), "day2");
  EXPECT_FALSE(screen->GetCfgGui("KW_ACT_NOACT_TEXT")->IsRender());

  // The index travels in 16 bits, so -1 arrives as 65535; 3 is the first index past the three
  // entries.
  for (int index : {-1, 3}) command(screen, WidgetCodes::kClick, "KW_ACTIVITY_PANEL", 0, index & 0xFFFF);
  EXPECT_THAT(asked.calls, IsEmpty()) << "an index outside the list is ignored";
  command(screen, WidgetCodes::kClick, "KW_ACTIVITY_PANEL", 0, 1);
  EXPECT_THAT(asked.calls, ElementsAre("LoadSession"));
  screen->OnRespTempSession(true);
  EXPECT_THAT(WebCalls(), ElementsAre("open https://127.0.0.1/b 300 400 120 100"));
  EXPECT_FALSE(listShown(screen));

  back(screen);
  EXPECT_THAT(WebCalls(), ElementsAre("close"));
  EXPECT_TRUE(listShown(screen));
  EXPECT_FALSE(screen->IsPageShown());
  // The first back only closes the page and no scene change has been asked for; with no page left,
  // the second one leaves.
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 0);
  back(screen);
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

TEST_F(ActivityScreenTest, ARefusedSessionTellsSoAndTheListStays) {
  activities({"http://127.0.0.1/a", "http://127.0.0.1/b"});
  uiActivity* screen = openScreen();
  ASSERT_NE(screen, nullptr);
  command(screen, WidgetCodes::kClick, "KW_ACTIVITY_PANEL", 0, 0);
  screen->OnRespTempSession(false);
  EXPECT_EQ(boxText(screen), "访问失败/获取SessionID错误,请先返回游戏大厅,重新进入!");
  EXPECT_THAT(WebCalls(), IsEmpty());
  // The list stays up, so the player can still pick from it after the refusal.
  EXPECT_TRUE(listShown(screen));
}

TEST_F(ActivityScreenTest, OnlyWebAddressesOpenAndTheAddressIsNeverLogged) {
  struct Row {
    const char* url;
    bool opens;
  };
  const Row rows[] = {
      {"http://127.0.0.1/a", true},  {"https://127.0.0.1/a", true},  {"file:///data/secret", false},
      {"javascript:alert(1)", false}, {"ftp://127.0.0.1/a", false}, {"", false},
  };
  for (const Row& row : rows) {
    activities({row.url});
    // The capture starts before the screen opens, so it also covers what is logged while the
    // address is read.
    LogCapture log;
    uiActivity* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The session is granted for every row, so only the address can decide whether the page opens.
    screen->OnRespTempSession(true);
    EXPECT_EQ(WebCalls().size(), row.opens ? 1u : 0u) << row.url;
    EXPECT_EQ(screen->IsPageShown(), row.opens) << row.url;
    // Empty text is contained in any text, so the search makes sense only for a real address.
    if (*row.url) {
      EXPECT_FALSE(log.has(row.url)) << row.url;
    }
    // This row's screen is taken down and its released objects are freed before the next row opens
    // a new one.
    director().end();
    director().step(0);
    engine::ReleasePool::instance().drain();
  }
}

TEST_F(ActivityScreenTest, WithoutThePlaceholderNoWebViewOpens) {
  // The files in noweb/ shadow the usual ones, which gives a screen without the web view's
  // placeholder; the granted session below then finds no rectangle to open in.
  engine::Files::instance().addSearchPathInFront(std::string(SCREEN_FIXTURES) + "noweb/");
  activities({"http://127.0.0.1/one"});
  uiActivity* screen = openScreen();
  ASSERT_NE(screen, nullptr);
  screen->OnRespTempSession(true);
  EXPECT_THAT(WebCalls(), IsEmpty());
  EXPECT_FALSE(screen->IsPageShown());
}

TEST_F(ActivityScreenTest, NoActivityShowsTheNoActivityText) {
  activities({});
  uiActivity* screen = openScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetCfgGui("KW_ACT_NOACT_TEXT")->IsRender());
  EXPECT_FALSE(listShown(screen));
  // With nothing to open, no session is asked for either.
  EXPECT_THAT(asked.calls, IsEmpty());
}

}  // namespace
