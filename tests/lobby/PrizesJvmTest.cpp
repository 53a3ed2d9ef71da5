// The prize exchange screen over the Android side: both lists asked at
// once and every 30 s until they come, ten unanswered requests in a row
// ending the asking until the next visit, a records answer ending only its
// own list's asking and ignored while its page is hidden, the lists filled
// and sized, the points test, the mobile number checks, an exchange from
// the pressed prize to the success hint (also at the scripted prize
// service, with the awards' pictures fetched from it and an award id that
// could name another file getting none), and the ruleset's root, whose
// exchange runs in the web view.
#include "tests/lobby/ScreensFixture.h"
#include "tests/lobby/FakeTicks.h"
#include "tests/lobby/WebInvokeCalls.h"

#include "lobby/SceneFactory.h"
#include "lobby/lists/uiStorePanel.h"
#include "lobby/screens/ScenePrizes.h"
#include "lobby/screens/ScenePrizesEx.h"
#include "lobby/screens/uiPrizes.h"
#include "lobby/screens/uiPrizesEx.h"

#include "tests/app/AppJvmFixture.h"
#include "tests/app/WebPeerFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include "app/bridge/SysFunc.h"
#include "app/caches/GameCacheRecords.h"
#include "app/caches/GameConfigText.h"
#include "app/http/WebTextHelpers.h"

#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/WidgetCodes.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Joined from adjacent string literals, so LOBBY_FIXTURES has to be a literal macro. The closing
// slash matters, because the peer suite below appends a bare file name to it.
constexpr const char* PRIZES_FIXTURES = LOBBY_FIXTURES "prizes/";

// Common ground of the framework's and the ruleset's prize screens. It leaves scene 8 as the
// factory has it; a suite that wants another screen there registers it after this SetUp has run.
class PrizesFixture : public ScreensOn<AppJvmFixture> {
 protected:
  void SetUp() override {
    ScreensOn<AppJvmFixture>::SetUp();
    engine::Files::instance().setSearchPaths({PRIZES_FIXTURES, LOBBY_FIXTURES, TABLE_FIXTURES, GUI_FIXTURES});
    // A static, so it is set again before each test. The back button returns to this scene, which
    // is why the tests expect 2 in CSceneFlow::ms_nLastTarget.
    uiPrizes::ms_nFromScene = 2;
    // Lists and points live in the game cache and not in the screen, so they are emptied here. A
    // test then sees just the prizes, records and points it puts in itself.
    game().clrPrizeList();
    game().clrPrizesLogsList();
    game().setPlayerPoints(0);
  }
  void TearDown() override {
    ScreensOn<AppJvmFixture>::TearDown();
  }
  // The clock moves before the step, so a frame already sees its new time. msEach counts per
  // frame: frames(1, 30000) is one frame that finds 30 s gone by, while the step's own delta stays
  // 1/60 s.
  static void frames(int n, long long msEach = 0) {
    for (int i = 0; i < n; ++i) {
      FakeTicks::advance(msEach);
      director().step(1.0f / 60);
    }
  }
  // Reads the widget's own render flag. A key without a widget counts as not shown, so a check for
  // hidden says something only if the key exists on that screen.
  static bool shown(uiRoot* screen, const char* key) {
    GUI* w = screen->GetCfgGui(key);
    return w && w->IsRender();
  }
  // Prizes "话费<points>" of those points, award ids "a<i>".
  static void prizes(const std::vector<int>& points) {
    // Replaces the list and does not add to it, so the award ids match the positions: prizes({50,
    // 100}) gives a0 for 50 points and a1 for 100. Only the cache is filled; the screen learns of
    // it through OnRespPrizes.
    game().clrPrizeList();
    for (std::size_t i = 0; i < points.size(); ++i)
      game().addPrizeList({"话费" + std::to_string(points[i]), points[i], "a" + std::to_string(i)});
  }
  static void typeNumber(uiRoot* screen, const char* number) {
    widget<uiEditCtrl>(screen, "KW_EDIT_EXCHANGE_PHONENUM")->SetText(number, 0);
  }
  static std::string itemText(uiBMText* text) { return text && text->GetText() ? text->GetText() : "<none>"; }

