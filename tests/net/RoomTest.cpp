// The engine's rooms and tables on the fake socket: entering a chosen or
// dispatched room, the join answer by flag, seat actions and leaving, the
// game start's version check, the room's players, the own game data, the
// temporary session and the rooms' player counts.
#include "EngineFixture.h"

#include "app/bridge/TimerInvoke.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The last byte decides whether a refused join shows its text: the rows of the refused join test
// hear the text for 0 and 2 and nothing for 1.
std::string Box(const std::string& text, unsigned last = 2) {
  return Bytes().u8(0).str("t").str(text).u32(48).u8(10).u32(0).str("").u8(last);
}

// Only flag 1 carries a message box. With any other flag the answer ends after the room id, so a
// box passed along with it is dropped here.
std::string JoinAnswer(unsigned flag, std::uint32_t appId = 0, const std::string& box = "") {
  Bytes body;
  body.u8(flag).u8(0).u32(appId);
  if (flag == 1) body.put(box);
  return body;
}

// With flag 1 the box stands between the flag and the action, so where the action lies depends on
// the flag and on the length of the text.
std::string SeatAnswer(unsigned flag, int action, const std::string& text = "") {
  Bytes body;
  body.u8(flag);
  if (flag == 1) body.put(Box(text));
  return body.i32(action);
}

// Only the mode varies. The fields have no names on the wire, so a width changed before it, say an
// i16 made an i32, would shift the mode and everything after it.
std::string RoomInfo(int mode) {
  Bytes body;
  body.u8(0).i16(0).i16(0).i16(0).u32(0).str("r").i16(mode).u8(0).u8(0).u8(0).i16(0).i16(0).u16(0).u16(0);
  for (int i = 0; i < 6; ++i) body.str("");
  return body.put(Box(""));
}

// Both scores are sent, and the reader picks one by play type. The distinct 11 to 14 show up as
// wins, losses, draws and escapes, so a swapped pair is noticed; own lands in the player's state.
std::string PlayerInfo(std::uint32_t brand, std::uint32_t numeric, long long score1, long long score2, short own = 0) {
  Bytes body;
  body.u32(brand).u32(numeric).str("").str("nick").i32(0).u8('0').i64(score1).i64(score2).i32(0);
  body.i32(11).i32(12).i32(13).i32(14).i32(0).str("").i16(own).u16(0).u8(0).i16(0).i32(0).i32(0);
  return body.u32(0).u32(0).u32(0);
}

// The body gives no promise of alignment, so the four bytes are copied out rather than read
// through a cast pointer. Nothing checks the range: at + 4 must not pass the end of the body.
std::uint32_t U32(const std::string& body, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, body.data() + at, 4);
  return value;
}

// The answers RecordingScreen leaves out, written down too.
class AnswerScreen : public RecordingScreen {
 public:
  void OnRespTempSession(bool ok) override { heard.push_back(ok ? "OnRespTempSession 1" : "OnRespTempSession 0"); }
  // The two arrays run in parallel: entry i of players is the count for the room in entry i of
  // ids, written as id:count.
  int OnRespRoomPlayerCnt(int count, int* ids, int* players) override {
    std::string line = "OnRespRoomPlayerCnt " + std::to_string(count);
    for (int i = 0; i < count; ++i) line += " " + std::to_string(ids[i]) + ":" + std::to_string(players[i]);
    heard.push_back(line);
    return 0;
  }
  int OnRespUserInfo() override {
    heard.push_back("OnRespUserInfo");
    return 0;
  }
};

class RoomTest : public EngineTest {
 protected:
  // Whatever the login showed is dropped here, so a test can compare the whole list of heard calls
  // with what the room code alone caused.
  RoomTest() {
    linkAndLogIn();
    screen.heard.clear();
  }
  // Counts over the commands sent so far, without resetting anything. Tests that loop over rows
  // therefore take the count before a step and compare the difference.
  std::size_t count(unsigned short command) const {
    std::size_t n = 0;
    for (unsigned short c : commands()) n += c == command;
    return n;
  }
  // Plays a full entry: the request, the room info that brings the mode, then the accepting answer
  // with flag 0. The info comes first, so the mode is known by the time the join is confirmed.
  void joined(std::uint32_t appId = 12, int mode = 0) {
    engine->enterRoom(std::to_string(appId));
    read(Keyed(11004, RoomInfo(mode), appId));
    read(Keyed(11008, JoinAnswer(0, appId), appId));
  }
};

