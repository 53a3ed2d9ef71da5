// The lobby engine on the fake socket: relay choice and rotation, the
// login request by user type, the login answer by flag, the file list and
// the game list download, the heart beat, the batch toggle, and malformed
// bodies dropped by every handler.
#include "EngineFixture.h"

#include "app/bridge/TimerInvoke.h"
#include "net/CAgEncrypt.h"
#include "net/RelayCipherSettings.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A login answer's body: flag, ids, the box for flag 1, the block and the
// tail.
std::string PlayerData(unsigned flag, int brand, int numeric, const std::string& block, bool tail = true,
                       const std::string& boxText = "") {
  // The flag decides the layout: flag 1 puts a message box between the ids and the block. The
  // block carries a 16-bit length in front, so an empty one still takes two bytes.
  Bytes body;
  body.i32(0).u8(flag).i32(brand).i32(numeric);
  if (flag == 1) body.u8(0).str("t").str(boxText).u32(48).u8(10).u32(0).str("").u8(2);
  body.u16(static_cast<unsigned>(block.size())).put(block);
  if (tail) {
    // Values the success test finds again in the cache: 7 as the area type, 2 as getEprotected, 5
    // as getELevel, and the text as the protect URL.
    body.i32(7).i32(1).i32(2).i32(3).i32(4).i32(5).str("http://p").i32(0).i32(0).i64(0).i32(0).i32(0).i32(0);
    // The 16 session bytes, written without a length. Counting up from 1 makes the byte order
    // visible in the session text and in the leave request.
    body.put("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10");
  }
  return body;
}

// The block inside a login answer. The texts are the user id, the pt id, the pt number 77 and the
// nickname; sex travels as a character, '0' or '1', and the 2, 5 and 1 after it come back as vip
// id, head and right.
std::string PlusData(const std::string& userId, const std::string& ptId, const std::string& nickname, char sex = '0') {
  return Bytes()
      .str(userId)
      .str(ptId)
      .str("77")
      .str(nickname)
      .str("")
      .u8(static_cast<unsigned char>(sex))
      .i32(2)
      .i32(5)
      .i32(1)
      .i32(0)
      .u32(0)
      .i32(0)
      .i32(0)
      .i32(0);
}

// A list of two files with the wanted one second, so the handler has to step over a whole entry to
// find it. An entry starts with its digest and size and ends with its name; the 9 before the name
// must come back in the file request.
std::string FileList(int index, const std::string& digest, std::uint32_t size, const std::string& name) {
  return Bytes()
      .i32(0)
      .i32(index)
      .i16(2)
      .put(std::string(16, '\0'))
      .u32(10)
      .u32(0)
      .i16(0)
      .str("rules.xml")
      .put(digest)
      .u32(size)
      .u32(0)
      .i16(9)
      .str(name);
}

// One piece of the download: the number of pieces, this piece's position from 0, its length and
// its bytes. A flag other than 0 makes it a refusal.
std::string FileChunk(unsigned count, unsigned position, const std::string& chunk,
                      const std::string& name = "mobilegamelist.zip", unsigned flag = 0) {
  return Bytes().i32(0).u8(flag).str(name).u32(count).u32(position).u32(static_cast<std::uint32_t>(chunk.size())).put(chunk);
}

