// The lobby facade on the fake socket: the guard of the requests that need
// a login (by link state and login), Login by state, an engine replaced
// inside its own answer, the limits of the table and chat senders, and the
// answers without an engine.
#include "EngineFixture.h"

#include "app/bridge/TVRoomData.h"
#include "net/lobby/CLobby.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The byte after the first number is the flag of the login answer: 0 accepts it here, while the
// refusals in the tests below carry 3 in the same place.
std::string Accepted() {
  return Bytes().i32(0).u8(0).i32(1).i32(5).u16(0);
}

// Members are built in the order written and destroyed in reverse. The lobby is given the socket
// and the screen by pointer, so it has to stay the last member and go first.
class LobbyTest : public ::testing::Test {
 protected:
  LobbyTest() {
    // One server and index 0 give a new engine an address to connect to. With event 0 the link
    // comes up inside the connect call, so command 1 is already sent when Login returns.
    cache().setSrsDatas({{"10.0.0.1", "4000"}});
    GameEngine::setSrsIndex(0);
    socket.connectEvent = 0;
    lobby.SetScene(&screen);
  }

  static LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

  // The answer is handled before this returns, so a test can check its effect on the next line.
  // Packets joined into one string go in as one script.
  void read(const std::string& bytes) {
    socket.script(bytes);
    socket.deliver();
  }
  // Linked through the key answer: the login is out.
  void linked() {
    lobby.Login("alice", "secret", 1);
    // The order is part of the handshake: the answer to command 1 first, then the session key. The
    // login, command 12013, goes out on the second one, and Keyed answers come after both.
    read(Packet8(1, 0, Bytes().u32(1)));
    read(Packet8(12, 0, Bytes().u8(16).put(SESSION_KEY)));
  }
  void loggedIn() {
    linked();
    read(Keyed(12002, Accepted()));
  }
  // The command is read from bytes 2 and 3 of the eight-byte header, behind the two-byte body
  // length. The header stays readable although the body is enciphered, so no key is needed here.
  std::vector<unsigned short> commands() const {
    std::vector<unsigned short> out;
    for (const std::string& raw : socket.sent) {
      unsigned short command = 0;
      std::memcpy(&command, raw.data() + 2, 2);
      out.push_back(command);
    }
    return out;
  }
  std::size_t count(unsigned short command) const {
    std::size_t n = 0;
    for (unsigned short c : commands()) n += c == command;
    return n;
  }

  TestCipher keys;
  CacheGuard saved;
  LogLines log;
  FakeSocket socket;
  RecordingScreen screen;
  CLobby lobby{&socket};
};

// What a guarded request did: relinked (a new connect), prepared (nothing
// sent), sent (the engine's request), or logged in (the login went out).
enum class Did { Relink, Prepare, Send, LogIn };

// The three match requests share one log line because each begins by joining the match service. A
// row is therefore judged by how often its line appears, not by a command of its own.
struct GuardRow {
  const char* name;
  std::function<void(CLobby&)> request;
  const char* sentLine;       // the engine's log line when sent
  bool carried;               // a room entry or a quick start
  bool preparedWhenSent = false;  // a quick start stays prepared until it ends
};

