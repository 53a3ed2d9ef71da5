// Push registration: the ids from the Android side, a registration on every
// position answer, and the binding to the account after a login.

#include "app/sdk/QXPush.h"
#include "tests/app/WebPeerFixture.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>
#include <regex>

// Drives the push registration from the Android side's entry points to the requests at the
// scripted peer. The ids arrive first and lead to a position question, each answer to that
// question sends a registration, and the account binding goes out only when ids and account are
// both known. The fixture fills in a complete set of game, channel and account values, so a test
// can take away one of them and see which step stops. The position question is read from the JVM's
// recorded calls, the registrations from the peer's requests.
extern "C" void Java_com_qx_sysfunc_SysFunc_initPushIds(JNIEnv*, jclass, jstring, jstring, jstring, jdouble, jdouble);
extern "C" void Java_com_qx_sysfunc_SysFunc_onUpdateGeography(JNIEnv*, jclass, jdouble, jdouble, jint);

namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* BASE_PATH = "/index.php/api/upAppInfo";

class PushFixture : public WebPeerFixture {
 protected:
  // Everything a registration and a binding need is present after this, except the push ids, which
  // each test hands in itself through initPushIds().
  void SetUp() override {
    WebPeerFixture::SetUp();
    lobby().setGameID("1005");
    lobby().setBrandID(3);
    lobby().setNumericID(99);
    game().setConfigText(GameConfigText::ChannelType, "60001");
    EmbeddedJvm::clearCalls();
  }

  // The three ids are fixed and differ from each other, so a mix-up of the form fields would show.
  // The coordinates go in as latitude, then longitude.
  static void initPushIds(double latitude, double longitude) {
    Java_com_qx_sysfunc_SysFunc_initPushIds(EmbeddedJvm::env(), nullptr, EmbeddedJvm::text("app"),
                                            EmbeddedJvm::text("chan"), EmbeddedJvm::text("user"), latitude,
                                            longitude);
  }

  // The listener index the last position question carried; -1 for none.
  static int geographyIndex() {
    // Kept in a local string because the regex iterators and their matches point into it for the
    // whole loop.
    const std::string calls = EmbeddedJvm::calls();
    std::smatch match;
    int index = -1;
    const std::regex question(R"(GetGeography\((\d+)\))");
    // Runs through all matches and keeps the last: after GetGeography(3) and GetGeography(4) the
    // result is 4.
    for (auto it = std::sregex_iterator(calls.begin(), calls.end(), question); it != std::sregex_iterator(); ++it) {
      index = std::stoi((*it)[1]);
    }
    return index;
  }

  // Picks the forms sent to the registration path, in order of arrival, and leaves other requests
  // out, so tests can count registrations alone.
  static std::vector<Json::Value> registrations() {
    std::vector<Json::Value> out;
    for (const Json::Value& request : requests()) {
      if (request["path"].asString() == BASE_PATH) out.push_back(request["form"]);
    }
    return out;
  }
};

// No ids are handed in here. The binding request then stays silent, and asking for the base
// information returns false without a position question.
TEST_F(PushFixture, AccountBindingWaitsForTheIds) {
  QXPush::sharedQXPush()->ObtainPushAccountInfo();
  EXPECT_FALSE(QXPush::sharedQXPush()->ObtainPushBaseInfo());
  deliver();
  EXPECT_EQ(requests().size(), 0u);
  EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("GetGeography")));
}

