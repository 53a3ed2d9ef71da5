// The socket bridge against a loopback peer, through the Java side's socket.
#include "app/bridge/TCPConnectionWrap.h"
#include "tests/app/bridge/EchoPeer.h"
#include "tests/app/bridge/EmbeddedJvm.h"
#include "tests/app/bridge/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using BNL::TCPConnectionWrap;

namespace {

// Takes the waiting bytes as the relay client does, 2048 at a time, and
// notes every event in order.
class RelayListener : public BNL::ISocketListener {
 public:
  // Takes a single read for each notification, so anything beyond 2048 bytes arrives only if the
  // bridge notifies again. The event notes the flag and the byte count, as in "receive 0 5".
  void OnSocketReceive(void* socket, int flag) override {
    EXPECT_EQ(socket, TCPConnectionWrap::sharedConnection());
    char buffer[2048];
    const int got = TCPConnectionWrap::sharedConnection()->Recv(buffer, sizeof buffer, 0);
    EXPECT_LE(got, 2048);
    received.append(buffer, static_cast<std::size_t>(got));
    events.push_back("receive " + std::to_string(flag) + " " + std::to_string(got));
  }
  void OnSocketConnect(void*, int flag) override { events.push_back("connect " + std::to_string(flag)); }
  // Adds the number of bytes received so far, so that a test can check the close came after the
  // data.
  void OnSocketClose(void*, int flag) override {
    events.push_back("close " + std::to_string(flag) + " after " + std::to_string(received.size()));
  }

  std::string received;
  std::vector<std::string> events;
};

class SocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EmbeddedJvm::installAndRegister(folder.path());
    socket->AttachListener(&listener);
  }
  // The connection is shared by the whole process while the listener dies with the fixture, so it
  // is closed and detached before the next test uses it.
  void TearDown() override {
    socket->Close();
    socket->AttachListener(nullptr);
  }

  // Drains the main-thread queue until the condition holds (5 s at most).
  bool pumpUntil(const std::function<bool()>& condition) {
    // The condition is checked before the clock, so one that already holds succeeds without
    // draining anything.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      EmbeddedJvm::awaitAndDrain(20);
    }
    return true;
  }

  bool lastEventIs(const std::string& event) const {
    return !listener.events.empty() && listener.events.back() == event;
  }

  TempFolder folder;
  TCPConnectionWrap* socket = TCPConnectionWrap::sharedConnection();
  RelayListener listener;
};

// Adding i / 256 shifts every block of 256 bytes by one: byte 0 is 0 and byte 256 is 1. A plain i
// * 7 would repeat in each block and hide a lost or swapped one.
std::string pattern(std::size_t length) {
  std::string out(length, '\0');
  for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(i * 7 + i / 256);
  return out;
}

}  // namespace

TEST_F(SocketTest, ConnectSendAndReceiveTheEcho) {
  const EchoPeer peer;
  const LogCapture log;
  ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
  // No drain has run yet, so the connect event must be told from within Connect itself.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"connect 0"}));
  EXPECT_TRUE(log.has("Connect"));
  EXPECT_TRUE(log.has("返回 true"));
  EXPECT_TRUE(log.has("连上咯"));
  // Both answer false even on a live connection, so they cannot be used to find out whether it is
  // up.
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_FALSE(socket->IsValid());

  EXPECT_EQ(socket->Send("hello", 5, 0), 5);
  ASSERT_TRUE(pumpUntil([&] { return listener.received == "hello"; }));
}

TEST_F(SocketTest, MoreThanOneReadWaitingArrivesWhole) {
  // With 2048 bytes a read, 5000 bytes need at least three reads, such as 2048, 2048 and 904.
  const std::string greeting = pattern(5000);
  const EchoPeer peer(0, greeting);
  ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
  ASSERT_TRUE(pumpUntil([&] { return listener.received.size() >= greeting.size(); }));
  EXPECT_EQ(listener.received, greeting);
}

TEST_F(SocketTest, APeerCloseIsToldAfterTheLastByteIsTaken) {
  const std::string greeting = pattern(3000);
  const EchoPeer peer(0, greeting, true);
  ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
  // The peer closes after its greeting, yet the close must be the last event and count all 3000
  // bytes.
  ASSERT_TRUE(pumpUntil([&] { return lastEventIs("close 1 after 3000"); }));
  EXPECT_EQ(listener.received, greeting);
}

