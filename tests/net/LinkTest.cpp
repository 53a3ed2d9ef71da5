// The link steps and the key exchange through the fake socket: the connect
// and close events, the cipher version and key answers, the handlers of the
// base dispatch, the drop at step 0, and the command table's names.
#include "FakeSocket.h"
#include "NetFixture.h"

#include "app/caches/LobbyDataCache.h"
#include "net/LobbyCommands.h"
#include "net/srsSocket.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One packet the connection sent, its body deciphered with the key given.
struct Sent {
  unsigned short command = 0;
  std::uint32_t appId = 0;
  std::string body;
};

// An empty key leaves the cipher on the default key it is built with; any other is taken as a
// session key. raw must hold at least the 8 header bytes, which are copied out in the machine's
// own byte order.
Sent Open(const std::string& raw, const std::string& key = {}) {
  Sent packet;
  std::uint16_t length = 0;
  std::memcpy(&length, raw.data(), 2);
  std::memcpy(&packet.command, raw.data() + 2, 2);
  std::memcpy(&packet.appId, raw.data() + 4, 4);
  packet.body = raw.substr(8);
  // The header's length must be that of the body alone, without the 8 header bytes.
  EXPECT_EQ(length, packet.body.size());
  CAgEncrypt cipher;
  if (!key.empty()) {
    cipher.setAesKey(reinterpret_cast<const unsigned char*>(key.data()), static_cast<unsigned short>(key.size()));
  }
  auto* bytes = reinterpret_cast<unsigned char*>(packet.body.data());
  // Deciphers in place. Each packet starts from the IV of the settings, so one can be opened
  // without those sent before it.
  cipher.decrypt(bytes, bytes, packet.body.size(), RelayCipherSettings::get().IV.data());
  return packet;
}

// A packet under a key of the test's choosing.
std::string PacketUnder(const std::string& key, unsigned command, const std::string& body) {
  CAgEncrypt cipher;
  cipher.setAesKey(reinterpret_cast<const unsigned char*>(key.data()), static_cast<unsigned short>(key.size()));
  // Enciphered in a copy and in place. The length stays the same, so the header can take it from
  // the plain body; the header itself is not enciphered.
  std::string enciphered = body;
  auto* bytes = reinterpret_cast<unsigned char*>(enciphered.data());
  cipher.encrypt(bytes, bytes, enciphered.size(), RelayCipherSettings::get().IV.data());
  return Bytes().u16(static_cast<unsigned>(body.size())).u16(command).u32(0).put(enciphered);
}

// The room app id, put back after the test.
class RoomAppId {
 public:
  // The member initializer runs before the body, so the earlier id is saved before the new one is
  // set.
  explicit RoomAppId(int id) : m_before(LobbyDataCache::sharedCache()->getRoomAppID()) {
    LobbyDataCache::sharedCache()->setRoomAppID(id);
  }
  ~RoomAppId() { LobbyDataCache::sharedCache()->setRoomAppID(m_before); }
  // A copy would restore the id at the end of its own life, perhaps while the test still needs it.
  RoomAppId(const RoomAppId&) = delete;
  RoomAppId& operator=(const RoomAppId&) = delete;

 private:
  int m_before;
};

// A connection that writes down what its hooks heard.
class LinkRelay : public srsSocket {
 public:
  explicit LinkRelay(FakeSocket& socket) : srsSocket(&socket), m_socket(socket) {}

  // Noting how many packets had gone out lets a test check the order of a send and its report:
  // {LS_SUCCESS, 1} means that the version was sent first.
  void OnLinkStatus(LinkStatus status) override { statuses.push_back({status, m_socket.sent.size()}); }
  // Called while the step 4 record is being made. The 77 is looked for in the packet sent, to show
  // that the hook's change went out with it.
  void OnPlayerConnectReady(AGProtocol::V10::Game::GameClient::PlayerConnect& record) override {
    record.BrandID = 77;
  }
  void OnPlayerConnectResult(long flag) override { results.push_back(flag); }
  // Keeps the format as given, without filling in arguments, so tests compare with the format
  // text.
  void OnPrintErrorInfo(const char* format, ...) override { errors.emplace_back(format); }
  void OnPacketFromServer(unsigned short type, const char* data, unsigned short length) override {
    // The length bounds the copy, since the data may hold zero bytes or lack an end mark. The app
    // id is not passed to this hook and stays 0.
    fromServer.push_back({type, 0, std::string(data, length)});
  }
  void OnPlayerLeaveEx() override { ++leavesEx; }
  void OnPrintProtocol(const char* name, short command, const char*, int) override {
    // A null name must not reach the string, so it is written as "(none)". A named one reads like
    // "2 [TRY]...".
    names.push_back(std::to_string(command) + " " + (name ? name : "(none)"));
  }
  // Gets the commands that the base dispatch does not handle itself, such as 12002.
  void OnPacketDefault(short command, const char*, int) override { defaults.push_back(command); }