  // As a member it exists from before SetUp until after TearDown, so screens are opened and closed
  // under the same clock that frames() advances.
  FakeTicks ticks;
};

// The framework's screen, as the factory would make it without the ruleset.
class PrizesTest : public PrizesFixture {
 protected:
  void SetUp() override {
    PrizesFixture::SetUp();
    // The return value is the creator that scene 8 had until now. It has to be kept, as TearDown
    // has no other way to get it back.
    previous = SceneFactory::RegisterLayer<ScenePrizes>(8);
  }
  void TearDown() override {
    PrizesFixture::TearDown();
    // The factory's table outlasts the test. Without this, PrizesExTest in the same process would
    // ask scene 8 for uiPrizesEx and find the framework's screen registered there.
    SceneFactory::RegisterScene(8, previous);
  }
  uiPrizes* openPrizes() { return open<uiPrizes>(8); }
  // Sends the command that the radio button gives when chosen. The screen's handler turns the page
  // and sends the first records request, so a caller needs no extra frame for that request.
  static void chooseRecords(uiPrizes* screen) {
    command(screen, WidgetCodes::kRadioChosen, "KW_BTN_EXCHANGE_RECORDS");
  }

  SceneFactory::Creator previous = nullptr;
};

// Requests are recognised by their tick: a changed GetPrizesTick means that one went out, and 0
// means none yet. This works because the clock stands still unless a test advances it.
TEST_F(PrizesTest, ThePrizesAreAskedAtOnceAndEvery30sUntilTheyCome) {
  uiPrizes* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTab(), uiPrizes::TAB_TELEPHONE_EXCHANGE);
  EXPECT_TRUE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  EXPECT_EQ(text(screen, "KW_TEXT_EXCHANGE_HINT"), "正在获取兑换物品信息...");
  EXPECT_NE(screen->GetPrizesTick(), 0) << "asked at the first frame";
  struct Step {
    long long advanceMs;
    bool asked;
  };
  // The advances add up between requests. 29999 ms is one short of the interval and the next 1 ms
  // completes it; after that request 10000 ms is too little, and 20000 more make 30000 again.
  for (const Step& s : {Step{29999, false}, Step{1, true}, Step{10000, false}, Step{20000, true}}) {
    const int before = screen->GetPrizesTick();
    frames(1, s.advanceMs);
    EXPECT_EQ(screen->GetPrizesTick() != before, s.asked) << s.advanceMs;
  }
  // The cover and the waiting are separate states: an empty answer takes the cover away while the
  // requests go on. Only the filled list further down ends both.
  screen->OnRespPrizes(0);
  EXPECT_TRUE(screen->IsWaitingPrizes()) << "an empty answer keeps the asking";
  EXPECT_FALSE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  // The cache is filled before the answer is reported, because OnRespPrizes carries just a count
  // and the names, costs and ids come from the cache.
  prizes({10, 20});
  screen->OnRespPrizes(2);
  EXPECT_FALSE(screen->IsWaitingPrizes());
  const int last = screen->GetPrizesTick();
  // 60000 ms is two full intervals, so a request still pending would have gone out in this frame.
  frames(1, 60000);
  EXPECT_EQ(screen->GetPrizesTick(), last) << "no more requests once listed";
}

