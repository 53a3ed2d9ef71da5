/*
 * Exercises the requests for prizes, treasure boxes, play time, push binding, downloadable
 * resources and city lookup against a scripted local peer. The fixture supplies the account and
 * installs recorders for the play-time control and the analytics. A test sets the URL template it
 * needs, scripts the answer and sends, and deliver() runs the answer's handling. Results are then
 * read from the recorded request, the screen calls, the caches in game() and the stored values.
 * Several tests send a series whose later steps build on what earlier ones left behind.
 */
#include "app/start/IDataCollect.h"
#include "app/start/IDefend.h"
#include "tests/app/WebPeerFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// Turns each call into a line of text in one shared list, so arguments and order across several
// requests can be checked together.
class RecordingDefend : public IDefend {
 public:
  std::vector<std::string> calls;
  void SaveDefendPlayerInfo(long a, long b, long c, long d) override {
    calls.push_back("Save(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                    std::to_string(d) + ")");
  }
  void ParseDefendBackInfo() override { calls.push_back("Back()"); }
  int OnResRealName(bool ok, const std::string& msg) override {
    calls.push_back(std::string("RealName(") + (ok ? "true" : "false") + "," + msg + ")");
    return 1;
  }
};

// Keeps repeated events as separate entries, so a test can tell one report from two. The flag and
// the last text are dropped.
class CountingAnalytics : public IDataCollect {
 public:
  std::vector<std::string> times;
  void pushTimes(const std::string& event, const std::string& label, bool, const std::string&) override {
    times.push_back(event + ":" + label);
  }
};

class PrizeServiceFixture : public WebPeerFixture {
 protected:
  void SetUp() override {
    WebPeerFixture::SetUp();
    lobby().setGameID("1005");
    lobby().setBrandID(3);
    lobby().setNumericID(99);
    // The & here and the space in the session would break a query string if sent raw, so reading
    // them back unchanged shows that they were encoded.
    lobby().setUserID("u&1");
    lobby().setTempSession("t 2");
    lobby().setPtID("pt");
    // The lobby's player list gets an entry with the same brand and number as the account above;
    // keep the two in step.
    PlayerInfoX self;
    self.brandId = 3;
    self.numericId = 99;
    lobby().addPlayer(self);
    // The installed pointers refer to members of this fixture, so TearDown has to withdraw them
    // before the object is destroyed.
    IDefend::Install(&defend);
    IDataCollect::Install(&analytics);
  }
  void TearDown() override {
    WebPeerFixture::TearDown();
    IDefend::Install(nullptr);
    IDataCollect::Install(nullptr);
  }

  // Expects exactly one new request when `send` is to succeed and none when it is to refuse. A
  // call that succeeds without a request therefore cannot go through here.
  Json::Value sendOne(const std::function<bool()>& send, bool expectSent = true) {
    const Json::Value::ArrayIndex before = requests().size();
    EXPECT_EQ(send(), expectSent);
    deliver();
    const Json::Value seen = requests();
    EXPECT_EQ(seen.size(), before + (expectSent ? 1u : 0u));
    return expectSent && seen.size() > before ? seen[seen.size() - 1] : Json::Value();
  }

  RecordingDefend defend;
  CountingAnalytics analytics;
};

