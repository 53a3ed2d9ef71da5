// The relay framing through the fake socket: splitting, the two header
// forms, the game-data filter, long bodies, the pool, and the send side's
// headers and results.
#include "RelayFixture.h"

#include "app/caches/LobbyDataCache.h"
#include "net/AGProtocol.h"
#include "net/BufferBlock.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace AGProtocol::V10;

// The lobby data cache's app ids, put back after the test.
class CacheIds {
 public:
  // The cache is shared by the whole process, so the four ids are read here, before a test can
  // change them. As a fixture member this runs ahead of each test body.
  CacheIds()
      : m_room(cache().getRoomAppID()), m_default(cache().getDefAppId()), m_match(cache().getMatchAppId()),
        m_game(cache().getGameID()) {}
  // Runs also when a failed ASSERT leaves the test early, so a changed id does not reach the next
  // test.
  ~CacheIds() {
    cache().setRoomAppID(m_room);
    cache().setDefAppId(m_default);
    cache().setMatchAppId(m_match);
    cache().setGameID(m_game);
  }
  // A copy would put the ids back a second time, at the end of its own life.
  CacheIds(const CacheIds&) = delete;
  CacheIds& operator=(const CacheIds&) = delete;
  static LobbyDataCache& cache() { return *LobbyDataCache::sharedCache(); }

 private:
  int m_room;
  std::string m_default;
  int m_match;
  std::string m_game;
};

class FramingTest : public ::testing::Test {
 protected:
  // deliver() calls the listener until the chunk is used up, so a chunk larger than one Recv takes
  // several reads. When this returns, what could be dispatched has been.
  void read(const std::string& chunk) {
    socket.script(chunk);
    socket.deliver();
  }

  // The order of these members matters. They are destroyed in reverse, so the relay goes before
  // the socket it refers to, and the ids are put back once the relay is gone.
  TestCipher keys;
  CacheIds ids;
  FakeSocket socket;
  TestRelay relay{socket};
};

// Byte i is first + 7 * i, cut to a char: Body(3, 'a') is "aho". As 7 and 256 share no factor, the
// pattern repeats only after 256 bytes, so a lost, doubled or shifted piece shows in a comparison.
std::string Body(std::size_t n, char first) {
  std::string body(n, '\0');
  for (std::size_t i = 0; i < n; ++i) body[i] = static_cast<char>(first + i * 7);
  return body;
}