// The raw 16 bytes of the MD5, as file lists and login signatures carry it, not hex text.
std::string Digest(const std::string& data) {
  unsigned char digest[16];
  CAgEncrypt::Md5Data(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  return std::string(reinterpret_cast<const char*>(digest), 16);
}

// A pattern of 3, 10, 17 and so on that repeats after 256 bytes. The 3000-byte chunk size is no
// multiple of 256, so chunks joined in the wrong order would show.
std::string GameList(std::size_t size) {
  std::string data(size, '\0');
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(i * 7 + 3);
  return data;
}

TEST_F(EngineTest, TheLinkSendsTheLoginUnderTheSessionKeyAndStartsTheHeartBeat) {
  linkAndLogIn();
  // Connecting and the two scripted answers lead to three packets. The first two are under the
  // default key and the login under the session key; reading its name and password back below
  // proves the switch.
  EXPECT_THAT(commands(), ElementsAre(1, 11, 12013));
  EXPECT_EQ(cache().getSrsState(), 1) << "linked";
  EXPECT_EQ(socket.connects[0].first, "10.0.0.1");
  EXPECT_EQ(socket.connects[0].second, 4000);
  const LoginFields login = ReadLogin(last(12013).body);
  EXPECT_EQ(login.second, 2u);
  EXPECT_EQ(login.name, "alice");
  EXPECT_EQ(login.password, "secret");
  // The timer ticks reach this engine: 2 each, no room heart beat.
  TimerInvoke::OnHeartBeat();
  EXPECT_EQ(commands().back(), 2);
  EXPECT_EQ(log.containing("[Room] >> 密钥"), 1u);
}

TEST_F(EngineTest, TheLoginRequestByUserType) {
  // User type 0 takes its brand from this default area, and type 101 finds 501 in the extra area
  // table; the other types in the rows have fixed brands.
  cache().setDefAreaID("66");
  cache().setExtraAreaInfo({{101, "501"}});
  struct Row {
    int type;
    const char* name;
    unsigned userKind;
    std::uint32_t brand;
    const char* sentName;
    const char* sentPassword;
  };
  // Type 3 sends no password, and its name goes out for "yk123" but is left empty for "guest".
  const Row rows[] = {
      {0, "bob", 1, 66, "bob", "pw"},          {1, "bob", 0, 1, "bob", "pw"},
      {2, "bob", 0, 10, "bob", "pw"},          {3, "yk123", 3, 3, "yk123", ""},
      {3, "guest", 3, 3, "", ""},              {4, "bob", 0, 100, "bob", "pw"},
      {101, "bob", 0, 501, "bob", "pw"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Puts the anonymous flag back, so a row does not inherit it from the one before.
    cache().setIsAnony(false);
    linkAndLogIn(row.name, "pw", row.type);
    // One engine links again for every row, so the newest login is the one to read.
    const LoginFields login = ReadLogin(last(12013).body);
    EXPECT_EQ(login.userKind, row.userKind);
    EXPECT_EQ(login.brandId, row.brand);
    EXPECT_EQ(login.name, row.sentName);
    EXPECT_EQ(login.password, row.sentPassword);
    EXPECT_EQ(GameEngine::getUserType(), row.type);
  }
}

TEST_F(EngineTest, AnAccountTextOverFiftyBytesIsNotKept) {
  // Both sides of the limit in one login: the 51-byte name is dropped whole, not cut, while the
  // 50-byte password goes out.
  linkAndLogIn(std::string(51, 'n'), std::string(50, 'p'), 1);
  const LoginFields login = ReadLogin(last(12013).body);
  EXPECT_EQ(login.name, "");
  EXPECT_EQ(login.password, std::string(50, 'p'));
}

TEST_F(EngineTest, TheSignatureCoversSaltNameHeightAndIdentifier) {
  linkAndLogIn("alice", "pw", 1);
  const LoginFields first = ReadLogin(last(12013).body);
  // A second login on the same link. Enciphering the identifier without restarting the RC4 stream
  // would give other bytes, and with them another signature.
  engine->Login();
  const LoginFields second = ReadLogin(last(12013).body);
  EXPECT_EQ(first.identifier, second.identifier) << "the stream restarts for every login";
  EXPECT_EQ(first.signature, second.signature);
  // The signature: MD5 of salt, name, height and identifier in the stream form.
  const std::string block = Bytes()
                                .str(RelayCipherSettings::get().LoginSalt)
                                .str("alice")
                                .i32(first.height)
                                .str(first.identifier);
  EXPECT_EQ(first.signature, Digest(block));
  // An empty identifier would be found in any line, so the search then uses a control character
  // instead.
  EXPECT_EQ(log.containing(first.identifier.empty() ? "\x01" : first.identifier), 0u);
}

TEST_F(EngineTest, LoginRefusalsBecomeTheirCodeAndText) {
  struct Row {
    unsigned flag;
    const char* heard;
  };
  // Flags 27, 28 and 2 have codes of their own, and the rest here share code 3. Flag 1 shows the
  // text of the answer's box; 14 and 200 fall to the general text.
  const Row rows[] = {
      {27, "OnRespSRS 4 您的游戏版本太旧，请您升级以继续游戏。谢谢。(2)"},
      {28, "OnRespSRS 5 游戏版本异常,请重新下载游戏，或联系客服人员。谢谢。(3)"},
      {2, "OnRespSRS 2 请补填用户信息"},
      {1, "OnRespSRS 3 box says no"},
      {3, "OnRespSRS 3 您所输入的帐号错误或者密码不正确!(3)"},
      {65, "OnRespSRS 3 SESSIONID错误!(65)"},
      {152, "OnRespSRS 3 账号密码格式不对.(152)"},
      {14, "OnRespSRS 3 登录失败!"},
      {200, "OnRespSRS 3 登录失败!"},
  };
  linkAndLogIn();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flag);
    screen.heard.clear();
    // A refusal sets the state to 0, so it goes back to linked here; otherwise the check below
    // would already hold from the second row on.
    cache().setSrsState(1);
    const std::size_t sentBefore = socket.sent.size();
    // The box text is passed for every row, but PlayerData writes it for flag 1 alone.
    read(Keyed(12002, PlayerData(row.flag, 1, 5, "", true, "box says no")));
    EXPECT_THAT(screen.heard, ElementsAre(row.heard));
    EXPECT_EQ(cache().getSrsState(), 0);
    EXPECT_EQ(socket.sent.size(), sentBefore) << "no file list after a refusal";
    EXPECT_FALSE(engine->isLoggedIn());
  }
}

