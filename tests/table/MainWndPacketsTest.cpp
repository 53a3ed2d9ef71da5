// The table frame window: framework packets, player events and senders,
// and a frame on the real single-player host.
#include "tests/table/MainWndFixture.h"

#include "app/start/IDefend.h"
#include "app/flow/IFlowStep.h"
#include "tests/app/bridge/LogCapture.h"

#include <algorithm>
#include <cstring>

namespace {

// A frame whose texts, hints, tips and phrases join the log.
class ShowingFrame : public MainWnd {
 public:
  // The overrides below stand in for the frame's own display methods, so a case sees which one the
  // packet handling chose and with what arguments, without looking at widgets.
  ShowingFrame(Lines& log, bool online) : MainWnd(online), m_log(log) {}
  bool ShowDialogHint(bool, const std::string& kind, const std::string& text) override {
    return Note("hint " + kind + " " + text);
  }
  bool PushMovingMsg(const std::string& text) override { return Note("moving " + text); }
  void ShowChat(unsigned colour, const std::string& text, long long id) override {
    Note("chat " + std::to_string(colour) + " " + text + " " + std::to_string(id));
  }
  bool ShowTalk(unsigned colour, short phrase, long long id) override {
    return Note("phrase " + std::to_string(colour) + " " + std::to_string(phrase) + " " +
                std::to_string(id));
  }
  bool ShowTipInfo(bool, const std::string& text) override { return Note("tip " + text); }
  bool ShowFaceInfo(long long id, bool show) override {
    return Note("face " + std::to_string(id) + " " + std::to_string(show));
  }

 private:
  // Returns true for each logged line, so the frame takes the text as shown.
  bool Note(const std::string& line) {
    m_log.push_back(line);
    return true;
  }
  Lines& m_log;
};

// Logs the reloading of the session and nothing else, since that is the step
// EndKindsAndTheBankRefresh looks for.
class RecordingFlow : public IFlowStep {
 public:
  explicit RecordingFlow(Lines& log) : m_log(log) {}
  int GetStep() override { return 0; }
  void GotoStep(int) override {}
  void LoadTempSession() override { m_log.push_back("temp session"); }
  void PayProduct(int) override {}

 private:
  Lines& m_log;
};

// Installed by SetReadyStartSendsThePlayerStartWordByWord to make the frame refuse a start.
class OverTimeDefend : public IDefend {
 public:
  bool IsDefendOverTimes() override { return true; }
};

}  // namespace

class MainWndPacketsTest : public MainWndTest {
 protected:
  void SetUp() override {
    MainWndTest::SetUp();
    IFlowStep::Install(&flow);
  }
  // Both interfaces are held as process-wide pointers. The flow is a member of this fixture and
  // the defend object a local of one case, so neither may stay installed for the next case.
  void TearDown() override {
    IFlowStep::Install(nullptr);
    IDefend::Install(nullptr);
    MainWndTest::TearDown();
  }
  // Makes the logging frame directly and hangs it under the root. The check on Create is an EXPECT
  // because a GoogleTest ASSERT cannot stand in a function that returns a value. The log is
  // cleared last, so making the frame leaves no trace in it.
  ShowingFrame* Showing(bool online) {
    auto* wnd = new ShowingFrame(log, online);
    EXPECT_TRUE(wnd->Create("MainWnd", 960, 640, nullptr, nullptr));
    root->AppendChild(wnd, 0, 0);
    log.clear();
    return wnd;
  }
  RecordingFlow flow{log};
};

TEST_F(MainWndPacketsTest, MessageBoxFlagsPickOneActionInOrder) {
  struct Row {
    unsigned char flags;
    unsigned brand, number;
    Lines expected;
  };
  // A user id has the brand in its upper 32 bits and the number in its lower ones: brand 1 and
  // number 5 give 4294967301.
  const long long user = (1LL << 32) | 5;
  const std::string u = std::to_string(user);
  // The rows fix the order of choice: 0x01 wins over 0x02, and 0x04 over 0x20. Chat without a user
  // also goes to the moving text. 0x40 gives a tip on its own, but together with 0x08 or 0x10
  // nothing is shown.
  const Row rows[] = {
      {0x03, 1, 5, {"hint HINT TitleText"}},  // the hint wins
      {0x02, 1, 5, {"moving TitleText"}},
      {0x04, 0, 0, {"moving TitleText", "chat 4294967295 TitleText 0"}},
      {0x04, 1, 5, {"chat 4294967295 TitleText " + u}},
      {0x24, 1, 5, {"chat 4294967295 TitleText " + u}},
      {0x20, 1, 5, {"phrase 4294967295 0 " + u}},  // "Text" is not a number
      {0x48, 1, 5, {}},
      {0x50, 1, 5, {}},
      {0x00, 1, 5, {}},
      {0x40, 1, 5, {"tip TitleText"}},
  };
  ShowingFrame* wnd = Showing(true);
  for (const Row& row : rows) {
    msgMessageBox rec{};
    rec.BrandID = row.brand;
    rec.NumberID = row.number;
    rec.Method = row.flags;
    std::strcpy(rec.Title, "Title");
    std::strcpy(rec.Text, "Text");
    log.clear();
    Deliver(wnd, rec);
    EXPECT_EQ(log, row.expected) << int(row.flags);
  }
  msgMessageBox phrase{};
  phrase.Method = 0x20;
  std::strcpy(phrase.Text, "70000");  // cut to 16 bits
  log.clear();
  Deliver(wnd, phrase);
  // 70000 less 65536 is 4464. The record names no user, so the id is 0.
  EXPECT_EQ(log, (Lines{"phrase 4294967295 4464 0"}));
}

