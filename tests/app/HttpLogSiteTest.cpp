/*
 * Sends the client's log, announcement, version, device, room count, sign-card and sign-in
 * requests to a local peer and checks both what goes out and what the answers set off. The fixture
 * puts URL templates into game() and an account into lobby(). A test scripts an answer, starts a
 * request through http(), and deliver() brings the answer back. The outcome is then read from the
 * peer's record of requests, the recording screen and lobby, and the calls made to Java. These
 * records grow during a test, so steps that compare a whole record clear it or count from a
 * starting size.
 */
#include "tests/app/WebPeerFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The templates are printf-style, so the order and type of the conversions have to agree with the
// arguments the sender passes. The tests look values up by the query names chosen here.
class LogSiteFixture : public WebPeerFixture {
 protected:
  void SetUp() override {
    WebPeerFixture::SetUp();
    game().setConfigText(GameConfigText::LogOpenAppUrl,
                         url("/log?t=%s&g=%s&u=%s&m=%s&c=%s&d=%s&s=%d&v=%s&o=%s&p=%s&n=%d&k=%s"));
    game().setConfigText(GameConfigText::LogLoginUrl, url("/log?t=%s&g=%s&b=%ld&i=%ld&u=%s&k=%s"));
    game().setConfigText(GameConfigText::LogAnnounceUrl, url("/log?t=%s&g=%d&b=%ld&u=%s&c=%d&k=%s"));
    game().setConfigText(GameConfigText::LogAppVersionUrl, url("/log?t=%s&g=%d&b=%ld&u=%s&c=%d&v=%s&p=%s&k=%s"));
    game().setConfigText(GameConfigText::LogSuggestUrl,
                         url("/log?t=%s&g=%d&b=%s&l=%s&u=%s&y=%s&x=%s&p=%s&d=%s&n=%s&k=%s"));
    game().setConfigText(GameConfigText::GameInfoUrl, url("/info?u=%s&d=%s&o=%s&c=%s&v=%s&t=%d&e=%s"));
    game().setConfigText(GameConfigText::ChannelType, "60001");
    game().setConfigText(GameConfigText::GameType, "5");
    lobby().setGameID("1005");
    lobby().setBrandID(3);
    lobby().setNumericID(99);
    lobby().setNickname("Bob");
    EmbeddedJvm::script("GetCurNet", "2,3,5");
    // The global points into this fixture object, so TearDown has to reset it before the member
    // goes away.
    g_lpLobby = &lobbyClient;
  }
  void TearDown() override {
    WebPeerFixture::TearDown();
    g_lpLobby = nullptr;
  }

  // Sends through `send` and answers the one request the peer saw (null
  // when none).
  Json::Value sendOne(const std::function<bool()>& send, bool expectSent = true) {
    // The peer's list keeps earlier requests, so the new one is found by comparing with the size
    // before the send.
    const Json::Value::ArrayIndex before = requests().size();
    EXPECT_EQ(send(), expectSent);
    // Runs for refused sends too: a request that went out in spite of a false result would show up
    // in the count below.
    deliver();
    const Json::Value seen = requests();
    EXPECT_EQ(seen.size(), before + (expectSent ? 1u : 0u));
    // EXPECT_EQ does not stop the test, so the size is checked again before indexing. A missing
    // request gives a null value instead of a bad index.
    return expectSent && seen.size() > before ? seen[seen.size() - 1] : Json::Value();
  }

  RecordingLobby lobbyClient;
};

// The peer recomputes the signature and reports its verdict in "check". The suggestion holds &, =,
// +, %, a space and a Chinese character, so signing and URL encoding must agree on the plain text.
TEST_F(LogSiteFixture, LogKindsAreSignedOverTheirValues) {
  struct Case {
    const char* kind;
    std::function<bool()> send;
  };
  const Case cases[] = {
      {"L.I.1", [] { return http().ObtainLogOpenApp(); }},
      {"L.U.1", [] { return http().ObtainLogLogin(); }},
      {"C.N.1", [] { return http().ObtainLogAnnounce(); }},
      {"C.V.1", [] { return http().ObtainLogAppVersion(); }},
      {"FB.C.1", [] { return http().ObtainLogSuggestion("a&b=c +%张", 2); }},
  };
  for (const Case& c : cases) {
    const Json::Value seen = sendOne(c.send);
    EXPECT_EQ(seen["query"]["t"].asString(), c.kind);
    EXPECT_EQ(seen["check"].asString(), "ok") << c.kind;
  }
}