// Both lists go through the same steps, as each keeps its own tick and waiting flag. The capture
// is made inside the loop, so the giving-up line is counted for one list at a time.
TEST_F(PrizesTest, TenUnansweredRequestsInARowEndTheAskingUntilTheNextVisit) {
  for (const bool records : {false, true}) {
    SCOPED_TRACE(records ? "records" : "prizes");
    LogCapture log;
    uiPrizes* screen = openPrizes();
    ASSERT_NE(screen, nullptr);
    if (records) chooseRecords(screen);
    const auto tick = [&] { return records ? screen->GetRecordsTick() : screen->GetPrizesTick(); };
    // Starts at 1 because opening the screen, or choosing the records page, has already sent the
    // first request. With ten tries, nine passes of the loop add one each and the other eleven
    // must leave the tick alone.
    int asks = 1;
    for (int i = 0; i < 20; ++i) {
      const int before = tick();
      frames(1, uiPrizes::LIST_RETRY_MS);
      asks += tick() != before;
    }
    EXPECT_EQ(asks, uiPrizes::LIST_TRIES);
    EXPECT_FALSE(records ? screen->IsWaitingRecords() : screen->IsWaitingPrizes());
    const auto texts = log.texts();
    // Exactly one line: the end of the asking is logged when it happens and not again in the
    // intervals that follow.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("no more asked") != std::string::npos; }),
              1);
    EXPECT_TRUE(shown(screen, "KW_GUI_EXCHANGE_BACK")) << "the cover still says it waits";
  }

  // The count of tries belongs to a visit. The screen opened here starts waiting afresh although
  // the earlier ones gave up.
  uiPrizes* again = openPrizes();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsWaitingPrizes());
  const int first = again->GetPrizesTick();
  frames(1, uiPrizes::LIST_RETRY_MS);
  EXPECT_NE(again->GetPrizesTick(), first) << "a new visit asks again";
}

TEST_F(PrizesTest, TheRecordsAreAskedOnTheirPageAndTheirAnswerEndsOnlyTheirAsking) {
  uiPrizes* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  chooseRecords(screen);
  EXPECT_EQ(screen->GetTab(), uiPrizes::TAB_EXCHANGE_RECORDS);
  EXPECT_TRUE(shown(screen, "KW_EXCHANGE_RECORDS_PANEL"));
  EXPECT_FALSE(shown(screen, "KW_TELEPHONE_FARE_EXCHANGE_PANEL"));
  EXPECT_EQ(text(screen, "KW_TEXT_EXCHANGE_HINT"), "正在获取兑换记录信息...");
  EXPECT_TRUE(screen->IsWaitingRecords());
  const int asked = screen->GetRecordsTick();
  EXPECT_NE(asked, 0);
  // No time passes in this frame. It shows that the frame's own check finds the request made by
  // the choice and does not send a second one.
  frames(1);
  EXPECT_EQ(screen->GetRecordsTick(), asked) << "the choice's own request counts as the first";
  frames(1, uiPrizes::LIST_RETRY_MS);
  EXPECT_NE(screen->GetRecordsTick(), asked);

  // Unlike an empty prize answer, an empty records answer leaves the cover up, because the cover
  // carries the text that says there are no records.
  screen->OnResPrizesLog(0);
  EXPECT_EQ(text(screen, "KW_TEXT_EXCHANGE_HINT"), "暂无兑奖记录");
  EXPECT_TRUE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  game().addPrizeLogList({"1", "a0", "话费10", "13800000000", "NO123", "已发放"});
  // The second award id is a path and not a plain name. The record is listed all the same; its
  // order number, telephone and state land in the item's name, info and price texts.
  game().addPrizeLogList({"2", "../x", "话费20", "13900000000", "NO124", "处理中"});
  screen->OnResPrizesLog(2);
  EXPECT_FALSE(screen->IsWaitingRecords());
  EXPECT_FALSE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  auto* records = widget<uiStorePanel>(screen, "KW_EXCHANGE_RECORDS_LOGS_PANEL");
  ASSERT_NE(records, nullptr);
  ASSERT_EQ(records->GetGoodsCount(), 2);
  EXPECT_EQ(itemText(records->GetTextName(1)), "NO124");
  EXPECT_EQ(itemText(records->GetTextInfo(1)), "13900000000");
  EXPECT_EQ(itemText(records->GetTextPrice(1)), "处理中");

  // Back on the prizes page, still awaited there, they keep being asked.
  command(screen, WidgetCodes::kRadioChosen, "KW_BTN_TELEPHONE_EXCHANGE");
  EXPECT_TRUE(shown(screen, "KW_GUI_EXCHANGE_BACK")) << "no prize list came yet";
  const int prizesBefore = screen->GetPrizesTick();
  frames(1, uiPrizes::LIST_RETRY_MS);
  EXPECT_NE(screen->GetPrizesTick(), prizesBefore);
  EXPECT_TRUE(screen->IsWaitingPrizes());
  // A records answer while their page is hidden changes nothing.
  game().clrPrizesLogsList();
  // On the records page this same call would write the text for no records. Here the hint is still
  // the one of the prizes page, so the answer did not reach the visible cover.
  screen->OnResPrizesLog(0);
  EXPECT_EQ(text(screen, "KW_TEXT_EXCHANGE_HINT"), "正在获取兑换物品信息...");
}