// Seven requests are run in five states, 35 cases in all. Each case must show the one effect its
// state names and none of the others.
TEST_F(LobbyTest, TheGuardByLinkStateAndLogin) {
  const GuardRow requests[] = {
      {"EnterRoom", [](CLobby& l) { l.EnterRoom("12"); }, "[Room] << 请求加入房间", true},
      {"QuickStart", [](CLobby& l) { l.QuickStart("fast"); }, "[Room] << 快速开始", true, true},
      {"LoadUserInfo", [](CLobby& l) { l.LoadUserInfo(); }, "[Room] >> 请求大厅玩家信息", false},
      {"SignupZQMatch", [](CLobby& l) { l.SignupZQMatch(5); }, "[Match] << 请求加入周期赛", false},
      {"CancleSignupZQMatch", [](CLobby& l) { l.CancleSignupZQMatch(5); }, "[Match] << 请求加入周期赛", false},
      {"ReqZQMatchInfo", [](CLobby& l) { l.ReqZQMatchInfo({1, 2}); }, "[Match] << 请求加入周期赛", false},
      {"ReqBankInfo", [](CLobby& l) { l.ReqBankInfo(); }, "[Game] << 请求财富", false},
  };
  struct State {
    const char* name;
    std::function<void()> reach;
    Did did;
  };
  // Flag 3 refuses the login but leaves the link up, which is why that state expects a new login
  // and no new connect.
  const Bytes refusal = Bytes().i32(0).u8(3).i32(0).i32(0).u16(0);
  const State states[] = {
      {"no engine", [] {}, Did::Relink},
      {"link failed",
       [this] {
         linked();
         lobby.engine()->OnSocketClose(&socket, 1);
       },
       Did::Relink},
      {"linked, login pending", [this] { linked(); }, Did::Prepare},
      {"logged in", [this] { loggedIn(); }, Did::Send},
      {"login refused",
       [&] {
         linked();
         read(Keyed(12002, refusal));
       },
       Did::LogIn},
  };
  for (const State& state : states) {
    for (const GuardRow& request : requests) {
      SCOPED_TRACE(std::string(state.name) + " / " + request.name);
      // The cancel drops the engine of the case before, so the first state needs no steps of its
      // own. The socket's records are cleared after it, so nothing the cancel sends is counted.
      lobby.CancelLogin();
      socket.sent.clear();
      socket.connects.clear();
      state.reach();
      // The counts are taken after the state is reached, because reaching it may connect and log
      // in by itself. "Logged in", for example, already has one connect and one 12013, and the
      // request must add to neither.
      const std::size_t connects = socket.connects.size();
      const std::size_t logins = count(12013);
      const std::size_t sentLines = log.containing(request.sentLine);
      request.request(lobby);
      // The engine is fetched after the request, since a relink makes a new one.
      GameEngine* engine = lobby.engine();
      ASSERT_NE(engine, nullptr);
      const bool prepared = engine->isEnterRoomPrepared() || engine->isQuickStartPrepared();
      EXPECT_EQ(socket.connects.size() > connects, state.did == Did::Relink);
      EXPECT_EQ(count(12013) > logins, state.did == Did::LogIn);
      EXPECT_EQ(log.containing(request.sentLine) > sentLines, state.did == Did::Send);
      // A request that is not carried leaves nothing prepared. A room entry is prepared until it
      // is sent, and a quick start is prepared both before and after.
      EXPECT_EQ(prepared, request.carried && (state.did != Did::Send || request.preparedWhenSent));
    }
  }
}

// The entry is asked for with no engine at all. The new engine must hold the room id while it
// connects, and the login goes out once the key answer is in.
TEST_F(LobbyTest, ARoomEntryCarriedOverARelinkIsMadeAfterTheNewLogin) {
  lobby.EnterRoom("12");
  EXPECT_STREQ(lobby.engine()->getRoomIdText(), "12");
  EXPECT_EQ(socket.connects.size(), 1u);
  read(Packet8(1, 0, Bytes().u32(1)));
  read(Packet8(12, 0, Bytes().u8(16).put(SESSION_KEY)));
  EXPECT_EQ(count(12013), 1u);
}

TEST_F(LobbyTest, LoginByState) {
  // No engine: made, connected; the key answer sends the login.
  lobby.Login("alice", "secret", 1);
  EXPECT_EQ(socket.connects.size(), 1u);
  EXPECT_THAT(commands(), ElementsAre(1));
  // Linked, the key not yet in: the account is kept, nothing sent yet.
  lobby.Login("bob", "pw", 1);
  EXPECT_THAT(commands(), ElementsAre(1));
  read(Packet8(1, 0, Bytes().u32(1)));
  read(Packet8(12, 0, Bytes().u8(16).put(SESSION_KEY)));
  EXPECT_EQ(count(12013), 1u);
  // Login sent, no answer yet: sent again with the new account.
  lobby.Login("carol", "pw", 1);
  EXPECT_EQ(count(12013), 2u);
  // Logged in: out first, then in again on the same link.
  read(Keyed(12002, Accepted()));
  lobby.Login("dave", "pw", 1);
  // 1 and 11 belong to the link, and the first two 12013 are the logins of bob and carol. The last
  // 12013 is dave's and follows 12025 and 12039; a new connect would have put another 1 into the
  // list.
  EXPECT_THAT(commands(), ElementsAre(1, 11, 12013, 12013, 12025, 12039, 12013));
  EXPECT_EQ(socket.connects.size(), 1u);
  // Refused (state 0): the account and the login at once.
  read(Keyed(12002, Bytes().i32(0).u8(3).i32(0).i32(0).u16(0)));
  lobby.Login("erin", "pw", 1);
  // The four logins are those of bob, carol, dave and erin. Alice's was never sent, because bob's
  // account replaced it before the key came.
  EXPECT_EQ(count(12013), 4u);
  // Any other state: nothing.
  cache().setSrsState(7);
  lobby.Login("fay", "pw", 1);
  EXPECT_EQ(count(12013), 4u);
}

