// The table's treasure box: the timed and rounds clocks, the heart-beat
// step, the box button, the prize and the enter-room request repeated
// while unanswered; online only. The box requests go through the real HTTP
// manager to the scripted web services, which record them.
#include "tests/table/FrameTest.h"
#include "tests/table/LayoutSceneFactory.h"
#include "tools/harness/ServerBytes.h"

#include "tests/app/WebPeerProcess.h"

#include "GUI/Source/CResMgr.h"
#include "app/caches/GameDataCache.h"
#include "app/http/HttpManager.h"
#include "app/flow/IFlowStep.h"
#include "app/caches/LobbyDataCache.h"
#include "platform/engine/core/Director.h"
#include "platform/engine/core/Files.h"
#include "platform/engine/net/HttpClient.h"
#include "server/FrameworkRecords.h"
#include "table/frame/FrameCodes.h"
#include "table/widgets/WidgetCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;
using Box = GameDataCache::TreasureBoxState;

// Stands in for the app's flow. LoadTempSession only counts, so no session ever arrives by itself;
// a case that needs the arrival calls the table's ReqLineBoxInfo() afterwards.
class CountingFlow : public IFlowStep {
 public:
  int GetStep() override { return 0; }
  void GotoStep(int) override {}
  void LoadTempSession() override { ++sessions; }
  void PayProduct(int) override {}
  int sessions = 0;
};

class BankScene : public RecordingScene {
 public:
  int reqBankInfo() override {
    ++banks;
    return 0;
  }
  int banks = 0;
};