TEST_F(PrizesTest, ThePrizeListShowsNamesCostsAndThePointsAndIsSizedToItsItems) {
  uiPrizes* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  prizes({10, 50, 100, 500});
  game().setPlayerPoints(60);
  screen->OnRespPrizes(4);
  EXPECT_FALSE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  EXPECT_EQ(text(screen, "KW_PLAYER_POINTS"), "60");
  EXPECT_FALSE(shown(screen, "EXCHANGE_HINT_MESSAGE_BOX")) << "points, so no hint";
  auto* list = widget<uiStorePanel>(screen, "KW_PRIZES_PANEL");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetGoodsCount(), 4);
  EXPECT_EQ(itemText(list->GetTextName(1)), "话费50");
  EXPECT_EQ(itemText(list->GetTextInfo(1)), "需要:50个话费点");
  EXPECT_EQ(list->GetGuiW(), 300 + 450) << "the crop's width and the last item's offset";

  // Without points the hint says how to get them.
  game().setPlayerPoints(0);
  // The same list is answered a second time with 0 points. The hint therefore depends on the
  // points at the time of the answer and not on whether the list is new.
  screen->OnRespPrizes(4);
  EXPECT_TRUE(shown(screen, "EXCHANGE_HINT_MESSAGE_BOX"));
  EXPECT_EQ(text(screen, "EXCHANGE_HINT_TEXT"), "亲，你还没有话费点，快去开启宝箱抢话费啦!");
  // The share button shares the message box with the success hint, where it is shown, so the other
  // hints have to hide it.
  EXPECT_FALSE(shown(screen, "BtnShareExchange"));
  command(screen, WidgetCodes::kClick, "ExchangeBtnOk");
  EXPECT_FALSE(shown(screen, "EXCHANGE_HINT_MESSAGE_BOX"));
  // Closing the box also empties its text. A later check of the text thus sees a newly set hint
  // and not one left from before.
  EXPECT_EQ(text(screen, "EXCHANGE_HINT_TEXT"), "");
}