TEST_F(EngineTest, ASuccessfulLoginFillsTheCacheAndAsksTheFileList) {
  linkAndLogIn("alice", "secret", 1);
  // The nickname is sent in GBK, two bytes per character; the cache must hold it as UTF-8, as the
  // name checks below show.
  read(Keyed(12002, PlayerData(0, 1, 90017, PlusData("alice01", "pt-alice", "\xB0\xA2\xC0\xF6", '1'))));
  EXPECT_THAT(screen.heard, IsEmpty()) << "the screen hears when the game list is there";
  EXPECT_TRUE(engine->isLoggedIn());
  EXPECT_EQ(cache().getSrsState(), 1);
  EXPECT_EQ(cache().getUserName(), "alice");
  EXPECT_EQ(cache().getPassWord(), "secret");
  EXPECT_EQ(cache().getUserID(), "alice01");
  EXPECT_EQ(cache().getPtID(), "pt-alice");
  EXPECT_EQ(cache().getPtNumID(), "77");
  EXPECT_EQ(cache().getVipID(), 2);
  EXPECT_EQ(cache().getHead(), 5);
  EXPECT_EQ(cache().getRight(), 1);
  EXPECT_EQ(cache().getSex(), '1');
  EXPECT_EQ(cache().getAreaTypeID(), 7);
  EXPECT_EQ(cache().getNumericID(), 90017u);
  EXPECT_EQ(cache().getBrandID(), 1);
  EXPECT_EQ(cache().getEprotected(), 2);
  EXPECT_EQ(cache().getELevel(), 5);
  EXPECT_EQ(cache().getProtectURL(), "http://p");
  // The usual GUID layout: the first three groups are little-endian numbers, so bytes 01 02 03 04
  // print as 04030201, and the last eight bytes keep their order.
  EXPECT_EQ(cache().getSession(), "{04030201-0605-0807-090A-0B0C0D0E0F10}");
  EXPECT_EQ(cache().getName(), "阿丽") << "type 1 shows the nickname";
  PlayerInfoX own;
  ASSERT_TRUE(cache().getUserInfo(1, 90017, own));
  EXPECT_EQ(own.nickname, "阿丽");
  EXPECT_EQ(own.sex, '1');
  EXPECT_EQ(commands().back(), 12025);
  // Goes through all lines since the fixture began, the login included, for the password and for a
  // piece of the session text.
  for (const std::string& line : log.lines) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("0A-0B0C"), std::string::npos) << line;
  }
}

