// The site screen over the Android side: the room row from the cache and
// its counts asked every 60 s, the enter box and the online table opening
// only after both the preload and the lobby's acceptance, each refusal of
// the lobby, code 7's quick-start offer, rooms that need a sign card, the
// arrows over the scroll, the TV box's screen, the header and the money,
// the sign-in with its session and the panel's rank in picture digits.
#include "tests/lobby/ScreensFixture.h"
#include "tests/lobby/FakeTicks.h"

#include "lobby/SceneFactory.h"
#include "lobby/screens/SceneSite.h"
#include "lobby/screens/uiSite.h"
#include "lobby/sites/uiSitePanel.h"

#include "tests/app/AppJvmFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameCacheRecords.h"
#include "app/caches/LobbyCacheRecords.h"
#include "app/flow/ILobbyScreens.h"

#include "GUI/Source/GuiCommand.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"

#include "platform/engine/core/Create.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Drives the site screen through its room list, entering, buttons and sign-in. A test puts rooms,
// records or stored strings in place, opens the screen, sends it clicks or the answers of the
// lobby, and then reads which widgets show, which requests were recorded in asked and which scene
// the flow went to last. Time moves in two separate ways: frames steps the director,
// FakeTicks::advance moves the clock. Cached rooms stay for all cases of a test, while the screen
// is closed with endScreen and opened anew. Static values outlive a screen, so they are set or
// restored by hand.
constexpr const char* SITE_FIXTURES = LOBBY_FIXTURES "site/";

// A screen gone to (the online table, the buttons' screens) stands in as
// an empty scene, so that opening it shows only where the flow went.
engine::Scene* StandIn() { return engine::create<engine::Scene>(); }