TEST_F(MainWndPacketsTest, OthersWaitForTheLocalUsersRecord) {
  ShowingFrame* wnd = Showing(true);
  wnd->SetSelfUserID(1, 10);
  const std::string self = std::to_string((1LL << 32) | 10);
  const std::string other = std::to_string((1LL << 32) | 11);
  // Arrives before the local user's own record and is dropped, not kept for later; the same packet
  // has to be sent again below before the player is known.
  Deliver(wnd, Player(1, 11, 1));
  GCFW::IPLAYER* player = nullptr;
  EXPECT_FALSE(wnd->GetPlayerData((1LL << 32) | 11, player));
  Deliver(wnd, Player(1, 10, 0));
  Deliver(wnd, Player(1, 11, 1));
  // A looker reaches the area but gets no face, so the expected log ends with the area line for
  // number 12.
  Deliver(wnd, Player(1, 12, 2, GCFW::IPLAYER::STATE_LOOKER));
  EXPECT_EQ(log, (Lines{"area data " + self, "face " + self + " 1", "area data " + other,
                        "face " + other + " 1", "area data " + std::to_string((1LL << 32) | 12)}));
  EXPECT_TRUE(wnd->GetPlayerData((1LL << 32) | 11, player));

  // The area taking the data stops the faces.
  answers["data"] = 1;
  log.clear();
  Deliver(wnd, Player(1, 11, 1));
  EXPECT_EQ(log, (Lines{"area data " + other}));

  msgPlayerDataEx ex{};
  ex.BrandID = 1;
  ex.NumberID = 11;
  ex.PlayState = GCFW::IPLAYER::PLAY_STATE_READY;
  Deliver(wnd, ex);
  ASSERT_TRUE(wnd->GetPlayerData((1LL << 32) | 11, player));
  EXPECT_EQ(player->GetPlayState(), GCFW::IPLAYER::PLAY_STATE_READY);
}

TEST_F(MainWndPacketsTest, PlayerEventsReachTheAreaWithTheirValues) {
  MainWnd* wnd = Showing(true);
  wnd->SetSelfUserID(1, 10);
  Deliver(wnd, Player(1, 10, 0));
  const std::string self = std::to_string((1LL << 32) | 10);
  log.clear();

  msgPlayerEnter enter{};
  enter.BrandID = 1;
  enter.NumberID = 10;
  enter.Relink = 1;
  Deliver(wnd, enter);
  msgPlayerTimer timer{};
  timer.BrandID = 1;
  timer.NumberID = 10;
  timer.Seconds = 15;
  timer.Value1 = 3;
  Deliver(wnd, timer);
  msgQueryAction query{};
  // Asker and target differ so that a swap would be noticed: the expected line has the asker 1
  // ahead of the target 2. In the reply below, the answering 1 likewise comes ahead of the asker
  // 2.
  query.TargetNumberID = 2;
  query.AskerNumberID = 1;
  query.QueryKind = 1;
  query.Value = 9;
  Deliver(wnd, query);
  msgReplyAction reply{};
  reply.AskerNumberID = 2;
  reply.AnswerNumberID = 1;
  reply.QueryKind = 1;
  reply.Answer = 1;
  Deliver(wnd, reply);
  msgTalkMsg talk{};
  talk.BrandID = 1;
  talk.NumberID = 10;
  // 0xFF00FF00 is 4278255360. It reaches ShowTalk as the colour, while TalkValue 3 arrives as the
  // phrase, after the area has seen the talk.
  talk.PhraseNo = 0xFF00FF00;
  talk.TalkValue = 3;
  Deliver(wnd, talk);
  EXPECT_EQ(log, (Lines{"area enter " + self + " 1", "area timer " + self + " 3 15",
                        "area query 1 2 1 9", "area reply 1 2 1 1",
                        "area talk " + self + " 0 4278255360 3",
                        "phrase 4278255360 3 " + self}));
}