TEST_F(SocketTest, AnUnreadConnectionIsToldClosedOnlyOnceItsBytesAreTaken) {
  const EchoPeer peer(0, "0123456789", true);
  struct Silent : BNL::ISocketListener {  // hears of the data and takes nothing
    void OnSocketReceive(void*, int) override { ++receives; }
    void OnSocketClose(void*, int) override { ++closes; }
    int receives = 0;
    int closes = 0;
  } silent;
  socket->AttachListener(&silent);
  ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
  ASSERT_TRUE(pumpUntil([&] { return silent.receives > 0; }));
  // Gives a premature close 200 ms to show itself before its absence is checked.
  EmbeddedJvm::awaitAndDrain(200);
  EXPECT_EQ(silent.closes, 0);
  socket->AttachListener(&listener);
  char buffer[2048];
  EXPECT_EQ(socket->Recv(buffer, sizeof buffer, 0), 10) << "all ten waiting bytes";
  // The count is 0 because the test took the ten bytes with its own Recv, not through the
  // listener.
  ASSERT_TRUE(pumpUntil([&] { return lastEventIs("close 1 after 0"); }));
}

// A peer that sends faster than the library takes: up to the bound every
// byte waits; past it the connection is closed and told closed, and what
// waited is gone.
TEST_F(SocketTest, APeerFloodingAnUnreadConnectionLosesItPastTheBound) {
  struct Case {
    std::size_t sent;
    bool closed;
  };
  // The bound is 4194304 bytes. The rows send a quarter of it, which must all wait, and four times
  // as much, which must end the connection.
  const std::size_t bound = 4u << 20;
  for (const Case& row : {Case{bound / 4, false}, Case{bound * 4, true}}) {
    SCOPED_TRACE(row.sent);
    const EchoPeer peer(0, std::string(row.sent, 'x'));
    struct Silent : BNL::ISocketListener {
      void OnSocketReceive(void*, int) override { ++receives; }
      void OnSocketClose(void*, int) override { ++closes; }
      int receives = 0;
      int closes = 0;
    } silent;
    socket->AttachListener(&silent);
    ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
    std::vector<char> buffer(bound + 1);
    std::size_t waiting = 0;
    // Reads until Recv answers 0 or less and adds up what came; it leaves the loop at once when
    // nothing waits.
    const auto take = [&] {
      for (int got; (got = socket->Recv(buffer.data(), static_cast<int>(buffer.size()), 0)) > 0;)
        waiting += static_cast<std::size_t>(got);
    };
    if (row.closed) {
      ASSERT_TRUE(pumpUntil([&] { return silent.closes == 1; }));
      take();
      EXPECT_EQ(waiting, 0u);
    } else {
      // Taken only once the peer has sent it all, so that it all waited.
      EXPECT_TRUE(pumpUntil([&] { return peer.sentAll(); }));
      // The comma takes what is there on every pass and then compares the total, since bytes the
      // peer has sent may still be on their way to the library.
      EXPECT_TRUE(pumpUntil([&] { return take(), waiting == row.sent; }));
      EXPECT_EQ(silent.closes, 0);
    }
    socket->Close();
  }
}

TEST_F(SocketTest, ReconnectingDropsTheOldConnectionSilently) {
  const EchoPeer first, second;
  ASSERT_TRUE(socket->Connect(first.port(), "127.0.0.1"));
  // Forgets the first Connect, so the text compared below starts with the Close that must come
  // before the new Connect.
  EmbeddedJvm::clearCalls();
  ASSERT_TRUE(socket->Connect(second.port(), "127.0.0.1"));
  EXPECT_THAT(EmbeddedJvm::calls(), ::testing::StartsWith("Close()\nConnect("));
  EXPECT_EQ(socket->Send("again", 5, 0), 5);
  ASSERT_TRUE(pumpUntil([&] { return listener.received == "again"; }));
  // Waits until the first peer has seen its connection end; only then does the missing close event
  // in the list below prove anything.
  ASSERT_TRUE(pumpUntil([&] { return first.endedByPeer() == 1; }));
  EXPECT_EQ(listener.events, (std::vector<std::string>{"connect 0", "connect 0", "receive 0 5"}))
      << "the replaced connection's end is not told";
}