// The box state lives in the shared GameDataCache, not in the table. A case writes that state
// directly, lets the table run with tick() or a command, then checks the widgets and the requests
// the services recorded.
class MainWndBoxTest : public FrameTest {
 protected:
  static void SetUpTestSuite() { WebPeerProcess::start(std::string(ASSETS_DIR) + "WebServices.json"); }
  static void TearDownTestSuite() { WebPeerProcess::stop(); }

  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_GT(WebPeerProcess::port(), 0);
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_play.xml"));
    ISceneFactory::Install(&boxFactory);
    IFlowStep::Install(&flow);
    ResetServices();
    LobbyDataCache& lobby = *LobbyDataCache::sharedCache();
    lobby.setGameID("1005");
    lobby.setBrandID(3);
    lobby.setNumericID(99);
    lobby.setRoomAppID(8);
    GameDataCache& game = *GameDataCache::sharedCache();
    // Both address formats pass the step as the query value "a", which Sent() reads back. The two
    // paths differ so that a request also tells which of the two services the table chose.
    game.setConfigText(GameConfigText::LineTimeBoxUrl,
                       WebPeerProcess::url("/oldbox?a=%s&b=%ld&n=%ld&g=%s"));
    game.setConfigText(GameConfigText::LineTimeBoxUrlNew,
                       WebPeerProcess::url("/box?a=%s&n=%ld&b=%ld&g=%s&u=%s&s=%s&v=%d"));
    game.setConfigText(GameConfigText::ChannelType, "");
    // No Android side answers the bundle version here: the entry lists the
    // empty one, and any channel.
    static const bool configured = [&game] {
      // The static initialiser runs once per process, so the entry is not added again by the SetUp
      // of each later case.
      game.addGameExts({{"box_state", "'|'|8|600|1"}});
      return true;
    }();
    ASSERT_TRUE(configured);
    // The cache outlives the case, so the box is reset here and again in TearDown.
    box() = Box();
  }

  void TearDown() override {
    // Order matters: the requests in flight finish first, then one director step hands their
    // answers over, and only then is the box reset. The other way round, a late answer could
    // change the state the next case starts from.
    engine::HttpClient::getInstance().waitForPending();
    engine::Director::getInstance().step(0);
    box() = Box();
    IFlowStep::Install(nullptr);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
    FrameTest::TearDown();
  }

  // Forgets the requests; the box services refuse from now on, which only
  // clears the request flag, so each case sets the box itself.
  static void ResetServices() {
    WebPeerProcess::control("/_reset", "");
    for (const char* path : {"/oldbox", "/box"}) {
      Json::Value entry;
      entry["path"] = path;
      entry["body"] = R"({"code":1})";
      WebPeerProcess::script(entry);
    }
  }

  static Box& box() { return GameDataCache::sharedCache()->getTreasureBox(); }

  // A box in effect of the kind; timed boxes with the seconds left, rounds
  // boxes with the rounds played of those needed.
  static void Timed(float seconds) {
    // firstFlag puts the box in effect. The remaining fields, such as lotteryState and secondFlag,
    // keep their values, so a case that loops over rows must set them itself.
    box().firstFlag = true;
    box().countType = FrameCodes::kBoxTimed;
    box().secondsToNextLevel = seconds;
  }
  static void Rounds(int played, int needed) {
    box().firstFlag = true;
    box().countType = FrameCodes::kBoxRounds;
    box().first = played;
    box().second = needed;
  }

  void Online() {
    MakeTable(true);
    // The scene is set before the table settles, so bank requests reach the counting scene from
    // the start.
    table->SetMainScene(&bank);
    settle();
  }

  // The box requests the services received since the last call, as
  // "old <step>" (the timed box's service) or "new <step>".
  static Steps Sent() {
    // Waiting first makes an empty result mean that nothing was sent, not that a request is still
    // on its way. The wait does not hand the answers to the table: that takes a director step, so
    // box().requesting is still true after this call.
    engine::HttpClient::getInstance().waitForPending();
    Steps steps;
    for (const Json::Value& request : WebPeerProcess::requests()) {
      const std::string path = request["path"].asString();
      if (path != "/oldbox" && path != "/box") continue;
      steps.push_back((path == "/box" ? "new " : "old ") + request["query"]["a"].asString());
    }
    // Starts the record afresh, so each call returns just the steps since the one before, and
    // scripts the refusing answers again.
    ResetServices();
    return steps;
  }

  template <class Record>
  void Deliver(const Record& rec) {
    const std::vector<char> body = ServerBytes(rec);
    table->OnPacketFromServer(Record::TYPE, body.data(), static_cast<unsigned short>(body.size()));
  }
  void GameStarts() { Deliver(msgStarted{}); }
  // Kind 2 is the ending that counts a round for a rounds box; kind 1 does not count one.
  void GameEnds(unsigned kind = 2) { Deliver(msgEnding{kind}); }

  // A missing widget reads as not shown, so an EXPECT_FALSE on this also passes for a key the
  // layout lacks.
  bool Shown(const char* key) const {
    GUI* widget = Get(key);
    return widget && widget->IsRender();
  }
  // A missing label and a null text both read as "", the same as a label that was emptied.
  std::string Text(const char* key) const {
    auto* label = dynamic_cast<uiTextCtrl*>(Get(key));
    return label && label->GetText() ? label->GetText() : "";
  }
  bool ReadyLoops() const { return Get("KW_BOX_CLOCK_OPEN_READY_LOCK")->IsAniPlaying() != FALSE; }

  LayoutSceneFactory boxFactory{std::string(TABLE_FIXTURES) + "frame_box_screen.xml"};
  CountingFlow flow;
  BankScene bank;
};