TEST_F(RoomTest, EnteringSendsInfoAndJoinOnceWhileTheJoinIsPending) {
  // The version is found in two steps: room 12 belongs to "kind", and "kind" has version 305. The
  // join body below carries it as a number at offset 12.
  cache().setComRooms({{"12", "kind"}});
  cache().addRoomClientVersion("kind", "305");
  engine->enterRoom("12");
  // The first join has no answer yet, so this call must add neither an info request nor a join,
  // which the counts of one confirm.
  engine->enterRoom("12");
  EXPECT_EQ(count(11003), 1u);
  EXPECT_EQ(count(11007), 1u);
  EXPECT_EQ(cache().getRoomAppID(), 12);
  EXPECT_EQ(cache().getRoomClientVersion(), "305");
  const SentPacket info = last(11003);
  EXPECT_EQ(info.appId, 12u);
  EXPECT_EQ(info.body, std::string(Bytes().u32(12).u8(1)));
  const SentPacket join = last(11007);
  EXPECT_EQ(U32(join.body, 0), 12u);
  EXPECT_EQ(U32(join.body, 4), 2u);
  EXPECT_EQ(U32(join.body, 8), 0u);
  EXPECT_EQ(U32(join.body, 12), 305u);

  // Flag 5 refuses the join and thereby ends the pending state; without that, the next call for
  // room 12 would be swallowed like the second one above.
  read(Keyed(11008, JoinAnswer(5), 12));
  engine->enterRoom("12");
  EXPECT_EQ(count(11007), 2u) << "a refused join lets the same room be asked again";
  engine->enterRoom(std::string(50, '1'));
  EXPECT_EQ(count(11007), 2u) << "an overlong room id is refused";
}

