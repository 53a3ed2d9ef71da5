// The table frame's match panels on the match test window: countdown
// clocks and their per-second tick, ranks, waiting and result panels and
// texts, the continue button's return, and two chat and face commands.
#include "tests/GUI/Source/ManualTickClock.h"
#include "tests/GUI/Source/WidgetFixture.h"
#include "tests/table/FrameCommand.h"
#include "tests/table/LayoutSceneFactory.h"
#include "tools/harness/ServerBytes.h"

#include "GUI/Source/CResMgr.h"
#include "GUI/Source/GuiHelpers.h"
#include "GUI/Source/uiBMText.h"
#include "GUI/Source/uiEditCtrl.h"
#include "GUI/Source/uiTextCtrl.h"
#include "app/caches/GameDataCache.h"
#include "app/flow/ISceneFactory.h"
#include "app/caches/LobbyDataCache.h"
#include "app/bridge/SysFunc.h"
#include "config/CBinder.h"
#include "config/CCfgBinder.h"
#include "config/ConfigRegistrar.h"
#include "config/EventChildCmd.h"
#include "config/GUIConfig.h"
#include "config/GuiTypeTable.h"
#include "platform/engine/core/Files.h"
#include "server/FrameworkRecords.h"
#include "table/frame/IChatPanel.h"
#include "table/frame/MainWnd.h"
#include "table/TableRegistrar.h"
#include "table/frame/WrappingCounter.h"
#include "table/area/uiGameInterface.h"
#include "table/widgets/uiNumber.h"
#include "table/widgets/uiZoumadeng.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The room modes that MakeTable puts into LobbyDataCache. The frame reads them to pick the
// continuous or the periodic clocks and panels; mode 0 is an ordinary table, on which
// NoTickOutsideMatches expects the match tick to stay silent.
constexpr int kContinuous = 1000;
constexpr int kPeriodic = 300;
// The local user's brand and number, set by MakeTable through SetSelfUserID. Other players in the
// cases differ in brand or number, so a packet about them is not taken for one about the local
// user.
constexpr unsigned kSelfBrand = 1;
constexpr unsigned kSelfNumber = 5001;

// The match hooks of the table area: each logs its name and answers what
// the case put under it (0 otherwise).
class MatchArea : public GCFW::uiGameInterface {
 public:
  // Keeps references, not copies, so a case may change its answers after the table has made its
  // area. The fixture that owns both containers has to outlive the area.
  MatchArea(Lines& log, std::map<std::string, int>& answers) : m_log(log), m_answers(answers) {}
  // Leaves no line in the log, so notifications cannot disturb the cases that count lines or
  // compare the whole log.
  int OnNotifyMessage(unsigned int, unsigned int, unsigned long, const std::string&, long,
                      const std::string&) override {
    return 0;
  }
  // Seat and local position are the same number in both directions, so a seat sent in a packet is
  // also the position at which the frame draws it: seat 1 is position 1.
  short GetSeatByLocal(short local) override { return local; }
  short GetLocalBySeat(short seat) override { return seat; }
  int ShowMatchRank() override { return Note("ShowMatchRank"); }
  int ShowMatchPrizeGivingTime(int) override { return Note("ShowMatchPrizeGivingTime"); }
  int ShowMatchRestTime(int, bool) override { return Note("ShowMatchRestTime"); }
  int ShowMatchAwardPool() override { return Note("ShowMatchAwardPool"); }
  int ShowMatchBroadMsg(const std::string&) override { return Note("ShowMatchBroadMsg"); }
  int ShowMatchContinueBtn() override { return Note("ShowMatchContinueBtn"); }
  int ShowMatchWaitPanel() override { return Note("ShowMatchWaitPanel"); }
  int ShowMatchResult(int, int) override { return Note("ShowMatchResult"); }
  int WaitForMatchStart(bool) override { return Note("WaitForMatchStart"); }
  int ExitMatch() override { return Note("ExitMatch"); }
  int setPrizeGivingTime(int) override { return Note("setPrizeGivingTime"); }
  int setRestTime(int) override { return Note("setRestTime"); }
  int ShowZQMatchRestTime(int, bool) override { return Note("ShowZQMatchRestTime"); }
  int ShowZQMatchWaitResult(int) override { return Note("ShowZQMatchWaitResult"); }
  int ShowZQMatchRank() override { return Note("ShowZQMatchRank"); }
  int ShowZQMatchResult(int, const std::string&) override { return Note("ShowZQMatchResult"); }
  int ShowZQMatchEndTime(int) override { return Note("ShowZQMatchEndTime"); }

 private:
  // Logs the hook before looking up its answer, so a call is recorded even when the area declines
  // the step. A nonzero answer means that the area took the step, and the frame then returns false
  // and leaves its own widgets alone. The lookup uses find, which adds no entry for an unknown
  // hook.
  int Note(const std::string& hook) {
    m_log.push_back(hook);
    const auto it = m_answers.find(hook);
    return it != m_answers.end() ? it->second : 0;
  }
  Lines& m_log;
  std::map<std::string, int>& m_answers;
};