// Both network cases fit the first number of GetCurNet less one: 1 gives 0 and 3 gives 2. The
// screen class changes at 6 inches, with 6.0 in class 2 and 5.9 in class 1.
TEST_F(LogSiteFixture, OpenAppSendsNetworkNumberAndScreenClass) {
  struct Case {
    const char* network;
    const char* inches;
    const char* net;
    const char* screen;
  };
  for (const Case& c : {Case{"1,0,5", "6.0", "0", "2"}, Case{"3,1,5", "5.9", "2", "1"}}) {
    EmbeddedJvm::script("GetCurNet", c.network);
    EmbeddedJvm::script("GetInfoFormJava:8", c.inches);
    const Json::Value seen = sendOne([] { return http().ObtainLogOpenApp(); });
    EXPECT_EQ(seen["query"]["n"].asString(), c.net) << c.network;
    EXPECT_EQ(seen["query"]["s"].asString(), c.screen) << c.inches;
  }
}

TEST_F(LogSiteFixture, LogPreconditionsSendNothing) {
  EmbeddedJvm::script("GetCurNet", "0,0,0");
  sendOne([] { return http().ObtainLogOpenApp(); }, false);
  sendOne([] { return http().ObtainLogSuggestion("text", 1); }, false);
  // The network comes back before the next calls, so the empty and the null text are refused for
  // their own sake. From here on conditions add up: the number set to 0 below stays 0 for the last
  // two calls.
  EmbeddedJvm::script("GetCurNet", "2,3,5");
  sendOne([] { return http().ObtainLogSuggestion("", 1); }, false);
  sendOne([] { return http().ObtainLogSuggestion(nullptr, 1); }, false);
  lobby().setNumericID(0);
  sendOne([] { return http().ObtainLogLogin(); }, false);
  lobby().setGameID("");
  sendOne([] { return http().ObtainLogAppVersion(); }, false);
  sendOne([] { return http().ObtainLogAnnounce(); }, false);
}

TEST_F(LogSiteFixture, SuggestionCarriesTheTextAndThePlayerLabel) {
  const Json::Value seen = sendOne([] { return http().ObtainLogSuggestion("a&b=c +%张", 2); });
  EXPECT_EQ(seen["query"]["x"].asString(), "a&b=c +%张");
  // Nickname, then brand and number in brackets. Below, the number 0 turns the brand into 0 as
  // well, although brand 3 is still set, and an empty nickname gives DefaultPlayer.
  EXPECT_EQ(seen["query"]["l"].asString(), "Bob(3.99)");
  lobby().setNumericID(0);
  lobby().setNickname("");
  EXPECT_EQ(sendOne([] { return http().ObtainLogSuggestion("t", 2); })["query"]["l"].asString(), "DefaultPlayer(0.0)");
  script("/log", "", 500);
  EmbeddedJvm::clearCalls();
  // The send itself succeeds; the status 500 arrives with the answer and becomes a message box.
  sendOne([] { return http().ObtainLogSuggestion("t", 2); });
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(异常, 无法向服务器请求,请重试。"));
}

// Inside 30,000 ms the last text is shown again without a request. The replay at 29999 does not
// extend the window, or the step at 30000, 1 ms later, would not ask the peer. The flag is true
// for the first arrival alone; the second request brings the same text and reports false.
TEST_F(LogSiteFixture, AnnouncementIsReplayedWithinThirtySeconds) {
  script("/log", R"({"content":[{"tip":"hello"}]})");
  const int start = g_clockMs;
  struct Step {
    int atMs;
    bool requested;
    const char* call;
  };
  const Step steps[] = {
      {0, true, "OnRespAnnounce(true,hello)"},
      {29999, false, "OnRespAnnounce(false,hello)"},
      {30000, true, "OnRespAnnounce(false,hello)"},
  };
  for (const Step& step : steps) {
    g_clockMs = start + step.atMs;
    screen.calls.clear();
    const Json::Value::ArrayIndex before = requests().size();
    EXPECT_TRUE(http().ObtainLogAnnounce());
    deliver();
    EXPECT_EQ(requests().size(), before + (step.requested ? 1u : 0u)) << step.atMs;
    EXPECT_EQ(screen.joined(), step.call) << step.atMs;
  }
  EXPECT_EQ(stored("KW_TEXT_ANNOUNCE_INFO"), "hello");
}

TEST_F(LogSiteFixture, VersionAnswersPromptAndTheFirstButtonOpensTheUpdate) {
  // Fixes the date, so all the cases below fall on one day.
  EmbeddedJvm::script("GetCurCalendar", "2026,12,27,10,0,0");
  struct Case {
    const char* name;
    int utype;
    const char* buttons;  // null: no prompt
  };
  // The order matters: the second case uses up the day's optional prompt, which is why the third
  // stays silent. A forced update asks again regardless. The 1 that closes each expected text is
  // the box id, which comes back through OnMessageBoxNotify.
  const Case cases[] = {
      {"forced", 2, "更新, 1)"},
      {"optional, first today", 1, "更新|取消, 1)"},
      {"optional, again today", 1, nullptr},
      {"forced, again today", 2, "更新, 1)"},
      {"no prompt kind", 3, nullptr},
  };
  for (const Case& c : cases) {
    script("/log", R"({"is_update":1,"update":{"v":"2.1","utype":)" + std::to_string(c.utype) +
                       R"(,"content":"new","url":"http://up/x"}})");
    EmbeddedJvm::clearCalls();
    sendOne([] { return http().ObtainLogAppVersion(); });
    if (c.buttons) {
      EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(std::string("SysMessageBox(版本更新提醒, v2.1更新内容 new, ") + c.buttons))
          << c.name;
    } else {
      EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("SysMessageBox"))) << c.name;
    }
  }
  EXPECT_EQ(stored("KW_DATA_UPDATE_TIME"), "2026.12.27");
  struct Answer {
    int id;
    int button;
    bool opens;
  };
  // Box 1 with button 0 opens the address. The two answers that must not open it come first, which
  // also shows that they do not use it up.
  for (const Answer& a : {Answer{1, 1, false}, Answer{2, 0, false}, Answer{1, 0, true}}) {
    EmbeddedJvm::clearCalls();
    http().OnMessageBoxNotify(a.id, a.button);
    EXPECT_EQ(EmbeddedJvm::calls().find("WebInvoke_toJava(http://up/x") != std::string::npos, a.opens)
        << a.id << "," << a.button;
  }
}