  using srsSocket::accumulator;
  using srsSocket::cipher;

  struct Status {
    LinkStatus status;
    std::size_t sentBefore;  // what had been sent when the status came
    // Lets whole vectors of statuses be compared, in value, number and order.
    bool operator==(const Status&) const = default;
  };
  std::vector<Status> statuses;
  std::vector<long> results;
  std::vector<std::string> errors;
  std::vector<Sent> fromServer;
  int leavesEx = 0;
  std::vector<std::string> names;
  std::vector<short> defaults;

 private:
  FakeSocket& m_socket;
};

class LinkTest : public ::testing::Test {
 protected:
  // The fake reports no event inside Connect here, so each test begins with the socket attached
  // and the link still at step 0. A test that needs a link calls connect() itself.
  void SetUp() override { ASSERT_EQ(relay.LinkSocket(4000, "127.0.0.1"), 1); }

  // The connect event, as the bridge reports it inside Connect.
  void connect() { relay.OnSocketConnect(&socket, 0); }
  void read(const std::string& bytes) {
    socket.script(bytes);
    socket.deliver();
  }
  // Connected and answered version 1: the key is asked (step 2).
  void keyAsked() {
    connect();
    read(Packet8(1, 0, Bytes().u32(1)));
    ASSERT_EQ(relay.GetLinkStep(), 2u);
  }

  TestCipher keys;
  FakeSocket socket;
  LinkRelay relay{socket};
};

TEST_F(LinkTest, AConnectSendsOneVersionOneAndThenReportsSuccess) {
  connect();
  // Stops here if nothing was sent, because the next line reads sent[0].
  ASSERT_EQ(socket.sent.size(), 1u);
  const Sent version = Open(socket.sent[0]);
  EXPECT_EQ(version.command, 1);
  EXPECT_EQ(version.body, Bytes().u32(1).str());
  EXPECT_EQ(relay.GetLinkStep(), 1u);
  // One status, and one packet sent before it: the version goes out before success is reported.
  EXPECT_EQ(relay.statuses, (std::vector<LinkRelay::Status>{{srsSocket::LS_SUCCESS, 1}}));
}

TEST_F(LinkTest, VersionOneAsksTheKeyAnyOtherClosesTheLink) {
  keyAsked();
  ASSERT_EQ(socket.sent.size(), 2u);
  EXPECT_EQ(socket.sent[1].size(), 8u) << "the key request is a bare header";
  EXPECT_EQ(Open(socket.sent[1]).command, 11);

  // A second connect on the same relay starts again at step 1, where a version answer is expected.
  connect();
  const int closesBefore = socket.closes;
  // The version answer and half of a packet behind it in one read.
  read(Packet8(1, 0, Bytes().u32(2)) + Packet8(107, 0, "hello").substr(0, 6));
  EXPECT_EQ(relay.GetLinkStep(), 0u);
  EXPECT_EQ(socket.closes, closesBefore + 1);
  // The 6 bytes behind the version answer belong to the closed link. Kept, they would be read as
  // the start of the next link's first packet.
  EXPECT_EQ(relay.accumulator().GetBound(), 0u);
}

TEST_F(LinkTest, TheKeyAnswerSwitchesBothDirectionsOnlyForAnAesLength) {
  struct Row {
    std::size_t keyLength;
    unsigned short inForce;
  };
  // 16, 24 and 32 are AES key lengths and are taken. 20 and 0 are not, so the 32-byte default key
  // stays in force, yet the link goes on to step 3 all the same.
  for (const Row row : {Row{16, 16}, Row{24, 24}, Row{32, 32}, Row{20, 32}, Row{0, 32}}) {
    SCOPED_TRACE(row.keyLength);
    // Each row connects anew, which brings the default key back. Without that, the version answer
    // and key answer, both under the default key, could not be read after a row that switched.
    keyAsked();
    const std::string key(row.keyLength, '\x5A');
    read(Packet8(12, 0, Bytes().u8(static_cast<unsigned>(row.keyLength)).put(key)));
    EXPECT_EQ(relay.cipher().aesKeyLength(), row.inForce);
    EXPECT_EQ(relay.GetLinkStep(), 3u);
    // Step 3 asks the client version under the key in force.
    const bool switched = row.keyLength == row.inForce;
    const std::string used = switched ? key : std::string();
    // This checks the sending direction. The answer enciphered under the session key, further
    // down, checks the receiving one.
    const Sent asked = Open(socket.sent.back(), used);
    EXPECT_EQ(asked.command, 113);
    EXPECT_EQ(asked.body, Bytes().u32(1).str());
    if (switched) {
      // The player connect answer belongs to step 4, so the link is moved there by hand, without a
      // client version answer.
      relay.GotoLinkStep(4);
      read(PacketUnder(key, 11103, Bytes().u8(0)));
      EXPECT_EQ(relay.results.back(), 0) << "an answer under the session key is read";
    }
  }
}

