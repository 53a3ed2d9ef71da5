// The client logic core: creation and binding, guards, seat mapping, the
// packet entry with both dispatch tables, and the player requests.

#include "client/CCMahJudgeEx.h"
#include "client/CCMahLogicEx.h"
#include "client/IClientServices.h"
#include "rules/CMahData.h"
#include "tests/app/bridge/LogCapture.h"
#include "tests/client/FakeFrameWindow.h"
#include "tools/harness/ServerBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<unsigned char>;

namespace {

// Every dispatch target records its record's type, the record's bytes, the
// size it was given and the size of its record type, and answers the type.
class RecordingLogic : public CCMahLogicEx {
 public:
  // The field size is what the dispatcher passed on, while expected is the size of the handler's
  // record type; they are kept apart so that a test can compare them.
  struct Call {
    int id;
    int size;
    int expected;
    Bytes record;
  };
  // Each of these overrides hands its typed pointer to Seen and answers the type's own id, so a
  // packet routed to a wrong handler shows in the answer as well as in calls.
  int OnMsgStartGame(const msgStartGame* m, int s) override { return Seen(m, s); }
  int OnMsgEndGame(const msgEndGame* m, int s) override { return Seen(m, s); }
  int OnMsgRelinkEnter(const msgRelinkEnter* m, int s) override { return Seen(m, s); }
  int OnMsgLookEnter(const msgLookerEnter* m, int s) override { return Seen(m, s); }
  int OnMsgTrust(const msgTrust* m, int s) override { return Seen(m, s); }
  int OnMsgPower(const msgPower* m, int s) override { return Seen(m, s); }
  int OnMsgGameStep(const msgGameStep* m, int s) override { return Seen(m, s); }
  int OnMsgClock(const msgClock* m, int s) override { return Seen(m, s); }
  int OnMsgSpecfData(const msgSpecfData* m, int s) override { return Seen(m, s); }
  int OnMsgSpecfPower(const msgSpecfPower* m, int s) override { return Seen(m, s); }
  int OnMsgSpecfEnd(const msgSpecfEnd* m, int s) override { return Seen(m, s); }
  int OnMsgWallMah(const msgWallMah* m, int s) override { return Seen(m, s); }
  int OnMsgOpenWall(const msgOpenWall* m, int s) override { return Seen(m, s); }
  int OnMsgInvldWall(const msgInvldWall* m, int s) override { return Seen(m, s); }
  int OnMsgThrowChip(const msgThrowChip* m, int s) override { return Seen(m, s); }
  int OnMsgTakeFirst(const msgTakeFirst* m, int s) override { return Seen(m, s); }
  int OnMsgPlayerMah(const msgPlayerMah* m, int s) override { return Seen(m, s); }
  int OnMsgPlayerBack(const msgPlayerBack* m, int s) override { return Seen(m, s); }
  int OnMsgJoker(const msgJoker* m, int s) override { return Seen(m, s); }
  int OnMsgReplace(const msgReplace* m, int s) override { return Seen(m, s); }
  int OnMsgTake(const msgTake* m, int s) override { return Seen(m, s); }
  int OnMsgPlay(const msgPlay* m, int s) override { return Seen(m, s); }
  int OnMsgHu(const msgHu* m, int s) override { return Seen(m, s); }
  int OnMsgHuEx(const msgHuEx* m, int s) override { return Seen(m, s); }
  int OnMsgAction(const msgAction* m, int s) override { return Seen(m, s); }
  int OnMsgPanData(const msgPanData* m, int s) override { return Seen(m, s); }
  int OnMsgTurnData(const msgTurnData* m, int s) override { return Seen(m, s); }
  int OnMsgFlower(const msgFlower* m, int s) override { return Seen(m, s); }
  int OnMsgOutMah(const msgOutMah* m, int s) override { return Seen(m, s); }
  int OnMsgFanCnt(const msgFanCnt* m, int s) override { return Seen(m, s); }
  int OnMsgEndResult(const msgEndResult* m, int s) override { return Seen(m, s); }
  int OnMsgTWait(const msgTWait* m, int s) override { return Seen(m, s); }
  int OnMsgJustWaiting(const msgJustWaiting* m, int s) override { return Seen(m, s); }
  int OnMsgWaiting(const msgWaiting* m, int s) override { return Seen(m, s); }
  int OnMsgPlayLmts(const msgPlayLmts* m, int s) override { return Seen(m, s); }
  int OnMsgResult(const msgResult* m, int s) override { return Seen(m, s); }
  int OnMsgGameClose(const msgGameClose* m, int s) override { return Seen(m, s); }
  int OnMsgGameRuleZhuaDa(const msgGameRuleZhuaDa* m, int s) override { return Seen(m, s); }
  int OnMsgShowScore(const msgShowScore* m, int s) override { return Seen(m, s); }
  int OnMsgMatchRoom(const msgMatchRoom* m, int s) override { return Seen(m, s); }
  int OnMsgShowJFResult(const msgJFResult* m, int s) override { return Seen(m, s); }
  int OnRobotScroll(int pos) override {
    robot.push_back(pos);
    return 0;
  }
  std::vector<Call> calls;
  std::vector<int> robot;