TEST_F(PrizeServiceFixture, PrizeAnswersFillTheListsByFunction) {
  game().setConfigText(GameConfigText::TelephoneUrl, url("/prize?a=%s&n=%ld&b=%ld&g=%s"));
  struct Case {
    const char* action;
    std::string answer;
    const char* call;
  };
  // The func inside the answer picks the handler, not the action that was asked for: the last case
  // asks for "exchange", gets "other" and leaves the screen alone. Text before the first brace,
  // like "junk", is skipped.
  const Case cases[] = {
      {"exchange", R"(junk{"code":0,"data":{"func":"exchange","points":70,"list":[{"awardid":"a1","name":"n1","points":5}]}})",
       "OnRespPrizes(1)"},
      {"doexchange", R"({"code":0,"data":{"func":"doexchange","points":60}})", "OnResExchangeSuccess()"},
      {"getexchangelog", R"({"code":0,"data":{"func":"getexchangelog","logs":[{"id":"1","orderno":"o"},{"id":"2"}]}})",
       "OnResPrizesLog(2)"},
      {"marquee", R"({"code":0,"data":{"func":"marquee","logs":[]}})", "OnResExchangeInfoForZouMaDeng(0)"},
      {"exchange", R"({"code":0,"data":{"func":"other"}})", ""},
  };
  SysFunc::SaveStringData("KW_DATA_CUR_PHONE", "138 0&1");
  SysFunc::SaveStringData("KW_DATA_PRIZE_AWARD_ID", "a1");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "张 三");
  for (const Case& c : cases) {
    script("/prize", c.answer);
    screen.calls.clear();
    const Json::Value seen = sendOne([&c] { return http().ObtainTelephonePrizesInfo(c.action); });
    EXPECT_EQ(seen["query"]["a"].asString(), c.action);
    // Not all of these actions need carry a signature, so an empty verdict passes too; a wrong
    // signature does not.
    EXPECT_THAT(seen["check"].asString(), ::testing::AnyOf("", "ok"));
    EXPECT_EQ(screen.joined(), c.call) << c.action;
  }
  // The first answer set 70 and the second 60. The later ones name no points and leave the value
  // as it is.
  EXPECT_EQ(game().getPlayerPoints(), 60);
  PrizeInfo prize;
  ASSERT_TRUE(game().getPrize(0, prize));
  // Still there after the answers that followed, and so is the log entry below although the
  // marquee brought an empty logs array. One function's answer does not wipe another's list.
  EXPECT_EQ(prize.awardId, "a1");
  PrizeLogInfo log;
  ASSERT_TRUE(game().getPrizeLog(0, log));
  EXPECT_EQ(log.orderNumber, "o");
}

TEST_F(PrizeServiceFixture, ExchangeCarriesTheSignedKeyAndTheStoredTexts) {
  game().setConfigText(GameConfigText::TelephoneUrl, url("/prize?a=%s&n=%ld&b=%ld&g=%s"));
  SysFunc::SaveStringData("KW_DATA_CUR_PHONE", "138 0&1");
  SysFunc::SaveStringData("KW_DATA_PRIZE_AWARD_ID", "a1");
  SysFunc::SaveStringData("KW_DATA_CUR_NAME", "张 三");
  const Json::Value seen = sendOne([] { return http().ObtainTelephonePrizesInfo("doexchange"); });
  EXPECT_EQ(seen["check"].asString(), "ok");
  // The template has no place for the telephone or the nickname, so the sender adds them to the
  // query from the stored texts.
  EXPECT_EQ(seen["query"]["telephone"].asString(), "138 0&1");
  EXPECT_EQ(seen["query"]["nickname"].asString(), "张 三");
  script("/prize", R"({"code":4})");
  EmbeddedJvm::clearCalls();
  sendOne([] { return http().ObtainTelephonePrizesInfo("exchange"); });
  EXPECT_THAT(EmbeddedJvm::calls(), HasSubstr("SysMessageBox(异常, 兑换话费,服务器验证失败"));
  lobby().setNumericID(0);
  // Without a player number the request is refused before it leaves.
  sendOne([] { return http().ObtainTelephonePrizesInfo("exchange"); }, false);
}

TEST_F(PrizeServiceFixture, BoxConfigurationChoosesTheLastMatchingEntry) {
  game().setConfigText(GameConfigText::LineTimeBoxUrlNew, url("/box?a=%s&n=%ld&b=%ld&g=%s&u=%s&s=%s&v=%d"));
  // Commas separate entries and bars separate fields: versions, channels, room app ids, value and
  // type. An apostrophe lists alternatives and a dash gives a range. Channel 15 lies in 10-20 and
  // 30 is listed, while 21 is neither. Room app 8 is found in 7'8, so the first entry's 600 is
  // sent; the later entry for 2.0 does not match.
  game().addGameExts({{"box_state", "0.9'1.0.0|10-20'30|7'8|600|1,2.0|9|9|5|1"}});
  lobby().setRoomAppID(8);
  struct Case {
    const char* channel;
    bool sent;
  };
  for (const Case& c : {Case{"15", true}, Case{"30", true}, Case{"21", false}}) {
    game().setConfigText(GameConfigText::ChannelType, c.channel);
    const Json::Value seen = sendOne([] { return http().ObtainLogBOxInfo_New("playerinfo"); }, c.sent);
    if (c.sent) {
      EXPECT_EQ(seen["query"]["v"].asString(), "600") << c.channel;
      EXPECT_EQ(seen["query"]["u"].asString(), "u&1");
      EXPECT_EQ(seen["query"]["s"].asString(), "t 2");
    }
  }
}