// The screen's callback runs while the old engine is still inside OnSocketClose. Destroying that
// engine at once would let its method go on in freed memory, so it has to outlive the call.
TEST_F(LobbyTest, AnEngineReplacedInsideItsOwnAnswerEndsWhenTheAnswerReturns) {
  struct Row {
    const char* name;
    std::function<void(CLobby&)> inside;
    bool engineAfter;
  };
  const Row rows[] = {
      {"Login", [](CLobby& l) { l.Login("bob", "pw", 1); }, true},
      {"ReLinkSRS", [](CLobby& l) { l.ReLinkSRS("", "12"); }, true},
      {"CancelLogin", [](CLobby& l) { l.CancelLogin(); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    lobby.CancelLogin();
    linked();
    GameEngine* answering = lobby.engine();
    screen.heard.clear();
    screen.inside = [&] { row.inside(lobby); };
    answering->OnSocketClose(&socket, 1);
    EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS -1 "));
    EXPECT_EQ(lobby.engine() != nullptr, row.engineAfter);
    if (row.engineAfter) {
      EXPECT_NE(lobby.engine(), answering);
      // The end of the old engine must not unhook the new one from the socket.
      EXPECT_EQ(socket.listener(), lobby.engine());
      EXPECT_EQ(cache().getSrsState(), 1) << "the new engine linked";
    }
  }
}

TEST_F(LobbyTest, ARetiredEngineHandlesNothingBehindItsAnswer) {
  linked();
  screen.inside = [&] { lobby.CancelLogin(); };
  // Both packets are in one read. The refusal makes the screen cancel the login, so the message
  // behind it finds a retired engine and must not reach the screen.
  read(Keyed(12002, Bytes().i32(0).u8(3).i32(0).i32(0).u16(0)) +
       Keyed(107, Bytes().u8(1).u32(0).u32(0).u32(0).str("late")));
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS 3 您所输入的帐号错误或者密码不正确!(3)"));
  EXPECT_EQ(lobby.engine(), nullptr);
}

TEST_F(LobbyTest, AFailedConnectAnsweredByANewLoginRetiresTheFailedEngine) {
  socket.connectAnswer = false;
  socket.connectEvent = 1;
  // The socket is set to succeed before the inner Login, or the second connect would fail like the
  // first. Both attempts are counted, which gives the two connects below.
  screen.inside = [&] {
    socket.connectAnswer = true;
    socket.connectEvent = 0;
    lobby.Login("bob", "pw", 1);
  };
  lobby.Login("alice", "pw", 1);
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS -1 "));
  ASSERT_NE(lobby.engine(), nullptr);
  EXPECT_EQ(socket.connects.size(), 2u);
  EXPECT_EQ(cache().getSrsState(), 1);
}

TEST_F(LobbyTest, TheTablePacketAndChatLimits) {
  loggedIn();
  const std::size_t before = socket.sent.size();
  // Lengths from 0 to 3072 are accepted. One below and one above that range return 0 and send
  // nothing.
  EXPECT_EQ(lobby.SendPacket(1, "x", -1), 0);
  EXPECT_EQ(lobby.SendPacket(1, std::string(3073, 'x').c_str(), 3073), 0);
  EXPECT_EQ(socket.sent.size(), before);
  EXPECT_EQ(lobby.SendPacket(1, "", 0), 1);
  EXPECT_EQ(socket.sent.back().size(), 8u + 4u) << "length 0 is a four-byte body";
  EXPECT_EQ(lobby.SendPacket(2, std::string(3072, 'y').c_str(), 3072), 1);
  EXPECT_EQ(socket.sent.back().size(), 8u + 4u + 3072u);

  struct Row {
    std::string text;
    std::size_t kept;
  };
  const std::string two = "\xB0\xA2";          // one two-byte character
  const std::string four = "\x81\x30\x81\x30";  // one four-byte character
  // Text is cut at 500 bytes, but only between whole characters. 499 letters and a two-byte
  // character make 501 bytes, so 499 are kept. With 497 letters and a four-byte character, taking
  // the bytes in pairs would keep 499 and split the character; the right answer is 497.
  const Row rows[] = {
      {std::string(500, 'a'), 500},
      {std::string(499, 'a') + two, 499},
      {std::string(498, 'a') + two, 500},
      {std::string(497, 'a') + four, 497},
      {std::string(496, 'a') + four + "b", 500},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(lobby.SendChatMsg(1, 2, 3, 4, row.text.c_str()), 1);
    const std::string& raw = socket.sent.back();
    // The size is the header of 8, 13 fixed bytes, one length byte, two more when the text is over
    // 254 bytes, and the text. For 500 kept bytes that is 524.
    EXPECT_EQ(raw.size(), 8u + 13u + 1u + (row.kept > 254 ? 2u : 0u) + row.kept) << row.text.size();
  }
}

TEST_F(LobbyTest, ALaidOutPacketIsCopiedAndOnlySentInItsBounds) {
  loggedIn();
  const std::size_t before = socket.sent.size();
  std::string packet = Bytes().u16(4).u16(107).u32(0).put("abcd");
  const std::string kept = packet;
  EXPECT_EQ(lobby.Send(packet.data(), static_cast<int>(packet.size())), 1);
  EXPECT_EQ(packet, kept) << "the caller's bytes stay as they were";
  ASSERT_EQ(socket.sent.size(), before + 1);
  EXPECT_NE(socket.sent.back().substr(8), "abcd") << "enciphered";
  // 7 is shorter than the eight-byte header and 16385 is one over 16384, so neither call adds a
  // packet.
  lobby.Send(packet.data(), 7);
  lobby.Send(std::string(16385, 'x').data(), 16385);
  EXPECT_EQ(socket.sent.size(), before + 1);
}

TEST_F(LobbyTest, WithoutAnEngineNothingIsSent) {
  // The user type is static and outlives an engine, so a value from an earlier test would
  // otherwise show here.
  GameEngine::resetUserType();
  EXPECT_EQ(lobby.GetUserType(), -1);
  EXPECT_EQ(lobby.getOSVersion(), -1);
  EXPECT_EQ(lobby.LoginOut(), 0);
  EXPECT_EQ(lobby.CancelLogin(), 0);
  EXPECT_EQ(lobby.StartGame(), 0);
  EXPECT_EQ(lobby.SendPacket(1, "a", 1), 0);
  EXPECT_EQ(lobby.SendChatMsg(1, 0, 0, 0, "hi"), 0);
  EXPECT_EQ(lobby.LoadSession(), 0);
  lobby.ReqHuaZhang(1, 2, "x");
  EXPECT_TRUE(socket.sent.empty());
  loggedIn();
  EXPECT_EQ(lobby.ChangeSeat(), 0);
  lobby.SetScene(nullptr);
  EXPECT_EQ(lobby.SitDown(), 0);
  EXPECT_EQ(lobby.GetUserType(), 1);
}

TEST_F(LobbyTest, TheCachedAccountKeepsTheRememberMark) {
  cache().setUserName("bob");
  cache().setPassWord("pw");
  cache().setUserType(2);
  cache().setIsSavePwd(false);
  // The account comes from the cache: type 2, set there, reaches the engine, and the mark set to
  // false must not be turned on along the way.
  lobby.ReLinkSRS("", "");
  EXPECT_FALSE(cache().getIsSavePwd());
  EXPECT_EQ(GameEngine::getUserType(), 2);
}

TEST_F(LobbyTest, TvRoomDataPreparesTheRoomAndLinks) {
  TVRoomData room;
  room.id = 4301;
  lobby.onRoomData(room);
  ASSERT_NE(lobby.engine(), nullptr);
  // The numeric id is kept as text, the same form EnterRoom takes.
  EXPECT_STREQ(lobby.engine()->getRoomIdText(), "4301");
  EXPECT_EQ(socket.connects.size(), 1u);
  unsigned char session[16] = {1, 2, 3};
  lobby.onLoginData(10, "tv-user", session);
  EXPECT_EQ(cache().getBrandID(), 10);
  EXPECT_EQ(cache().getUserID(), "tv-user");
}

}  // namespace