class MatchScene : public IMainScene {
 public:
  explicit MatchScene(Lines& log) : m_log(log) {}
  bool EnableAccelerometer(bool) override { return true; }
  int ReqConsoleToOnline() override { return 0; }
  int ReqConsoleResetGame() override { return 0; }
  int SendNotifyMessage(const char*, unsigned int) override { return 0; }
  // Writes both arguments into the line, so a case can tell the two kinds apart: "calibrate 1 -1"
  // comes from the continuous tick and "calibrate 2 -1" from the periodic side.
  int CalibrationMatchTime(int kind, int value) override {
    m_log.push_back("calibrate " + std::to_string(kind) + " " + std::to_string(value));
    return 0;
  }
  int CalibrationZQMatchSvrTime() override {
    m_log.push_back("calibratezq");
    return 0;
  }
  int LeaveGame(int how) override {
    m_log.push_back("leavegame " + std::to_string(how));
    return 0;
  }
  int LeaveRoom(int) override { return 0; }
  int reqBankInfo() override { return 0; }

 private:
  Lines& m_log;
};

// The lobby's chat panel as the table sees it: lines as text widgets.
class HistoryStandIn : public GUI, public IChatPanel {
 public:
  void SetChatMaxCount(int) override {}
  // Builds a real text widget per line, because the history command reads the text back from the
  // widget that GetTextChat returns. The vector keeps the lines in the order of insertion, so the
  // first line has index 0.
  void InsertChat(const std::string& text) override {
    auto* line = new uiTextCtrl();
    line->Create("line", 200, 20, nullptr, nullptr);
    AppendChild(line, 0, 0);
    line->SetText(text.c_str(), static_cast<UINT>(text.size()));
    m_lines.push_back(line);
  }
  // Gives null for a negative index and for one past the last line.
  // HistoryLineGoesBackToTheEditBox relies on this with index 3 in a history of one line.
  GUI* GetTextChat(int i) override {
    return i >= 0 && i < static_cast<int>(m_lines.size()) ? m_lines[static_cast<std::size_t>(i)] : nullptr;
  }

 private:
  std::vector<GUI*> m_lines;
};

class HistoryStandInCfg : public CCfg {};
class CCfgHistoryStandIn : public CCfgBinder<HistoryStandIn, HistoryStandInCfg> {};

// Turns the UTF-8 literals of this file into the GB 18030 text the frame receives. The expected
// texts stay UTF-8, so the cases cover the conversion back as well. A failed conversion gives an
// empty string, which then shows up as a wrong text in the case.
std::string ToGB(const std::string& utf8) {
  std::string gb;
  return SysFunc::UTF_8ToGB_18030_2000(utf8.c_str(), gb) ? gb : std::string();
}

class MainWndMatchTest : public WidgetTest {
 protected:
  // The search paths come first because parseXML has to find res_table.xml through them. The
  // clock, the scene factory and the area creator are process-wide, so the previous ones are kept
  // for TearDown to put back.
  void SetUp() override {
    engine::Files::instance().addSearchPathInFront(GUI_FIXTURES);
    // Put in front after GUI_FIXTURES, so a file present in both directories is taken from the
    // table fixtures.
    engine::Files::instance().addSearchPathInFront(TABLE_FIXTURES);
    ASSERT_TRUE(CResMgr::instance()->parseXML("res_table.xml"));
    WidgetTest::SetUp();
    // The manual clock is static and keeps its value between cases; starting at 0 gives each case
    // the same time line.
    ManualTickClock::ms = 0;
    m_previousClock = SetTickClock(&ManualTickClock::Read);
    ASSERT_TRUE(RegisterConfigTypes());
    ASSERT_TRUE(RegisterTableTypes());
    ASSERT_TRUE(RegisterGUICfgType<HistoryStandInCfg>("ChatPanel"));
    ASSERT_TRUE(RegisterGuiBinderType<CCfgHistoryStandIn>("ChatPanel"));
    m_previousFactory = ISceneFactory::Get();
    ISceneFactory::Install(&factory);
    // Has to be set before the creator is installed, because MakeArea reads the log and the
    // answers through this pointer.
    s_fixture = this;
    m_previousCreator = GCFW::uiGameInterface::SetCreator(&MakeArea);
    // The caches are singletons shared by the whole test program. Ranks, the pool or the periodic
    // flag left by an earlier case would change the counts and clocks here.
    LobbyDataCache* cache = LobbyDataCache::sharedCache();
    cache->cleanMatchUserInfo();
    cache->setAwardPool(0);
    GameDataCache::sharedCache()->setPeriodicMatchTable(false);
  }

  // Undoes SetUp. The creator goes back before s_fixture is cleared, so MakeArea is no longer
  // installed when the pointer it uses becomes null.
  void TearDown() override {
    GCFW::uiGameInterface::SetCreator(m_previousCreator);
    ISceneFactory::Install(m_previousFactory);
    s_fixture = nullptr;
    LobbyDataCache* cache = LobbyDataCache::sharedCache();
    cache->setRoomMode(0);
    cache->cleanMatchUserInfo();
    // Removes just the players that AddRanked put into the shared cache; cleaning the match ranks
    // above is a separate step from deleting the player records.
    for (const PlayerInfoX& player : m_roomPlayers)
      cache->deletePlayer(static_cast<long>(player.brandId), static_cast<long>(player.numericId));
    GameDataCache::sharedCache()->setPeriodicMatchTable(false);
    // The base fixture is torn down while the manual clock is still installed, the mirror of
    // SetUp, which replaces the clock after the base set-up.
    WidgetTest::TearDown();
    GUIConfigRemoveCache();
    SetTickClock(m_previousClock);
    engine::Files::instance().removeSearchPath(TABLE_FIXTURES);
    engine::Files::instance().removeSearchPath(GUI_FIXTURES);
  }