// The last field is 0 here where the test above has 1: the box state is set on the spot from the
// entry's 300. The call answers true without a request, so sendOne, which expects one, is not
// used.
TEST_F(PrizeServiceFixture, LocalBoxTypeSetsTheStateWithoutARequest) {
  game().addGameExts({{"box_state", "1.0.0|60001|8|300|0"}});
  game().setConfigText(GameConfigText::ChannelType, "60001");
  lobby().setRoomAppID(8);
  EXPECT_TRUE(http().ObtainLogBOxInfo_New("playerinfo"));
  deliver();
  EXPECT_EQ(requests().size(), 0u);
  EXPECT_TRUE(game().getTreasureBox().firstFlag);
  EXPECT_EQ(game().getTreasureBox().boxValue, 300);
  EXPECT_EQ(game().getTreasureBox().countType, 0);
}

TEST_F(PrizeServiceFixture, LotteryTextAndTheDayCounter) {
  game().setConfigText(GameConfigText::LineTimeBoxUrl, url("/oldbox?a=%s&b=%ld&n=%ld&g=%s"));
  EmbeddedJvm::script("GetCurCalendar", "2026,12,27,10,0,0");
  struct Case {
    std::string answer;
    const char* call;
  };
  // Award names are put together with the later one in front, so A and B read as BA. Award id 1
  // gets the text about exchanging for phone credit, with code 40 as with code 0 and with or
  // without cnt. Code 3 shows the message instead, and effect 0 shows nothing.
  const Case cases[] = {
      {R"({"code":0,"data":{"func":"getlottery","effect":1,"r":{"awardlist":[{"awardid":"2","awardname":"A"},)"
       R"({"awardid":"3","awardname":"B"}]}}})",
       "OnRespLineBoxInfo(开启宝箱获得BA，继续加油)"},
      {R"({"code":0,"data":{"func":"getlottery","effect":1,"r":{"awardlist":[{"awardid":"1","awardname":"C","cnt":"5"}]}}})",
       "OnRespLineBoxInfo(恭喜你抢到C，可进兑换中心换话费)"},
      {R"({"code":40,"data":{"func":"getlottery","effect":1,"r":{"awardlist":[{"awardid":"1","awardname":"C"}]}}})",
       "OnRespLineBoxInfo(恭喜你抢到C，可进兑换中心换话费)"},
      {R"({"code":3,"message":"closed","data":{"func":"getlottery"}})", "OnRespLineBoxNoOpen(closed)"},
      {R"({"code":0,"data":{"func":"getlottery","effect":0}})", ""},
  };
  for (const Case& c : cases) {
    script("/oldbox", c.answer);
    screen.calls.clear();
    sendOne([] { return http().ObtainLogBOxInfo("getlottery"); });
    EXPECT_EQ(screen.joined(), c.call) << c.answer;
  }
  // The date 20261227 followed by 2, which fits the two answers with award 1 on that day. The key
  // ends in the player number 99.
  EXPECT_EQ(stored("TDKEY_DUIHUAN_HUANWEI_DAY_99"), "202612272");
  EXPECT_EQ(SysFunc::LoadIntData("TDKEY_DUIHUAN_HUANWEI_99"), 1);
  // Two wins, one report: the person is counted once, not once per win.
  EXPECT_EQ(std::count(analytics.times.begin(), analytics.times.end(), "单次事件:话费兑换人数"), 1);
}