// The test works from the cached list alone, without OnRespPrizes. Equal points suffice (50 for
// 50) while 49.9 do not; a prize costing 0 is refused even with 1000 points, and so are the
// indexes 3, one past the end, and -1.
TEST_F(PrizesTest, APrizeIsOfferedOnlyWhenThePointsCoverIt) {
  uiPrizes* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  prizes({0, 50, 100});
  struct Case {
    double points;
    int index;
    bool offered;
  };
  const Case cases[] = {
      {1000, 0, false}, {50, 1, true},   {49.9, 1, false}, {100, 2, true},
      {-1, 1, false},   {1000, 3, false}, {1000, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screen->JudgePlayerPointsEgealToExchange(c.points, c.index), c.offered) << c.points << " " << c.index;
}

// Apart from the empty text, which is also too short but must report being empty, each refused
// number breaks one rule: "1380000 000" and "13800a00000" have 11 characters, and "23800000000"
// has 11 digits with a wrong first one.
TEST_F(PrizesTest, TheMobileNumberIsCheckedBeforeItIsStored) {
  uiPrizes* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  struct Case {
    const char* number;
    const char* error;  // empty: passes
  };
  const Case cases[] = {
      {"", "手机号码不能为空"},           {"1380000000", "手机号码必须11位"},
      {"1380000 000", "请输入数字"},      {"13800a00000", "请输入数字"},
      {"23800000000", "第一位不是1"},     {"138000000000", "手机号码必须11位"},
      {"13800000000", ""},
  };
  for (const Case& c : cases) {
    typeNumber(screen, c.number);
    std::string error;
    // CheckPhoneError returns true when there is an error, so the passing row expects false and an
    // empty message.
    EXPECT_EQ(screen->CheckPhoneError(error), *c.error != '\0') << c.number;
    EXPECT_EQ(error, c.error) << c.number;
  }
  // The passing number is the last row, so the stored value comes from it. Rows added after it
  // that pass would change what is expected here.
  EXPECT_EQ(stored("KW_DATA_CUR_PHONE"), "13800000000");
}

TEST_F(PrizesTest, AnExchangeGoesFromThePressedPrizeToTheSuccessHint) {
  uiPrizes* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  prizes({50, 100});
  game().setPlayerPoints(80);
  screen->OnRespPrizes(2);

  // The prize index travels in the low 16 bits of the last argument. 0xFFFF there names no prize,
  // so the press does nothing that shows.
  command(screen, WidgetCodes::kClick, "KW_PRIZES_PANEL", 0, 0xFFFF);
  EXPECT_FALSE(shown(screen, "KW_ENOUGHT_EXCHANGE_HINT_PANEL")) << "no prize";
  // The low half of 0x20001 is 1, the prize for 100 points, which 80 do not cover. Taken whole,
  // the number would lie far outside the list and bring no hint about missing points.
  command(screen, WidgetCodes::kClick, "KW_PRIZES_PANEL", 0, 0x20001);
  EXPECT_FALSE(shown(screen, "KW_ENOUGHT_EXCHANGE_HINT_PANEL"));
  EXPECT_EQ(text(screen, "EXCHANGE_HINT_TEXT"), "话费点不足，快去开启宝箱抢话费!");
  command(screen, WidgetCodes::kClick, "ExchangeBtnOk");

  // Index 0 costs 50 of the 80 points, so the number panel opens. The award id is stored at this
  // press, since the later confirmation names no prize.
  command(screen, WidgetCodes::kClick, "KW_PRIZES_PANEL", 0, 0);
  EXPECT_TRUE(shown(screen, "KW_ENOUGHT_EXCHANGE_HINT_PANEL"));
  EXPECT_EQ(text(screen, "KW_EXCHANGE_POINTS_HINT"), "兑换扣除50话费点,请输入您的号码,话费于月底发放");
  EXPECT_EQ(stored("KW_DATA_PRIZE_AWARD_ID"), "a0");

  typeNumber(screen, "2380000000");
  command(screen, WidgetCodes::kClick, "BTN_SURE_EXCHANGE");
  EXPECT_TRUE(shown(screen, "KW_ENOUGHT_EXCHANGE_HINT_PANEL")) << "a refused number keeps the panel";
  // The store is still empty after the refused number: a number is written only once it has passed
  // the checks.
  EXPECT_EQ(stored("KW_DATA_CUR_PHONE"), "");

  typeNumber(screen, "13800000000");
  command(screen, WidgetCodes::kClick, "BTN_SURE_EXCHANGE");
  EXPECT_FALSE(shown(screen, "KW_ENOUGHT_EXCHANGE_HINT_PANEL"));
  EXPECT_TRUE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  EXPECT_EQ(text(screen, "KW_TEXT_EXCHANGE_HINT"), "正在兑换中...");
  EXPECT_EQ(stored("KW_DATA_CUR_PHONE"), "13800000000");

  // The new points, 80 less 50, go into the cache first. OnResExchangeSuccess takes no arguments
  // and shows what the cache holds.
  game().setPlayerPoints(30);
  screen->OnResExchangeSuccess();
  EXPECT_FALSE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
  EXPECT_TRUE(shown(screen, "EXCHANGE_HINT_MESSAGE_BOX"));
  EXPECT_EQ(text(screen, "EXCHANGE_HINT_TEXT"), "恭喜你，兑换成功!");
  EXPECT_TRUE(shown(screen, "BtnShareExchange"));
  EXPECT_EQ(text(screen, "KW_PLAYER_POINTS"), "30");

  command(screen, WidgetCodes::kClick, "KW_BTN_BACK");
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

// The ruleset's screen, as the shipped factory makes it.
class PrizesExTest : public PrizesFixture {
 protected:
  uiPrizesEx* openPrizes() {
    // Drops the calls of earlier screens. open() comes after it, so the closing of the screen it
    // replaces is still recorded, which opened() allows for.
    EmbeddedJvm::clearCalls();
    return open<uiPrizesEx>(8);
  }
  static void exchangePage(const std::string& url) {
    GameDataCache::TextMap ext;
    ext["DuiHuanURL"] = url;
    game().addGameExts(ext);
  }
  static std::vector<std::string> webCalls() { return WebViewCalls(); }
  // The pages opened; the closing of the screen before is not one.
  static std::vector<std::string> opened() {
    std::vector<std::string> out;
    for (const std::string& call : webCalls())
      if (call != "close") out.push_back(call);
    return out;
  }
};

// Without a page there is nothing to fill a session into, so none is requested. The loading cover
// must stay away too, as no answer would come to remove it.
TEST_F(PrizesExTest, AGameWithoutAnExchangePageSaysSoAndAsksNoSession) {
  uiPrizesEx* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(shown(screen, "KW_ACT_NOACT_TEXT"));
  EXPECT_THAT(asked.calls, IsEmpty());
  EXPECT_FALSE(shown(screen, "KW_LOADING_BACK"));
}

TEST_F(PrizesExTest, TheExchangePageOpensOverItsRectangleWithTheSessionFilledIn) {
  // The session is kept in the lobby data, and OnRespTempSession reports only success or failure.
  // It has to be set before that call, which fills it into {SESSIONID}.
  lobby().setTempSession("s3cr3t");
  exchangePage("http://127.0.0.1/duihuan?session={SESSIONID}");
  // Started before the screen opens, so that lines logged while the address is put together are
  // among those searched for the session below.
  LogCapture log;
  uiPrizesEx* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  EXPECT_THAT(asked.calls, ElementsAre("LoadSession"));
  EXPECT_FALSE(shown(screen, "KW_ACT_NOACT_TEXT"));
  EXPECT_TRUE(shown(screen, "KW_LOADING_BACK"));
  screen->OnRespTempSession(true);
  EXPECT_FALSE(shown(screen, "KW_LOADING_BACK"));
  const std::vector<std::string> calls = webCalls();
  ASSERT_EQ(calls.size(), 1u);
  // The bridge hands the platform width and height (the call takes height
  // first); the width and x under the widget's scale of 0.5.
  EXPECT_THAT(calls[0], HasSubstr("session=s3cr3t 300 400 90 120"));
  EXPECT_EQ(screen->GetWebRect().width, 300u);
  for (const std::string& line : log.texts()) EXPECT_THAT(line, ::testing::Not(HasSubstr("s3cr3t"))) << line;

  EmbeddedJvm::clearCalls();
  command(screen, WidgetCodes::kClick, "KW_BTN_BACK");
  EXPECT_THAT(webCalls(), ElementsAre("close"));
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);
}

// The three addresses are a file, a script and a relative path. The session is reported as
// successful each time, so it is the address alone that keeps the web view from opening.
TEST_F(PrizesExTest, OnlyAWebAddressOpensAndAMissingSessionSaysSo) {
  for (const char* page : {"file:///etc/passwd", "javascript:alert(1)", "Register/Help"}) {
    SCOPED_TRACE(page);
    game().clearMobileGameListInfo();
    exchangePage(page);
    uiPrizesEx* screen = openPrizes();
    ASSERT_NE(screen, nullptr);
    screen->OnRespTempSession(true);
    EXPECT_THAT(opened(), IsEmpty());
  }
  // The page from the loop's last pass is still set, so this screen waits for a session as well
  // and the failed answer finds it waiting.
  uiPrizesEx* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  screen->OnRespTempSession(false);
  EXPECT_EQ(boxText(screen), "访问失败/获取SessionID错误,请先返回游戏大厅,重新进入!");
  EXPECT_FALSE(shown(screen, "KW_LOADING_BACK")) << "the wait goes, so the back button answers";
  EXPECT_THAT(opened(), IsEmpty());
}

TEST_F(PrizesExTest, LeavingByTheBackKeyOrAnySceneChangeClosesTheWebView) {
  exchangePage("https://127.0.0.1/duihuan");
  uiPrizesEx* screen = openPrizes();
  ASSERT_NE(screen, nullptr);
  // The scene's layer is the first child of the running scene. The back key is handed to it
  // directly, without going through the platform's key events.
  auto* scene = dynamic_cast<ScenePrizesEx*>(director().getRunningScene()->getChildren().front());
  ASSERT_NE(scene, nullptr);
  EmbeddedJvm::clearCalls();
  scene->keyBackClicked();
  EXPECT_THAT(webCalls(), ElementsAre("close"));
  EXPECT_EQ(CSceneFlow::ms_nLastTarget, 2);

  openPrizes();
  EmbeddedJvm::clearCalls();
  // end() only marks the director for ending; the following step carries it out and makes the
  // scene exit. No button or key is involved, so the close must come from the exit itself.
  director().end();
  director().step(0);
  EXPECT_THAT(webCalls(), ElementsAre("close")) << "the scene's exit";
}

}  // namespace