// Every test plays as brand 1 and numeric id 4242. The sign-in records of today and the player in
// the money test carry the same pair, so they belong to this player.
class SiteTest : public ScreensOn<AppJvmFixture> {
 protected:
  void SetUp() override {
    ScreensOn<AppJvmFixture>::SetUp();
    engine::Files::instance().setSearchPaths({SITE_FIXTURES, LOBBY_FIXTURES, TABLE_FIXTURES, GUI_FIXTURES});
    // The registry is global, so the former creator is kept and given back in TearDown.
    previousTable = SceneFactory::RegisterScene(13, &StandIn);
    // Static, so it is set before each test and does not depend on what ran earlier. The button
    // test expects the back button to lead to this same 2.
    uiSite::ms_nFromScene = 2;
    lobby().setBrandID(1);
    lobby().setNumericID(4242);
  }
  void TearDown() override {
    ScreensOn<AppJvmFixture>::TearDown();
    SceneFactory::RegisterScene(13, previousTable);
  }
  // Rooms named "房间<i>" with app ids "41<i>", full at 4 players.
  static void rooms(int count) {
    // Adds to the cache without clearing it, so a test calls this once. The ids are joined as
    // text: room 1 gets "411", the id that the tests expect in "EnterRoom 411".
    for (int i = 0; i < count; ++i) {
      RoomInfoX room;
      room.name = "房间" + std::to_string(i);
      room.maxPlayers = 4;
      room.attributes["id"] = "41" + std::to_string(i);
      game().addRoomInfo(room);
    }
  }
  uiSite* openSite() {
    // Drops the Java calls of earlier screens, so loadingViews counts only what happened since
    // this opening.
    EmbeddedJvm::clearCalls();
    return open<uiSite>(9);
  }
  static uiSitePanel* panel(uiSite* screen) { return widget<uiSitePanel>(screen, "KW_SITE_PANEL"); }
  // Reads the widget's own flag and not its parents', so a widget inside a hidden panel can still
  // count as shown. A key the screen does not have counts as hidden.
  static bool shown(uiSite* screen, const char* key) {
    GUI* w = screen->GetCfgGui(key);
    return w && w->IsRender();
  }
  // Tells a missing widget or a null text from an empty one, so a failed comparison shows which it
  // was.
  static std::string rowText(uiBMText* text) { return text && text->GetText() ? text->GetText() : "<none>"; }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) director().step(1.0f / 60);
  }
  // The Java side's calls of the native loading view, in order.
  static std::vector<std::string> loadingViews() {
    // Matches the part of the name that adding and removing share, so both kinds of call are in
    // the list and the last entry tells the spinner's present state.
    std::vector<std::string> out;
    std::istringstream calls(EmbeddedJvm::calls());
    for (std::string line; std::getline(calls, line);)
      if (line.find("LoadingView") != std::string::npos) out.push_back(line);
    return out;
  }
  // The two numbers depend on the widget: for the room panel lparam is the row, for the sign-in
  // button wparam 0 stands for disabled.
  static void click(uiSite* screen, const char* key, unsigned wparam = 0, unsigned lparam = 0) {
    command(screen, WidgetCodes::kClick, key, wparam, lparam);
  }
  // Stores a sign-in record dated by the same calendar call the app offers, so it counts for the
  // present day whenever the test runs. It may be called again within a test; the panel then shows
  // the newer values.
  static void today(int days, int rank, int extra) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    cfgSignIn record;
    record.brandId = 1;
    record.numericId = 4242;
    record.year = year;
    record.month = month;
    record.day = day;
    record.days = days;
    record.totalReward = 300;
    record.tip = "明天再来";
    // Gives the five slots rewards of 100, 200 and so on up to 500.
    for (int i = 0; i < 5; ++i) record.rewards[i] = std::to_string(100 * (i + 1));
    record.rank = rank;
    record.extraReward = extra;
    game().insertSignInInfo(record);
  }
  // The rank number's picture digits, left to right.
  static std::vector<GUI*> pictureDigits(uiSite* screen) {
    // Collects the children captioned "pNum" and sorts them by their start position, because the
    // order of the children need not be the order on screen.
    std::vector<GUI*> out;
    for (GUI* child : screen->GetCfgGui("KW_SIGNIN_RANK_NUM")->GetAtr()->GetChildren())
      if (std::string(child->GetCaption()) == "pNum") out.push_back(child);
    std::sort(out.begin(), out.end(), [](GUI* a, GUI* b) { return a->GetStartPosX() < b->GetStartPosX(); });
    return out;
  }
  // The digits the rank number and its picture digits show, left to right.
  static std::string rankDigits(uiSite* screen) {
    // The number widget shows the first digit itself and its picture children the others: rank 42
    // reads as "0" followed by "0042".
    std::string digits = std::to_string(screen->GetCfgGui("KW_SIGNIN_RANK_NUM")->GetAniFrameFocus());
    for (GUI* digit : pictureDigits(screen)) digits += std::to_string(digit->GetAniFrameFocus());
    return digits;
  }

  // A member, so it exists before SetUp opens anything and lasts until after TearDown.
  FakeTicks ticks;
  SceneFactory::Creator previousTable = nullptr;
};

TEST_F(SiteTest, EachRoomHasARowAndItsCountComesFromTheWebService) {
  rooms(3);
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  uiSitePanel* row = panel(screen);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->GetRoomCount(), 3);
  EXPECT_EQ(rowText(row->GetTextName(1)), "房间1");
  // The placeholder stands until a count arrives for the room.
  EXPECT_EQ(rowText(row->GetTextInfo(1)), "...");

  struct Case {
    int players;
    const char* info;
    bool full;
  };
  // The rooms are full at 4, so 3 leaves the logo off and 4 turns it on. The last case, 0, proves
  // that it goes off again.
  for (const Case& c : {Case{3, "(3 人)", false}, Case{4, "(4 人)", true}, Case{0, "(0 人)", false}}) {
    std::vector<RoomInfoX> all;
    game().getRoomInfos(all);
    all[2].playerCount = c.players;
    // The changed copy must be back in the cache before OnRoomInfo, which is given only the index
    // and no count.
    game().setRoomInfos(all);
    EXPECT_EQ(screen->OnRoomInfo(2), 1);
    EXPECT_EQ(rowText(row->GetTextInfo(2)), c.info);
    EXPECT_EQ(row->GetMaxLogo(2)->IsRender(), c.full) << c.players;
  }
  EXPECT_EQ(screen->OnRoomInfo(7), 1) << "a room the cache does not have changes nothing";
}