TEST_F(LogSiteFixture, GameInformationNamesTheDevice) {
  // Both identifiers are read up front, since the channel decides which one is sent: the unique
  // identifier for 60001, the MAC address for 70005.
  std::string mac;
  ASSERT_TRUE(SysFunc::MacAddress(mac));
  std::string unique;
  ASSERT_TRUE(SysFunc::GetUniqueIdentifier(unique));
  struct Case {
    const char* channel;
    std::string id;
  };
  for (const Case& c : {Case{"60001", unique}, Case{"70005", mac}}) {
    game().setConfigText(GameConfigText::ChannelType, c.channel);
    LogCapture log;
    const Json::Value seen = sendOne([] { return http().ObtainGameInfo(); });
    EXPECT_EQ(seen["query"]["u"].asString(), c.id) << c.channel;
    // The identifier may go to the peer but must not appear in the log, so the captured lines are
    // searched for it.
    for (const std::string& line : log.texts()) EXPECT_EQ(line.find(c.id), std::string::npos) << line;
    EXPECT_EQ(seen["query"]["t"].asString(), "1005");
    EXPECT_EQ(seen["query"]["c"].asString(), c.channel);
  }
}

TEST_F(LogSiteFixture, RoomCountsTellEveryRoomThenTheGroups) {
  game().setConfigText(GameConfigText::RoomInfoUrl, url("/rooms?tree=%s&node=%s"));
  game().setTreeID("T1");
  game().setNodeID("N2");
  for (int i = 0; i < 5; ++i) game().addRoomInfo(RoomInfoX());
  script("/rooms", "x:y:1:z:2");
  const Json::Value seen = sendOne([] { return http().ObtainRoomCount(); });
  EXPECT_EQ(seen["query"]["tree"].asString(), "T1");
  EXPECT_EQ(seen["query"]["node"].asString(), "N2");
  // The joined text also fixes the order: the five rooms from 0 to 4, then a single group call.
  EXPECT_EQ(screen.joined(), "OnRoomInfo(0);OnRoomInfo(1);OnRoomInfo(2);OnRoomInfo(3);OnRoomInfo(4);OnGroupInfo()");
}