namespace {

// The screen against the scripted prize service: the list's pictures come
// from the peer, the exchange goes there with its key, and its answer
// brings the success hint.
class PrizesPeerTest : public ScreensOn<WebPeerFixture> {
 protected:
  void SetUp() override {
    ScreensOn<WebPeerFixture>::SetUp();
    engine::Files::instance().setSearchPaths({PRIZES_FIXTURES, LOBBY_FIXTURES, TABLE_FIXTURES, GUI_FIXTURES});
    // This suite drives the framework's screen, so scene 8 is registered anew and given back in
    // TearDown, as in PrizesTest.
    previous = SceneFactory::RegisterLayer<ScenePrizes>(8);
    uiPrizes::ms_nFromScene = 2;
    lobby().setGameID("1005");
    lobby().setBrandID(3);
    lobby().setNumericID(99);
    game().clrPrizeList();
    // The first placeholder takes the action, which actions() reads back as the query field a.
    // Number, order and types of the placeholders must agree with the code that formats this text.
    game().setConfigText(GameConfigText::TelephoneUrl, url("/prize?a=%s&n=%ld&b=%ld&g=%s"));
    std::ifstream png(std::string(PRIZES_FIXTURES) + "award.png", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. If the file cannot be opened the string is empty, and the picture
    // checks below then have no image to find.
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    for (const char* award : {"a0", "a1"}) {
      Json::Value entry(Json::objectValue);
      entry["path"] = std::string("/award/") + award + ".png";
      // The picture's raw bytes cannot stand in a JSON string, so they go to the peer as base64.
      entry["body64"] = base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<unsigned>(bytes.size()));
      WebPeerProcess::script(entry);
    }
  }
  void TearDown() override {
    ScreensOn<WebPeerFixture>::TearDown();
    SceneFactory::RegisterScene(8, previous);
  }
  // The 120 points cover a0 at 100 but not a1 at 300. The picture addresses are built with url(),
  // so the screen fetches them from the peer too.
  static std::string prizeList() {
    return R"({"code":0,"data":{"func":"exchange","points":120,"list":[)"
           R"({"awardid":"a0","name":"10元话费","points":100,"img":")" +
           url("/award/a0.png") + R"("},{"awardid":"a1","name":"30元话费","points":300,"img":")" +
           url("/award/a1.png") + R"("}]}})";
  }
  // The requests of the prize service the peer saw, by action.
  static std::vector<std::string> actions() {
    // Kept in the order of arrival and limited to /prize, so the picture downloads do not count as
    // actions.
    std::vector<std::string> out;
    const Json::Value seen = requests();
    for (const Json::Value& request : seen)
      if (request["path"].asString() == "/prize") out.push_back(request["query"]["a"].asString());
    return out;
  }
  static bool shown(uiRoot* screen, const char* key) {
    GUI* w = screen->GetCfgGui(key);
    return w && w->IsRender();
  }
  // Searches the item's direct children for the caption ProductPic; a picture nested deeper would
  // not be found.
  static bool hasPicture(GUI* item) {
    for (GUI* child : item->GetAtr()->GetChildren())
      if (std::string(child->GetCaption()) == "ProductPic") return true;
    return false;
  }

  SceneFactory::Creator previous = nullptr;
};