// The text splits whole seconds into hours, minutes and seconds: 3725 = 1 * 3600 + 2 * 60 + 5
// gives 01:02:05. The fraction is dropped (59.5 gives 00:00:59) and hours do not wrap at a day
// (360000 gives 100:00:00). A negative time hides the clock; exactly zero keeps it and shows the
// ready sign.
TEST_F(MainWndBoxTest, TheTimedClockReadsTheTimeLeftAndInvitesAPressAtZero) {
  struct Row {
    float seconds;
    bool clock;
    const char* text;
    bool ready;
  };
  // The hidden clock first: the tables reuse one pooled screen, whose
  // widgets keep what an earlier row showed.
  const Row rows[] = {
      {-1.0f, false, "", false},
      {3725.0f, true, "剩余时间：01:02:05", false},
      {59.5f, true, "剩余时间：00:00:59", false},
      {360000.0f, true, "剩余时间：100:00:00", false},
      {0.0f, true, "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seconds);
    Online();
    // Emptied by hand so that the "" expected at zero and below proves the update wrote no text,
    // rather than finding what an earlier row left.
    dynamic_cast<uiTextCtrl*>(Get("KW_TEXT_CLOCK_INFO"))->SetText("", 0);
    Timed(row.seconds);
    tick(16);
    EXPECT_EQ(Shown("KW_BOX_CLOCK_BACK"), row.clock);
    EXPECT_EQ(Shown("KW_BOX_CLOCK_BTN"), row.clock);
    EXPECT_EQ(Text("KW_TEXT_CLOCK_INFO"), row.text);
    EXPECT_EQ(Shown("KW_BOX_CLOCK_OPEN_READY"), row.ready);
    EXPECT_EQ(ReadyLoops(), row.ready);
    EXPECT_FALSE(Shown("KW_BOX_CLOCK_FINISH"));
    table->RemoveSelf(TRUE);
  }
}

// Before the game starts, ten ticks of a second leave the time alone. In the game the beat needs
// more than 300 seconds: after 300 ticks nothing is sent, the 301st sends it.
TEST_F(MainWndBoxTest, TheTimedClockCountsOnlyDuringAGameAndBeatsAfterFiveMinutesOfPlay) {
  Online();
  Timed(3725.0f);
  for (int i = 0; i < 10; ++i) tick(1000);
  EXPECT_FLOAT_EQ(box().secondsToNextLevel, 3725.0f);
  EXPECT_EQ(Sent(), Steps{});

  GameStarts();
  EXPECT_EQ(Sent(), Steps{"old starttiming"});
  for (int i = 0; i < 300; ++i) tick(1000);
  EXPECT_EQ(Sent(), Steps{});
  tick(1000);
  EXPECT_EQ(Sent(), Steps{"old beat"});
  // All 301 seconds are taken off: 3725 - 301 = 3424, which is 57 minutes and 4 seconds.
  EXPECT_FLOAT_EQ(box().secondsToNextLevel, 3424.0f);
  EXPECT_EQ(Text("KW_TEXT_CLOCK_INFO"), "剩余时间：00:57:04");
  for (int i = 0; i < 300; ++i) tick(1000);
  EXPECT_EQ(Sent(), Steps{});  // the accumulator started again

  GameEnds();
  EXPECT_EQ(Sent(), Steps{"old endtiming"});
  tick(1000);
  // The second run of 300 ticks brought 3424 down to 3124; the tick after the game's end takes
  // nothing more.
  EXPECT_FLOAT_EQ(box().secondsToNextLevel, 3124.0f);
}

// From 2.5 the ticks leave 1.5 (00:00:01), then 0.5 (00:00:00). The ready sign already shows at
// 0.5, since the displayed time has reached zero.
TEST_F(MainWndBoxTest, TheTimedClockStopsAtZeroAndRewritesItsTextOnlyOnTheWayThere) {
  Online();
  Timed(2.5f);
  GameStarts();
  tick(1000);
  EXPECT_EQ(Text("KW_TEXT_CLOCK_INFO"), "剩余时间：00:00:01");
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_OPEN_READY"));
  tick(1000);
  EXPECT_EQ(Text("KW_TEXT_CLOCK_INFO"), "剩余时间：00:00:00");
  EXPECT_TRUE(Shown("KW_BOX_CLOCK_OPEN_READY"));
  EXPECT_TRUE(ReadyLoops());
  dynamic_cast<uiTextCtrl*>(Get("KW_TEXT_CLOCK_INFO"))->SetText("", 0);
  tick(1000);
  // The third tick would give -0.5, but the time is held at zero. This matters because a negative
  // time means a hidden clock, and the button would vanish just when it can be pressed.
  EXPECT_FLOAT_EQ(box().secondsToNextLevel, 0.0f);
  EXPECT_EQ(Text("KW_TEXT_CLOCK_INFO"), "");
  EXPECT_TRUE(ReadyLoops());
}

// The box is ready once the rounds played reach those needed, so 0 of 0 is ready at once. A
// negative number on either side means the counts are not known and hides the clock.
TEST_F(MainWndBoxTest, TheRoundsClockShowsTheGamesPlayedAndTheReadySignWhenDone) {
  struct Row {
    int played, needed;
    bool clock;
    const char* text;
    bool ready;
  };
  const Row rows[] = {
      {3, 5, true, "局数:3/5", false},
      {5, 5, true, "局数:5/5", true},
      {0, 0, true, "局数:0/0", true},
      {-1, 5, false, "", false},
      {3, -1, false, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.played) + "/" + std::to_string(row.needed));
    Online();
    Rounds(row.played, row.needed);
    table->UpdateLineBoxInfo();
    EXPECT_EQ(Shown("KW_BOX_CLOCK_BACK"), row.clock);
    EXPECT_EQ(Text("KW_TEXT_CLOCK_INFO"), row.text);
    EXPECT_EQ(Shown("KW_BOX_CLOCK_OPEN_READY"), row.ready);
    EXPECT_EQ(ReadyLoops(), row.ready);
    tick(1000);
    EXPECT_EQ(Shown("KW_BOX_CLOCK_BACK"), row.clock);  // the update keeps it
    table->RemoveSelf(TRUE);
  }
}