  // An online table of the room mode under the root, the local user set.
  void MakeTable(int roomMode) {
    // The mode goes into the cache before the table exists, so that whatever the frame does while
    // it is being made already sees the right kind of room.
    LobbyDataCache::sharedCache()->setRoomMode(roomMode);
    table = MainWnd::MakeTable(960, 640, true);
    ASSERT_NE(table, nullptr);
    // A case that calls MakeTable in a loop adds another table under the root, and the member then
    // points at the newest one. Second, Deliver and the getters below work on that one.
    root->AppendChild(table, 0, 0);
    table->SetMainScene(&scene);
    table->SetSelfUserID(static_cast<int>(kSelfBrand), static_cast<int>(kSelfNumber));
    // Drops what making the table logged, so that counts start from zero for each new table.
    log.clear();
  }

  // One second on, then the frame update.
  void Second() {
    // The clock moves before the update, so the frame finds a full 1000 ms gone when it looks. The
    // update alone would leave the tick clock standing still.
    ManualTickClock::ms += 1000;
    table->OnUpdate(1.0f);
  }

  template <class Record>
  void Deliver(const Record& rec) {
    // Turns the record into the bytes a server would send and passes them through the frame's
    // packet entry, so its reading of the packet is part of the case. The length is passed as 16
    // bits, which limits a body to 65535 bytes.
    const std::vector<char> body = ServerBytes(rec);
    table->OnPacketFromServer(Record::TYPE, body.data(), static_cast<unsigned short>(body.size()));
  }
  // Sends two packets in a fixed order: the first puts the player on the seat, the second finds
  // that player by the same ids and sets the play state.
  void Seat(unsigned brand, unsigned number, short seat, unsigned char playState) {
    msgPlayerData data{};
    data.BrandID = brand;
    data.NumberID = number;
    data.Seat = seat;
    Deliver(data);
    Deliver(msgPlayerDataEx{brand, number, playState});
  }
  // Adds a player in two halves that share brand and number: the rank record carries the score,
  // the player record the nickname. The rank is 1 in each record, so the differing rank frames
  // expected in RankingRowsShareFramesForEqualScores have to come from the scores.
  void AddRanked(int brand, int number, long long score, const std::string& nickname) {
    matchPlayerInfoX record;
    record.brandId = brand;
    record.numericId = number;
    record.score = score;
    record.rank = 1;
    LobbyDataCache::sharedCache()->changeMatchRank(record, 0);
    PlayerInfoX player;
    player.brandId = static_cast<unsigned>(brand);
    player.numericId = static_cast<unsigned>(number);
    player.nickname = ToGB(nickname);
    LobbyDataCache::sharedCache()->addPlayer(player);
    // Remembered because the player cache outlives the case; TearDown walks this list to delete
    // them.
    m_roomPlayers.push_back(player);
  }
  int Command(const char* key, unsigned command, unsigned wparam = 0, unsigned lparam = 0) {
    return SendFrameCommand(*table, key, command, wparam, lparam);
  }

  GUI* Get(const std::string& key) const { return table->GetCfgGui("", key); }
  // A key without a widget counts as hidden, so a mistyped key satisfies a check for hidden. Keep
  // the keys in step with the layout.
  bool Shown(const std::string& key) const {
    GUI* widget = Get(key);
    return widget && widget->IsRender();
  }
  std::string Text(const std::string& key) const {
    auto* text = dynamic_cast<uiTextCtrl*>(Get(key));
    return text && text->GetText() ? text->GetText() : "";
  }
  // The frames the digits of a clock show, in key order.
  std::vector<int> Digits(const std::string& stem, int count) const {
    // Builds the keys by appending 0, 1, 2 and so on to the stem: "KW_REST_TIME_" with a count of
    // 4 reads widgets 0 to 3, which show 0, 2, 0, 5 for 125 seconds. There is no null check, so
    // the layout must hold each of these widgets.
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(Get(stem + std::to_string(i))->GetAniFrameFocus());
    return frames;
  }
  // The frames of a number widget's shown positions, left to right.
  std::vector<int> Number(const std::string& key) const {
    // Skips hidden positions, so unused places do not appear in the result: 1234 reads as 1, 2, 3,
    // 4 and 6 as a single 6. A missing widget, or one of another type, gives an empty list.
    std::vector<int> frames;
    auto* number = dynamic_cast<uiNumber*>(Get(key));
    for (int i = 0; number && i < uiNumber::kPositions; ++i) {
      HGUI position = number->GetPosition(i);
      if (position && position->IsRender()) frames.push_back(position->GetAniFrameFocus());
    }
    return frames;
  }
  // Follows the chain from marquee to scroll text to characters and gives an empty string when a
  // link is missing, so a case fails on the text instead of crashing.
  std::string Marquee() const {
    auto* marquee = dynamic_cast<uiZoumadeng*>(Get("KW_ZOUMADENG_NORMAL_INFOS_BACK"));
    uiBMText* text = marquee ? marquee->GetScrollText() : nullptr;
    return text && text->GetText() ? text->GetText() : "";
  }
  // Compares whole lines, so "calibrate 1 -1" and "calibrate 2 -1" are counted apart.
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

  MainWnd* table = nullptr;
  // Declared ahead of the scene because members are built in order of declaration, and the scene
  // takes a reference to the log. For the same reason the log is destroyed after the scene.
  Lines log;
  std::map<std::string, int> answers;
  MatchScene scene{log};
  LayoutSceneFactory factory{std::string(TABLE_FIXTURES) + "frame_match_screen.xml"};