TEST_F(SiteTest, TheCountsAreAskedAgainEvery60Seconds) {
  rooms(1);
  // Made before the screen opens, so a request sent during creation would be counted too.
  LogCapture log;
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  const int created = screen->GetRoomCountTick();
  EXPECT_NE(created, 0);
  // Counts the exact line over the whole log, so the expected numbers in the steps are running
  // totals and not asks per step.
  const auto asked = [&log] {
    const auto texts = log.texts();
    return std::count(texts.begin(), texts.end(), "Update ObtainRoomInfo");
  };
  struct Step {
    long long advanceMs;
    long expectedAsks;
  };
  // The first count is asked 1 ms after the creation's, then every 60 s.
  for (const Step& s : {Step{59999, 0}, Step{2, 1}, Step{30000, 1}, Step{29999, 1}, Step{1, 2}}) {
    // The clock stands at 59999, 60001, 90001, 120000 and 120001 after the steps. The first ask
    // comes at 60001, and the second is due 60000 later, at 120001, so 120000 is still one too
    // early. The frame after each advance lets the screen notice the new time.
    FakeTicks::advance(s.advanceMs);
    frames(1);
    EXPECT_EQ(asked(), s.expectedAsks) << "after " << s.advanceMs;
  }
}

TEST_F(SiteTest, TheTableOpensOnlyOnceThePreloadStartedAndTheLobbyAccepted) {
  rooms(2);
  // The enter box counts four frames before the preload starts; the table
  // opens at the first frame that has both.
  struct Case {
    int answerAtFrame;  // the frame after the touch the lobby accepts in
    int openedAtFrame;  // the frame the table is asked for
  };
  // The later of the two conditions decides: answers in frames 1 and 2 wait for frame 4, an answer
  // in frame 8 opens the table in that same frame.
  for (const Case& c : {Case{1, 4}, Case{2, 4}, Case{8, 8}}) {
    SCOPED_TRACE(c.answerAtFrame);
    uiSite* screen = openSite();
    ASSERT_NE(screen, nullptr);
    asked.calls.clear();
    // The target is static. Without the reset, the 13 left by the previous case would look like a
    // table opened in frame 1.
    CSceneFlow::ms_nLastTarget = 0;
    click(screen, "KW_SITE_PANEL", 0, 1);
    EXPECT_THAT(asked.calls, ElementsAre("EnterRoom 411"));
    EXPECT_TRUE(shown(screen, "KW_MSGBOX_ENTER"));
    ASSERT_EQ(loadingViews().size(), 1u);
    EXPECT_THAT(loadingViews()[0], HasSubstr("AddLoadingView(460, 300, 1)")) << "the spinner's world position";
    int opened = 0;
    // Bounded at 12 frames: if the table never opens, opened stays 0 and the comparison below
    // fails instead of the loop hanging.
    for (int frame = 1; frame <= 12 && opened == 0; ++frame) {
      // The answer is given before the frame is stepped, so this very frame can already act on it.
      if (frame == c.answerAtFrame) screen->OnRespRoom(0, "");
      frames(1);
      if (frame < 4) {
        EXPECT_FALSE(screen->IsPreloadStarted()) << frame;
      }
      if (CSceneFlow::ms_nLastTarget == 13) opened = frame;
    }
    EXPECT_EQ(opened, c.openedAtFrame);
    EXPECT_FALSE(shown(screen, "KW_MSGBOX_ENTER"));
    endScreen();
  }
}