TEST_F(MainWndBoxTest, AFinishedBoxShowsItsSignAndTakesNoTouches) {
  Online();
  Timed(0.0f);
  tick(16);
  ASSERT_TRUE(ReadyLoops());
  // The time left is still zero, which alone would show the ready sign. The finished flag wins
  // over it, and clearing the flag brings the button back on the next tick.
  box().secondFlag = true;
  tick(16);
  EXPECT_TRUE(Shown("KW_BOX_CLOCK_FINISH"));
  EXPECT_TRUE(Shown("KW_BOX_CLOCK_BTN"));
  EXPECT_FALSE(Get("KW_BOX_CLOCK_BTN")->IsCapture());
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_OPEN_READY"));
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_TEXT_BACK"));
  EXPECT_FALSE(ReadyLoops());
  Command("KW_BOX_CLOCK_BTN", WidgetCodes::kClick);
  EXPECT_EQ(Sent(), Steps{});
  box().secondFlag = false;
  tick(16);
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_FINISH"));
  EXPECT_TRUE(Get("KW_BOX_CLOCK_BTN")->IsCapture());
}

// A timed box sends its draw at once through the old service, with a beat ahead of it while time
// is left. A rounds box sends nothing at once: it asks for a temporary session, notes the draw as
// pending and sends it through the new service later. If a draw is already pending, a press shows
// the hint but asks for no second session and leaves no step to send.
TEST_F(MainWndBoxTest, TheBoxButtonAsksForTheDrawOfItsKind) {
  struct Row {
    const char* name;
    int kind;
    float seconds;
    int lottery;
    Steps sent;       // at once
    int sessions;
    Steps later;      // once the temporary session has arrived
    bool hint;
  };
  const Row rows[] = {
      {"timed, time left", FrameCodes::kBoxTimed, 10.0f, 0, {"old beat", "old getlottery"}, 0, {}, false},
      {"timed, ready", FrameCodes::kBoxTimed, 0.0f, 0, {"old getlottery"}, 0, {}, false},
      {"rounds, no draw", FrameCodes::kBoxRounds, -1.0f, FrameCodes::kBoxNoDraw, {}, 1, {"new getlottery"}, true},
      {"rounds, draw pending", FrameCodes::kBoxRounds, -1.0f, FrameCodes::kBoxDrawPending, {}, 0, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Online();
    if (row.kind == FrameCodes::kBoxTimed) {
      Timed(row.seconds);
    } else {
      Rounds(3, 5);
    }
    box().lotteryState = row.lottery;
    flow.sessions = 0;
    Command("KW_BOX_CLOCK_BTN", WidgetCodes::kClick);
    EXPECT_EQ(Sent(), row.sent);
    EXPECT_EQ(flow.sessions, row.sessions);
    // Plays the arrival of the temporary session, which the counting flow never brings. The second
    // call below finds no step waiting.
    table->ReqLineBoxInfo();
    EXPECT_EQ(Sent(), row.later);
    table->ReqLineBoxInfo();
    EXPECT_EQ(Sent(), Steps{});  // the step is sent once
    EXPECT_EQ(Shown("KW_BOX_HINT_MESSAGE"), row.hint);
    if (row.hint) {
      EXPECT_EQ(Text("KW_BOX_ROB_TELEPHONE_POINT_HINT"), "打满5局:抢话费点,领开心豆");
      EXPECT_EQ(Text("KW_BOX_SCHEDULE_HINT"), "当前进度:3/5");
      EXPECT_EQ(box().lotteryState, FrameCodes::kBoxDrawPending);
    }
    table->RemoveSelf(TRUE);
  }
}

// With 5 of 5 played there is no progress left to explain, so the hint stays away, but the draw
// still waits for the temporary session.
TEST_F(MainWndBoxTest, AllRoundsPlayedTheButtonDrawsWithoutTheHint) {
  Online();
  Rounds(5, 5);
  Command("KW_BOX_CLOCK_BTN", WidgetCodes::kClick);
  EXPECT_FALSE(Shown("KW_BOX_HINT_MESSAGE"));
  table->ReqLineBoxInfo();
  EXPECT_EQ(Sent(), Steps{"new getlottery"});
}

// Ending kind 2 asks for a session, marks the draw state as pending and sends "addturn" once the
// session is there. Kind 1 leaves the state alone and sends nothing.
TEST_F(MainWndBoxTest, AnOnlineGameEndCountsTheRoundThroughTheTemporarySession) {
  struct Row {
    unsigned endKind;
    int sessions;
    Steps later;
    int lottery;
  };
  const Row rows[] = {
      {2, 1, {"new addturn"}, FrameCodes::kBoxDrawPending},
      {1, 0, {}, FrameCodes::kBoxNoDraw},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.endKind);
    Online();
    Rounds(1, 5);
    flow.sessions = 0;
    GameStarts();
    GameEnds(row.endKind);
    EXPECT_EQ(Sent(), Steps{});  // a rounds box has no timing steps
    EXPECT_EQ(flow.sessions, row.sessions);
    EXPECT_EQ(box().lotteryState, row.lottery);
    table->ReqLineBoxInfo();
    EXPECT_EQ(Sent(), row.later);
    table->RemoveSelf(TRUE);
    // Rounds() does not touch this field, so without the reset the next row would start with the
    // pending state the first one left.
    box().lotteryState = FrameCodes::kBoxNoDraw;
  }
}