 private:
  // Static because the creator is called without a fixture object; it reaches the running case
  // through s_fixture. If Create fails, the area is deleted here and the frame gets null,
  // otherwise the caller receives the new area.
  static GCFW::uiGameInterface* MakeArea(int w, int h, GUI*, GCFW::uiFrameworkInterface*) {
    auto* made = new MatchArea(s_fixture->log, s_fixture->answers);
    if (!made->Create("area", w, h, nullptr, nullptr)) {
      delete made;
      return nullptr;
    }
    return made;
  }

  // The running case, set from SetUp to TearDown and null in between. Cases run one after another,
  // so a single pointer is enough.
  inline static MainWndMatchTest* s_fixture = nullptr;
  std::vector<PlayerInfoX> m_roomPlayers;
  TickClock m_previousClock = nullptr;
  ISceneFactory* m_previousFactory = nullptr;
  GCFW::uiGameInterface::Creator m_previousCreator = nullptr;
};

// ---- Clocks ----

struct ClockCase {
  const char* name;
  int mode;
  // A pointer to the member under test, so that one loop can drive clocks of different methods.
  bool (MainWnd::*show)(int);
  const char* panel;
  const char* stem;
  int seconds;
  std::vector<int> frames;  // hours, minutes, seconds
};

TEST_F(MainWndMatchTest, LongClocksShowHoursMinutesAndSeconds) {
  // The digits are two each for hours, minutes and seconds: 3725 is 1 * 3600 + 2 * 60 + 5, which
  // gives 01 02 05. The row with 0 checks that an empty clock still appears with zeros.
  const ClockCase rows[] = {
      {"prize 3725 s", kContinuous, &MainWnd::ShowMatchPrizeGivingTime, "GivingPrizeTime",
       "KW_PRIZE_TIME_", 3725, {0, 1, 0, 2, 0, 5}},
      {"prize 0 s", kContinuous, &MainWnd::ShowMatchPrizeGivingTime, "GivingPrizeTime",
       "KW_PRIZE_TIME_", 0, {0, 0, 0, 0, 0, 0}},
      {"periodic end 11 h", kPeriodic, &MainWnd::ShowZQMatchEndTime, "ZQMatchEndCountDownTime",
       "KW_ZQMATCH_END_TIME_", 11 * 3600 + 59 * 60 + 58, {1, 1, 5, 9, 5, 8}},
  };
  for (const ClockCase& c : rows) {
    SCOPED_TRACE(c.name);
    MakeTable(c.mode);
    EXPECT_TRUE((table->*c.show)(c.seconds));
    EXPECT_TRUE(Shown(c.panel));
    // Eight widgets share the stem but the first six carry the digits. The last two are merely
    // checked for being shown along with the clock.
    std::vector<int> digits = Digits(c.stem, 8);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.begin() + 6), c.frames);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Shown(c.stem + std::to_string(i))) << i;
  }
}

TEST_F(MainWndMatchTest, PeriodicEndClockStaysHiddenOutsideAPeriodicMatch) {
  MakeTable(kContinuous);
  // The same call on a periodic table shows the panel in the case above, so here the room mode
  // alone makes the difference.
  table->ShowZQMatchEndTime(60);
  EXPECT_FALSE(Shown("ZQMatchEndCountDownTime"));
}

struct RestClockCase {
  const char* name;
  bool (MainWnd::*call)(int, bool);
  const char* panel;
  const char* stem;
  int seconds;
  bool show;
  std::vector<int> frames;  // minutes, seconds
};

TEST_F(MainWndMatchTest, RestClocksShowMinutesAndSecondsWithTheirRenderState) {
  // These clocks have no hours. 3661 seconds is 1 hour, 1 minute and 1 second and shows as 01 01,
  // the hour being dropped. The row of 59 seconds checks that the digits are set even when the
  // panel stays hidden.
  const RestClockCase rows[] = {
      {"rest 125 s shown", &MainWnd::ShowMatchRestTime, "RestTime", "KW_REST_TIME_", 125, true, {0, 2, 0, 5}},
      {"rest past an hour", &MainWnd::ShowMatchRestTime, "RestTime", "KW_REST_TIME_", 3661, true, {0, 1, 0, 1}},
      {"rest hidden", &MainWnd::ShowMatchRestTime, "RestTime", "KW_REST_TIME_", 59, false, {0, 0, 5, 9}},
      {"periodic rest", &MainWnd::ShowZQMatchRestTime, "ZQMatchRestTime", "KW_ZQMatch_REST_TIME_", 599, true,
       {0, 9, 5, 9}},
  };
  for (const RestClockCase& c : rows) {
    SCOPED_TRACE(c.name);
    MakeTable(kContinuous);
    EXPECT_TRUE((table->*c.call)(c.seconds, c.show));
    EXPECT_EQ(Shown(c.panel), c.show);
    std::vector<int> digits = Digits(c.stem, 5);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.begin() + 4), c.frames);
    // The fifth widget holds no digit but has to follow the panel's shown state in both
    // directions.
    EXPECT_EQ(Shown(c.stem + std::string("4")), c.show);
  }
}

// ---- The per-second tick ----