TEST_F(SiteTest, EachRefusalHidesTheEnterBoxAndShowsTheLobbysText) {
  rooms(1);
  struct Case {
    int code;
    const char* message;
    const char* box;  // title/text of the box shown, empty for none
    bool enterBoxStays;
  };
  // An empty message brings no box even for code 1. Codes 2 and 9 close the enter box without
  // showing their text, and code 8 shows its text under another title while the enter box stays.
  const Case cases[] = {
      {1, "房间已满", "进入房间失败/房间已满", false}, {3, "金币不足", "进入房间失败/金币不足", false},
      {6, "版本太低", "进入房间失败/版本太低", false}, {1, "", "", false},
      {2, "不显示", "", false},                         {9, "不显示", "", false},
      {8, "请稍候", "消息/请稍候", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    uiSite* screen = openSite();
    ASSERT_NE(screen, nullptr);
    click(screen, "KW_SITE_PANEL", 0, 0);
    // Checked before the answer, so that a hidden box afterwards is due to the refusal and not to
    // a box that never opened.
    ASSERT_TRUE(shown(screen, "KW_MSGBOX_ENTER"));
    screen->OnRespRoom(c.code, c.message);
    frames(1);
    EXPECT_EQ(shown(screen, "KW_MSGBOX_ENTER"), c.enterBoxStays);
    EXPECT_EQ(boxText(screen), c.box);
    // Holds for code 8 as well: the box stays open, but the room is not accepted.
    EXPECT_EQ(screen->GetEnterResult(), uiSite::ENTER_NONE);
    endScreen();
  }
}

TEST_F(SiteTest, Code7OffersAQuickStartThatThePlayerTakesOrDeclines) {
  rooms(1);
  for (const int button : {0, 1}) {
    SCOPED_TRACE(button);
    uiSite* screen = openSite();
    ASSERT_NE(screen, nullptr);
    click(screen, "KW_SITE_PANEL", 0, 0);
    // Clears the EnterRoom request of the click above, so only what the player's choice causes is
    // compared.
    asked.calls.clear();
    screen->OnRespRoom(7, "该房间已关闭,是否快速开始?");
    frames(1);
    EXPECT_FALSE(shown(screen, "KW_MSGBOX_ENTER"));
    EXPECT_EQ(boxText(screen), "进入房间失败/该房间已关闭,是否快速开始?");
    // Button 0 takes the offer and sends a quick start, which brings the enter box back; button 1
    // declines and sends nothing.
    screen->OnMessageBoxNotify(5, button);
    if (button == 0) {
      EXPECT_THAT(asked.calls, ElementsAre("QuickStart []"));
      EXPECT_TRUE(shown(screen, "KW_MSGBOX_ENTER"));
    } else {
      EXPECT_THAT(asked.calls, IsEmpty());
      EXPECT_FALSE(shown(screen, "KW_MSGBOX_ENTER"));
      // No frame is being counted, so no preload is on its way after the player declined.
      EXPECT_EQ(screen->GetEnterFrames(), 0);
    }
    endScreen();
  }
}

TEST_F(SiteTest, ARoomWithASignCardAsksForItInsteadOfEntering) {
  rooms(2);
  // The configurations go by position like the rooms: the empty one belongs to room 0, the one
  // with an address to room 1.
  game().addRoomConfig("");
  game().addRoomConfig("http://127.0.0.1/sign?id=[NUMBERID]");
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  asked.calls.clear();
  click(screen, "KW_SITE_PANEL", 0, 1);
  EXPECT_THAT(asked.calls, IsEmpty()) << "the sign card's answer enters";
  EXPECT_TRUE(shown(screen, "KW_MSGBOX_ENTER"));
  // The chosen row is kept in the cache although no request has gone out yet.
  EXPECT_EQ(game().getRoomIdex(), 1);
  click(screen, "KW_SITE_PANEL", 0, 0);
  EXPECT_THAT(asked.calls, ElementsAre("EnterRoom 410"));
  asked.calls.clear();
  // 0xFFFF is -1 when read as a signed 16-bit number. The list was cleared just before, so the
  // earlier "EnterRoom 410" cannot hide a new request.
  click(screen, "KW_SITE_PANEL", 0, 0xFFFF);
  EXPECT_THAT(asked.calls, IsEmpty()) << "row -1 is no room";
}

TEST_F(SiteTest, TheButtonsGoWhereTheyNameAndTheCloseButtonHidesTheEnterBox) {
  rooms(1);
  struct Case {
    unsigned code;
    const char* key;
    unsigned wparam;
    int target;
  };
  // The player's picture is the one case that answers to a button press instead of a click, which
  // is why the command code is part of the table.
  const Case cases[] = {
      {WidgetCodes::kClick, "KW_BTN_BACK", 0, 2},   {WidgetCodes::kClick, "KW_BTN_SET", 0, 7},
      {WidgetCodes::kClick, "KW_BTN_STORE", 0, 11}, {WidgetCodes::kClick, "KW_BTN_ACTIVITY", 0, 6},
      {GUICMD_BUTTON, "KW_PLAYER_SEX", BUTTON_PRESSED, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The screen gone to stands in as an empty scene: no other screen's
    // state outlives the case.
    const SceneFactory::Creator previous = SceneFactory::RegisterScene(c.target, &StandIn);
    uiSite* screen = openSite();
    ASSERT_NE(screen, nullptr);
    CSceneFlow::ms_nLastTarget = 0;
    command(screen, c.code, c.key, c.wparam);
    EXPECT_EQ(CSceneFlow::ms_nLastTarget, c.target);
    // The screen and the scene it went to are closed before the real creator is put back for the
    // next case.
    endScreen();
    SceneFactory::RegisterScene(c.target, previous);
  }
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  asked.calls.clear();
  click(screen, "KW_BTN_QUICK_START");
  EXPECT_THAT(asked.calls, ElementsAre("QuickStart []"));
  EXPECT_TRUE(shown(screen, "KW_MSGBOX_ENTER"));
  click(screen, "KW_MESSAGE_BOX_CLOSE");
  EXPECT_FALSE(shown(screen, "KW_MSGBOX_ENTER"));
  // Closing the box must take the native spinner away too, so the last recorded call has to be the
  // removal.
  EXPECT_THAT(loadingViews().back(), HasSubstr("RemoveLoadingView"));
}

TEST_F(SiteTest, TheArrowsShowWhereTheRowScrollsFurther) {
  // Eight rooms make the row wider than its parent; with no range left to scroll, the assertion in
  // the loop stops the test.
  rooms(8);
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  uiSitePanel* row = panel(screen);
  ASSERT_NE(row, nullptr);
  struct Case {
    float at;
    bool left;
    bool right;
  };
  // Close to an end already counts as the end: at 0.005 the left arrow is hidden, at 0.995 the
  // right one.
  for (const Case& c : {Case{0.005f, false, true}, Case{0.5f, true, true}, Case{0.995f, true, false}}) {
    const float range = row->GetGuiW() - row->GetParent()->GetGuiW();
    ASSERT_GT(range, 0);
    // Scrolling moves the row to the left, so the position is negative: with a range of 400, the
    // case 0.5 puts it at -200.
    row->SetStartPos(-c.at * range, row->GetStartPosY());
    ASSERT_TRUE(row->CalScrollPosX());
    frames(1);
    EXPECT_EQ(shown(screen, "KW_BTN_ROOM_LEFT"), c.left) << c.at;
    EXPECT_EQ(shown(screen, "KW_BTN_ROOM_RIGHT"), c.right) << c.at;
  }
}

TEST_F(SiteTest, OnATvBoxTheEnterBoxShowsAtOnceAndTheHeaderStaysHidden) {
  // Scripted before the screen opens, since the first checks come right after the opening, with no
  // frame stepped in between.
  EmbeddedJvm::script("isTV", "true");
  rooms(2);
  LogCapture log;
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(shown(screen, "KW_MSGBOX_ENTER"));
  for (const char* key : {"KW_MESSAGE_BOX_CLOSE", "KW_BTN_BACK", "KW_BTN_SET", "KW_TEXT_NAME", "KW_TEXT_SCORE",
                          "KW_PLAYER_SEX", "KW_BTN_STORE"})
    EXPECT_FALSE(shown(screen, key)) << key;
  EXPECT_EQ(screen->GetRoomCountTick(), 0) << "no counts are asked";
  click(screen, "KW_MESSAGE_BOX_CLOSE");
  EXPECT_TRUE(shown(screen, "KW_MSGBOX_ENTER")) << "a TV box keeps its enter box";
}

TEST_F(SiteTest, TheHeaderShowsTheStoredPlayerAndTheMoneyReloadsAfterTheStore) {
  // The strings must be stored before the screen opens, which shows them without any answer from
  // the lobby.
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "小明");
  SysFunc::SaveStringData("KW_DATA_CUR_SCORE", "1200");
  SysFunc::SaveStringData("KW_DATA_CUR_SEX", "1");
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(text(screen, "KW_TEXT_NAME"), "小明");
  EXPECT_EQ(text(screen, "KW_TEXT_SCORE"), "1200");
  EXPECT_TRUE(shown(screen, "KW_PLAYER_SEX"));
  EXPECT_EQ(screen->GetCfgGui("KW_PLAYER_SEX")->GetAniFrameFocus(), 1);
  EXPECT_TRUE(shown(screen, "KW_ANI_STORE"));

  PlayerInfoX self;
  self.brandId = 1;
  self.numericId = 4242;
  // Too large for 32 bits, so the checks below show that the amount stays whole both in the text
  // and in storage.
  self.score = 5000000000LL;
  lobby().addPlayer(self);
  screen->OnRespUserInfo();
  EXPECT_EQ(text(screen, "KW_TEXT_SCORE"), "5000000000");
  EXPECT_EQ(stored("KW_DATA_CUR_SCORE"), "5000000000");

  // Back from the store the money text is read again as the scene
  // enters; coming from elsewhere it stays as the screen was made.
  for (const int from : {11, 7}) {
    SCOPED_TRACE(from);
    endScreen();
    SysFunc::SaveStringData("KW_DATA_CUR_SCORE", "1200");
    ILobbyScreens::Get().setFromScene(ILobbyScreens::SITE, from);
    auto* view = new engine::View();
    view->setFrameSize(960, 640);
    director().setView(view);
    view->release();
    // Made by hand and not through openSite, because the stored score has to change between the
    // creation of the layer and its entering.
    SceneSite* layer = SceneSite::create();
    ASSERT_NE(layer, nullptr);
    // Two values tell the two reads apart: 1200 was stored when the layer was made, 77 is stored
    // before the scene enters. Seeing 77 means the text was read again, which is expected only
    // when coming from 11.
    SysFunc::SaveStringData("KW_DATA_CUR_SCORE", "77");
    engine::Scene* scene = engine::create<engine::Scene>();
    scene->addChild(layer);
    director().runWithScene(scene);
    frames(1);
    auto* again = dynamic_cast<uiSite*>(layer->GetRootGui());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(text(again, "KW_TEXT_SCORE"), from == 11 ? "77" : "1200");
  }
}

TEST_F(SiteTest, TheSignInAsksASessionThenTheServiceAndShowsThePanel) {
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(shown(screen, "KW_ANI_SIGNIN")) << "not signed today: the button blinks";
  asked.calls.clear();
  click(screen, "KW_BTN_SIGNIN", 0);
  EXPECT_THAT(asked.calls, IsEmpty()) << "a disabled button";
  click(screen, "KW_BTN_SIGNIN", 1);
  EXPECT_THAT(asked.calls, ElementsAre("LoadSession"));
  EXPECT_TRUE(shown(screen, "KW_LOADING_BACK"));
  EXPECT_TRUE(screen->IsSignInPending());

  screen->OnRespTempSession(false);
  EXPECT_FALSE(screen->IsSignInPending());
  EXPECT_FALSE(shown(screen, "KW_LOADING_BACK"));
  EXPECT_EQ(boxText(screen), "访问失败/获取SessionID错误,请重新登陆,稍后再试!");
  // The first failure ended the pending sign-in, so a second one finds nobody waiting and must
  // bring up no box.
  screen->OnRespTempSession(false);
  EXPECT_EQ(boxText(screen), "") << "a session not asked by the sign-in is not its";

  screen->OnRespSignIn(1, "签到失败", false, 0, 0, 0, "", 0, 0);
  EXPECT_EQ(boxText(screen), "签到错误/签到失败");
  EXPECT_FALSE(shown(screen, "KW_SIGNIN_PANEL_BACK"));

  // The rewards come as one string split at the apostrophes, so slot 2 shows "30". The 600, 42 and
  // 5 come back in the total, the rank digits and the extra reward's line.
  screen->OnRespSignIn(0, "明日再来", true, 3, 1, 600, "10'20'30'40'50", 42, 5);
  EXPECT_TRUE(shown(screen, "KW_SIGNIN_PANEL_BACK"));
  EXPECT_FALSE(shown(screen, "KW_ANI_SIGNIN")) << "the blinking stops";
  EXPECT_EQ(text(screen, "KW_SIGNIN_KXDTIP"), "明日再来");
  EXPECT_EQ(text(screen, "KW_SIGNIN_TOTALTIP"), "您已累计奖励:600");
  EXPECT_EQ(text(screen, "KW_SIGNIN_DOU2"), "30");
  EXPECT_EQ(text(screen, "KW_SIGNIN_RANK"), "额外奖励5金币");
  EXPECT_EQ(rankDigits(screen), "00042");

  asked.calls.clear();
  click(screen, "KW_SIGNIN_OK");
  EXPECT_FALSE(shown(screen, "KW_SIGNIN_PANEL_BACK"));
  // The button is enabled here as in the first accepted click; only the completed sign-in keeps it
  // from asking for a session again.
  click(screen, "KW_BTN_SIGNIN", 1);
  EXPECT_THAT(asked.calls, IsEmpty()) << "signed today: the button does nothing here";
}

TEST_F(SiteTest, TheDaySlotsLightUpToTheDaysSignedWithTheBorderOnToday) {
  struct Case {
    int days;
    int border;  // -1 none
  };
  // The slots stop at five: 3 days light slots 0 to 2 with the border on 2, while 7 days light all
  // five with the border on 4. With 0 days nothing is lit and no border shows.
  for (const Case& c : {Case{0, -1}, Case{3, 2}, Case{7, 4}}) {
    SCOPED_TRACE(c.days);
    today(c.days, 0, 0);
    uiSite* screen = openSite();
    ASSERT_NE(screen, nullptr);
    screen->ShowSigninPanel(1);
    for (int i = 0; i < 5; ++i) {
      const std::string n = std::to_string(i);
      GUI* day = screen->GetCfgGui("KW_SIGNIN_DAY" + n);
      EXPECT_EQ(day->IsGray() == FALSE, i < std::min(c.days, 5)) << i;
      EXPECT_EQ(screen->GetCfgGui("KW_SIGNIN_DAY_PICS" + n)->GetAniFrameFocus(), i);
      EXPECT_EQ(screen->GetCfgGui("KW_SIGNIN_DAYS" + n)->GetAniFrameFocus(), i);
      EXPECT_EQ(shown(screen, ("KW_SIGNIN_DAY_BORDER" + n).c_str()), i == c.border) << i;
    }
    EXPECT_FALSE(shown(screen, "KW_SIGNIN_RANK_NUM")) << "rank 0 shows no rank line";
    endScreen();
  }
}

TEST_F(SiteTest, TheRankIsDrawnInPictureDigitsEachTimeThePanelShows) {
  struct Case {
    int rank;
    int extra;
    const char* digits;
    const char* line;
  };
  // Five places are drawn, so 250000 is shown as 99999 and 42 is filled up with zeros. An extra
  // reward of 0 changes the line to the one without coins.
  const Case cases[] = {
      {42, 5, "00042", "额外奖励5金币"},
      {250000, 0, "99999", "无法得到金币奖励"},
      {12345, 1, "12345", "额外奖励1金币"},
  };
  today(2, 0, 0);
  uiSite* screen = openSite();
  ASSERT_NE(screen, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The screen stays open through all the cases, so each new record has to be stored before the
    // panel is shown again.
    today(2, c.rank, c.extra);
    screen->ShowSigninPanel(1);
    EXPECT_EQ(rankDigits(screen), c.digits);
    EXPECT_EQ(text(screen, "KW_SIGNIN_RANK"), c.line);
    std::vector<float> xs;
    for (GUI* digit : pictureDigits(screen)) xs.push_back(digit->GetStartPosX());
    // The positions step by 13, a width of 10 plus the 3 between digits. Exactly four entries on
    // every showing means that the digits of the previous one did not pile up.
    EXPECT_EQ(xs, (std::vector<float>{13, 26, 39, 52})) << "one digit width and 3 apart, drawn once";
    screen->ShowSigninPanel(0);
  }
}

}  // namespace