// The box clock turns the time into whole seconds in an int.
TEST_F(PrizeServiceFixture, TheOlderBoxTimeReadsAsNoneOutsideAYear) {
  game().setConfigText(GameConfigText::LineTimeBoxUrl, url("/oldbox?a=%s&b=%ld&n=%ld&g=%s"));
  // Pasted into the JSON without quotes, so the text decides the type; "\"5\"" arrives as a string
  // and reads as 0. A fraction and -1 pass through. 3e9 is well beyond a year of about 31.5
  // million seconds, and also beyond the largest 32-bit int, 2,147,483,647. The first 1e300
  // follows a -1, so its 0 is written and not left over.
  const struct {
    const char* time;
    float seconds;
  } cases[] = {{"3725", 3725.0f}, {"2.5", 2.5f}, {"-1", -1.0f}, {"1e300", 0.0f}, {"-1e300", 0.0f},
               {"3e9", 0.0f},     {"\"5\"", 0.0f}};
  for (const auto& c : cases) {
    script("/oldbox", std::string(R"({"code":0,"data":{"func":"starttiming","effect":1,"r":{"tonextleveltime":)") +
                          c.time + "}}}");
    sendOne([] { return http().ObtainLogBOxInfo("starttiming"); });
    EXPECT_FLOAT_EQ(game().getTreasureBox().secondsToNextLevel, c.seconds) << c.time;
  }
}

TEST_F(PrizeServiceFixture, PlayTimeAnswersReachThePlayTimeControl) {
  game().setConfigText(GameConfigText::DefendPlayerInfoUrl, url("/defend?n=%ld&b=%ld"));
  game().setConfigText(GameConfigText::DefendSendInfoQxUrl, url("/send?b=%ld&n=%ld&u=%s&s=%s&p=%s&x=%d"));
  game().setConfigText(GameConfigText::DefendSupplyUrl, url("/supply?p=%s&c=%d&d=%d&t=%s&n=%ld&i=%s&m=%s"));
  // The supply request sends what follows the first equals sign, "b=c"; later equals signs belong
  // to the value.
  lobby().setProtectURL("http://x/?a=b=c");
  // The fields are found by name. The unknown x is ignored and the missing one is passed on as 0,
  // which gives Save(10,20,0,40).
  script("/defend", "totalonlinetime=10;x=5;continuoustime=20;currentservertime=40");
  sendOne([] { return http().ObtainDefendPlayerInfo(); });
  const Json::Value send = sendOne([] { return http().ObtainDefendSendInfo(2); });
  EXPECT_EQ(send["query"]["u"].asString(), "u&1");
  EXPECT_EQ(send["query"]["x"].asString(), "2");
  script("/supply", R"({"result":"0","msg":"ok%20done"})");
  const Json::Value supply = sendOne([] { return http().ObtainDefendSupplyPlayerInfo("张 三", "11&0"); });
  EXPECT_EQ(supply["query"]["p"].asString(), "b=c");
  EXPECT_EQ(supply["query"]["c"].asString(), "0");
  EXPECT_EQ(supply["query"]["i"].asString(), "11&0");
  EXPECT_EQ(supply["query"]["m"].asString(), "张 三");
  // Checked before the second supply request below, which would add another entry. The result "0"
  // becomes true, and the %20 in the message is decoded to a space.
  EXPECT_THAT(defend.calls, ::testing::ElementsAre("Save(10,20,0,40)", "Back()", "RealName(true,ok done)"));
  lobby().setBrandID(10);
  // The number sent depends on the brand: 0 for brand 3 above, 6 for brand 10.
  EXPECT_EQ(sendOne([] { return http().ObtainDefendSupplyPlayerInfo("n", "1"); })["query"]["c"].asString(), "6");
}

// No URL is configured here, since the path is fixed in the sender. Coordinates go out with six
// decimals, longitude before latitude in the argument list. Blank texts or a player number of 0
// stop the send.
TEST_F(PrizeServiceFixture, PushBindingNeedsItsTexts) {
  const Json::Value seen = sendOne([] {
    return http().ObtainPushBaseInfo("g", "a", "c", "u", 113.5, 22.25, "phone 1", "1.0", "ch");
  });
  EXPECT_EQ(seen["path"].asString(), "/index.php/api/upAppInfo");
  EXPECT_EQ(seen["form"]["longitude"].asString(), "113.500000");
  EXPECT_EQ(seen["form"]["latitude"].asString(), "22.250000");
  EXPECT_EQ(seen["form"]["deviceType"].asString(), "phone 1");
  sendOne([] { return http().ObtainPushBaseInfo("g", "", "c", "u", 0, 0, "", "", ""); }, false);
  EXPECT_EQ(sendOne([] { return http().ObtainPushAccountInfo("g", "a", "c", "u", 3, 99); })["form"]["numberid"].asString(),
            "99");
  sendOne([] { return http().ObtainPushAccountInfo("g", "a", "c", "u", 3, 0); }, false);
}