TEST_F(PrizesPeerTest, AnExchangeAtTheServiceEndsInTheSuccessHintWithTheNewPoints) {
  // Scripted before the screen opens, because the first request goes out as soon as it does.
  script("/prize", prizeList());
  auto* screen = open<uiPrizes>(8);
  ASSERT_NE(screen, nullptr);
  deliver();
  EXPECT_EQ(actions(), (std::vector<std::string>{"exchange"}));
  EXPECT_FALSE(screen->IsWaitingPrizes());
  EXPECT_EQ(text(screen, "KW_PLAYER_POINTS"), "120");
  auto* list = widget<uiStorePanel>(screen, "KW_PRIZES_PANEL");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetGoodsCount(), 2);
  EXPECT_TRUE(hasPicture(list->GetButton(0))) << "the award's picture fetched from the service";
  EXPECT_TRUE(hasPicture(list->GetButton(1)));

  command(screen, WidgetCodes::kClick, "KW_PRIZES_PANEL", 0, 0);
  ASSERT_TRUE(shown(screen, "KW_ENOUGHT_EXCHANGE_HINT_PANEL"));
  widget<uiEditCtrl>(screen, "KW_EDIT_EXCHANGE_PHONENUM")->SetText("13800000000", 0);
  // The answer's func tells the two kinds apart: "exchange" brings a list, "doexchange" the result
  // of an exchange. 20 is what remains of 120 after the prize for 100.
  script("/prize", R"({"code":0,"data":{"func":"doexchange","points":20}})");
  command(screen, WidgetCodes::kClick, "BTN_SURE_EXCHANGE");
  deliver();
  const Json::Value seen = requests();
  ASSERT_GE(seen.size(), 1u);
  // The exchange is taken to be the last request the peer saw. A request sent after it would make
  // the following checks read the wrong entry.
  const Json::Value& exchange = seen[seen.size() - 1];
  EXPECT_EQ(exchange["query"]["a"].asString(), "doexchange");
  EXPECT_EQ(exchange["query"]["telephone"].asString(), "13800000000");
  EXPECT_EQ(exchange["query"]["awardid"].asString(), "a0");
  EXPECT_EQ(exchange["check"].asString(), "ok") << "the exchange's key";
  EXPECT_TRUE(shown(screen, "EXCHANGE_HINT_MESSAGE_BOX"));
  EXPECT_EQ(text(screen, "EXCHANGE_HINT_TEXT"), "恭喜你，兑换成功!");
  EXPECT_EQ(text(screen, "KW_PLAYER_POINTS"), "20");
  EXPECT_FALSE(shown(screen, "KW_GUI_EXCHANGE_BACK"));
}

// As a file name, "../a0" would lead out of the pictures' folder. The picture's address is valid
// and scripted, so the id alone decides: the prize is still listed, but its picture is not even
// requested.
TEST_F(PrizesPeerTest, AnAwardIdThatCouldNameAnotherFileGetsNoPicture) {
  script("/prize", R"({"code":0,"data":{"func":"exchange","points":5,"list":[)"
                   R"({"awardid":"../a0","name":"坏","points":1,"img":")" +
                       url("/award/a0.png") + R"("}]}})");
  auto* screen = open<uiPrizes>(8);
  ASSERT_NE(screen, nullptr);
  deliver();
  auto* list = widget<uiStorePanel>(screen, "KW_PRIZES_PANEL");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetGoodsCount(), 1);
  EXPECT_FALSE(hasPicture(list->GetButton(0)));
  for (const Json::Value& request : requests()) EXPECT_NE(request["path"].asString(), "/award/a0.png");
}

}  // namespace