TEST_F(SocketTest, ACloseAskedByTheLibraryTellsNothing) {
  const EchoPeer peer;
  ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
  socket->Close();
  // A closed connection answers -1 to Send.
  EXPECT_EQ(socket->Send("x", 1, 0), -1);
  EmbeddedJvm::awaitAndDrain(200);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"connect 0"}));
}

TEST_F(SocketTest, AFailedConnectIsToldAndAnsweredFalse) {
  const LogCapture log;
  EXPECT_FALSE(socket->Connect(EchoPeer::closedPort(), "127.0.0.1"));
  // Flag 1 reports the failure where 0 reports success, and the event is told before Connect
  // returns.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"connect 1"}));
  EXPECT_TRUE(log.has("返回 false"));
  EXPECT_FALSE(log.has("连上咯"));
  EXPECT_EQ(socket->Send("x", 1, 0), -1);
}

TEST_F(SocketTest, PortsAbove32767CrossAsTheirLow16Bits) {
  // Held in a signed 16-bit value, 40000 reads as -25536. The Java side must still be given the
  // positive port, or the connect would fail.
  const EchoPeer peer(40000);
  ASSERT_GT(peer.port(), 32767);
  ASSERT_TRUE(socket->Connect(peer.port(), "127.0.0.1"));
  EXPECT_THAT(EmbeddedJvm::calls(), ::testing::HasSubstr("Connect(" + std::to_string(peer.port()) + ", 127.0.0.1)"));
}

TEST_F(SocketTest, BytesBeyondTheCapacityAreDroppedWithALogLine) {
  EmbeddedJvm::script("Recv", "twenty bytes, really");
  char buffer[12];
  // The filler shows that Recv writes nothing past the capacity of 8, not even a terminating zero.
  // The scripted answer has 20 bytes, so 12 are reported as dropped.
  std::fill(std::begin(buffer), std::end(buffer), '#');
  const LogCapture log;
  EXPECT_EQ(socket->Recv(buffer, 8, 0), 8);
  EXPECT_EQ(std::string(buffer, 12), "twenty b####");
  EXPECT_TRUE(log.has("Recv: 12 bytes beyond the capacity of 8 dropped"));
}

TEST_F(SocketTest, OnlyKindsZeroAndOneAreEvents) {
  // 2 and -1 must be ignored. Kind 1 is then told as a close at once, without a drain, and kind 0
  // would be a receive.
  EmbeddedJvm::callSysFunc("haveBytes", "(I)V", static_cast<jint>(2));
  EmbeddedJvm::callSysFunc("haveBytes", "(I)V", static_cast<jint>(-1));
  EXPECT_TRUE(listener.events.empty());
  EmbeddedJvm::callSysFunc("haveBytes", "(I)V", static_cast<jint>(1));
  EXPECT_EQ(listener.events, (std::vector<std::string>{"close 1 after 0"}));
}

TEST_F(SocketTest, OperationsWithoutAPlatformCounterpartAnswerZero) {
  unsigned long address = 77;
  EXPECT_EQ(socket->GetPeerIP(address), 0);
  EXPECT_EQ(socket->GetSockIP(address), 0);
  // The address calls answer 0 without writing to their argument, so a caller's variable keeps
  // what it held.
  EXPECT_EQ(address, 77u);
  EXPECT_EQ(socket->Bind(1, "h"), 0);
  EXPECT_EQ(socket->Listen(1), 0);
  EXPECT_EQ(socket->GetHandle(), 0);
  // CreateSocket hands out the one shared connection, so callers do not get sockets of their own
  // and releasing it closes it for everyone who uses it.
  EXPECT_EQ(BNL::ISocket::CreateSocket(), socket);
  EmbeddedJvm::clearCalls();
  BNL::ISocket::ReleaseSocket(socket);
  BNL::ISocket::ReleaseSocket(nullptr);
  // A single Close shows that releasing null does nothing.
  EXPECT_EQ(EmbeddedJvm::calls(), "Close()");
}