TEST_F(EngineTest, TheDisplayNameByUserType) {
  struct Row {
    int type;
    const char* name;
  };
  // The block's three texts differ, so the shown name reveals its source: the pt id for type 0,
  // the nickname for 1 and 3, the user id for 2, 4 and 101. Type 7 belongs to no group and gets an
  // empty name.
  for (const Row row : {Row{0, "pt"}, Row{1, "nick"}, Row{3, "nick"}, Row{2, "uid"}, Row{4, "uid"}, Row{101, "uid"},
                        Row{7, ""}}) {
    SCOPED_TRACE(row.type);
    linkAndLogIn("yk1", "pw", row.type);
    read(Keyed(12002, PlayerData(0, 3, 4, PlusData("uid", "pt", "nick"))));
    EXPECT_EQ(cache().getName(), row.name);
  }
}

TEST_F(EngineTest, AnEmptyBlockStoresEmptyTextsAndStillAsksTheFileList) {
  linkAndLogIn();
  // The shortest success: a block length of 0 and nothing behind it. The login still counts, and
  // the file list is asked for.
  read(Keyed(12002, PlayerData(0, 1, 5, "", false)));
  EXPECT_EQ(cache().getUserID(), "");
  EXPECT_EQ(cache().getNickname(), "");
  EXPECT_EQ(commands().back(), 12025);
}