TEST_F(FramingTest, ReadsAreCutIntoPacketsAsTheHeadersSay) {
  const std::string chat = Packet8(107, 0, "hello");
  const std::string version = Packet8(1, 0, Bytes().u32(1));
  // 8 header bytes and 20 of body, 28 in all. The row below cuts it after bytes 3 and 12: once
  // inside the header, once with 4 body bytes in.
  const std::string split = Packet8(114, 0, Body(20, 'a'));
  // 10 + 3 = 13 bytes. The row cuts after 9, inside the header, and after 12, one byte short of
  // the whole. Counting only 8 header bytes would dispatch it too early, at 11.
  const std::string longForm = Packet10(118, 0, "abc");
  const std::string beat = Packet8(2, 0, Bytes().i16(0));
  // The 5 is the app id in the header. The game-data rows set the cache's room id to 0, 6 and 5
  // against it, and only the equal one lets the packet through.
  const std::string game = Packet8(11200, 5, Body(12, 'g'));
  const std::string grown = Packet8(11074, 0, Body(3000, 'z'));
  // One byte over the limit. The body is left as plain bytes because it is to be skipped and not
  // read, and the packet behind it shows that exactly 8 + 16385 bytes were skipped.
  std::string overLong = Bytes().u16(16385).u16(12028).u32(0).fill(16385, 'x');
  struct Row {
    const char* what;
    int roomAppId;
    std::vector<std::string> reads;
    // Running totals, one entry for each entry of reads, so a packet dispatched too early fails at
    // its own read and not just at the end.
    std::vector<std::size_t> seenAfter;  // packets dispatched after each read
    std::vector<SeenPacket> seen;
  };
  const Row rows[] = {
      {"two packets in one read, in order", 0, {chat + version}, {2}, {{107, "hello"}, {1, Bytes().u32(1)}}},
      {"a packet over three reads, once after the third", 0,
       {split.substr(0, 3), split.substr(3, 9), split.substr(12)}, {0, 0, 1}, {{114, Body(20, 'a')}}},
      {"a 10-byte header is taken at 10 + n bytes and exactly those dropped", 0,
       {longForm.substr(0, 9), longForm.substr(9, 3), longForm.substr(12) + beat}, {0, 0, 2},
       {{118, "abc"}, {2, Bytes().i16(0)}}},
      {"an empty body comes in the 10-byte form and is dispatched", 0, {Packet10(11074, 0, "") + beat}, {2},
       {{11074, ""}, {2, Bytes().i16(0)}}},
      {"game data while no room is joined is dropped", 0, {game + beat}, {1}, {{2, Bytes().i16(0)}}},
      {"game data of another room is dropped", 6, {game + beat}, {1}, {{2, Bytes().i16(0)}}},
      {"game data of the room joined is dispatched", 5, {game}, {1}, {{11200, Body(12, 'g')}}},
      {"a body over 16384 bytes is dropped whole, the next packet is read", 0, {overLong + chat}, {1},
       {{107, "hello"}}},
      {"3000 announced after 2040 buffered grows the block to fit", 0, {grown.substr(0, 2040), grown.substr(2040)},
       {0, 1}, {{11074, Body(3000, 'z')}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row has its own socket and relay, so bytes or packets left by a failing row cannot
    // disturb the next.
    FakeSocket rowSocket;
    TestRelay rowRelay(rowSocket);
    CacheIds::cache().setRoomAppID(row.roomAppId);
    LogLines log;
    for (std::size_t i = 0; i < row.reads.size(); ++i) {
      rowSocket.script(row.reads[i]);
      rowSocket.deliver();
      EXPECT_EQ(rowRelay.seen.size(), row.seenAfter[i]) << "after read " << i;
    }
    EXPECT_EQ(rowRelay.seen, row.seen);
    // Dropped packets must leave the buffer too, so nothing remains after a row's last read.
    EXPECT_EQ(rowRelay.accumulator().GetBound(), 0u);
    EXPECT_TRUE(rowRelay.tailClear);
    // A dropped packet writes no such line, so the log count equals the packets dispatched and not
    // those that arrived.
    EXPECT_EQ(log.containing("Received Data XYID"), row.seen.size());
  }
}

TEST_F(FramingTest, TheLogNamesEachPacketTheLongFormAndALongBody) {
  LogLines log;
  read(Packet10(11074, 0, "") + Packet8(107, 0, "hello"));
  read(Bytes().u16(16385).u16(12028).u32(0).fill(16385, 'x'));
  EXPECT_EQ(log.containing("Received Data XYID : 107  length : 5\n"), 1u);
  EXPECT_EQ(log.containing("Received Data XYID : 11074  length : 0\n"), 1u);
  // Found once with 55 marks and not at all with 56, so the long form's line has a run of exactly
  // 55. The one 10-byte header read above accounts for it.
  EXPECT_EQ(log.containing(std::string(55, '!')), 1u);
  EXPECT_EQ(log.containing(std::string(56, '!')), 0u);
  EXPECT_EQ(log.containing("Dropped Data XYID : 12028  length : 16385"), 1u);
}

TEST_F(FramingTest, ALoginAnswerHeaderNamesTheDefaultAppIdBeforeItsBodyIsIn) {
  // Emptied first, so that the value found below can only have come from the header.
  CacheIds::cache().setDefAppId("");
  // 20 of 58 bytes: the whole header and 12 of the 50 body bytes. The id must be in the cache
  // already, while the packet itself still waits.
  read(Packet8(12002, 4242, Body(50, 'p')).substr(0, 20));
  EXPECT_EQ(CacheIds::cache().getDefAppId(), "4242");
  EXPECT_TRUE(relay.seen.empty());
  // The first relay still waits for 38 body bytes and would take a new header for part of them, so
  // the second case needs a fresh one.
  FakeSocket other;
  TestRelay fresh(other);
  other.script(Packet10(12002, 0x80000001u, "").substr(0, 10));
  other.deliver();
  // The id is written as a signed 32-bit number: 0x80000001 is -2147483648 + 1.
  EXPECT_EQ(CacheIds::cache().getDefAppId(), "-2147483647");
}

// The first packet closes the connection while "b" and "c" are ready and 5 bytes of a fourth are
// buffered. All of that must go: if the 5 bytes stayed, the header of the next data would be read
// from the wrong place.
TEST_F(FramingTest, ClosingWhileReadyDiscardsThePacketsAndTheNextDataSplitsAfresh) {
  relay.closeOnNext = true;
  const std::string three = Packet8(107, 0, "a") + Packet8(107, 0, "b") + Packet8(107, 0, "c");
  const std::string next = Packet8(107, 0, "d");
  read(three + next.substr(0, 5));
  EXPECT_EQ(relay.seen, (std::vector<SeenPacket>{{107, "a"}}));
  EXPECT_EQ(relay.ready(), 0u);
  read(next);
  EXPECT_EQ(relay.seen, (std::vector<SeenPacket>{{107, "a"}, {107, "d"}}));
}

TEST_F(FramingTest, PacketsAreRecycledThePoolHoldsAsManyAsWereReadyAtOnce) {
  read(Packet8(107, 0, Body(900, 'a')));
  read(Packet8(107, 0, "b"));
  // The second packet came after the first was done with and used its object again, so the pool
  // still holds one. The three ready together below raise it to three.
  EXPECT_EQ(relay.sleeping(), 1u);
  read(Packet8(107, 0, "c") + Packet8(107, 0, "d") + Packet8(107, 0, "e"));
  EXPECT_EQ(relay.sleeping(), 3u);
  EXPECT_TRUE(relay.tailClear);
  // Called directly with data, length and error: 8 + 1 = 9 bytes. The error of 1 and the length of
  // 0 in the next two calls must each make the data be ignored, so only "x" arrives.
  relay.onDataArrived(Packet8(1, 0, "x").data(), 9, 0);
  relay.onDataArrived(Packet8(1, 0, "y").data(), 9, 1);
  relay.onDataArrived(Packet8(1, 0, "z").data(), 0, 0);
  EXPECT_EQ(relay.seen.back(), (SeenPacket{1, "x"}));
  // One, one and three packets through the socket, and then "x".
  EXPECT_EQ(relay.seen.size(), 6u);
  // A receive event that carries an error must not read from the socket, so the count stays at the
  // three reads made above.
  relay.OnSocketReceive(&socket, 1);
  EXPECT_EQ(socket.reads, 3u);
}

TEST_F(FramingTest, RandomPacketsCutAnywhereComeBackWholeAndInOrder) {
  // The fixed seed gives the same packets and cuts on each run of a build, so a failure can be
  // repeated.
  std::mt19937 random(51001);
  std::uniform_int_distribution<int> bodySize(0, 5000);
  // 11200 is left out because the room filter would drop it, and 12002 because its header changes
  // the default app id.
  const unsigned short commands[] = {1, 2, 107, 114, 11004, 11009, 12028, 13104};
  std::string stream;
  std::vector<SeenPacket> expected;
  for (int i = 0; i < 300; ++i) {
    const unsigned short command = commands[random() % std::size(commands)];
    const bool longForm = random() % 4 == 0;
    std::string body = Body(static_cast<std::size_t>(bodySize(random)), static_cast<char>(random()));
    // An empty body is framed in the 10-byte form, so the short form needs at least one byte.
    if (!longForm && body.empty()) body = "1";
    stream += longForm ? Packet10(command, 0, body) : Packet8(command, 0, body);
    expected.push_back({command, body});
  }
  // Cuts run from 1 byte to more than a whole packet, so a read may end inside a header or carry
  // several packets.
  std::uniform_int_distribution<std::size_t> cut(1, 6000);
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t n = std::min(cut(random), stream.size() - at);
    read(stream.substr(at, n));
    at += n;
  }
  EXPECT_EQ(relay.seen, expected);
  EXPECT_TRUE(relay.tailClear);
  // One incomplete packet (at most 10 + 5000 bytes) plus one read of 2048.
  EXPECT_LT(relay.largestBound, 5010u);
  // The second 2048 is for rounding the capacity up to a whole step.
  EXPECT_LE(relay.largestCapacity, 5010u + 2048u + 2048u);
}

TEST(BufferBlockTest, GrowsByWholeStepsAndShiftsFromTheFront) {
  struct Row {
    unsigned filled;
    unsigned inserted;
    unsigned capacity;  // after the insert
  };
  // The capacity is the next multiple of 2048 above the bytes held, and stays larger than them:
  // 2047 fits in 2048, but 2048 needs 4096. 100 + 5000 = 5100 goes past two steps and gives 3 *
  // 2048 = 6144.
  const Row rows[] = {
      {0, 1, 2048}, {0, 2047, 2048}, {0, 2048, 4096}, {2040, 968, 4096}, {2048, 1, 4096}, {100, 5000, 6144},
  };
  for (const Row& row : rows) {
    BufferBlock block;
    const std::string filled(row.filled, 'f');
    if (row.filled > 0) block.Insert(filled.data(), row.filled);
    const std::string more(row.inserted, 'm');
    EXPECT_EQ(block.Insert(more.data(), row.inserted), row.inserted);
    EXPECT_EQ(block.GetBound(), row.filled + row.inserted);
    EXPECT_EQ(block.capacity(), row.capacity) << row.filled << " + " << row.inserted;
    EXPECT_EQ(std::string(block.Front(), block.GetBound()), filled + more);
  }
  BufferBlock block;
  EXPECT_EQ(block.Front(), nullptr);
  block.Insert("abcdef", 6);
  EXPECT_EQ(block.Shift(0), 0u);
  EXPECT_EQ(block.Shift(2), 2u);
  EXPECT_EQ(std::string(block.Front(), block.GetBound()), "cdef");
  EXPECT_EQ(block.Shift(4), 4u);
  EXPECT_EQ(block.GetBound(), 0u);
  block.Insert("xy", 2);
  // Shifting more than is held empties the block and answers the 9 asked for, not the 2 there
  // were.
  EXPECT_EQ(block.Shift(9), 9u);
  EXPECT_EQ(block.GetBound(), 0u);
  block.Insert("xy", 2);
  block.Clean();
  EXPECT_EQ(block.GetBound(), 0u);
  // Clean drops the bytes and keeps the memory.
  EXPECT_EQ(block.capacity(), 2048u);
  // IncLimit adds exactly what is asked, without rounding to a step: 2048 + 100.
  EXPECT_EQ(block.IncLimit(100), 2148u);
  BufferBlock empty;
  EXPECT_EQ(empty.IncLimit(10), 10u);
}

// The sent packet's header fields and its body deciphered.
struct Sent {
  unsigned length, command;
  std::uint32_t appId;
  std::string body;
};

// Needs at least the 8 header bytes. The fields are low byte first and unenciphered; what follows
// them is the enciphered body.
Sent Parse(const std::string& packet) {
  Sent sent{};
  // The cast to unsigned char keeps a byte over 127 from turning negative and spoiling the higher
  // bits.
  const auto u16 = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(packet[at]) | static_cast<unsigned char>(packet[at + 1]) << 8); };
  sent.length = u16(0);
  sent.command = u16(2);
  sent.appId = u16(4) | u16(6) << 16;
  sent.body = TestCipher::decipher(packet.substr(8));
  return sent;
}