TEST_F(LinkTest, AKeyOverItsFieldIsDroppedAndTheStepStays) {
  keyAsked();
  // The key field holds 32 bytes, so 33 makes the whole record invalid. No part of the key is
  // taken and no step follows, unlike a wrong length that still fits the field, such as 20.
  read(Packet8(12, 0, Bytes().u8(33).fill(33, 'k')));
  EXPECT_EQ(relay.GetLinkStep(), 2u);
  EXPECT_EQ(relay.cipher().aesKeyLength(), 32);
}

TEST_F(LinkTest, AfterACloseANewConnectStartsUnderTheDefaultKeyAgain) {
  keyAsked();
  read(Packet8(12, 0, Bytes().u8(16).fill(16, 'q')));
  ASSERT_EQ(relay.cipher().aesKeyLength(), 16);
  relay.OnSocketClose(&socket, 1);
  EXPECT_EQ(relay.GetLinkStep(), 0u);
  EXPECT_EQ(relay.statuses.back().status, srsSocket::LS_CLOSE);
  connect();
  // Open is given no key, so the body comes out as version 1 only if the close or the new connect
  // dropped the 16-byte session key.
  EXPECT_EQ(Open(socket.sent.back()).body, Bytes().u32(1).str()) << "read back with the default key";
}

TEST_F(LinkTest, APacketAtStepZeroIsNeitherDecipheredNorDispatched) {
  // No connect() came before, so the link is at step 0. At step 1 this same answer would have sent
  // the key request; here nothing may be sent, named or handed on.
  read(Packet8(1, 0, Bytes().u32(1)));
  read(Packet8(11200, 0, Bytes().i16(1).i16(2).put("ab")));
  EXPECT_TRUE(relay.names.empty());
  EXPECT_TRUE(relay.defaults.empty());
  EXPECT_EQ(relay.GetLinkStep(), 0u);
  EXPECT_TRUE(socket.sent.empty());
}

TEST_F(LinkTest, GotoLinkStepAboveSixAnswersZeroAndChangesNothing) {
  keyAsked();
  const std::size_t sent = socket.sent.size();
  // 6 is the last step. The refusal must come before the step is stored or anything is sent, so
  // the link stays at 2.
  EXPECT_EQ(relay.GotoLinkStep(7, 0, 0), 0);
  EXPECT_EQ(relay.GetLinkStep(), 2u);
  EXPECT_EQ(socket.sent.size(), sent);
}

TEST_F(LinkTest, EachStepSendsItsRecord) {
  connect();
  struct Row {
    unsigned step;
    int command;  // -1: nothing sent
    std::size_t bodyLength;
  };
  // Steps 2, 3, 4 and 6 send one record each and step 5 sends none. A length of 0 is a bare
  // header. The steps are set by hand, so no answers are needed between them.
  for (const Row row : {Row{2, 11, 0}, Row{3, 113, 4}, Row{4, 11100, 44}, Row{5, -1, 0}, Row{6, 11101, 0}}) {
    SCOPED_TRACE(row.step);
    const std::size_t before = socket.sent.size();
    ASSERT_EQ(relay.GotoLinkStep(row.step), 1);
    EXPECT_EQ(relay.GetLinkStep(), row.step);
    if (row.command < 0) {
      EXPECT_EQ(socket.sent.size(), before);
      continue;
    }
    ASSERT_EQ(socket.sent.size(), before + 1);
    // No key answer has been read in this test, so the default key opens each packet.
    const Sent sent = Open(socket.sent.back());
    EXPECT_EQ(sent.command, row.command);
    EXPECT_EQ(sent.body.size(), row.bodyLength);
    if (row.command == 11100) {
      std::uint32_t brand = 0;
      // BrandID lies at offset 32 of the 44-byte body.
      std::memcpy(&brand, sent.body.data() + 32, 4);
      EXPECT_EQ(brand, 77u) << "the hook filled the record";
    }
  }
}