TEST_F(PushFixture, EachPositionAnswerRegistersWithEachCoordinateInItsOwnField) {
  // The scripted answer, the coordinates passed with the ids and the later answer are three
  // different pairs. The values found in the requests therefore tell which source was used and
  // whether latitude and longitude were swapped.
  EmbeddedJvm::position(22.5, 114.25);
  LogCapture log;
  initPushIds(1.5, 2.5);
  // The position is the person's: it goes to the push service, never to the log.
  EXPECT_THAT(log.texts(), Each(AllOf(Not(HasSubstr("1.5")), Not(HasSubstr("2.5")))));
  const int index = geographyIndex();
  // Stops the test at -1, since the index is used below to answer by hand.
  ASSERT_GE(index, 0);
  EmbeddedJvm::drain();
  deliver();
  // A second answer under the same index must register again, so the listener has to stay
  // registered after its first answer.
  Java_com_qx_sysfunc_SysFunc_onUpdateGeography(EmbeddedJvm::env(), nullptr, 30.75, 120.5, index);
  deliver();
  const std::vector<Json::Value> sent = registrations();
  // An ASSERT, because sent[1] would be out of range with fewer entries.
  ASSERT_EQ(sent.size(), 2u);
  // Only the leading digits are compared, so trailing zeros do not matter: "22.500000" and "22.5"
  // both give "22.5".
  EXPECT_EQ(sent[0]["latitude"].asString().substr(0, 4), "22.5");
  EXPECT_EQ(sent[0]["longitude"].asString().substr(0, 6), "114.25");
  EXPECT_EQ(sent[1]["latitude"].asString().substr(0, 5), "30.75");
  EXPECT_EQ(sent[1]["longitude"].asString().substr(0, 5), "120.5");
  EXPECT_EQ(sent[0]["pushAppId"].asString(), "app");
  EXPECT_EQ(sent[0]["pushChannelId"].asString(), "chan");
  EXPECT_EQ(sent[0]["pushUserId"].asString(), "user");
  EXPECT_EQ(sent[0]["gameId"].asString(), "1005");
  EXPECT_EQ(sent[0]["versionId"].asString(), BUNDLE_VERSION);
  EXPECT_EQ(sent[0]["channelId"].asString(), "60001");

  // Empties the peer's record so that the binding is counted alone. The ids handed in above are
  // still held and are what the binding sends.
  control("/_reset", "");
  QXPush::sharedQXPush()->ObtainPushAccountInfo();
  deliver();
  const Json::Value bound = requests();
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_THAT(bound[0]["body"].asString(), HasSubstr("pushUserId=user"));
}

// The first argument, 1, reports an error. The registration is still sent, but with 0 and 0
// instead of the coordinates that came with the error or with the ids. Comparing as numbers
// accepts any way of writing zero.
TEST_F(PushFixture, APositionErrorRegistersAtTheOrigin) {
  initPushIds(1.5, 2.5);
  QXPush::sharedQXPush()->OnCLLocationListernNotify(1, 22.5, 114.25);
  deliver();
  const std::vector<Json::Value> sent = registrations();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::stod(sent[0]["latitude"].asString()), 0.0);
  EXPECT_EQ(std::stod(sent[0]["longitude"].asString()), 0.0);
}

TEST_F(PushFixture, MissingGameVersionOrChannelAsksForNoPosition) {
  struct Case {
    const char* what;
    std::function<void()> setup;
  };
  const Case cases[] = {
      {"no channel type", [] { game().setConfigText(GameConfigText::ChannelType, ""); }},
      {"no game id", [] { lobby().setGameID(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both values are restored before the row takes one away, otherwise the blank channel of the
    // first row would also stop the second.
    lobby().setGameID("1005");
    game().setConfigText(GameConfigText::ChannelType, "60001");
    c.setup();
    initPushIds(0, 0);
    EXPECT_THAT(EmbeddedJvm::calls(), Not(HasSubstr("GetGeography")));
    deliver();
    EXPECT_EQ(requests().size(), 0u);
  }
}

TEST_F(PushFixture, AccountBindingNeedsBothAccountIds) {
  initPushIds(0, 0);
  // The push ids are present, so only the zero brand or the zero numeric id can hold the binding
  // back. The suffixes give both pairs the same type, which the braced list needs.
  for (const auto& [brand, numeric] : {std::pair{0L, 99UL}, std::pair{3L, 0UL}}) {
    control("/_reset", "");
    lobby().setBrandID(brand);
    lobby().setNumericID(numeric);
    QXPush::sharedQXPush()->ObtainPushAccountInfo();
    deliver();
    EXPECT_EQ(requests().size(), 0u) << brand << "/" << numeric;
  }
}

}  // namespace