TEST_F(RoomTest, AConfirmedJoinPutsThePlayerInTheRoom) {
  joined(12, 7);
  EXPECT_EQ(cache().getRoomMode(), 7);
  EXPECT_EQ(cache().getRoomAppID(), 12);
  engine->sendHeartBeat();
  EXPECT_EQ(commands().back(), 11079) << "the room heart beat follows the lobby's";
  // A confirmed join alone tells the screen nothing; OnRespRoom 0 is heard when 11013 arrives, as
  // the game start test shows.
  EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(RoomTest, ARefusedJoinShowsTheServersTextOrItsHints) {
  // A text with bars is split into hints at the double bar, and each hint into key and text at the
  // single bar: "FULL|full||DOWN|down" gives code 3 with "full" and code 4 with "down". A text
  // without bars goes out whole under code 1. An empty text, or a flag without a box such as 7,
  // shows nothing.
  const std::pair<std::string, std::vector<std::string>> rows[] = {
      {JoinAnswer(1, 0, Box("plain")), {"OnRespRoom 1 plain"}},
      {JoinAnswer(1, 0, Box("FULL|full||DOWN|down")), {"OnRespRoom 3 full", "OnRespRoom 4 down"}},
      {JoinAnswer(1, 0, Box("plain", 0)), {"OnRespRoom 1 plain"}},
      {JoinAnswer(1, 0, Box("plain", 1)), {}},
      {JoinAnswer(1, 0, Box("")), {}},
      {JoinAnswer(7), {}},
  };
  for (const auto& [answer, heard] : rows) {
    screen.heard.clear();
    engine->enterRoom("12");
    // Mode 300 is delivered before the refusal, so the closing check for mode 0 proves that the
    // refusal clears it, rather than that it was never set.
    read(Keyed(11004, RoomInfo(300), 12));
    read(Keyed(11008, answer, 12));
    EXPECT_EQ(screen.heard, heard);
    EXPECT_EQ(cache().getRoomMode(), 0);
  }
}

TEST_F(RoomTest, AQuickStartWalksTheDispatchedRoomsAndEnds) {
  engine->quickStart("");
  EXPECT_EQ(last(13501).body, std::string(Bytes().u16(0)));
  EXPECT_TRUE(engine->isQuickStartPrepared());
  // The answer has three room slots and a zero slot is passed over, so the rooms to try are 7 and
  // then 9. Each refusal moves on to the next, and when 9 refuses too the list is used up and the
  // screen gets the no-room text.
  read(Keyed(13502, Bytes().u16(0).u16(7).u16(9)));
  EXPECT_EQ(U32(last(11007).body, 0), 7u);
  read(Keyed(11008, JoinAnswer(5), 7));
  EXPECT_EQ(U32(last(11007).body, 0), 9u);
  read(Keyed(11008, JoinAnswer(5), 9));
  EXPECT_THAT(screen.heard, ElementsAre("OnRespRoom 1 没有满足要求的房间"));
  EXPECT_FALSE(engine->isQuickStartPrepared()) << "the quick start ended";

  // This answer comes after the quick start has ended. It is treated as a plain refusal: its own
  // text is shown and no third join goes out.
  read(Keyed(11008, JoinAnswer(1, 0, Box("plain")), 9));
  EXPECT_EQ(count(11007), 2u) << "an ended quick start walks no stale rooms";
  EXPECT_THAT(screen.heard, ElementsAre("OnRespRoom 1 没有满足要求的房间", "OnRespRoom 1 plain"));
}

TEST_F(RoomTest, AQuickStartEndsWithAConfirmedJoinOrNoRoom) {
  engine->quickStart("area=3");
  // The selection is sent as a 16-bit length and then its bytes, 6 for "area=3". An empty
  // selection is the bare length 0.
  EXPECT_EQ(last(13501).body, std::string(Bytes().u16(6).put("area=3")));
  // With all three slots zero there is no room to try, so the quick start ends at once with the
  // no-room text and without a join.
  read(Keyed(13502, Bytes().u16(0).u16(0).u16(0)));
  EXPECT_THAT(screen.heard, ElementsAre("OnRespRoom 1 没有满足要求的房间"));
  EXPECT_FALSE(engine->isQuickStartPrepared());

  engine->quickStart("");
  read(Keyed(13502, Bytes().u16(4).u16(0).u16(0)));
  // Confirming room 4 must clear the prepared state as well; otherwise a later refusal could set
  // the walk going again.
  read(Keyed(11008, JoinAnswer(0, 4), 4));
  EXPECT_FALSE(engine->isQuickStartPrepared());

  const std::size_t sent = socket.sent.size();
  // The text of 1001 characters is refused as a whole: no packet is sent, not even one with a
  // shortened selection.
  engine->quickStart(std::string(1001, 'x'));
  EXPECT_EQ(socket.sent.size(), sent) << "an overlong selection is never cut";
}

// Flag 24 is neither shown as a refusal nor retried; the engine answers it itself by asking for a
// dispatched room with an empty selection.
TEST_F(RoomTest, AJoinAnsweredTwentyFourAsksForAQuickStart) {
  engine->enterRoom("12");
  read(Keyed(11008, JoinAnswer(24), 12));
  EXPECT_EQ(commands().back(), 13501);
  EXPECT_EQ(last(13501).body, std::string(Bytes().u16(0)));
}

TEST_F(RoomTest, SeatActionsCarryTheirActionTwice) {
  const std::pair<std::function<int(GameEngine&)>, unsigned> rows[] = {
      {[](GameEngine& e) { return e.SitDown(); }, 1},
      {[](GameEngine& e) { return e.StandUp(); }, 2},
      {[](GameEngine& e) { return e.changeSeat(); }, 5}};
  for (const auto& [call, action] : rows) {
    call(*engine);
    // The nine bytes open with the action as one byte and close with it as four: changeSeat sends
    // 5, four zero bytes, then 5 again as a 32-bit number.
    EXPECT_EQ(last(11016).body, std::string(Bytes().u8(action).u16(0).u8(0).u8(0).i32(static_cast<int>(action))));
  }
}

TEST_F(RoomTest, SeatAnswersByFlagAndAction) {
  struct Row {
    std::string answer;
    std::vector<std::string> heard;
    bool leaves;
  };
  // A refused action 0 or 1 shows its text under code 8 and leaves the room, while a refused
  // stand-up only shows it. Flag 3 brings no box, so its text is empty. When granted, a stand-up
  // is reported as code 9 and a sit-down is silent.
  const Row rows[] = {
      {SeatAnswer(1, 1, "no seat"), {"OnRespRoom 8 no seat"}, true},
      {SeatAnswer(1, 0, "no"), {"OnRespRoom 8 no"}, true},
      {SeatAnswer(1, 2, "stay"), {"OnRespRoom 8 stay"}, false},
      {SeatAnswer(3, 5), {"OnRespRoom 8 "}, false},
      {SeatAnswer(0, 2), {"OnRespRoom 9 "}, false},
      {SeatAnswer(0, 1), {}, false},
  };
  // One join serves all rows: the leave requests sent by the first two are not answered with 11074
  // here, so the later rows need no new entry.
  joined();
  for (const Row& row : rows) {
    screen.heard.clear();
    const std::size_t leaves = count(11073);
    read(Keyed(11017, row.answer, 12));
    EXPECT_EQ(screen.heard, row.heard);
    EXPECT_EQ(count(11073), leaves + (row.leaves ? 1 : 0));
  }
}

TEST_F(RoomTest, LeaveGameByCode) {
  joined();
  // Code 0 takes two calls from a seated player. The first only asks to stand up, and only after
  // the server has granted that, with flag 0 and action 2, does the second leave the room.
  engine->LeaveGame(0);
  EXPECT_EQ(commands().back(), 11016) << "seated: a stand-up only";
  EXPECT_EQ(count(11073), 0u);
  read(Keyed(11017, SeatAnswer(0, 2), 12));
  engine->LeaveGame(0);
  EXPECT_EQ(commands().back(), 11073) << "stood up: the room is left";
  const std::size_t sent = socket.sent.size();
  // Code 5 sends nothing at all, whereas -1 leaves without standing up first and sends 11101 ahead
  // of 11073; the order of the two is part of the check.
  engine->LeaveGame(5);
  EXPECT_EQ(socket.sent.size(), sent);
  engine->LeaveGame(-1);
  const std::vector<unsigned short> all = commands();
  EXPECT_THAT(std::vector<unsigned short>(all.end() - 2, all.end()), ElementsAre(11101, 11073));
}

TEST_F(RoomTest, TheLeaveAnswerResetsTheRoom) {
  matchPlayerInfoX player;
  player.brandId = 1;
  player.numericId = 2;
  player.score = 5;
  player.rank = 1;
  // Modes 1000 and 300 stand for match rooms and 5 for an ordinary one. The same player is stored
  // in each pass, and after the leave answer only mode 5 may still find it.
  for (const int mode : {1000, 300, 5}) {
    SCOPED_TRACE(mode);
    joined(12, mode);
    cache().changeMatchRank(player, 0);
    read(Keyed(13013, "", 12));
    read(Keyed(11074, Bytes().u8(0), 12));
    EXPECT_EQ(screen.heard.back(), "OnRespRoom 10 ");
    EXPECT_EQ(cache().getRoomAppID(), 0);
    EXPECT_EQ(cache().getRoomMode(), 0);
    const std::size_t beats = count(11079);
    engine->sendHeartBeat();
    EXPECT_EQ(count(11079), beats) << "out of the room";
    matchPlayerInfoX found;
    // The leave answer has set the mode to 0, so it is put back for the lookup.
    cache().setRoomMode(mode);
    EXPECT_EQ(cache().getMatchUserInfo(1, 2, found), mode == 5) << "match rooms forget their players";
    // An entry that survived the leave is removed by hand, so no pass can find a player stored by
    // another.
    cache().cleanMatchUserInfo();
    cache().setRoomMode(0);
  }
}

TEST_F(RoomTest, TheGameStartsAfterTheVersionCheck) {
  cache().setDefGameVersion(1234);
  cache().setBrandID(3);
  cache().setNumericID(44);
  // Sixteen different bytes make a shifted, swapped or shortened session visible in the connect
  // packet below.
  const unsigned char session[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  cache().setSession(session, 16);
  joined();
  engine->StartGame();
  EXPECT_EQ(last(113).body, std::string(Bytes().u32(1234)));

  read(Keyed(114, Bytes().u8(0).u32(105), 12));
  const SentPacket connect = last(11100);
  // The connect body is 44 bytes: the 16 session bytes, 16 zero bytes, then brand id, numeric id
  // and room id as four bytes each.
  EXPECT_EQ(connect.body, std::string(Bytes()
                                          .put(std::string(reinterpret_cast<const char*>(session), 16))
                                          .fill(16, '\0')
                                          .u32(3)
                                          .u32(44)
                                          .u32(12)));
  EXPECT_EQ(connect.appId, 12u);
  EXPECT_EQ(log.containing("[Game] >> 客户端版本"), 1u);

  // The connect answer is only logged. The screen hears its single call, OnRespRoom 0, from the
  // 11013 that follows.
  read(Keyed(11103, Bytes().u8(0), 12));
  EXPECT_EQ(log.containing("RespPlayerConnect.flag : 0"), 1u);
  read(Keyed(11013, "", 12));
  EXPECT_THAT(screen.heard, ElementsAre("OnRespRoom 0 "));
}

TEST_F(RoomTest, TheVersionAnswerByFlagAndDigit) {
  struct Row {
    std::string answer;
    unsigned short sent;
    std::vector<std::string> heard;
  };
  // Under flags 0 and 1 the number decides: those ending in 0, here 2000 and 0, send 12013, while
  // 1 and 19 send the connect 11100. Flags 2 and 3 show the mismatch text and send nothing, and
  // flag 4 does neither. A sent value of 0 stands for no packet.
  const Row rows[] = {
      {Bytes().u8(0).u32(1), 11100, {}},
      {Bytes().u8(1).put(Bytes().u32(19)).put(Box("")), 11100, {}},
      {Bytes().u8(0).u32(2000), 12013, {}},
      {Bytes().u8(0).u32(0), 12013, {}},
      {Bytes().u8(2).u32(1).put(Box("")), 0, {"OnRespRoom 1 游戏服务ClientVer不匹配"}},
      {Bytes().u8(3).u32(1).put(Box("")), 0, {"OnRespRoom 1 游戏服务ClientVer不匹配"}},
      {Bytes().u8(4).u32(1), 0, {}},
  };
  joined();
  for (const Row& row : rows) {
    screen.heard.clear();
    const std::size_t before = socket.sent.size();
    read(Keyed(114, row.answer, 12));
    EXPECT_EQ(screen.heard, row.heard);
    // The number of packets is asserted first, since the last command alone could be left over
    // from an earlier row.
    ASSERT_EQ(socket.sent.size(), before + (row.sent ? 1 : 0));
    if (row.sent) {
      EXPECT_EQ(commands().back(), row.sent);
    }
  }
}

TEST_F(RoomTest, RoomPlayersByPlayType) {
  cache().setBrandID(3);
  cache().setNumericID(44);
  // For another player in the room, play types 2 and 4 take the first score and 1 and 0 the
  // second. The own game data further down chooses differently for types 0, 1 and 2, so the two
  // rules must not be merged.
  for (const auto& [playType, score] : {std::pair{2, 100LL}, {4, 100LL}, {1, 200LL}, {0, 200LL}}) {
    cache().setPlayType(playType);
    read(Keyed(11009, PlayerInfo(8, 9, 100, 200), 12));
    PlayerInfoX player;
    ASSERT_TRUE(cache().getUserInfo(8, 9, player));
    EXPECT_EQ(player.score, score) << playType;
    EXPECT_EQ(player.nickname, "nick");
    EXPECT_EQ(player.sex, '0');
    EXPECT_EQ(std::vector<int>({player.wins, player.losses, player.draws, player.escapes}), std::vector<int>({11, 12, 13, 14}));
  }
  // The player is named by brand 8 and numeric id 9 after a leading zero word, and must be gone
  // from the cache afterwards.
  read(Keyed(11038, Bytes().u32(0).u32(8).u32(9), 12));
  PlayerInfoX gone;
  EXPECT_FALSE(cache().getUserInfo(8, 9, gone));
}

TEST_F(RoomTest, AContinuousMatchRoomSitsDownWhenEntered) {
  cache().setBrandID(3);
  cache().setNumericID(44);
  struct Row {
    int mode;
    short ownState;
    bool started;
    bool sits;
  };
  // Each later row changes one condition of the first: the own state is 4, the game has already
  // started, or the mode is 300. Any one of them is enough to stop the automatic sit-down.
  const Row rows[] = {{1000, 0, false, true}, {1000, 4, false, false}, {1000, 0, true, false}, {300, 0, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    joined(12, row.mode);
    read(Keyed(11009, PlayerInfo(3, 44, 0, 0, row.ownState), 12));
    if (row.started) read(Keyed(11013, "", 12));
    const std::size_t sits = count(11016);
    // This message sets off the sit-down, so the own player's state and the game start have to be
    // read before it.
    read(Keyed(11041, Bytes().u32(0), 12));
    EXPECT_EQ(count(11016), sits + (row.sits ? 1 : 0));
    // Leaving puts the player outside again, so the next row begins with a real entry and not
    // inside the old room.
    read(Keyed(11074, Bytes().u8(0), 12));
  }
}

TEST_F(RoomTest, TheOwnGameDataByPlayType) {
  AnswerScreen answers;
  // The fixture's own screen does not write these answers down, so this test puts its recording
  // one in its place.
  lobby.SetScene(&answers);
  // The 12006 packet carries no name, so the nickname expected below can only come from what is
  // set here.
  cache().setName("Alice");
  cache().setSex('0');
  // For the own data, types 0, 1 and 4 take the first score and only type 2 the second.
  for (const auto& [playType, score] : {std::pair{1, 100LL}, {4, 100LL}, {2, 200LL}, {0, 100LL}}) {
    cache().setPlayType(playType);
    read(Keyed(12006, Bytes().i32(0).u8(0).i32(3).i32(44).i64(100).i64(200).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).u8(0)));
    PlayerInfoX player;
    ASSERT_TRUE(cache().getUserInfo(3, 44, player));
    EXPECT_EQ(player.score, score) << playType;
    EXPECT_EQ(player.nickname, "Alice");
    EXPECT_EQ(std::vector<int>({player.wins, player.losses, player.draws, player.escapes}), std::vector<int>({1, 2, 3, 4}));
  }
  EXPECT_THAT(answers.heard, ElementsAre("OnRespUserInfo", "OnRespUserInfo", "OnRespUserInfo", "OnRespUserInfo"));
  // The refused answer still carries complete data for player 5/6, so finding nobody shows that
  // the flag is obeyed, not that the data was short.
  read(Keyed(12006, Bytes().i32(0).u8(1).i32(5).i32(6).i64(1).i64(2).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).u8(0)));
  PlayerInfoX none;
  EXPECT_FALSE(cache().getUserInfo(5, 6, none)) << "a refused answer stores nothing";
}

TEST_F(RoomTest, TheLobbyRequestsOfTheRoomScreens) {
  cache().setBrandID(3);
  cache().setNumericID(44);
  cache().setGameID("77");
  cache().setUserID("u1");
  const unsigned char session[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  cache().setSession(session, 16);
  engine->loadUserInfo();
  // Here the numeric id 44 comes before the brand 3, with the game id between them, while the
  // session request below sends the brand first. The game id is kept as text but sent as a number.
  EXPECT_EQ(last(12005).body, std::string(Bytes().i32(0).i32(44).i32(77).i32(3)));
  engine->LoadSession();
  EXPECT_EQ(last(12007).body, std::string(Bytes().i32(0).i32(3).i32(44).i32(0).put(std::string(16, '\x09')).str("u1")));
  int ids[] = {12, 13};
  engine->LoadRoomPlayerCnt(2, ids);
  EXPECT_EQ(last(12044).body, std::string(Bytes().i32(0).i32(2).i32(12).i32(13)));
  const std::size_t sent = socket.sent.size();
  // 301 is the first length over the limit; the request is dropped whole rather than cut to 300
  // ids.
  std::vector<int> many(301, 1);
  engine->LoadRoomPlayerCnt(301, many.data());
  EXPECT_EQ(socket.sent.size(), sent) << "over 300 ids send nothing";
  // The session is one byte repeated, so a run of four finds even a partial copy of it in the log.
  EXPECT_EQ(log.containing("\x09\x09\x09\x09"), 0u);
}

TEST_F(RoomTest, TheSessionAndCountAnswers) {
  AnswerScreen answers;
  lobby.SetScene(&answers);
  // None of the sixteen bytes is zero, so the literal is not cut short when it is taken as a C
  // string.
  read(Keyed(12008, Bytes().i32(0).u8(0).put("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10").i32(0)));
  EXPECT_FALSE(cache().getTempSession().empty());
  read(Keyed(12008, Bytes().i32(0).u8(1).fill(16, '\0').i32(0)));
  read(Keyed(12045, Bytes().u8(0).i32(2).i32(12).i32(30).i32(13).i32(0)));
  // A refused count answer makes no call at all, unlike a refused session answer, which is
  // reported with 0.
  read(Keyed(12045, Bytes().u8(1).i32(0)));
  EXPECT_THAT(answers.heard, ElementsAre("OnRespTempSession 1", "OnRespTempSession 0", "OnRespRoomPlayerCnt 2 12:30 13:0"));
  EXPECT_EQ(log.containing("onRespTempSessionID  SUCCESS"), 1u);
  EXPECT_EQ(log.containing(cache().getTempSession()), 0u) << "the session never reaches the log";
}

}  // namespace