 private:
  // Record is deduced from the handler's parameter, so the noted id belongs to the handler and not
  // to the packet that came in. The bytes are copied because the record need not outlive the call.
  template <class Record>
  int Seen(const Record* msg, int size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(msg);
    calls.push_back({Record::TYPE, size, static_cast<int>(sizeof(Record)), Bytes(bytes, bytes + size)});
    return Record::TYPE;
  }
};

// A full logic over a fake window with four seated players; the local one sits at seat 2. Player
// ids are 1000 + seat, which tests use to reach a player's state.
class LogicTest : public ::testing::Test {
 protected:
  // The logic is bound to the window first, then told the number of players, and init comes last,
  // when it can reach both.
  LogicTest() {
    for (int s = 0; s < 4; ++s) frame.seat(s);
    frame.self_at(2);
    logic.oncreate(&frame);
    logic.set_max_player(4);
    logic.init();
  }
  int receive(unsigned short type, const std::vector<char>& body) {
    return logic.OnReceivePacket(type, body.data(), static_cast<unsigned short>(body.size()));
  }
  // Declared before logic, so it is destroyed after it: the logic was given a pointer to the
  // window.
  FakeFrameWindow frame;
  RecordingLogic logic;
};

// One packet of every dispatched id, written with the server's writer.
std::vector<std::pair<unsigned short, std::vector<char>>> every_message() {
  // These records get non-zero content. Among them are ones with a count or a text, whose form on
  // the wire varies in length.
  msgPower power{};
  power.Seat = 3;
  power.Power = 0x01020304;
  msgAction action{};
  action.Seat = 1;
  action.Comb.Kind = 1;
  action.Comb.Mahs.count = 3;
  action.Comb.Mahs.mahs[0] = 0x11;
  msgPlayerMah player{};
  player.CombCount = 2;
  msgEndResult result{};
  std::strcpy(result.Result, "r");
  msgShowScore score{};
  score.Flag = 1;
  score.GameScore = 7;
  // Ids missing from the run, such as 521 and 540, are requests that the client itself sends. 1036
  // is given as a raw byte instead of going through the writer.
  return {
      {513, ServerBytes(msgStartGame{})},   {514, ServerBytes(msgEndGame{})},
      {515, ServerBytes(msgRelinkEnter{})}, {516, ServerBytes(msgLookerEnter{})},
      {517, ServerBytes(msgTrust{})},       {518, ServerBytes(power)},
      {519, ServerBytes(msgGameStep{})},    {520, ServerBytes(msgClock{})},
      {523, ServerBytes(msgSpecfData{})},   {524, ServerBytes(msgSpecfPower{})},
      {528, ServerBytes(msgSpecfEnd{})},    {529, ServerBytes(msgWallMah{})},
      {530, ServerBytes(msgOpenWall{})},    {531, ServerBytes(msgInvldWall{})},
      {532, ServerBytes(msgThrowChip{})},   {533, ServerBytes(msgTakeFirst{})},
      {534, ServerBytes(player)},           {535, ServerBytes(msgPlayerBack{})},
      {536, ServerBytes(msgJoker{})},       {537, ServerBytes(msgReplace{})},
      {538, ServerBytes(msgTake{})},        {539, ServerBytes(msgPlay{})},
      {541, ServerBytes(msgHu{})},          {542, ServerBytes(msgHuEx{})},
      {543, ServerBytes(action)},           {544, ServerBytes(msgPanData{})},
      {545, ServerBytes(msgTurnData{})},    {546, ServerBytes(msgFlower{})},
      {547, ServerBytes(msgOutMah{})},      {548, ServerBytes(msgFanCnt{})},
      {549, ServerBytes(result)},           {550, ServerBytes(msgTWait{})},
      {551, ServerBytes(msgJustWaiting{})}, {552, ServerBytes(msgWaiting{})},
      {553, ServerBytes(msgPlayLmts{})},    {1026, ServerBytes(msgResult{})},
      {1029, ServerBytes(msgGameClose{})},  {1030, ServerBytes(msgGameRuleZhuaDa{})},
      {1035, ServerBytes(score)},           {1036, std::vector<char>{1}},
      {1037, ServerBytes(msgJFResult{})},
  };
}

TEST_F(LogicTest, EveryIdReachesItsHandlerOnceWithItsRecordAndSize) {
  for (const auto& [id, body] : every_message()) {
    logic.calls.clear();
    EXPECT_EQ(receive(id, body), id) << id;
    ASSERT_EQ(logic.calls.size(), 1u) << id;
    EXPECT_EQ(logic.calls[0].id, id);
    // The handler is told the size of the whole record even where the body was shorter, as with a
    // player who has two melds out of a possible nine.
    EXPECT_EQ(logic.calls[0].size, logic.calls[0].expected) << id;
  }
}

TEST_F(LogicTest, RecordsAreDecodedFieldByField) {
  msgPower power{};
  power.Seat = 3;
  power.Power = 0x01020304;
  receive(518, ServerBytes(power));
  // Fields follow one another without padding, lowest byte first: seat 3, then 0x01020304 as 4, 3,
  // 2, 1.
  EXPECT_THAT(logic.calls.back().record, ElementsAre(3, 4, 3, 2, 1));
  msgShowScore score{};
  score.Flag = 1;
  score.GameScore = -2;
  score.BaseScoreJF = 9;
  receive(1035, ServerBytes(score));
  // The score -2 arrives as FE FF FF FF, which shows that it keeps its sign over four bytes.
  EXPECT_THAT(logic.calls.back().record, ElementsAre(1, 0xFE, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0));
}

TEST_F(LogicTest, RequestAndUnknownIdsAnswerZeroAndReachNoHandler) {
  // 521, 540 and 554 are sent by the client, so when they come in they must reach nothing; 512,
  // 600, 1025 and 1038 lie outside the two runs of ids.
  for (const unsigned short id : {521, 522, 525, 526, 527, 540, 554, 512, 600, 1025, 1027, 1028,
                                  1031, 1032, 1033, 1034, 1038}) {
    EXPECT_EQ(receive(id, {1, 2, 3, 4}), 0) << id;
  }
  EXPECT_THAT(logic.calls, IsEmpty());
}

TEST_F(LogicTest, MalformedBodiesAreDroppedBeforeAnyHandler) {
  msgPlayerMah player{};
  // Three full melds make a body of 2 + 3 * 7 = 23 bytes; the cut below keeps 19 of them.
  player.CombCount = 3;
  for (auto& comb : player.Combs) {
    comb.Kind = 2;
    comb.Mahs.count = 3;
  }
  std::vector<char> body = ServerBytes(player);
  // Cut inside the third meld: seat, count, two melds of 2 + 4 + 1 bytes.
  std::vector<char> cut(body.begin(), body.begin() + 2 + 2 * 7 + 3);
  EXPECT_EQ(receive(534, cut), 0);
  // Ten melds where the record holds nine.
  std::vector<char> over = body;
  // Byte 0 is the seat and byte 1 the number of melds.
  over[1] = 10;
  EXPECT_EQ(receive(534, over), 0);
  // A text of 255 bytes where the record holds 254 and its terminator.
  std::vector<char> text(1, static_cast<char>(255));
  // The length byte comes first, and all 255 letters really follow, so the refusal is due to the
  // record's room and not to a short body.
  text.insert(text.end(), 255, 'x');
  EXPECT_EQ(receive(549, text), 0);
  // The power record takes five bytes, and the start message cannot be empty either.
  EXPECT_EQ(receive(518, {1, 2}), 0);
  EXPECT_EQ(receive(513, {}), 0);
  EXPECT_THAT(logic.calls, IsEmpty());
  // Bytes after the record are ignored.
  EXPECT_EQ(receive(539, {1, 0x15, 9, 9}), 539);
  EXPECT_THAT(logic.calls.back().record, ElementsAre(1, 0x15));
}

TEST_F(LogicTest, SeatMappingAroundTheLocalPlayer) {
  EXPECT_EQ(logic.GetMySeatNo(), 2);
  // The local number is (seat - own + 1 + 4) % 4, so the own seat is 1: with own seat 2, seat 0
  // gives 3 and seat 3 gives 2.
  const short locals[] = {3, 0, 1, 2};  // of seats 0-3
  for (short seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(logic.GetLocalBySeat(seat), locals[seat]) << seat;
    EXPECT_EQ(logic.GetSeatByLocal(locals[seat]), seat) << seat;
  }
  // Values outside 0 to 3 come back unchanged, in both directions.
  EXPECT_EQ(logic.GetLocalBySeat(4), 4);
  EXPECT_EQ(logic.GetLocalBySeat(-1), -1);
  EXPECT_EQ(logic.GetSeatByLocal(4), 4);
  EXPECT_EQ(logic.GetSeatByLocal(-1), -1);
  // Relative to an explicit seat.
  EXPECT_EQ(logic.GetLocalBySeat(0, 0), 1);
  // (3 - 0 + 1) % 4 = 0: the seat just before the given one.
  EXPECT_EQ(logic.GetLocalBySeat(3, 0), 0);
  // The own seat is looked up at the call, so a change of seat shows at once.
  frame.self_at(0);
  for (short seat = 0; seat < 4; ++seat) EXPECT_EQ(logic.GetLocalBySeat(seat), (seat + 1) % 4);
}

TEST_F(LogicTest, PlayerQueries) {
  EXPECT_EQ(logic.GetSelfPlayer()->getSeat(), 2);
  EXPECT_EQ(logic.GetPlayerByLocal(1)->getSeat(), 2);
  EXPECT_EQ(logic.GetPlayerBySeat(3)->getSeat(), 3);
  // A looker keeps the seat number in the record but does not count as that seat's player.
  frame.players.at(1003).state = GCFW::IPLAYER::STATE_LOOKER;
  EXPECT_EQ(logic.GetPlayerBySeat(3), nullptr);
  // A self id without a player record is seat 0, not -1.
  frame.self_id = 77;
  EXPECT_EQ(logic.GetMySeatNo(), 0);
  EXPECT_EQ(logic.GetSelfPlayer(), nullptr);
  EXPECT_FALSE(logic.IsSelfLooker());
  frame.self_at(3);
  EXPECT_TRUE(logic.IsSelfLooker());
}

TEST_F(LogicTest, AccessorsAndState) {
  EXPECT_TRUE(logic.check());
  EXPECT_EQ(logic.get_max_player(), 4);
  EXPECT_TRUE(logic.checkseat(3));
  EXPECT_FALSE(logic.checkseat(4));
  EXPECT_EQ(logic.getmd(), logic.getmj()->getmd());
  EXPECT_EQ(logic.getmdx(), logic.getmjx()->getmdx());
  EXPECT_EQ(logic.getgld()->getlogic(), &logic);
  EXPECT_EQ(logic.GetGameView(), &frame.view);
  EXPECT_EQ(logic.GetGameShell(), &frame.shell);
  EXPECT_EQ(logic.m_nMatchBase, 100);
  EXPECT_EQ(logic.m_nHintExistMove, -1);
  // init configured the ruleset.
  EXPECT_EQ(logic.getmd()->getchengbao(), 3);
  // No step is set yet; step 4 counts as a running game.
  EXPECT_FALSE(logic.IsGameing());
  logic.getmd()->set_game_step_id(4);
  EXPECT_TRUE(logic.IsGameing());
  logic.getmd()->set_act_power(2, 16);
  // One matching bit is enough: 16 | 2 meets the held 16, while 2 alone does not.
  EXPECT_TRUE(logic.HaveActionPower(16 | 2));
  EXPECT_FALSE(logic.HaveActionPower(2));
  logic.SetWaitAniKey("KW_CHIP_0");
  EXPECT_TRUE(logic.TestWaitAniKey("KW_CHIP_0"));
  logic.ClearWaitAniKey();
  EXPECT_FALSE(logic.TestWaitAniKey("KW_CHIP_0"));
  EXPECT_EQ(logic.OnPlayerTimer(), 0);
  EXPECT_EQ(logic.OnGameTimer(), 0);
}

// Without a window the logic still has its judge and rules data, so queries must answer something
// neutral instead of reaching through the missing window. The own seat is -1 here, while a window
// that lacks the player's record gives 0.
TEST(LogicWithoutParts, EveryQueryAnswersItsNeutralValue) {
  CCMahLogic* logic = CCMahLogic::create_mah_logic(nullptr);
  EXPECT_FALSE(logic->check());
  EXPECT_FALSE(logic->checkseat(0));
  EXPECT_EQ(logic->get_max_player(), 4);
  EXPECT_EQ(logic->GetMySeatNo(), -1);
  EXPECT_EQ(logic->GetSeatByLocal(1), -1);
  EXPECT_EQ(logic->GetLocalBySeat(1), -1);
  EXPECT_EQ(logic->GetSelfPlayer(), nullptr);
  EXPECT_EQ(logic->GetPlayerBySeat(0), nullptr);
  EXPECT_FALSE(logic->IsSelfLooker());
  EXPECT_FALSE(logic->IsGameing());
  EXPECT_FALSE(logic->HaveActionPower(0xFFFF));
  EXPECT_EQ(logic->getfw(), nullptr);
  EXPECT_NE(logic->getmj(), nullptr);
  // Without a window this has no effect: the rules data stays at 4 players.
  logic->set_max_player(2);
  EXPECT_EQ(logic->getmd()->get_max_player(), 4);
  logic->SendRobotLevel(3);  // nothing to send it through
  logic->SendPlay(0x11);
  EXPECT_EQ(logic->GetSelfPlayFlag(), 0);
  CCMahLogic::release_mah_logic(logic);
}

TEST(LogicVersions, AreLoggedForTheFirstLogicOfTheProcessOnly) {
  // A fresh process, so that no logic of another test came first.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in a child process and reports through its exit code: 0 only if the version
  // line was logged once for two logics and all the expected texts were found.
  EXPECT_EXIT(
      {
        const LogCapture log;
        CCMahLogic::release_mah_logic(CCMahLogic::create_mah_logic(nullptr));
        CCMahLogic::release_mah_logic(CCMahLogic::create_mah_logic(nullptr));
        std::string out;
        for (const std::string& text : log.texts()) out += text + "\n";
        int lines = 0;
        for (std::size_t at = out.find("CMahLogicVersion: 1.05.0103.0"); at != std::string::npos;
             at = out.find("CMahLogicVersion", at + 1))
          ++lines;
        const bool all = out.find("==逻辑库版本======================") != std::string::npos &&
                         out.find("BaseFuncVersion:2.00.708.00") != std::string::npos &&
                         out.find("MahRuleVersion: 1.05.0409.0") != std::string::npos &&
                         out.find("MahProVersion:\t 1.04.1124.00") != std::string::npos &&
                         out.find("================================") != std::string::npos;
        std::exit(lines == 1 && all ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(LogicTest, FrameworkCreatedSizesTheRobotCropAndStartsTheLevelAt100) {
  // Event 61 asks for a widget's size. The fake writes the answer into the event's own buffer,
  // width at byte 64 and height at 68, behind the key that starts the record.
  frame.view.writers[61] = [](char* r) {
    const float w = 200, h = 30;
    std::memcpy(r + 64, &w, 4);
    std::memcpy(r + 68, &h, 4);
  };
  frame.view.events.clear();
  EXPECT_EQ(logic.OnFrameworkCreated(), 0);
  std::vector<std::pair<unsigned, std::string>> seen;
  for (const RecordedEvent& e : frame.view.events)
    seen.emplace_back(e.id, reinterpret_cast<const char*>(e.bytes.data()));
  // The order matters: the size of the scroll back is read first, then written to the crop, and
  // the bar gets its start value last.
  EXPECT_THAT(seen, ElementsAre(std::pair<unsigned, std::string>{61, "KW_ROBOT_SCROLL_BACK"},
                                std::pair<unsigned, std::string>{60, "KW_ROBOT_CROP"},
                                std::pair<unsigned, std::string>{15, "KW_ROBOT_CROP"},
                                std::pair<unsigned, std::string>{342, "KW_ROBOT_SCROLL_BAR"}));
  // The width read from the back must turn up at the same place in the crop's event.
  float w = 0;
  std::memcpy(&w, frame.view.events[1].bytes.data() + 64, 4);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(frame.view.events[3].bytes[64], 100);
  EXPECT_THAT(logic.robot, ElementsAre(100));
}

// Requests.

TCOMB chow_from(short seat) {
  // A three-tile meld with 0x11 in outmahs. The list valmahs is filled as well, but the expected
  // wire bytes below carry only mahs and outmahs.
  TCOMB c;
  c.kind = 1;
  c.mahs = {0x11, 0x12, 0x13};
  c.valmahs = c.mahs;
  c.outmahs = {0x11};
  c.seat = seat;
  return c;
}

TEST_F(LogicTest, EachRequestsWireBytes) {
  CMahData* md = logic.getmd();
  md->set_act_power(2, 0xFFFF);
  // Step 0x105 and the meld's seat 0x102 do not fit a byte: they go out as 0x05 and 0x02.
  md->set_game_step_id(0x105);
  TCOMB ckong;
  ckong.kind = 4;
  ckong.mahs = {0x21, 0x21, 0x21, 0x21};
  ckong.seat = 0x102;
  // The body of a meld request reads: own seat, kind, the meld's seat, then two lists, each with
  // its count in front. Trust 5 goes out as 1.
  struct Row {
    const char* request;
    std::function<void()> send;
    unsigned short type;
    Bytes body;
  } rows[] = {
      {"end wait", [&] { logic.SendEndWait(); }, 521, {0x05, 2}},
      {"trust", [&] { logic.SendTrust(5); }, 517, {2, 1}},
      {"trust off", [&] { logic.SendTrust(0); }, 517, {2, 0}},
      {"play", [&] { logic.SendPlay(0x15); }, 539, {2, 0x15}},
      {"replace", [&] { logic.SendReplace(0x61); }, 537, {2, 0x61}},
      {"action", [&] { logic.SendAction(chow_from(1)); }, 543, {2, 1, 1, 3, 0x11, 0x12, 0x13, 1, 0x11}},
      {"action, empty third list", [&] { logic.SendAction(ckong); }, 543,
       {2, 4, 0x02, 4, 0x21, 0x21, 0x21, 0x21, 0}},
      {"cancel", [&] { logic.SendCancel(); }, 540, {2}},
      {"hu", [&] { logic.SendHu(); }, 541, {2}},
      {"twait", [&] { logic.SendTWait(); }, 550, {2}},
      {"robot level", [&] { logic.SendRobotLevel(7); }, 554, {7}},
  };
  for (const Row& row : rows) {
    frame.sent.clear();
    row.send();
    ASSERT_EQ(frame.sent.size(), 1u) << row.request;
    EXPECT_EQ(frame.sent[0].type, row.type) << row.request;
    EXPECT_EQ(frame.sent[0].body, row.body) << row.request;
    // The length kept by the logic must match what was really sent.
    EXPECT_EQ(logic.GetSendLength(), row.body.size()) << row.request;
  }
}

TEST_F(LogicTest, RequestGuardsByLookerAndPower) {
  CMahData* md = logic.getmd();
  // Step 3 counts as a running game, so the meld request is not stopped by the step.
  md->set_game_step_id(3);
  struct Row {
    const char* request;
    std::function<void()> send;
    long power;  // the bit it needs; 0 none
    bool looker_sends;
  } rows[] = {
      {"end wait", [&] { logic.SendEndWait(); }, 0, false},
      {"trust", [&] { logic.SendTrust(1); }, 0, false},
      {"play", [&] { logic.SendPlay(0x11); }, 2, false},
      {"replace", [&] { logic.SendReplace(0x61); }, 2048, false},
      {"action", [&] { logic.SendAction(chow_from(1)); }, 0, false},
      {"cancel", [&] { logic.SendCancel(); }, 1, false},
      {"hu", [&] { logic.SendHu(); }, 16, false},
      {"twait", [&] { logic.SendTWait(); }, 256, false},
      {"robot level", [&] { logic.SendRobotLevel(1); }, 0, true},
  };
  for (const Row& row : rows) {
    frame.players.at(1002).state = 0;
    // A row with a needed bit first gets every power but that one and must send nothing: for play,
    // 0xFFFF & ~2 = 0xFFFD. A row without one gets all powers and must send.
    md->set_act_power(2, row.power != 0 ? 0xFFFF & ~row.power : 0xFFFF);
    frame.sent.clear();
    row.send();
    EXPECT_EQ(frame.sent.size(), row.power != 0 ? 0u : 1u) << row.request << " without power";
    // With all powers back, being a looker is the only thing left that can stop a request.
    md->set_act_power(2, 0xFFFF);
    frame.players.at(1002).state = GCFW::IPLAYER::STATE_LOOKER;
    frame.sent.clear();
    row.send();
    EXPECT_EQ(frame.sent.size(), row.looker_sends ? 1u : 0u) << row.request << " by a looker";
  }
  // A meld needs a running game, not a power.
  frame.players.at(1002).state = 0;
  md->set_game_step_id(0);
  frame.sent.clear();
  logic.SendAction(chow_from(1));
  EXPECT_THAT(frame.sent, IsEmpty());
}

TEST_F(LogicTest, SelfDiscardFlagIsSetOnlyBySentPlays) {
  // A refused play must leave the flag at 0; it says that the discard really went out.
  logic.SendPlay(0x11);  // no play power
  EXPECT_EQ(logic.GetSelfPlayFlag(), 0);
  logic.getmd()->set_act_power(2, 2);
  logic.SendPlay(0x11);
  EXPECT_EQ(logic.GetSelfPlayFlag(), 1);
}

TEST_F(LogicTest, AMeldTooLongForItsRecordIsNotSent) {
  // The step allows melds, so only the 22 tiles can be the reason that nothing goes out.
  logic.getmd()->set_game_step_id(3);
  TCOMB big = chow_from(1);
  big.mahs = MAHS(22, 0x11);
  logic.SendAction(big);
  EXPECT_THAT(frame.sent, IsEmpty());
}

}  // namespace

namespace {

// Get still returns an object when nothing is installed, so callers can use the result without a
// null check.
TEST(ClientServices, WithNoneInstalledAnswerNothing) {
  IClientServices::Install(nullptr);
  IClientServices& none = IClientServices::Get();
  EXPECT_EQ(none.GetGameKeyword(), "");
  EXPECT_EQ(none.GetChannelType(), "");
  EXPECT_EQ(none.GetRoomMode(), 0);
  // A lookup that fails leaves the caller's score untouched.
  long long score = 7;
  EXPECT_FALSE(none.GetMatchUserInfo(1, 2, score));
  EXPECT_EQ(score, 7);
  // These calls give nothing to compare; the test only asks that they can be made with no services
  // behind them.
  none.PushTimes("x");
  none.PushTimePoint("x");
  none.CustomEvent("1", "x", {{"k", "v"}});
}

}  // namespace