TEST_F(MainWndBoxTest, APrizeShowsItsTextOpensTheBoxForFiveSecondsAndRestartsTheTiming) {
  Online();
  Timed(0.0f);
  GameStarts();
  // Discards the "starttiming" of the game start, so the one expected below can only come from the
  // prize.
  Sent();
  table->ShowOpenPriceBox(true);  // as the host does with the answer
  table->ShowLineBoxPrice("开启宝箱获得A，继续加油");
  EXPECT_EQ(Text("KW_TEXT_DIALOG_HINT"), "开启宝箱获得A，继续加油");
  // The prize sets the time to -1, the hidden clock, until a new time is given. Otherwise the old
  // zero would invite another press for a prize already taken.
  EXPECT_FLOAT_EQ(box().secondsToNextLevel, -1.0f);
  EXPECT_EQ(Sent(), Steps{"old starttiming"});
  tick(1000);
  EXPECT_TRUE(Shown("KW_BOX_CLOCK_OPEN"));
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_BTN"));
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_BACK"));  // no time given yet
  // One second has passed above; these three make four with the box still open, and the fifth
  // closes it and brings the button back.
  for (int i = 0; i < 3; ++i) tick(1000);
  EXPECT_TRUE(Shown("KW_BOX_CLOCK_OPEN"));
  tick(1000);
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_OPEN"));
  EXPECT_TRUE(Shown("KW_BOX_CLOCK_BTN"));
}