TEST_F(LogSiteFixture, SignCardOpensTheSignUpPageOrEntersTheRoom) {
  // Other tests of the process may have left room configurations: this
  // room's is the last.
  game().addRoomConfig(url("/card?n=[NUMBERID]"));
  // Walks up until the next index has no address. With two configurations left over at 0 and 1,
  // this test's own sits at 2 and the loop ends there.
  short index = 0;
  for (std::string known; game().getRoomURL(index + 1, known);) ++index;
  RoomInfoX room;
  room.attributes["id"] = "5001";
  // Fills the room list up to that index, since the sign card is asked for by room index and the
  // room there must exist.
  for (short i = 0; i <= index; ++i) game().addRoomInfo(room);
  ASSERT_TRUE(game().isNeedSignCard(index));
  struct Case {
    const char* answer;
    bool opens;
  };
  // Answers are key=value pairs between semicolons, and empty pieces are skipped. The page opens
  // for isPopup=100; with 0 or no isPopup the player enters the room. Width, height and caption
  // may be missing.
  const Case cases[] = {
      {"isPopup=100;URL=http://page/x;width=1;height=2;caption=c", true},
      {";;isPopup=100;;URL=http://page/x", true},
      {"isPopup=0;URL=http://page/x", false},
      {"URL=http://page/x", false},
  };
  for (const Case& c : cases) {
    script("/card", c.answer);
    EmbeddedJvm::clearCalls();
    lobbyClient.rooms.clear();
    const Json::Value seen = sendOne([index] { return http().ObtainSignCard(index); });
    EXPECT_EQ(seen["query"]["n"].asString(), "99");
    const std::string calls = EmbeddedJvm::calls();
    EXPECT_EQ(calls.find("WebInvoke_toJava(http://page/x") != std::string::npos, c.opens) << c.answer;
    EXPECT_EQ(calls.find("已切换至报名页面，报名成功后请重新进入房间。") != std::string::npos, c.opens) << c.answer;
    // The two outcomes exclude each other: either the page opens and no room is entered, or the
    // lobby is sent to 5001, the id attribute of the room.
    EXPECT_EQ(lobbyClient.rooms, c.opens ? std::vector<std::string>{} : std::vector<std::string>{"5001"}) << c.answer;
  }
  // One past the last configured room: refused before a request is made.
  sendOne([index] { return http().ObtainSignCard(static_cast<short>(index + 1)); }, false);
}

TEST_F(LogSiteFixture, SignInSendsTheAccountAndReadsTheAnswer) {
  game().setConfigText(GameConfigText::SigninUrl, url("/signin?g=%s"));
  // The nickname is held in GB18030 and must reach the form as UTF-8, so it is stored here in
  // converted form.
  std::string gbName;
  ASSERT_TRUE(SysFunc::UTF_8ToGB_18030_2000("张三", gbName));
  lobby().setNickname(gbName);
  lobby().setTempSession("s&1");
  lobby().setUserID("u 1");
  script("/signin", R"({"code":0,"message":"m","data":{"today_sign":true,"times":3,"today_send":10,)"
                    R"("all_send":30,"awardcnf":{"1":"a","2":"b","3":"c","4":"d","5":"e"},"rank_num":4,"rank_award":5}})");
  const Json::Value seen = sendOne([] { return http().ObtainSignIn(); });
  EXPECT_EQ(seen["query"]["g"].asString(), "1005");
  EXPECT_EQ(seen["form"]["nickname"].asString(), "张三");
  EXPECT_EQ(seen["form"]["md5"].asString(), "s&1");
  EXPECT_EQ(seen["form"]["userid"].asString(), "u 1");
  // The five awards are joined with apostrophes in the order of their keys, 1 to 5.
  EXPECT_EQ(screen.joined(), "OnRespSignIn(0,m,true,3,10,30,a'b'c'd'e,4,5)");
  struct Case {
    const char* answer;
    int status;
    const char* call;
  };
  // JSON that is not an object and a failed request both report code 1 with neutral values, and
  // differ in the message. The screen is told in either case and need not wait for an answer.
  for (const Case& c : {Case{"[1,2]", 200, "OnRespSignIn(1,签到信息异常,请稍后再试,false,0,0,0,,0,0)"},
                        Case{"", 500, "OnRespSignIn(1,无法向服务器请求,请重试。,false,0,0,0,,0,0)"}}) {
    script("/signin", c.answer, c.status);
    screen.calls.clear();
    sendOne([] { return http().ObtainSignIn(); });
    EXPECT_EQ(screen.joined(), c.call) << c.answer;
  }
}

TEST_F(LogSiteFixture, SignInRefusesWithoutSessionOrAccount) {
  game().setConfigText(GameConfigText::SigninUrl, url("/signin?g=%s"));
  struct Case {
    const char* session;
    const char* user;
    const char* text;
  };
  // The session is checked before the account: with both empty the text speaks of the connection,
  // and the account text appears once a session is set.
  for (const Case& c : {Case{"", "", "游戏正在连接中，请稍候尝试"}, Case{"s", "", "账户异常，请稍候尝试"}}) {
    lobby().setTempSession(c.session);
    lobby().setUserID(c.user);
    EmbeddedJvm::clearCalls();
    sendOne([] { return http().ObtainSignIn(); }, false);
    EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr(std::string("SysMessageBox(, ") + c.text));
  }
}

}  // namespace