TEST_F(FramingTest, RequestsCarryTheAppIdOfTheirFamily) {
  // Each family's id has a value of its own in these rows, so an id taken from the wrong place
  // cannot pass.
  CacheIds::cache().setRoomAppID(77);
  CacheIds::cache().setMatchAppId(99);
  struct Row {
    const char* what;
    std::string defaultId, gameId;
    std::function<int(srsSocket&)> send;
    unsigned command;
    std::uint32_t appId;
    std::string body;
  };
  const Row rows[] = {
      {"core: the room joined", "", "", [](srsSocket& s) { EncryptVer v; v.Version = 1; return s.Send(v); }, 1, 77,
       Bytes().u32(1)},
      {"room client: the room joined", "", "", [](srsSocket& s) { return s.Send(Game::RoomClient::CheckAct{}); },
       11079, 77, Bytes().i16(0)},
      {"tools: the default app id", "12345", "",
       [](srsSocket& s) { AGProtocol::V20::Tool::ReqFileVer r; r.AreaID = 3; return s.Send(r); }, 12025, 12345,
       Bytes().i32(0).i32(3).i32(0)},
      {"tools: an empty default app id is 0", "", "",
       [](srsSocket& s) { return s.Send(AGProtocol::V20::Tool::ReqFileVer{}); }, 12025, 0, Bytes().i32(0).i32(0).i32(0)},
      {"match: the match app id", "", "", [](srsSocket& s) { return s.Send(Match::SvrTime{}); }, 13115, 99,
       Bytes().i32(0)},
      {"dispatch: the game id", "", "9", [](srsSocket& s) { return s.Send(RoomDispatch::ReqDispatchRoom{}); }, 13501,
       9, Bytes().u16(0)},
      {"dispatch: an empty game id is 0", "", "", [](srsSocket& s) { return s.Send(RoomDispatch::ReqDispatchRoom{}); },
       13501, 0, Bytes().u16(0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CacheIds::cache().setDefAppId(row.defaultId);
    CacheIds::cache().setGameID(row.gameId);
    // The relay and socket serve all rows, so the earlier packet is cleared and sent[0] is this
    // row's. The ids set just above must be read at the time of the send.
    socket.sent.clear();
    EXPECT_EQ(row.send(relay), 1);
    ASSERT_EQ(socket.sent.size(), 1u);
    const Sent sent = Parse(socket.sent[0]);
    EXPECT_EQ(sent.length, row.body.size());
    EXPECT_EQ(sent.command, row.command);
    EXPECT_EQ(sent.appId, row.appId);
    EXPECT_EQ(sent.body, row.body);
    // Enciphering does not change the body's length, so the packet is 8 bytes longer than the
    // plain record.
    EXPECT_EQ(socket.sent[0].size(), 8 + row.body.size());
  }
}

TEST_F(FramingTest, EmptyRequestsAreABareEightByteHeader) {
  // Four different bytes, so a wrong byte order in the header would show. With no body to
  // decipher, the packets are compared as sent.
  CacheIds::cache().setRoomAppID(0x01020304);
  EXPECT_EQ(relay.Send(Encrypt::ReqKey{}), 1);
  EXPECT_EQ(relay.Send(Game::RoomClient::ReqLeaveRoom{}), 1);
  EXPECT_EQ(relay.Send(Game::GameClient::PlayerLeave{}), 1);
  EXPECT_EQ(socket.sent, (std::vector<std::string>{Bytes().u16(0).u16(11).u32(0x01020304),
                                                   Bytes().u16(0).u16(11073).u32(0x01020304),
                                                   Bytes().u16(0).u16(11101).u32(0x01020304)}));
}

TEST_F(FramingTest, ASendAnswersOneOnlyWhenTheSocketTookEveryByte) {
  LogLines log;
  ChatMsg chat;
  chat.Content.assign("hi");
  EXPECT_EQ(relay.Send(chat), 1);
  EXPECT_EQ(log.containing("Send Data"), 0u);
  // The chat packet is 24 bytes, 8 of header and 16 of body. With 5 taken the answer is 0 and the
  // log names both numbers; the full send above logged nothing.
  socket.sendLimit = 5;
  EXPECT_EQ(relay.Send(chat), 0);
  EXPECT_EQ(log.containing("Send Data XYID : 107  sent : 5 of 24"), 1u);
  socket.sendLimit = -1;
  char packet[12];
  // This call takes a packet whose header is already filled in: length 4, command 2, app id 0.
  // Only the 4 bytes after it are enciphered.
  const std::string header = Bytes().u16(4).u16(2).u32(0);
  std::memcpy(packet, header.data(), 8);
  std::memcpy(packet + 8, "\x01\x02\x03\x04", 4);
  relay.SendPacketWithEncrypt(packet, sizeof packet);
  EXPECT_EQ(Parse(socket.sent.back()).body, "\x01\x02\x03\x04");
  // The raw form adds no header or cipher and answers the byte count, not 1.
  EXPECT_EQ(relay.Send("raw", 3), 3);
  EXPECT_EQ(socket.sent.back(), "raw");
}

TEST_F(FramingTest, ARecordOverItsCapacityThrowsAndNothingIsSent) {
  AGProtocol::V20::Tool::ReqPlayerCnt counts;
  // One over the capacity of 300. The throw must come before anything reaches the socket; 300
  // itself is sent below, which also shows that the relay still works after a throw.
  counts.Count = 301;
  EXPECT_THROW(relay.Send(counts), biosexception);
  Game::RoomClient::ReqJoinRoom join;
  join.BlockLength = 1001;
  EXPECT_THROW(relay.Send(join), biosexception);
  EXPECT_TRUE(socket.sent.empty());
  counts.Count = 300;
  EXPECT_EQ(relay.Send(counts), 1);
}

TEST(FramingNoKeyTest, WithoutValidSettingsNothingIsEncipheredOrSent) {
  const RelayCipherSettings before = RelayCipherSettings::get();
  // Settings as default-constructed, which do not count as valid. The inner block ends the relay
  // and socket before the earlier settings are installed again.
  RelayCipherSettings::install(RelayCipherSettings{});
  {
    FakeSocket socket;
    TestRelay relay(socket);
    LogLines log;
    EXPECT_EQ(relay.Send(EncryptVer{}), 0);
    EXPECT_TRUE(socket.sent.empty());
    EXPECT_EQ(log.containing("not enciphered"), 1u);
  }
  RelayCipherSettings::install(before);
}

}  // namespace