TEST_F(MainWndBoxTest, APrizeOfTheRoundsBoxAsksForTheBoxAgain) {
  Online();
  Rounds(5, 5);
  table->ShowLineBoxPrice("恭喜你抢到C，可进兑换中心换话费");
  EXPECT_EQ(Sent(), Steps{"new playerinfo"});
  EXPECT_TRUE(box().requesting);
}

// Either way the bank is asked exactly once. With the own player confirmed as started, the prize
// puts the request off until the game ends; without that it goes out at the prize and the ending
// does not repeat it.
TEST_F(MainWndBoxTest, APrizeWonDuringAGameDelaysTheBankRefreshToItsEnd) {
  struct Row {
    bool confirmed;
    int banksAtPrize;
  };
  for (const Row& row : {Row{true, 0}, Row{false, 1}}) {
    SCOPED_TRACE(row.confirmed);
    Online();
    Timed(100.0f);
    table->SetSelfUserID(1, 7);
    msgPlayerData self{};
    self.BrandID = 1;
    self.NumberID = 7;
    Deliver(self);
    if (row.confirmed) Deliver(msgPlayerStart{1, 7, 0});
    // Counts from the prize on, whatever the set-up above asked for.
    bank.banks = 0;
    table->ShowLineBoxPrice("开启宝箱获得A，继续加油");
    EXPECT_EQ(bank.banks, row.banksAtPrize);
    GameEnds();
    EXPECT_EQ(bank.banks, 1);
    table->RemoveSelf(TRUE);
  }
}

TEST_F(MainWndBoxTest, EnteringTheRoomAsksForTheBoxEveryTenSecondsUntilAnswered) {
  Online();
  Timed(100.0f);
  table->OnEnter();
  // Entering drops the box in effect, so an old clock is not used while the new answer is awaited.
  EXPECT_FALSE(box().firstFlag);
  EXPECT_TRUE(box().requesting);
  EXPECT_EQ(Sent(), Steps{"new playerinfo"});
  tick(9000);
  EXPECT_EQ(Sent(), Steps{});
  // Completes ten seconds since the request. The first answer has come in but no director step has
  // handed it over, so the table still sees the request as open and repeats it.
  tick(1000);
  EXPECT_EQ(Sent(), Steps{"new playerinfo"});
  // The answer clears the request flag: no more repeats.
  engine::Director::getInstance().step(0);
  ASSERT_FALSE(box().requesting);
  tick(10000);
  tick(10000);
  EXPECT_EQ(Sent(), Steps{});
}

TEST_F(MainWndBoxTest, SinglePlayerTablesNeverShowNorAskForTheBox) {
  MakeTable(false);
  settle();
  Timed(100.0f);
  // Shown by hand, so the check after the ticks proves that the update hides the clock on a single
  // player table.
  Get("KW_BOX_CLOCK_BACK")->SetRender(TRUE);
  table->OnEnter();
  EXPECT_FALSE(box().firstFlag);
  // Set again because OnEnter cleared firstFlag; without a box in effect the checks below would
  // prove nothing.
  Timed(100.0f);
  GameStarts();
  // 301 seconds of play would bring a beat on an online table; here the time stays at 100 and
  // nothing is sent.
  for (int i = 0; i < 301; ++i) tick(1000);
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_BACK"));
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_BTN"));
  EXPECT_FLOAT_EQ(box().secondsToNextLevel, 100.0f);
  Command("KW_BOX_CLOCK_BTN", WidgetCodes::kClick);
  Rounds(1, 5);
  Command("KW_BOX_CLOCK_BTN", WidgetCodes::kClick);
  GameEnds();
  table->ReqLineBoxInfo();
  EXPECT_EQ(Sent(), Steps{});
  EXPECT_EQ(flow.sessions, 0);
}

TEST_F(MainWndBoxTest, TheTableStartsWithTheBoxHidden) {
  Online();
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_OPEN"));  // shown in the layout
  EXPECT_FALSE(Shown("KW_BOX_CLOCK_BACK"));
}

}  // namespace