TEST_F(MainWndMatchTest, RestCountdownRunsOnlyWhileWaitingBetweenRounds) {
  struct Row {
    const char* name;
    int mode;
    bool (MainWnd::*set)(int);
    bool waiting;
    const char* panel;
    const char* stem;
    bool shown;
    std::vector<int> frames;
  };
  // The setters store one second less than they are given, so 61 becomes 60. While waiting, the
  // next tick takes that to 59 and shows 00 59; while playing, the digits stay at 01 00 and the
  // panel stays hidden.
  const Row rows[] = {
      {"continuous waiting", kContinuous, &MainWnd::setRestTime, true, "RestTime", "KW_REST_TIME_", true,
       {0, 0, 5, 9}},
      {"continuous playing", kContinuous, &MainWnd::setRestTime, false, "RestTime", "KW_REST_TIME_", false,
       {0, 1, 0, 0}},
      {"periodic waiting", kPeriodic, &MainWnd::setZQMatchRestTime, true, "ZQMatchRestTime",
       "KW_ZQMatch_REST_TIME_", true, {0, 0, 5, 9}},
      {"periodic playing", kPeriodic, &MainWnd::setZQMatchRestTime, false, "ZQMatchRestTime",
       "KW_ZQMatch_REST_TIME_", false, {0, 1, 0, 0}},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.name);
    MakeTable(c.mode);
    Second();  // the tick's window starts
    EXPECT_TRUE((table->*c.set)(61));
    if (c.waiting) {
      // The waiting flag as a round's end or a player's leaving sets it.
      if (c.mode == kContinuous) {
        Deliver(msgEnding{1});
      } else {
        // On a periodic table the button must be pending first. The leaving player then finds the
        // table empty, which brings the button back and starts the waiting.
        table->ShowMatchContinueBtn();
        Deliver(msgPlayerLeave{7, 7, {}});
      }
    }
    Second();
    EXPECT_EQ(Shown(c.panel), c.shown);
    std::vector<int> digits = Digits(c.stem, 4);
    EXPECT_EQ(digits, c.frames);
  }
}