TEST_F(LinkTest, TheClientVersionAnswerByFlag) {
  struct Row {
    unsigned flag;
    unsigned stepAfter;
    const char* error;
  };
  const Row rows[] = {
      {0, 4, nullptr},
      {1, 4, nullptr},
      {2, 3, "OnPacketRespCheckClientVer(): SHOW_MESSAGE_MUSTUPDATE"},
      {3, 3, "OnPacketRespCheckClientVer(): SHOW_MESSAGE_OLDSVR"},
      {9, 3, nullptr},
  };
  connect();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flag);
    // Puts the link back to step 3, since the row before may have moved it to 4.
    relay.GotoLinkStep(3);
    relay.errors.clear();
    Bytes body;
    body.u8(row.flag).u32(7);
    // Answers with flags 1 to 3 carry more fields after the first number; 0 and 9 end there. The
    // body must match its flag to be read as a whole record.
    if (row.flag >= 1 && row.flag <= 3) body.u8(0).str("t").str("x").u32(0).u8(0).u32(0).str("").u8(2);
    read(Packet8(114, 0, body));
    EXPECT_EQ(relay.GetLinkStep(), row.stepAfter);
    EXPECT_EQ(relay.errors, row.error ? std::vector<std::string>{row.error} : std::vector<std::string>{});
  }
}

TEST_F(LinkTest, ThePlayerConnectAnswerAlwaysReachesItsHook) {
  connect();
  relay.GotoLinkStep(4);
  // A refusal first: flag 3 leaves the link at step 4, so the same link can still take the flag 0
  // that moves it to 5. The hook hears both, in that order.
  read(Packet8(11103, 0, Bytes().u8(3)));
  EXPECT_EQ(relay.GetLinkStep(), 4u);
  read(Packet8(11103, 0, Bytes().u8(0)));
  EXPECT_EQ(relay.GetLinkStep(), 5u);
  EXPECT_EQ(relay.results, (std::vector<long>{3, 0}));
}

TEST_F(LinkTest, TheBaseDispatchNamesKnownCommandsAndHandsTheRestOn) {
  connect();
  // Game data passes the filter only with the id of the room joined, so the cache is given the 9
  // that the packets carry.
  RoomAppId room(9);
  read(Packet8(11200, 9, Bytes().i16(4).i16(3).put("abc")));
  // Announces 4000 bytes with none behind them. The command is still named, which is why 11200
  // stands twice in the names, but the hook for server packets is not called.
  read(Packet8(11200, 9, Bytes().i16(4).i16(4000)));  // malformed: dropped
  read(Packet10(11104, 0, ""));
  read(Packet10(106, 0, ""));
  read(Packet8(2, 0, Bytes().i16(0)));
  // Not handled by the base dispatch: it goes to the default hook and adds no name.
  read(Packet8(12002, 0, Bytes().i32(0)));
  EXPECT_EQ(relay.names, (std::vector<std::string>{
                             "11200 [TRY]AGProtocol::V10::Game::GameClient::CMDT_GAME_TOCLIENT",
                             "11200 [TRY]AGProtocol::V10::Game::GameClient::CMDT_GAME_TOCLIENT",
                             "11104 [TRY]AGProtocol::V10::Game::GameClient::CMDT_PLAYERLEAVEEX_TOCLIENT",
                             "106 [TRY]AGProtocol::V10::CMDT_BATCHPROTOCOL",
                             "2 [TRY]AGProtocol::V10::CMDT_CHECKACT",
                         }));
  ASSERT_EQ(relay.fromServer.size(), 1u);
  EXPECT_EQ(relay.fromServer[0].command, 4);
  EXPECT_EQ(relay.fromServer[0].body, "abc");
  EXPECT_EQ(relay.leavesEx, 1);
  EXPECT_EQ(relay.defaults, (std::vector<short>{12002}));
}

TEST(LinkSocketTest, AFailedConnectIsReportedOnceWhetherTheSocketToldOrNot) {
  TestCipher keys;
  struct Row {
    int event;  // what the socket tells inside Connect (-1 nothing)
  };
  // With -1 the false answer of Connect is the sole sign of failure; with 1 the socket also
  // reports an error event inside the call. Both must give one LS_FAILURE, with nothing sent, and
  // leave step 0.
  for (const Row row : {Row{-1}, Row{1}}) {
    SCOPED_TRACE(row.event);
    FakeSocket socket;
    socket.connectAnswer = false;
    socket.connectEvent = row.event;
    LinkRelay relay(socket);
    EXPECT_EQ(relay.LinkSocket(1, "10.0.0.1"), 0);
    EXPECT_EQ(relay.statuses, (std::vector<LinkRelay::Status>{{srsSocket::LS_FAILURE, 0}}));
    EXPECT_EQ(relay.GetLinkStep(), 0u);
    EXPECT_EQ(socket.connects, (std::vector<std::pair<std::string, unsigned short>>{{"10.0.0.1", 1}}));
  }
}

