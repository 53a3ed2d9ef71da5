// The TV bridge: the Android side's answer and TV mode, and the login and
// room data of a TV box's launcher arriving through the exports.
#include "app/bridge/ITV.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps copies of what arrives, so a test can look at it after the call has returned.
class RecordingTvListener : public ITVListener {
 public:
  void onLoginData(int areaId, const char* userName, unsigned char* session) override {
    logins.push_back(std::to_string(areaId) + " " + userName);
    // Reads SESSION_SIZE bytes whatever the Java side sent, so the bridge has to hand over a
    // buffer of that full size even for a short or null session.
    sessions.emplace_back(session, session + ITV::SESSION_SIZE);
  }
  void onRoomData(const TVRoomData& room) override { rooms.push_back(room); }

  std::vector<std::string> logins;
  std::vector<std::vector<unsigned char>> sessions;
  std::vector<TVRoomData> rooms;
};

class TvBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { EmbeddedJvm::installAndRegister(folder.path()); }

  // A null session is passed on as a null Java array, which is a different case from an empty one.
  // The call goes into the Java class, whose native method leads back into the C++ export.
  static void sendLogin(int areaId, const char* userName, const std::vector<unsigned char>* session) {
    JNIEnv* env = EmbeddedJvm::env();
    jbyteArray bytes = nullptr;
    if (session) {
      bytes = env->NewByteArray(static_cast<jsize>(session->size()));
      env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(session->size()),
                              reinterpret_cast<const jbyte*>(session->data()));
    }
    EmbeddedJvm::callSysFunc("BundleLoginData", "(ILjava/lang/String;[B)V", static_cast<jint>(areaId),
                             EmbeddedJvm::text(userName), bytes);
  }

  // The numbers are fixed and only the texts vary; a null jstring is passed on as it is. In order
  // they are id, port, maxPlayer, tableCnt, chairCnt, tableStyle, playType and roomMode.
  static void sendRoom(jstring name, jstring address, jstring rule) {
    EmbeddedJvm::callSysFunc("BundleRoomData",
                             "(Ljava/lang/String;ILjava/lang/String;IIIIIIILjava/lang/String;)V",
                             name, static_cast<jint>(301), address, static_cast<jint>(8001),
                             static_cast<jint>(4), static_cast<jint>(50), static_cast<jint>(4),
                             static_cast<jint>(1), static_cast<jint>(2), static_cast<jint>(1000), rule);
  }

  TempFolder folder;
};

// Counts up from 0xA0, so bytes(20) ends with 0xB3. No two bytes are equal at these lengths, so a
// shifted or wrongly cut session cannot pass unnoticed.
std::vector<unsigned char> bytes(int count) {
  std::vector<unsigned char> out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = static_cast<unsigned char>(0xA0 + i);
  return out;
}

}  // namespace

TEST_F(TvBridgeTest, TvModeIsTheAndroidSidesAnswer) {
  EXPECT_FALSE(ITV::isTV()) << "the desktop is no TV box";
  EmbeddedJvm::script("isTV", "true");
  EXPECT_TRUE(ITV::isTV());
  RecordingTvListener listener;
  // Drops the isTV() queries made above, so the record shows what attaching a listener does: it
  // switches the Java side to TV mode.
  EmbeddedJvm::clearCalls();
  ITV::attachListener(&listener);
  EXPECT_EQ(EmbeddedJvm::calls(), "EnterTV()");
}

TEST_F(TvBridgeTest, TheSessionReachesTheListenerAsSixteenBytes) {
  const auto sixteen = bytes(16), ten = bytes(10), twenty = bytes(20);
  std::vector<unsigned char> tenPadded = ten;
  // A session that is too short is filled up with zeros to 16 bytes, a longer one is cut to its
  // first 16, and a null one arrives as 16 zeros.
  tenPadded.resize(16, 0);
  const struct {
    const std::vector<unsigned char>* sent;
    std::vector<unsigned char> received;
    const char* logLine;  // null: no length line
  } cases[] = {
      {&sixteen, sixteen, nullptr},
      {&ten, tenPadded, "BundleLoginData session of 10 bytes, 16 expected"},
      {&twenty, std::vector<unsigned char>(twenty.begin(), twenty.begin() + 16),
       "BundleLoginData session of 20 bytes, 16 expected"},
      {nullptr, std::vector<unsigned char>(16, 0), "BundleLoginData session of 0 bytes, 16 expected"},
  };
  RecordingTvListener listener;
  ITV::attachListener(&listener);
  for (const auto& c : cases) {
    // A new capture for each case, so the lines of earlier cases do not count.
    const LogCapture log;
    sendLogin(7, "玩家😀", c.sent);
    // Stops the test here if nothing arrived, as back() on an empty vector is undefined.
    ASSERT_FALSE(listener.sessions.empty());
    EXPECT_EQ(listener.sessions.back(), c.received);
    EXPECT_EQ(listener.logins.back(), "7 玩家😀");
    std::vector<std::string> expected = {"debug: BundleLoginData areaId=7,userName=玩家😀"};
    if (c.logLine) expected.push_back(std::string("debug: ") + c.logLine);
    // Comparing the complete list of lines also rules out additional ones.
    EXPECT_EQ(log.lines(), expected) << "the session's bytes are never logged";
  }
}

TEST_F(TvBridgeTest, RoomDataWithoutAListenerIsOnlyLogged) {
  const LogCapture log;
  sendRoom(EmbeddedJvm::text("大厅"), EmbeddedJvm::text("10.0.0.5"), EmbeddedJvm::text("rule=1"));
  // The end reads "roomRule=rule=1" because the rule text itself is "rule=1".
  EXPECT_TRUE(log.has("BundleRoomData  name=大厅,ID=301,IP=10.0.0.5,Port=8001,maxPlayer=4,tableCnt=50,"
                      "chairCnt=4,tableStyle=1,playType=2,roomMode=1000,roomRule=rule=1"));
}

TEST_F(TvBridgeTest, RoomDataReachesTheListenerInOrder) {
  RecordingTvListener listener;
  ITV::attachListener(&listener);
  sendRoom(EmbeddedJvm::text("大厅"), EmbeddedJvm::text("10.0.0.5"), nullptr);
  // The size must hold before the first room is read, so a failure ends the test here.
  ASSERT_EQ(listener.rooms.size(), 1u);
  const TVRoomData& room = listener.rooms[0];
  EXPECT_EQ(room.name, "大厅");
  EXPECT_EQ(room.address, "10.0.0.5");
  EXPECT_EQ(room.roomRule, "") << "a null text reads empty";
  // The extra parentheses keep the preprocessor from taking the commas inside the braces as
  // separators of macro arguments.
  EXPECT_EQ((std::vector<int>{room.id, room.port, room.maxPlayer, room.tableCnt, room.chairCnt,
                              room.tableStyle, room.playType, room.roomMode}),
            (std::vector<int>{301, 8001, 4, 50, 4, 1, 2, 1000}));
}