TEST_F(MainWndPacketsTest, TheLocalStartHidesTheStartButton) {
  MainWnd* wnd = Showing(true);
  wnd->SetSelfUserID(1, 10);
  Deliver(wnd, Player(1, 10, 0));
  Deliver(wnd, Player(1, 11, 1));
  msgShowBtn show{};
  show.Flags = 0x01;
  Deliver(wnd, show);
  ASSERT_TRUE(Shown(wnd, "KW_BTN_START_GAME"));
  ASSERT_TRUE(Shown(wnd, "KW_BTN_CHANGE_SEAT"));

  // The start of another player must leave the button in place, because the local user may still
  // have to press it.
  msgPlayerStart other{};
  other.BrandID = 1;
  other.NumberID = 11;
  Deliver(wnd, other);
  EXPECT_TRUE(Shown(wnd, "KW_BTN_START_GAME"));
  msgPlayerStart self{};
  self.BrandID = 1;
  self.NumberID = 10;
  Deliver(wnd, self);
  EXPECT_FALSE(Shown(wnd, "KW_BTN_START_GAME"));
}

TEST_F(MainWndPacketsTest, ShowButtonsByFlagsModeAndArea) {
  struct Row {
    bool online;
    int roomMode;
    unsigned char flags;
    int areaAnswer;
    bool start, changeSeat;
  };
  // The change-seat button needs an online table. In mode 1000 flag 0x01 shows neither button,
  // while in mode 300 flag 0x02 still shows the change-seat button alone. An area that answers 1
  // keeps both hidden.
  const Row rows[] = {
      {true, 0, 0x01, 0, true, true},
      {false, 0, 0x01, 0, true, false},
      {true, 1000, 0x01, 0, false, false},  // matches start by themselves
      {true, 300, 0x02, 0, false, true},
      {true, 0, 0x01, 1, false, false},     // the area took it
  };
  for (const Row& row : rows) {
    LobbyDataCache::sharedCache()->setRoomMode(row.roomMode);
    answers["showbtn"] = row.areaAnswer;
    MainWnd* wnd = Showing(row.online);
    // Both buttons are hidden first, so that their state afterwards comes from the packet and not
    // from the layout.
    wnd->ShowBtn("KW_BTN_START_GAME", 0, 1);
    wnd->ShowBtn("KW_BTN_CHANGE_SEAT", 0, 1);
    msgShowBtn show{};
    show.Flags = row.flags;
    Deliver(wnd, show);
    EXPECT_EQ(Shown(wnd, "KW_BTN_START_GAME"), row.start) << int(row.flags) << " " << row.roomMode;
    EXPECT_EQ(Shown(wnd, "KW_BTN_CHANGE_SEAT"), row.changeSeat) << int(row.flags);
  }
}

TEST_F(MainWndPacketsTest, EndKindsAndTheBankRefresh) {
  struct Row {
    bool online;
    unsigned kind;
    Lines expected;
  };
  const Row rows[] = {
      {true, 2, {"temp session"}},
      {true, 1, {}},  // no box turn after a forced exit
      {false, 2, {}},
  };
  for (const Row& row : rows) {
    MainWnd* wnd = Showing(row.online);
    wnd->SetMainScene(&hostScene);
    // The round has to be started before it ends. What that logs is cleared below, so the
    // comparison covers the ending alone.
    Deliver(wnd, msgStarted{});
    EXPECT_FALSE(Shown(wnd, "KW_BTN_START_GAME"));
    log.clear();
    msgEnding end{};
    end.EndKind = row.kind;
    Deliver(wnd, end);
    EXPECT_EQ(log, row.expected) << row.online << " " << row.kind;
  }
  // In match mode the same end kind 1 asks for a calibration and shows the continue button.
  LobbyDataCache::sharedCache()->setRoomMode(1000);
  MainWnd* match = Showing(true);
  match->SetMainScene(&hostScene);
  log.clear();
  Deliver(match, msgEnding{1});
  EXPECT_EQ(log, (Lines{"calibrate 2 -1"}));
  EXPECT_TRUE(Shown(match, "KW_BTN_CONTINUE_MATCH"));
}