TEST_F(MainWndMatchTest, PrizeCountdownStopsAtZero) {
  MakeTable(kContinuous);
  Second();
  table->setPrizeGivingTime(2);  // stores 1
  // Runs more ticks than there are seconds left, so a clock that went on below zero would add hook
  // calls and change the digits.
  for (int i = 0; i < 4; ++i) Second();
  EXPECT_EQ(Count("ShowMatchPrizeGivingTime"), 1);  // 0, then nothing more
  EXPECT_EQ(Digits("KW_PRIZE_TIME_", 6), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(MainWndMatchTest, TickCalibratesEveryThirtySeconds) {
  MakeTable(kContinuous);
  Second();  // the window starts
  // The 31 ticks see counter values 0 to 30, and the calibration falls on 0 and on 30, hence two.
  // A continuous match asks with kind 1, so kind 2 must be absent.
  for (int i = 0; i < 31; ++i) Second();
  EXPECT_EQ(Count("calibrate 1 -1"), 2);
  EXPECT_EQ(Count("calibrate 2 -1"), 0);
}

TEST(WrappingCounterTest, StartsOverAfterItsTop) {
  WrappingCounter ticks(600000);
  std::vector<int> around;
  // Tick gives the value from before the step, and the top belongs to the range: call 600000 gives
  // 600000, call 600001 gives 0 and call 600002 gives 1. The middle of the run is left out of the
  // list, which keeps the two ends.
  for (int i = 0; i <= 600002; ++i) {
    const int before = ticks.Tick();
    if (i < 2 || i >= 599999) around.push_back(before);
  }
  EXPECT_EQ(around, (std::vector<int>{0, 1, 599999, 600000, 0, 1}));
}

TEST_F(MainWndMatchTest, NoTickOutsideMatches) {
  MakeTable(0);
  for (int i = 0; i < 3; ++i) Second();
  // Compares the whole log, so neither a clock hook nor a calibration may appear.
  EXPECT_EQ(log, Lines{});
}

TEST_F(MainWndMatchTest, PeriodicEndCountdownNeedsTheCalibratedTimeAndStopsAtZero) {
  for (const bool calibrated : {false, true}) {
    SCOPED_TRACE(calibrated);
    // Set before the table is made and switched between the rounds. Without the flag the end clock
    // must neither be calibrated nor shown, although a time has been set.
    GameDataCache::sharedCache()->setPeriodicMatchTable(calibrated);
    MakeTable(kPeriodic);
    Second();
    table->setZQMatchEndTime(3);  // stores 2
    // Two more ticks than the stored 2 seconds, so the digits have to hold at zero. The hook is
    // expected four times here, unlike the prize clock, whose hook is expected once.
    for (int i = 0; i < 4; ++i) Second();
    EXPECT_EQ(Count("calibratezq"), calibrated ? 1 : 0);
    EXPECT_EQ(Count("ShowZQMatchEndTime"), calibrated ? 4 : 0);
    EXPECT_EQ(Shown("ZQMatchEndCountDownTime"), calibrated);
    if (calibrated) {
      EXPECT_EQ(Digits("KW_ZQMATCH_END_TIME_", 6), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    }
  }
}

TEST_F(MainWndMatchTest, PeriodicRestBelowZeroAsksForTheTimeEachSecond) {
  MakeTable(kPeriodic);
  Second();
  table->setZQMatchRestTime(1);  // stores 0
  table->ShowMatchContinueBtn();
  Deliver(msgPlayerLeave{7, 7, {}});  // the continue button returns, waiting starts
  // The returning button has itself logged a "calibrate 2 -1", which would otherwise raise the
  // count below to 5.
  log.clear();
  for (int i = 0; i < 3; ++i) Second();
  // Each second below zero, and once more for the first tick's calibration.
  EXPECT_EQ(Count("calibrate 2 -1"), 4);
}

TEST_F(MainWndMatchTest, SettersAtTheSmallestCountDoNotOverflow) {
  MakeTable(kContinuous);
  Second();
  // Storing one second less than INT_MIN would overflow a signed int, which is undefined behaviour
  // in C++. The setter has to accept the value all the same, and the later tick must treat the
  // result as no time left.
  EXPECT_TRUE(table->setRestTime(INT_MIN));
  EXPECT_TRUE(table->setPrizeGivingTime(INT_MIN));
  Deliver(msgEnding{1});
  Second();
  EXPECT_EQ(Count("ShowMatchPrizeGivingTime"), 0);
}

// ---- Ranks and the prize pool ----

TEST_F(MainWndMatchTest, RankingRowsShareFramesForEqualScores) {
  MakeTable(kContinuous);
  // Two ties followed by single scores. Equal scores share a frame and the next lower score takes
  // the very next one, so 900, 900, 800, 800, 700 give 0, 0, 1, 1, 2. The sixth player counts in
  // the total but lies beyond the five rows.
  const long long scores[] = {900, 900, 800, 800, 700, 600};
  for (int i = 0; i < 6; ++i) AddRanked(2, 100 + i, scores[i], "玩家" + std::to_string(i));
  EXPECT_TRUE(table->ShowMatchRank());
  EXPECT_TRUE(Shown("MyselfMatchRank"));
  EXPECT_EQ(Number("TotalMatchPlayer"), (std::vector<int>{6}));
  const int frames[] = {0, 0, 1, 1, 2};
  for (int i = 0; i < 5; ++i) {
    const std::string row = std::to_string(i);
    EXPECT_EQ(Get("MatchPlayerRank_" + row)->GetAniFrameFocus(), frames[i]) << i;
    EXPECT_TRUE(Shown("MatchPlayerRank_" + row));
    EXPECT_EQ(Text("MatchPlayerSource_" + row), std::to_string(scores[i]));
  }
  // Equal scores keep the ranking's order: the higher user key first.
  EXPECT_EQ(Text("MatchPlayerName_0"), "玩家1");
  EXPECT_EQ(Text("MatchPlayerName_4"), "玩家4");
}

TEST_F(MainWndMatchTest, RankingRowsBeyondThePlayersAreCleared) {
  MakeTable(kContinuous);
  // Five players fill the five rows first, so that the second, shorter ranking has old names,
  // scores and rank signs to clear.
  for (int i = 0; i < 5; ++i) AddRanked(2, 100 + i, 500 - i, "p");
  table->ShowMatchRank();
  LobbyDataCache::sharedCache()->cleanMatchUserInfo();
  AddRanked(2, 200, 50, "");
  table->ShowMatchRank();
  EXPECT_TRUE(Shown("MatchPlayerRank_0"));
  EXPECT_EQ(Text("MatchPlayerSource_0"), "50");
  for (int i = 1; i < 5; ++i) {
    const std::string row = std::to_string(i);
    EXPECT_FALSE(Shown("MatchPlayerRank_" + row)) << i;
    EXPECT_EQ(Text("MatchPlayerName_" + row), "") << i;
    EXPECT_EQ(Text("MatchPlayerSource_" + row), "") << i;
  }
}

TEST_F(MainWndMatchTest, PeriodicRankAndPrizePool) {
  MakeTable(kPeriodic);
  EXPECT_TRUE(table->ShowZQMatchRank());
  EXPECT_TRUE(Shown("ZQMatchRankBack"));
  // The value has 7 in its upper 32 bits and 1234 in its lower ones. The panel shows 1234, so the
  // upper half must not reach the digits.
  LobbyDataCache::sharedCache()->setAwardPool((7LL << 32) | 1234);
  EXPECT_TRUE(table->ShowMatchAwardPool());
  EXPECT_TRUE(Shown("PrizePool"));
  EXPECT_EQ(Number("PrizePoolNum"), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MainWndMatchTest, RankPanelSlidesOutAndBack) {
  MakeTable(kContinuous);
  GUI* panel = Get("MatchRank");
  const Point home = panel->GetStartPos();
  const float height = panel->GetGuiH();
  EXPECT_EQ(Command("MyselfMatchRank", 544), -1);
  EXPECT_TRUE(panel->IsAutoMoving());
  EXPECT_EQ(Get("RankSign")->GetAniFrameFocus(), 1);
  // If this press were obeyed, the panel would turn round and the check for home.y plus height
  // would fail.
  Command("MyselfMatchRank", 544);  // while it moves nothing happens
  // At most 25 frames, so a panel that does not stop fails the position check instead of hanging
  // the case.
  for (int i = 0; i < 25 && panel->IsAutoMoving(); ++i) frame();
  EXPECT_FLOAT_EQ(panel->GetStartPos().y, home.y + height);
  Command("MyselfMatchRank", 544);
  for (int i = 0; i < 25 && panel->IsAutoMoving(); ++i) frame();
  EXPECT_FLOAT_EQ(panel->GetStartPos().y, home.y);
  EXPECT_EQ(Get("RankSign")->GetAniFrameFocus(), 0);
}

// ---- Rounds ----

TEST_F(MainWndMatchTest, WaitingPanelLoopsItsAnimationAndGivesTheMultiplierWhenHidden) {
  MakeTable(kContinuous);
  // The record uses the ids MakeTable gave the table, because the frame looks up the local user's
  // own multiplier when the panel is hidden.
  matchPlayerInfoX self;
  self.brandId = static_cast<int>(kSelfBrand);
  self.numericId = static_cast<int>(kSelfNumber);
  self.score = 10;
  self.rank = 1;
  self.multiple = 1.5f;
  LobbyDataCache::sharedCache()->changeMatchRank(self, 0);
  EXPECT_TRUE(table->ShowMatchWaitPanel());
  EXPECT_TRUE(Shown("WaitForMatchStart"));
  EXPECT_TRUE(Get("WaitForMatchStartAni")->IsAniPlaying());
  // Passing false hides the panel, stops its animation and sends the multiplier 1.5 to the marquee
  // as "X1.5".
  EXPECT_TRUE(table->WaitForMatchStart(false));
  EXPECT_FALSE(Shown("WaitForMatchStart"));
  EXPECT_FALSE(Get("WaitForMatchStartAni")->IsAniPlaying());
  EXPECT_EQ(Marquee(), "本局积分倍数:X1.5,持续游戏,积分增长将更快");
}

TEST_F(MainWndMatchTest, ContinueButtonReturnsWhenAPeriodicTableEmpties) {
  MakeTable(kPeriodic);
  EXPECT_TRUE(table->ShowMatchContinueBtn());
  // The call puts the button off instead of showing it: it is pending until a leaving player finds
  // the table empty.
  EXPECT_FALSE(Shown("KW_BTN_CONTINUE_MATCH"));
  Deliver(msgPlayerLeave{7, 7, {}});
  EXPECT_TRUE(Shown("KW_BTN_CONTINUE_MATCH"));
  EXPECT_TRUE(Shown("KW_CONTINUE_MATCH_BACK"));
  EXPECT_EQ(Count("calibrate 2 -1"), 1);
  Deliver(msgPlayerLeave{8, 8, {}});  // no longer pending
  EXPECT_EQ(Count("calibrate 2 -1"), 1);
}

TEST_F(MainWndMatchTest, ExitMatchLeavesTheGame) {
  MakeTable(kContinuous);
  EXPECT_TRUE(table->ExitMatch());
  EXPECT_EQ(Count("leavegame -1"), 1);
}

// ---- Results and texts ----

TEST_F(MainWndMatchTest, MatchResultHints) {
  struct Row {
    int rank;
    int beans;
    const char* text;
  };
  // The beans decide the text: 0 and the negative amount give the encouragement, and a positive
  // amount gives the congratulation with the number in it.
  const Row rows[] = {
      {3, 0, "你在本轮比赛中获得第3名，继续努力!"},
      {2, -5, "你在本轮比赛中获得第2名，继续努力!"},
      {1, 500, "恭喜你在本轮比赛中获得第1名，奖励500开心豆!"},
  };
  for (const Row& c : rows) {
    MakeTable(kContinuous);
    EXPECT_TRUE(table->ShowMatchResult(c.rank, c.beans));
    EXPECT_EQ(Text("KW_TEXT_DIALOG_HINT"), c.text) << c.rank;
  }
}

TEST_F(MainWndMatchTest, PeriodicWaitShowsTheCountOfPlayersStillPlaying) {
  MakeTable(kPeriodic);
  for (int i = 0; i < 8; ++i) AddRanked(2, 300 + i, 10, "");
  LobbyDataCache::sharedCache()->setZQMatchid(0);
  // Read back from the cache instead of written as 8, so the expected text follows whatever the
  // cache counts for this match.
  const int total = LobbyDataCache::sharedCache()->getTotalMatchUser();
  const std::string of = "/" + std::to_string(total);
  EXPECT_TRUE(table->ShowZQMatchWaitResult(5));
  EXPECT_TRUE(Shown("WaitForZQMatchEnd"));
  EXPECT_EQ(Text("WaitForZQMatchEndMsg_3"), "5" + of);
  EXPECT_TRUE(table->ShowZQMatchWaitResult(-1));  // keeps 5
  EXPECT_EQ(Text("WaitForZQMatchEndMsg_3"), "5" + of);
  // Zero players left hides the panel, but the text is still brought up to date, unlike the -1
  // above, which leaves the count alone.
  EXPECT_TRUE(table->ShowZQMatchWaitResult(0));
  EXPECT_FALSE(Shown("WaitForZQMatchEnd"));
  EXPECT_EQ(Text("WaitForZQMatchEndMsg_3"), "0" + of);
  // A result wait keeps the between-rounds panel away.
  table->WaitForMatchStart(true);
  EXPECT_FALSE(Shown("WaitForMatchStart"));
}

TEST_F(MainWndMatchTest, PeriodicWaitHoldsWhileTheLocalPlayerStillPlays) {
  MakeTable(kPeriodic);
  // Seats the local user in play state 3, which makes the next call return false and show nothing.
  // Its count of 4 is kept nevertheless.
  Seat(kSelfBrand, kSelfNumber, 0, 3);
  EXPECT_FALSE(table->ShowZQMatchWaitResult(4));
  EXPECT_FALSE(Shown("WaitForZQMatchEnd"));
  // With -1 the panel appears although the local user's state has not changed, and it uses the 4
  // kept from the refused call.
  EXPECT_TRUE(table->ShowZQMatchWaitResult(-1));
  EXPECT_TRUE(Shown("WaitForZQMatchEnd"));
  EXPECT_EQ(Text("WaitForZQMatchEndMsg_3").substr(0, 2), "4/");
}

TEST_F(MainWndMatchTest, PeriodicResultTexts) {
  struct Row {
    int kind;
    std::string text;
    std::string shown;
  };
  // Kind 1 fills a sentence from the quoted NAME='value' fields, kind 2 has a fixed text and
  // ignores the empty string, and kind 7, which has no text of its own, still opens the panel but
  // leaves it blank.
  const Row rows[] = {
      {1, ToGB("MATCHNAME='周末赛';RANK='3';PRIZE1='100开心豆';"), "恭喜你在周末赛中获得3，奖励100开心豆"},
      {2, "", "很遗憾，你在本次比赛中没有获得任何奖励!"},
      {7, ToGB("MATCHNAME='x';"), ""},
  };
  for (const Row& c : rows) {
    MakeTable(kPeriodic);
    EXPECT_TRUE(table->ShowZQMatchResult(c.kind, c.text));
    EXPECT_TRUE(Shown("ZQMatchResult"));
    EXPECT_EQ(Text("ZQMatchResultMsg"), c.shown) << c.kind;
    EXPECT_FALSE(Shown("WaitForZQMatchEnd"));
  }
}

TEST_F(MainWndMatchTest, BroadcastGoesToTheMarqueeWithoutLineFeeds) {
  MakeTable(kContinuous);
  // One line feed stands inside the text and one at its end; both have to go, with no space left
  // in their place.
  EXPECT_TRUE(table->ShowMatchBroadMsg(ToGB("比赛\n即将开始\n")));
  EXPECT_EQ(Marquee(), "比赛即将开始");
}

TEST_F(MainWndMatchTest, TheTableAreaTakesAMatchStepFirst) {
  struct Row {
    const char* hook;
    bool (*call)(MainWnd&);
    const char* untouched;  // a widget the frame would have shown
  };
  const Row rows[] = {
      {"ShowMatchRank", [](MainWnd& w) { return w.ShowMatchRank(); }, "MyselfMatchRank"},
      {"ShowZQMatchRank", [](MainWnd& w) { return w.ShowZQMatchRank(); }, "ZQMatchRankBack"},
      {"ShowMatchAwardPool", [](MainWnd& w) { return w.ShowMatchAwardPool(); }, "PrizePool"},
      {"ShowMatchPrizeGivingTime", [](MainWnd& w) { return w.ShowMatchPrizeGivingTime(5); }, "GivingPrizeTime"},
      {"ShowMatchRestTime", [](MainWnd& w) { return w.ShowMatchRestTime(5, true); }, "RestTime"},
      {"WaitForMatchStart", [](MainWnd& w) { return w.WaitForMatchStart(true); }, "WaitForMatchStart"},
      {"ShowMatchWaitPanel", [](MainWnd& w) { return w.ShowMatchWaitPanel(); }, "WaitForMatchStart"},
      {"ShowZQMatchResult", [](MainWnd& w) { return w.ShowZQMatchResult(2, ""); }, "ZQMatchResult"},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.hook);
    // Replaces the whole map, so just the hook of this row answers 1. The following MakeTable
    // gives a fresh table whose widgets no earlier row has shown.
    answers = {{c.hook, 1}};
    MakeTable(kContinuous);
    EXPECT_FALSE(c.call(*table));
    EXPECT_FALSE(Shown(c.untouched));
  }
  answers = {{"ExitMatch", 1}};
  MakeTable(kContinuous);
  EXPECT_FALSE(table->ExitMatch());
  EXPECT_EQ(Count("leavegame -1"), 0);
  // Changed while the table already exists. This works because the area looks into the fixture's
  // map at each call.
  answers = {{"ShowMatchContinueBtn", 1}};
  EXPECT_FALSE(table->ShowMatchContinueBtn());
}

// ---- Face and chat history commands ----

TEST_F(MainWndMatchTest, PressingAFaceAsksForThatPlayersCityOnce) {
  MakeTable(0);
  constexpr unsigned kOther = 880021;
  Seat(kSelfBrand, kSelfNumber, 0, 0);
  Seat(kSelfBrand, kOther, 1, 0);  // the face across from seat 0 is seat 1's
  Command("KW_PLAYER_FACE_2", 36);
  // Asked once already: the second look finds the id among the requested.
  EXPECT_TRUE(table->OnCheckLocalUserInfoEx(static_cast<int>(kOther)));
  // The counterpart: an id whose face was not pressed is not among the requested ones, so the true
  // above is due to the press.
  constexpr unsigned kUnpressed = 880022;
  EXPECT_FALSE(table->OnCheckLocalUserInfoEx(static_cast<int>(kUnpressed)));
}

TEST_F(MainWndMatchTest, HistoryLineGoesBackToTheEditBox) {
  struct Row {
    const char* line;
    unsigned index;
    const char* edit;
  };
  // The text after the first colon goes back, later colons included; a line without a colon goes
  // back whole.
  const Row rows[] = {
      {"小明说:你好:再见", 0, "你好:再见"},
      {"系统消息", 0, "系统消息"},
      {"小明说:你好", 3, "before"},  // no such line: the edit box keeps its text
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.line);
    // A new table for each row, so its history holds a single line, at index 0.
    MakeTable(0);
    auto* history = dynamic_cast<IChatPanel*>(Get("KW_CHAT_HISTORY_PANEL"));
    ASSERT_NE(history, nullptr);
    history->InsertChat(c.line);
    auto* edit = dynamic_cast<uiEditCtrl*>(Get("KW_EDIT_CHAT"));
    ASSERT_NE(edit, nullptr);
    // A known text beforehand makes the last row meaningful: a command that cleared the box would
    // be noticed.
    edit->SetText("before", 6);
    Command("KW_CHAT_HISTORY_PANEL", 544, 0, c.index);
    EXPECT_STREQ(edit->GetText(), c.edit);
  }
}

}  // namespace