TEST_F(PrizeServiceFixture, ResourceListReadsTheNumberedCategories) {
  game().setConfigText(GameConfigText::ResDownloadUrl, url("/res"));
  // Categories 1 and 2 are read and 9 is not, which fits a count upward that ends at the first
  // gap. The lists are then asked for by typeid, 4, 5 and 6, not by category number. Numbers
  // arrive as strings, such as the price "2.5".
  script("/res", R"({"code":0,"data":{"return":{"1":{"info":{"typeid":"4"},"data":[{"id":"r1","price":"2.5","autoapply":"0"}]},)"
                 R"("2":{"info":{"typeid":"5"},"data":[{"id":"r2"}]},"9":{"info":{"typeid":"6"},"data":[{"id":"r9"}]}}}})");
  const Json::Value seen = sendOne([] { return http().ObtainResDownloadList(); });
  EXPECT_EQ(seen["check"].asString(), "ok");
  EXPECT_EQ(screen.joined(), "OnRespResDownLoadList(1)");
  std::vector<ResDownloadInfoX> list;
  game().getResDownloadList(4, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_DOUBLE_EQ(list[0].price, 2.5);
  EXPECT_EQ(list[0].autoApply, 0);
  game().getResDownloadList(5, list);
  // Still 1 although the list was passed in with an entry, so the call replaces the content and
  // does not append.
  EXPECT_EQ(list.size(), 1u);
  // Cleared by hand, so the check below holds even if a type without entries leaves the list
  // untouched.
  list.clear();
  game().getResDownloadList(6, list);
  EXPECT_TRUE(list.empty());
  script("/res", R"({"code":0,"data":{"rid":"r1"}})");
  screen.calls.clear();
  EXPECT_EQ(sendOne([] { return http().ObtainResDownload("r1"); })["check"].asString(), "ok");
  EXPECT_EQ(screen.joined(), "OnRespResDownload(1,r1)");
  script("/res", R"({"code":2})");
  screen.calls.clear();
  sendOne([] { return http().ObtainResDownloadList(); });
  // A code other than 0 is still reported to the screen, with 0 in place of 1.
  EXPECT_EQ(screen.joined(), "OnRespResDownLoadList(0)");
}

TEST_F(PrizeServiceFixture, GeocodingSavesTheCityAndUpdatesTheUser) {
  game().setConfigText(GameConfigText::QuickRegisterUrl, url("/?c=%s&a=%s&datatype=json"));
  const std::string province = R"({"short_name":"粤","types":["administrative_area_level_1","political"]})";
  const std::string city = R"({"short_name":"深圳","types":["sublocality","political"]})";
  struct Case {
    std::string components;
    bool found;
  };
  // The province alone is not enough: nothing is saved and no second request follows. That case
  // has to run first, because the city saved by the other would still be stored.
  for (const Case& c : {Case{province, false}, Case{province + "," + city, true}}) {
    script("/maps/api/geocode/json", R"({"results":[{"address_components":[)" + c.components + "]}]}");
    const Json::Value::ArrayIndex before = requests().size();
    ASSERT_TRUE(http().ObtainGetCityNameByGoogle(22.5, 114.25));
    deliver();
    // The second round is for the user update, which is sent while the first answer is being
    // handled and needs its own delivery.
    deliver();
    const Json::Value seen = requests();
    EXPECT_EQ(seen[before]["query"]["latlng"].asString(), "22.500000,114.250000");
    // Two requests when a city was found, the lookup and the update; otherwise just the lookup.
    EXPECT_EQ(seen.size(), before + (c.found ? 2u : 1u));
    EXPECT_EQ(stored("KW_DATA_CUR_CITY_99"), c.found ? "粤|深圳" : "");
  }
}

}  // namespace