TEST_F(MainWndPacketsTest, SetReadyStartSendsThePlayerStartWordByWord) {
  struct Row {
    int brand, number;
    std::vector<char> bytes;
  };
  // Three 32-bit words, low byte first: number 0x01020304 is sent as 4, 3, 2, 1, and -1 as four
  // bytes with all bits set. The last word is zero, which makes the 12 bytes seen in the log.
  const Row rows[] = {
      {1, 0x01020304, {1, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0}},
      {3, -1, {3, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0}},
  };
  MainWnd* wnd = Online();
  wnd->SetMainSender(&sender);
  for (const Row& row : rows) {
    wnd->SetSelfUserID(row.brand, row.number);
    log.clear();
    EXPECT_TRUE(wnd->SetReadyStart());
    EXPECT_EQ(log, (Lines{"send 8 12"}));
    EXPECT_EQ(sender.bytes, row.bytes);
  }
  OverTimeDefend over;
  IDefend::Install(&over);
  log.clear();
  // The refusal comes before the sending, so the log has to stay empty.
  EXPECT_FALSE(wnd->SetReadyStart());
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWndPacketsTest, MalformedPacketsAreDroppedWithOneLine) {
  MainWnd* wnd = Showing(true);
  wnd->SetSelfUserID(1, 10);
  // A well-formed body to start from. The rows cut it to 40 bytes or add one, since the length
  // must match exactly and a longer body is refused as well.
  const std::vector<char> player = Bytes(Player(1, 10, 0));
  std::vector<char> longer = player;
  longer.push_back(0);
  msgMessageBox box{};
  box.Method = 0x40;
  // A title of 64 bytes, as long as its field, which no reader takes.
  std::vector<char> overlongText = Bytes(box);
  // Keeps the first 19 bytes and puts a new title after them: its length 64, the 64 letters and a
  // closing zero.
  overlongText.resize(19);
  overlongText.push_back(64);
  overlongText.insert(overlongText.end(), 64, 'a');
  overlongText.push_back(0);
  struct Row {
    const char* name;
    unsigned short type;
    std::vector<char> body;
  };
  const Row rows[] = {
      {"short player data", msgPlayerData::TYPE, {player.begin(), player.begin() + 40}},
      {"player data one byte too long", msgPlayerData::TYPE, longer},
      {"empty enter", msgPlayerEnter::TYPE, {}},
      {"enter of 10 bytes", msgPlayerEnter::TYPE, std::vector<char>(10, 0)},
      {"show buttons of 2 bytes", msgShowBtn::TYPE, {1, 1}},
      {"overlong title", msgMessageBox::TYPE, overlongText},
  };
  for (const Row& row : rows) {
    // Made anew for each row, so the count below covers one packet: exactly one line, neither
    // silence nor a repeat.
    LogCapture capture;
    log.clear();
    wnd->OnPacketFromServer(row.type, row.body.data(), static_cast<unsigned short>(row.body.size()));
    EXPECT_TRUE(log.empty()) << row.name;
    EXPECT_EQ(capture.texts().size(), 1u) << row.name;
  }
  // The first two rows carried the local user's ids, so a record taken in spite of its wrong
  // length would be found here.
  GCFW::IPLAYER* self = nullptr;
  EXPECT_FALSE(wnd->GetSelfPlayer(self));
}

TEST_F(MainWndPacketsTest, TheSinglePlayerHostSeatsFourAndConfirmsTheStart) {
  MainWnd* wnd = Hang(IMainView::createConsole(960, 640));
  ASSERT_NE(wnd, nullptr);
  long long self = 0;
  ASSERT_TRUE(wnd->GetSelfUserID(self));
  wnd->UserEnter(false);
  for (short seat = 0; seat < 4; ++seat) {
    GCFW::IPLAYER* player = nullptr;
    EXPECT_TRUE(wnd->GetPlayingPlayerBySeat(seat, player)) << seat;
  }
  // Malformed framework packets in between change nothing.
  const char junk[3] = {1, 2, 3};
  wnd->SendMsg(msgPlayerData::TYPE, junk, 3);
  wnd->SendMsg(msgPlayerLeave::TYPE, junk, 3);
  GCFW::IPLAYER* player = nullptr;
  EXPECT_TRUE(wnd->GetSelfPlayer(player));

  log.clear();
  EXPECT_TRUE(wnd->SetReadyStart());
  // Searches for the line instead of comparing the whole log, as the start may log other lines
  // too. No update runs in between, so the host has to confirm within the SetReadyStart call
  // itself.
  EXPECT_NE(std::find(log.begin(), log.end(), "area start " + std::to_string(self) + " 0"),
            log.end());
  EXPECT_FALSE(Shown(wnd, "KW_BTN_START_GAME"));
}