TEST(LinkSocketTest, ASuccessfulConnectReportedInsideTheCallLinks) {
  TestCipher keys;
  FakeSocket socket;
  // The event arrives before Connect returns, so LinkSocket must be ready for it beforehand and
  // must not reset the step or report again afterwards.
  socket.connectEvent = 0;
  LinkRelay relay(socket);
  EXPECT_EQ(relay.LinkSocket(4000, "h"), 1);
  EXPECT_EQ(relay.statuses, (std::vector<LinkRelay::Status>{{srsSocket::LS_SUCCESS, 1}}));
  EXPECT_EQ(relay.GetLinkStep(), 1u);
}

TEST(LinkSocketTest, TheEndLetsGoOfTheSocketAndOnlyDetachesItself) {
  TestCipher keys;
  FakeSocket socket;
  {
    LinkRelay relay(socket);
    relay.LinkSocket(1, "h");
    EXPECT_EQ(socket.listener(), &relay);
  }
  // The relay's end both detaches it and releases the socket once.
  EXPECT_EQ(socket.listener(), nullptr);
  EXPECT_EQ(socket.releases, 1);

  // One retired early while another took the socket over leaves it be.
  LinkRelay taker(socket);
  {
    LinkRelay retired(socket);
    retired.LinkSocket(1, "h");
    // Lets go of the socket before the taker links. The destructor that runs later must then
    // neither release again nor clear the listener, which is the taker by now. That gives 2
    // releases in all, one for each relay that has ended.
    retired.ReleaseSocket();
    taker.LinkSocket(2, "h");
  }
  EXPECT_EQ(socket.listener(), &taker);
  EXPECT_EQ(socket.releases, 2);
}

TEST(LobbyCommandsTest, LogNamesFollowTheFamilyPath) {
  struct Row {
    unsigned short command;
    const char* name;  // null: no log name
  };
  // The last four have no log name: 11, 12013 and 11201 are requests known to the table of answers
  // below, and 9999 stands for a command outside the families.
  const Row rows[] = {
      {1, "[TRY]AGProtocol::V10::CMDT_ENCRYPTVER"},
      {12, "[TRY]AGProtocol::V10::Encrypt::CMDT_RESPKEY"},
      {11008, "[TRY]AGProtocol::V10::Game::RoomClient::CMDT_RESPJOINROOM"},
      {11079, "[TRY]AGProtocol::V10::Game::RoomClient::CMDT_CHECKACT"},
      {11103, "[TRY]AGProtocol::V10::Game::GameClient::CMDT_RESP_PLAYERCONNECT"},
      {12002, "[TRY]AGProtocol::V20::Tool::CMDT_PLAYERDATA"},
      {13115, "[TRY]AGProtocol::V10::Match::CMDT_SVRTIME"},
      {13502, "[TRY]AGProtocol::V10::RoomDispatch::CMDT_RESPDISPATCHROOM"},
      {11, nullptr},
      {12013, nullptr},
      {11201, nullptr},
      {9999, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    const char* name = LobbyCommands::LogName(row.command);
    if (row.name) {
      // Stops here on null, so that the comparison below has a string to read.
      ASSERT_NE(name, nullptr);
      EXPECT_STREQ(name, row.name);
    } else {
      EXPECT_EQ(name, nullptr);
    }
  }
}

TEST(LobbyCommandsTest, EachRequestHasItsAnswer) {
  // Each pair is a request and its answer, with 0 for none. Some commands answer themselves, such
  // as 1 and 107, and the answer's number need not follow the request's: 12013 is answered by
  // 12002, and 11201 by 11200.
  const std::pair<unsigned short, unsigned short> rows[] = {
      {11003, 11004}, {12025, 12026}, {13501, 13502}, {12013, 12002}, {11100, 11103}, {1, 1},
      {2, 2},         {11079, 11079}, {107, 107},     {13115, 13115}, {11201, 11200}, {11101, 0},
      {11, 12},       {12002, 0},
  };
  for (const auto& [request, answer] : rows) {
    EXPECT_EQ(LobbyCommands::AnswerOf(request), answer) << request;
  }
}

}  // namespace