TEST_F(EngineTest, TheLeaveAnswerEndsTheLogin) {
  linkAndLogIn();
  read(Keyed(12002, PlayerData(0, 1, 5, "")));
  engine->LoginOut();
  EXPECT_EQ(commands().back(), 12039);
  // After the first four bytes the request returns the session bytes exactly as the login answer
  // brought them.
  EXPECT_EQ(last(12039).body.substr(4), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10");
  read(Keyed(12040, Bytes().i32(0)));
  EXPECT_EQ(cache().getSrsState(), 0);
  EXPECT_FALSE(engine->isLoggedIn());
}

TEST_F(EngineTest, TheSystemVersionCode) {
  // Without the Android side the version text is empty.
  EXPECT_EQ(engine->getOSVersion(), 1200);
}

// Starts where a login has succeeded and the file list has been asked for, so a test plays the
// relay's list and chunks from there.
class GameListTest : public EngineTest {
 protected:
  void SetUp() override {
    linkAndLogIn();
    read(Keyed(12002, PlayerData(0, 1, 5, "")));
  }
  // Announces the true digest and size of data, whatever chunks are sent later; the tests of
  // mismatches rely on that.
  void list(const std::string& data, int index = 4) {
    read(Keyed(12026, FileList(index, Digest(data), static_cast<std::uint32_t>(data.size()), "mobilegamelist.zip")));
  }
  void chunks(const std::string& data, std::size_t size = 3000) {
    // Rounds up: 7000 bytes give (7000 + 2999) / 3000 = 3 chunks, of 3000, 3000 and 1000 bytes.
    // Empty data gives no chunk.
    const unsigned count = static_cast<unsigned>((data.size() + size - 1) / size);
    for (unsigned i = 0; i < count; ++i) read(Keyed(12028, FileChunk(count, i, data.substr(i * size, size))));
  }
  std::size_t fileRequests() const {
    std::size_t n = 0;
    for (unsigned short command : commands()) n += command == 12027;
    return n;
  }
};

TEST_F(GameListTest, ThreeChunksAreParsedThenTheLoginIsDone) {
  const std::string data = GameList(7000);
  list(data);
  const SentPacket request = last(12027);
  ASSERT_EQ(request.body.size(), 18u);
  // The fields are copied out because the body's bytes need not be aligned for a number. Offset 4
  // holds the file's index and offset 16 the 9 from its list entry.
  std::int32_t index = 0;
  std::int16_t value = 0;
  std::memcpy(&index, request.body.data() + 4, 4);
  std::memcpy(&value, request.body.data() + 16, 2);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(value, 9);
  chunks(data);
  // The order matters: the screen gets the list to parse before it is told that the login is done.
  EXPECT_THAT(screen.heard, ElementsAre("OnParseMobileGameListFile 7000", "OnRespSRS 0 "));
  EXPECT_EQ(screen.parsed, data);
}

TEST_F(GameListTest, ListsWithoutTheGameListOrRefusedFilesEndTheLogin) {
  read(Keyed(12026, FileList(4, Digest("x"), 1, "other.zip")));
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS 1 文件列表中无mobilegamelist文件"));
  struct Row {
    unsigned flag;
    const char* heard;
  };
  const Row rows[] = {
      {1, "OnRespSRS 1 获取mobilegamelist失败,需要重新请求mobilegamelist"},
      {2, "OnRespSRS 1 获取mobilegamelist失败,areaid错误"},
      {3, "OnRespSRS 1 获取mobilegamelist失败,areaTypeid错误"},
      {4, "OnRespSRS 1 获取mobilegamelist失败,fileindex无效"},
      {9, "OnRespSRS 1 获取mobilegamelist失败"},
  };
  // A new list is taken up even after the failure above and opens the download that the refusals
  // then answer.
  list(GameList(10));
  for (const Row& row : rows) {
    screen.heard.clear();
    read(Keyed(12028, FileChunk(1, 0, "", "mobilegamelist.zip", row.flag)));
    EXPECT_THAT(screen.heard, ElementsAre(row.heard));
  }
  EXPECT_EQ(cache().getSrsState(), 1) << "the link stays";
}

TEST_F(GameListTest, ASizeMismatchAsksAgainAndTheThirdEndsTheLogin) {
  const std::string data = GameList(5000);
  list(data);
  ASSERT_EQ(fileRequests(), 1u);
  // Two chunks, of 3000 and 1990 bytes, against the 5000 announced. The gap shows once the last
  // chunk is in, and the file is asked for again without a word to the screen.
  chunks(data.substr(0, 4990));  // the last chunk leaves 10 bytes short
  EXPECT_EQ(fileRequests(), 2u);
  EXPECT_THAT(screen.heard, IsEmpty());
  // 5002 bytes: the second chunk would run two bytes past the announced size.
  chunks(data + "xx");  // a chunk past the size
  EXPECT_EQ(fileRequests(), 3u);
  // The third mismatch. The limit is three requests in all, the first and two repeats, so the
  // count stays at 3 and the screen hears the failure.
  chunks(data.substr(0, 100));
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS 1 获取mobilegamelist失败"));
  EXPECT_EQ(fileRequests(), 3u);
}

TEST_F(GameListTest, AChunkOfAnotherFileChangesNothing) {
  const std::string data = GameList(100);
  list(data);
  // The right bytes under another name. They neither complete the download nor disturb it, as the
  // real chunks afterwards still succeed.
  read(Keyed(12028, FileChunk(1, 0, data, "other.zip")));
  EXPECT_THAT(screen.heard, IsEmpty());
  chunks(data);
  EXPECT_THAT(screen.heard, ElementsAre("OnParseMobileGameListFile 100", "OnRespSRS 0 "));
}

TEST_F(GameListTest, AListOverTheCapIsNotAsked) {
  // One byte over 16 MiB, 16777217. The announced size alone ends the matter, before a file
  // request goes out.
  read(Keyed(12026, FileList(4, Digest("x"), (16u << 20) + 1, "mobilegamelist.zip")));
  EXPECT_EQ(fileRequests(), 0u);
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS 1 获取mobilegamelist失败"));
}

TEST_F(GameListTest, APreparedRoomEntryFollowsTheGameList) {
  // Called before the list arrives, so the room is remembered and its entry request, 11007, waits
  // for the parsed game list.
  ASSERT_TRUE(engine->prepareEnterRoom("12"));
  const std::string data = GameList(10);
  list(data);
  chunks(data);
  EXPECT_EQ(commands().back(), 11007) << "the prepared room is entered";
  EXPECT_FALSE(engine->prepareEnterRoom(std::string(50, '1').c_str()));
  EXPECT_STREQ(engine->getRoomIdText(), "12") << "a refused id never replaces the room";
}

class RelayChoiceTest : public EngineTest {
 protected:
  // Runs after the base constructor, so these three relays replace its single one while the relay
  // index stays at 0.
  RelayChoiceTest() { cache().setSrsDatas({{"a", "1"}, {"b", "2"}, {"c", "3"}}); }
  // A fresh engine, as the facade makes one after a failure.
  void restart() {
    // The old engine goes before the new one takes over the same socket. The relay index is static
    // and outlives it, which is how the next engine knows where to connect; the lobby has to be
    // set again.
    delete engine;
    engine = new GameEngine(&socket);
    engine->setLobbyListener(&lobby);
    engine->start(false);
  }
};

TEST_F(RelayChoiceTest, AFailureMovesOnACloseAfterALinkRetriesTheSameRelay) {
  socket.connectAnswer = false;
  socket.connectEvent = 1;
  engine->start(false);
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS -1 "));
  EXPECT_EQ(cache().getSrsState(), -1);
  socket.connectAnswer = true;
  socket.connectEvent = 0;
  restart();
  // The failure before a link moved the index from "a" to "b".
  EXPECT_EQ(socket.connects.back().first, "b");
  EXPECT_EQ(cache().getSrsState(), 1);
  // This close comes after a link, so the index stays and the next engine tries "b" again.
  engine->OnSocketClose(&socket, 1);
  restart();
  EXPECT_EQ(socket.connects.back().first, "b");
}

TEST_F(RelayChoiceTest, ACloseAtTheLastRelayWrapsToTheFirst) {
  // Starts at "c", the last of three; the step after its failure must lead to index 0 and not past
  // the end.
  GameEngine::setSrsIndex(2);
  socket.connectAnswer = false;
  socket.connectEvent = -1;  // no bridge: reported by the connection itself
  engine->start(false);
  EXPECT_EQ(socket.connects.back().first, "c");
  EXPECT_EQ(GameEngine::getSrsIndex(), 0);
  EXPECT_THAT(screen.heard, ElementsAre("OnRespSRS -1 ")) << "once";
}

TEST_F(RelayChoiceTest, EntriesWithoutAServerOrPortAreSkipped) {
  cache().setSrsDatas({{"a", ""}, {"", "2"}, {"c", "3"}});
  engine->start(false);
  // "a" has no port and the second entry no server, so the search goes on to "c".
  EXPECT_EQ(socket.connects.back(), (std::pair<std::string, unsigned short>{"c", 3}));
  // With no complete entry in the list the search ends at the one there is, and its missing port
  // reads as 0.
  cache().setSrsDatas({{"a", ""}});
  // The start above may have moved the index, which could lie outside a list of one.
  GameEngine::setSrsIndex(0);
  restart();
  EXPECT_EQ(socket.connects.back(), (std::pair<std::string, unsigned short>{"a", 0}));
}

TEST_F(EngineTest, TheBatchToggleLogsStartEndStart) {
  linkAndLogIn();
  // The packet has no body that says start or end; the engine alternates by itself, and the third
  // shows it coming back to the start mark.
  for (int i = 0; i < 3; ++i) read(Keyed(106, ""));
  std::vector<std::string> marks;
  for (const std::string& line : log.lines) {
    if (line == "[Room] -------------------" || line == "[Room] +++++++++++++++++++") marks.push_back(line);
  }
  EXPECT_THAT(marks, ElementsAre("[Room] -------------------", "[Room] +++++++++++++++++++", "[Room] -------------------"));
}

TEST_F(EngineTest, PushesReachTheScreen) {
  linkAndLogIn();
  read(Keyed(107, Bytes().u8(3).u32(4).u32(5).u32(6).str("hi")));
  // The second field is signed: -7 must reach the screen as -7 and not as 65529.
  read(Keyed(118, Bytes().u8(2).i16(-7)));
  read(Keyed(11104, ""));
  read(Keyed(11201, Bytes().i16(1).i16(0)));
  // Four pushes but three lines: 11104 and 11201 add one between them.
  EXPECT_THAT(screen.heard, ElementsAre("OnPacketChatMsg 3 4 5 6 hi", "onRespSrsError 2 -7", "OnRespPlayerLeaveEx"));
}

TEST_F(EngineTest, PushesWithoutABodyToReadAreLoggedByTheirLine) {
  linkAndLogIn();
  const std::pair<unsigned, const char*> rows[] = {
      {11012, "[Room] >>> 房间玩家数"}, {11021, "[Room] >>> 速度报告"},   {11028, "[Room] >>> 玩家数字信息"},
      {11055, "[Room] <<< 时效属性更新"}, {11079, "[Room] <<< 时效属性更新"},
  };
  for (const auto& [command, line] : rows) {
    // 11055 and 11079 log the same line, so the count is compared with the one before.
    const std::size_t before = log.containing(line);
    // A stray "x" as the body shows that the handler logs without parsing it.
    read(Keyed(command, "x"));
    EXPECT_EQ(log.containing(line), before + 1) << command;
  }
  read(Keyed(11051, Bytes().u8(6).i32(0).i32(0).i32(0).u8(0).u8(0).u8(0)));
  EXPECT_EQ(log.containing("RespPlayerPropsData flag : 6"), 1u);
  EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(EngineTest, APacketAfterTheEndIsNotHandled) {
  linkAndLogIn();
  engine->end();
  // Without the end this is the chat push that the screen hears in the test of pushes.
  read(Keyed(107, Bytes().u8(3).u32(4).u32(5).u32(6).str("hi")));
  EXPECT_THAT(screen.heard, IsEmpty());
  EXPECT_EQ(engine->GetLinkStep(), 0u);
}

TEST_F(EngineTest, AMalformedBodyIsDroppedByEveryHandler) {
  struct Row {
    unsigned command;
    std::string body;
  };
  // Bodies that stop inside a field or promise more than they hold: 12002 names a block of 1001
  // bytes and brings none, 12028 announces 10 bytes and carries 3.
  const Row rows[] = {
      {101, Bytes().u8(0).u8(255).u16(3).put("abc")},
      {107, Bytes().u8(3).u32(4)},
      {114, Bytes().u8(2).u32(1)},
      {118, Bytes().u8(2)},
      {11200, Bytes().i16(1).i16(3073)},
      {12002, Bytes().i32(0).u8(0).i32(1).i32(2).u16(1001)},
      {12026, Bytes().i32(0).i32(0).i16(51)},
      {12028, Bytes().i32(0).u8(0).str("mobilegamelist.zip").u32(1).u32(0).u32(10).put("abc")},
      {12040, Bytes().u8(1)},
  };
  linkAndLogIn();
  // The packets below travel under the same app id, 9, so they get as far as their handlers and
  // are dropped there for their bodies.
  cache().setRoomAppID(9);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    const std::size_t lines = log.containing("dropped");
    const std::size_t sentBefore = socket.sent.size();
    read(Keyed(row.command, row.body, 9));
    // Exactly one more line per packet; together with the checks after it, a dropped body must
    // leave screen, socket and link state untouched.
    EXPECT_EQ(log.containing("dropped"), lines + 1);
    EXPECT_THAT(screen.heard, IsEmpty());
    EXPECT_EQ(socket.sent.size(), sentBefore);
    EXPECT_EQ(cache().getSrsState(), 1);
  }
  // Names a key of 40 bytes and carries none of them.
  read(Keyed(12, Bytes().u8(40)));
  EXPECT_EQ(commands().back(), 12013) << "a malformed key answer sends no second login";
}

}  // namespace
