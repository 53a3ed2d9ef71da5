// The table server's messages through OnReceivePacket: what each writes
// into the table data and what it shows, in order, with the guards and
// results of every handler in one table.

#include "client/CCMahJudgeEx.h"
#include "tests/GUI/Source/WidgetFiles.h"
#include "tests/client/TableFixture.h"

#include "server/GameSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Feeds message records to the logic and checks what each handler returns, writes into the table
// data and logs on the view, in order. Views are named by local place, one step round from the
// seat: seats 0, 1, 2, 3 appear as views 3, 0, 1, 2, and seat 2 is the local player. Handlers for
// takes, discards and melds depend on the latest turn state, whose turn it is and sometimes the
// power word, so tests set these first and then clear the view. The last test goes round the
// dispatch and calls the handlers directly with good, missing, wrongly sized and badly seated
// records.
class MessagesTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The game has to be running: with STEP_NONE, for example, the re-entry messages draw nothing.
    md()->set_game_step_id(STEP_PLAY_MAH);
  }
  // The log without the look-ups and the layout lines.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    // With position 0, rfind can match at the start alone, which makes these prefix tests.
    for (const std::string& line : frame->view.log)
      if (line.rfind("get ", 0) != 0 && line.rfind("arrange", 0) != 0) out.push_back(line);
    return out;
  }
  // For types sent as plain bytes without a record. The length passed on is that of the vector.
  int raw(unsigned short type, std::vector<char> body) {
    return logic.OnReceivePacket(type, body.data(), static_cast<unsigned short>(body.size()));
  }
  // The seat inside a meld is the one that gave the tile, with 0xFF for none; the owner is named
  // by the message around it.
  static msgComb Comb(unsigned char kind, unsigned char from, MAHS mahs, MAHS outs) {
    msgComb c{};
    c.Kind = kind;
    c.Seat = from;
    c.Mahs.assign(mahs);
    c.OutMahs.assign(outs);
    return c;
  }
  // States are listed newest first: getstate(0) reads the first one given here, until a handler
  // adds its own in front. The turn goes to the seat that played last, so a test that needs
  // another seat's turn sets it afterwards.
  static msgTurnData Turn(MAHS states, unsigned char played, unsigned char justSeat) {
    msgTurnData t{};
    t.States.assign(states);
    t.JustPlayed = played;
    t.JustSeat = justSeat;
    t.WhoPlay = justSeat;
    return t;
  }
};

TEST_F(MessagesTest, StartClearsTheTableThenStartsTheGame) {
  frame->players.at(1002).score = 1234;
  auto* score = frame->add<uiTextCtrl>("KW_MY_SCORE", 80, 20);
  // Leftovers of a game before: a hinted tile, two marks and a trusteeship. The checks at the end
  // expect them gone.
  logic.getgld()->m_byHintMahExist = 0x15;
  logic.getgld()->m_vctAlready4.resize(2);
  md()->settrust(2, true);
  EXPECT_EQ(receive(msgStartGame{}), 0);
  const auto log = shown();
  EXPECT_EQ(log.front(), "effect Game.snd_Start 0");
  EXPECT_EQ(log[1], "stub MovePlayerFace 1");
  // ClearTable's first redraw, then the ready marks and the trust panel last.
  EXPECT_EQ(log[2], "render KW_ACT_BTN_HU 0");
  EXPECT_THAT(log, Contains("player KW_PLAYER_MAH_0 9"));
  EXPECT_THAT(log, Contains("stub ShowEndPanel 0"));
  // The end of the log is compared by position, so a line logged after the trust button breaks
  // this check, while the middle of the log may vary.
  EXPECT_THAT(
      std::vector<std::string>(log.end() - 7, log.end()),
      ElementsAre("render KW_PLAYER_READY_0 0", "render KW_PLAYER_READY_1 0",
                  "render KW_PLAYER_READY_2 0", "render KW_PLAYER_READY_3 0",
                  "render KW_TRUST_PANEL 0", "render KW_BTN_NOT_TRUST 0", "enable KW_BTN_TRUST 1"));
  EXPECT_STREQ(score->GetText(), "1234");
  EXPECT_EQ(logic.m_strNickName[3], "p3");
  EXPECT_EQ(logic.getgld()->m_byHintMahExist, 0);
  EXPECT_THAT(logic.getgld()->m_vctAlready4, IsEmpty());
  EXPECT_FALSE(md()->istrust(2));
}

TEST_F(MessagesTest, TheScoreAtStartIsTheMatchScoreOrTheCoins) {
  struct Case {
    const char* what;
    int roomMode;
    bool online;
    bool console;
    const char* text;
  } cases[] = {
      {"play-type score", 0, true, false, "77"},
      {"match record in a periodic match", 300, true, false, "-5"},
      {"coins in single-player", 0, false, true, "10000"},
  };
  auto* score = frame->add<uiTextCtrl>("KW_MY_SCORE", 80, 20);
  // The three sources hold different values, 77, -5 and 10000, so the text shows which one was
  // read.
  frame->players.at(1002).score = 77;
  services.matchScores[102] = -5;
  for (const Case& c : cases) {
    services.roomMode = c.roomMode;
    frame->online = c.online;
    // A fresh record starts with the 10000 coins that the third row expects. Resetting to null
    // also removes a record left by another row.
    logic.m_lpConsoleInfo[2].reset(c.console ? new ConsolePlayerInfo : nullptr);
    receive(msgStartGame{});
    EXPECT_STREQ(score->GetText(), c.text) << c.what;
  }
}

TEST_F(MessagesTest, PanDataSetsTheCountersAndShowsThem) {
  msgPanData pan{};
  pan.Pan = 3;
  pan.Quan = 1;
  pan.Ju = 2;
  pan.FirstBanker = 1;
  pan.QuanFeng = 0x42;
  pan.Banker = 2;
  pan.LaoZhuang = 2;
  pan.BaseScore = 50;
  frame->online = true;
  auto* base = frame->add<uiTextCtrl>("KW_BASE_SCORE", 80, 20);
  frame->add("GAME_LAOZHUANG_1", 20, 20);
  EXPECT_EQ(receive(pan), 1);
  EXPECT_EQ(md()->getpan(), 3);
  EXPECT_EQ(md()->getju(), 2);
  EXPECT_EQ(md()->get_first_banker(), 1);
  EXPECT_EQ(md()->get_quan_feng(), 0x42);
  EXPECT_EQ(md()->get_lao_zhuang(), 2);
  // The banker of the message, seat 2, also gets the turn.
  EXPECT_EQ(md()->get_base_score(), 50);
  // The dealer's strip names the playing seat.
  EXPECT_EQ(md()->get_who_play(), 2);
  // Frames count from 0, so 0x42, the second of the winds, shows frame 1.
  EXPECT_EQ(at("KW_QUAN_FENG").frame, 1);
  EXPECT_STREQ(base->GetText(), "50");
  EXPECT_THAT(view().lines("text"), ElementsAre("text KW_BASE_SCORE 50"));
}

TEST_F(MessagesTest, WallAndItsPlaces) {
  msgWallMah wall{};
  wall.WallCount = 5;
  wall.Asc = 1;
  wall.Desc = 4;
  wall.FirstAsc = 1;
  wall.FirstDesc = 4;
  receive(wall);
  MAHS tiles;
  md()->getwalls(tiles);
  // The message carries a count and no faces, so the five tiles are stored as 0x72, face down.
  EXPECT_EQ(tiles, MAHS(5, 0x72));
  EXPECT_EQ(md()->getdesc(), 4);
  EXPECT_THAT(view().log, IsEmpty());  // no show flag
  frame->add("GAME_WALL_MAH", 100, 20);
  // The same record now asks for a redraw; the data written is no different.
  wall.Rebuild = 1;
  receive(wall);
  EXPECT_THAT(view().lines("arrange"),
              ElementsAre("arrange GAME_WALL_MAH", "arrange WALL_MAH_NUM", "arrange GAME_WALL_X",
                          "arrange GAME_WALL_MAH_NUM"));
  // Opened and invalid places go to separate lists, each entry keeping its place in the wall and
  // its tile.
  EXPECT_EQ(receive(msgOpenWall{2, 0x35}), 1);
  EXPECT_EQ(receive(msgInvldWall{3, 0x36}), 1);
  std::vector<TWALLMAH> opens, invlds;
  md()->getopens(opens);
  md()->getinvlds(invlds);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].mah, 0x35);
  EXPECT_EQ(invlds[0].place, 3);
  // Places 1 to 4 make four tiles. Of the opened and the invalid place just one is taken off,
  // which leaves 3.
  EXPECT_EQ(md()->countwalls(), 3);
}

TEST_F(MessagesTest, DiceThenTheFirstTake) {
  msgThrowChip chips{};
  chips.Seat = 1;
  // The values pick the animations, Game.Chip3 and Game.Chip6, one for each die in order.
  chips.Dice.assign({3, 6});
  EXPECT_EQ(receive(chips), 0);
  EXPECT_THAT(shown(), ElementsAre("chip KW_CHIP_0 Game.Chip3 1", "render KW_CHIP_0 1",
                                   "restart KW_CHIP_0 1 1 0", "chip KW_CHIP_1 Game.Chip6 1",
                                   "render KW_CHIP_1 1", "restart KW_CHIP_1 1 1 0"));
  // The first die's animation is the one whose end the logic waits for.
  EXPECT_TRUE(logic.TestWaitAniKey("KW_CHIP_0"));
  view().clear();
  md()->setbanker(2);
  // A turn that is not the banker's, so the change to seat 2 below can be seen.
  md()->set_who_play(0);
  EXPECT_EQ(receive(msgTakeFirst{}), 0);
  // The first take drops the awaited key, so a dice animation that ends later no longer counts as
  // the end of the wait.
  EXPECT_FALSE(logic.TestWaitAniKey("KW_CHIP_0"));
  EXPECT_EQ(md()->getstate(0), 3);
  EXPECT_EQ(md()->get_who_play(), 2);  // the banker holds the extra tile: its turn
  EXPECT_THAT(view().lines("player"),
              ElementsAre("player KW_PLAYER_MAH_0 1", "player KW_PLAYER_MAH_1 1",
                          "player KW_PLAYER_MAH_2 1", "player KW_PLAYER_MAH_3 1"));
}

// The local player's tiles come with faces and another seat's as counts. Both messages store their
// tiles without drawing; the view is redrawn by later messages.
TEST_F(MessagesTest, BothPlayerTileKinds) {
  msgPlayerMah mine{};
  mine.Seat = 2;
  mine.CombCount = 1;
  mine.Combs[0] = Comb(2, 1, {0x21, 0x21, 0x21}, {0x21});
  mine.Hands.assign({0x11, 0x12});
  mine.DanFangFlag = 1;
  mine.DanFang = 0x19;
  EXPECT_EQ(receive(mine), 1);
  COMBS combs;
  MAHS hand, danfang;
  md()->getcombs(2, combs);
  md()->gethands(2, hand);
  md()->getdanfang(2, danfang);
  ASSERT_EQ(combs.size(), 1u);
  // The record holds one list of meld tiles, which fills mahs and valmahs alike.
  EXPECT_EQ(combs[0].valmahs, (MAHS{0x21, 0x21, 0x21}));
  EXPECT_EQ(combs[0].outmahs, MAHS{0x21});
  // Seat 1 gave the tile; the meld itself belongs to seat 2.
  EXPECT_EQ(combs[0].seat, 1);
  EXPECT_EQ(hand, (MAHS{0x11, 0x12}));
  EXPECT_EQ(danfang, MAHS{0x19});
  msgPlayerBack back{};
  back.Seat = 0;
  back.HandCount = 4;
  back.DanFangCount = 1;
  EXPECT_EQ(receive(back), 1);
  md()->gethands(0, hand);
  md()->getdanfang(0, danfang);
  // Four hand tiles and one set aside become that many face-down 0x72.
  EXPECT_EQ(hand, MAHS(4, 0x72));
  EXPECT_EQ(danfang, MAHS{0x72});
  EXPECT_THAT(view().log, IsEmpty());
}

TEST_F(MessagesTest, JokersOfTheRulesetNeitherSortNorRedraw) {
  // Out of order on purpose: a sort would turn the hand into 0x11, 0x19. The second half names the
  // base class in the call, which bypasses the override and runs the generic handler.
  md()->sethands(2, {0x19, 0x11});
  msgJoker jokers{};
  jokers.Jokers.assign({0x35});
  jokers.Instds.assign({0x53});
  EXPECT_EQ(receive(jokers), 1);
  MAHS got, hand;
  md()->getjokers(got);
  md()->gethands(2, hand);
  EXPECT_EQ(got, MAHS{0x35});
  EXPECT_EQ(hand, (MAHS{0x19, 0x11}));
  EXPECT_THAT(view().log, IsEmpty());
  // The generic handler sorts the local hand and redraws it.
  logic.CCMahLogic::OnMsgJoker(&jokers, sizeof jokers);
  md()->gethands(2, hand);
  EXPECT_EQ(hand, (MAHS{0x11, 0x19}));
  EXPECT_THAT(view().lines("player"), ElementsAre("player KW_PLAYER_MAH_1 6"));
}

TEST_F(MessagesTest, TurnDataFlowersDiscardsAndLimits) {
  msgTurnData turn = Turn({5, 2}, 0x15, 3);
  turn.JustReplaced = 0x61;
  // This field ends up as the tile just taken, read back below through get_just_took.
  turn.Hidden1 = 0x72;
  turn.JustIndex = 9;
  EXPECT_EQ(receive(turn), 1);
  EXPECT_EQ(md()->getstate(0), 5);
  EXPECT_EQ(md()->getstate(1), 2);
  EXPECT_EQ(md()->get_just_replaced(), 0x61);
  EXPECT_EQ(md()->get_just_played(), 0x15);
  EXPECT_EQ(md()->get_just_took(), 0x72);
  EXPECT_EQ(md()->get_just_index(), 9);
  EXPECT_EQ(md()->get_just_seat(), 3);
  msgFlower flowers{};
  flowers.Seat = 1;
  flowers.Flowers.assign({0x61, 0x62});
  EXPECT_EQ(receive(flowers), 1);
  msgOutMah outs{};
  outs.Seat = 0;
  outs.Outs.assign({0x11, 0x23});
  EXPECT_EQ(receive(outs), 1);
  MAHS got;
  md()->getflowers(1, got);
  EXPECT_EQ(got, (MAHS{0x61, 0x62}));
  md()->getouts(0, got);
  EXPECT_EQ(got, (MAHS{0x11, 0x23}));
  // The turn, flower and discard messages store and draw nothing, unlike the limits that follow.
  EXPECT_THAT(view().log, IsEmpty());
  msgPlayLmts limits{};
  limits.Seat = 2;
  limits.Lmts.assign({0x11});
  // The hand must be there before the limits arrive, since they are drawn on it at once: 0x11 is
  // barred and 0x12 stays free.
  md()->sethands(2, {0x11, 0x12});
  EXPECT_EQ(receive(limits), 1);
  EXPECT_THAT(view().lines("player"), ElementsAre("player KW_PLAYER_MAH_1 5"));
  EXPECT_EQ(Disabled(at("KW_PLAYER_MAH_1").hand), (std::vector<int>{1, 0}));
}

// The latest turn state decides whether a tile may be taken, from which end of the wall, and
// whether the discard on show is put away. States 3, 4 and 5 refuse the take; 2 and 9 take from
// the head; 1, 6, 7 and 8 take from the tail.
TEST_F(MessagesTest, TakesAfterEveryTurnState) {
  struct Case {
    unsigned char state;
    bool taken;
    bool fromTail;
    // True for states 2, 6 and 9, where the tile shown by seat 1 still has to fly to that seat's
    // discards.
    bool putsAwayTheShownTile;
  } cases[] = {
      {1, true, true, false},   {2, true, false, true},   {3, false, false, false},
      {4, false, false, false}, {5, false, false, false}, {6, true, true, true},
      {7, true, true, false},   {8, true, true, false},   {9, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Ten tiles at places 0 to 9. A take from the head moves asc off 0 and one from the tail moves
    // desc off 9, so the two ends can be told apart.
    md()->setwalls(MAHS(10, 0x72));
    md()->setasc(0);
    md()->setdesc(9);
    md()->sethands(3, MAHS(4, 0x72));
    receive(Turn({c.state}, 0x15, 1));
    view().clear();
    // A refused take returns 1 as well; the refusal shows in the wall and in the log.
    EXPECT_EQ(receive(msgTake{3, 0x72}), 1);
    EXPECT_EQ(md()->countwalls(), c.taken ? 9 : 10);
    EXPECT_EQ(md()->getdesc() != 9, c.taken && c.fromTail);
    EXPECT_EQ(md()->getasc() != 0, c.taken && !c.fromTail);
    // The sound comes before the judge is asked, so it is heard for a refused take too.
    EXPECT_EQ(view().log.front(), "effect Game.snd_Take 0");
    if (!c.taken) {
      EXPECT_EQ(view().log.size(), 1u);
      continue;
    }
    std::vector<std::string> expected = {"player KW_PLAYER_MAH_2 7", "render KW_PLAYER_MAH_2 1",
                                         "outs KW_OUT_MAH_0 1", "render KW_OUT_MAH_0 1"};
    if (c.putsAwayTheShownTile) expected.push_back("fly KW_SHOWING_MAH_0 KW_OUT_MAH_0 2");
    // No tile is hinted: the hint of tile 0 marks nothing.
    expected.push_back("exist KW_OUT_MAH_0 0 1");
    const auto log = shown();
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()), expected);
  }
}

TEST_F(MessagesTest, TheFourthVisibleTileIsHintedWhereItLies) {
  // Three 0x23 in a pung of seat 0 and the fourth just discarded by seat
  // 1: the take lays it among seat 1's discards.
  TCOMB pung;
  pung.kind = 2;
  pung.mahs = pung.valmahs = {0x23, 0x23, 0x23};
  md()->setcombs(0, {pung});
  // One discard already lies there, so the new tile lands at position 1 and not at 0.
  md()->setouts(1, {0x11});
  receive(Turn({2}, 0x23, 1));
  view().clear();
  // The take of the next seat is what moves 0x23 from show to the discards. Counted with the pung
  // it makes 3 + 1 = 4 visible tiles, and the mark is made.
  receive(msgTake{3, 0x72});
  ASSERT_EQ(logic.getgld()->m_vctAlready4.size(), 1u);
  const ALREADY4DATA& data = logic.getgld()->m_vctAlready4[0];
  // Local place 0 is seat 1, and area 1 stands for the discards.
  EXPECT_EQ(data.local, 0);
  EXPECT_EQ(data.area, 1);
  EXPECT_EQ(data.position, 1);
  EXPECT_EQ(data.mah, 0x23);
  // The tile is logged in decimal, 0x23 as 35, followed by position and meld index.
  EXPECT_THAT(view().lines("already4"), ElementsAre("already4 KW_OUT_MAH_0 35 1 0"));
}

TEST_F(MessagesTest, PlaysOfTheLocalAndAnotherSeat) {
  md()->sethands(2, {0x11, 0x15});
  md()->sethands(0, MAHS(2, 0x72));
  md()->set_who_play(2);
  // A discard needs the turn and state 3; without this the judge would not accept it.
  md()->addstate(3);
  logic.getgld()->m_byHintMahExist = 0x11;
  EXPECT_EQ(receive(msgPlay{2, 0x15}), 1);
  // For the local seat the hand is drawn, the tile shown, the hand locked, and the hint for 0x11
  // (17) taken off the eight views before the sound.
  EXPECT_THAT(shown(), ElementsAre("player KW_PLAYER_MAH_1 0", "render KW_PLAYER_MAH_1 1",
                                   "showing KW_SHOWING_MAH_1 21", "render KW_SHOWING_MAH_1 1",
                                   "render KW_SHOWING_MAH_1 1", "enableout KW_PLAYER_MAH_1 0",
                                   "exist KW_OUT_MAH_0 17 0", "exist KW_OUT_MAH_1 17 0",
                                   "exist KW_OUT_MAH_2 17 0", "exist KW_OUT_MAH_3 17 0",
                                   "exist KW_PLAYER_MAH_0 17 0", "exist KW_PLAYER_MAH_1 17 0",
                                   "exist KW_PLAYER_MAH_2 17 0", "exist KW_PLAYER_MAH_3 17 0",
                                   "stub PlayMahSound 1 21", "stub PutAwayDiscardGuides 2 0"));
  EXPECT_EQ(logic.getgld()->m_byHintMahExist, 0);
  view().clear();
  md()->set_who_play(3);
  md()->addstate(3);
  md()->sethands(3, MAHS(2, 0x72));
  EXPECT_EQ(receive(msgPlay{3, 0x19}), 1);
  // Locking belongs to the local hand, so another seat's discard does not touch it.
  EXPECT_THAT(view().lines("enableout"), IsEmpty());
  EXPECT_THAT(view().lines("stub"),
              ElementsAre("stub PlayMahSound 2 25", "stub PutAwayDiscardGuides 3 0"));
}

TEST_F(MessagesTest, AFlowerReplacedIsShownWithItsSound) {
  md()->sethands(0, MAHS(3, 0x72));
  md()->set_who_play(0);
  md()->addstate(3);
  EXPECT_EQ(receive(msgReplace{0, 0x61}), 1);
  MAHS flowers;
  md()->getflowers(0, flowers);
  EXPECT_EQ(flowers, MAHS{0x61});
  // State 1 lets the same seat take again, from the tail of the wall, as the table of
  // TakesAfterEveryTurnState shows.
  EXPECT_EQ(md()->getstate(0), 1);
  EXPECT_THAT(shown(),
              ElementsAre("player KW_PLAYER_MAH_3 0", "render KW_PLAYER_MAH_3 1",
                          "outs KW_FLOWER_3 0", "render KW_FLOWER_3 1", "stub PlayMahSound 3 97"));
  EXPECT_EQ(Faces(at("KW_FLOWER_3").outs), std::vector<int>{0x61});
}

// A discard of the local seat that comes from the server without a request from here counts as a
// timeout, and online it is reported. With a request the answer is counted and no event is sent.
TEST_F(MessagesTest, TimedOutDiscardsAreReportedOnlineOnce) {
  struct Step {
    bool online;
    bool requested;
    std::vector<std::string> calls;
  } steps[] = {
      {false, false, {}},
      {true, false, {"point 出牌回应", "event 80040 游戏超时事件 登录渠道=desk 超时步骤=出牌超时"}},
      {true, true, {"point 出牌回应"}},
  };
  for (const Step& step : steps) {
    frame->online = step.online;
    services.calls.clear();
    md()->sethands(2, {0x15});
    md()->set_who_play(2);
    md()->addstate(3);
    // SendPlay in the third row needs this power to send its request.
    md()->set_act_power(2, CCMahJudge::POWER_PLAY);
    if (step.requested) logic.SendPlay(0x15);
    receive(msgPlay{2, 0x15});
    EXPECT_EQ(services.calls, step.calls);
    // The request of the third row must not carry over: if the flag stayed up, a later timeout
    // would pass for a requested discard.
    EXPECT_EQ(logic.GetSelfPlayFlag(), step.online ? 0 : step.requested);
  }
}

TEST_F(MessagesTest, TheFiveActionKinds) {
  struct Case {
    unsigned char kind;
    MAHS mahs, outs, hand;
    // The bit under which sound and animation are played: 4, 8, 32 and 64 for kinds 1 to 4.
    long action;
    // Kinds 1 and 2 redraw the hand in mode 3, the kongs in mode 4.
    unsigned char mode;
    bool fliesTheShownTile;
  } cases[] = {
      {1, {0x11, 0x12, 0x13}, {0x11}, {0x12, 0x13, 0x19}, 4, 3, true},
      {2, {0x21, 0x21, 0x21}, {0x21}, {0x21, 0x21, 0x19}, 8, 3, true},
      {3, {0x31, 0x31, 0x31, 0x31}, {0x31}, {0x31, 0x31, 0x31, 0x19}, 32, 4, true},
      {4, {0x41, 0x41, 0x41, 0x41}, {}, {0x41, 0x41, 0x41, 0x41, 0x19}, 64, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Without this the melds of earlier cases would stay and the count of one below would fail.
    md()->setcombs(2, {});
    md()->sethands(2, c.hand);
    // Kind 4 is made from the player's own four tiles in state 3, on the own turn. The others
    // claim the tile seat 1 has just played, which is state 2.
    const unsigned char state = c.kind == 4 ? 3 : 2;
    receive(Turn({state}, c.outs.empty() ? 0 : c.outs[0], c.kind == 4 ? 2 : 1));
    md()->set_who_play(c.kind == 4 ? 2 : 1);
    view().clear();
    msgAction action{};
    action.Seat = 2;
    // A kind 4 meld has no giver, hence 0xFF, and its list of claimed tiles is empty.
    action.Comb = Comb(c.kind, c.kind == 4 ? 0xFF : 1, c.mahs, c.outs);
    EXPECT_EQ(receive(action), 1);
    COMBS combs;
    md()->getcombs(2, combs);
    EXPECT_EQ(combs.size(), 1u);
    const std::string sound = "stub PlayActSound 1 " + std::to_string(c.action);
    const std::string ani = "stub PlayActAni 1 " + std::to_string(c.action);
    EXPECT_THAT(view().lines("stub"), ElementsAre(sound, ani, "stub PutAwayDiscardGuides 2 1"));
    EXPECT_THAT(view().lines("player"),
                ElementsAre("player KW_PLAYER_MAH_1 " + std::to_string(c.mode)));
    // The shown tile flies when it was claimed. Kind 4 uses no discard, so nothing moves.
    EXPECT_EQ(view().lines("fly").size(), c.fliesTheShownTile ? 1u : 0u);
  }
  // An added kong onto the pung of the second case.
  TCOMB pung;
  pung.kind = 2;
  pung.mahs = pung.valmahs = pung.outmahs = {0x21, 0x21, 0x21};
  pung.outmahs = {0x21};
  pung.seat = 1;
  md()->setcombs(2, {pung});
  // One 0x21 in the hand is enough: the other three already lie in the pung.
  md()->sethands(2, {0x21, 0x19});
  receive(Turn({3}, 0, 2));
  view().clear();
  msgAction added{};
  added.Seat = 2;
  // For kind 5 the second list names the three tiles of the pung, so what remains of the four is
  // the one tile the hand gives.
  added.Comb = Comb(5, 1, {0x21, 0x21, 0x21, 0x21}, {0x21, 0x21, 0x21});
  EXPECT_EQ(receive(added), 1);
  EXPECT_THAT(view().lines("player"), ElementsAre("player KW_PLAYER_MAH_1 4"));
  EXPECT_THAT(view().lines("fly"), IsEmpty());
}

TEST_F(MessagesTest, AnAddedKongIsHintedInItsOwnMeld) {
  // The pung is the first of two melds; the mark names its tiles.
  TCOMB pung;
  pung.kind = 2;
  pung.mahs = pung.valmahs = {0x21, 0x21, 0x21};
  pung.outmahs = {0x21};
  pung.seat = 1;
  TCOMB chow;
  chow.kind = 1;
  chow.mahs = chow.valmahs = {0x11, 0x12, 0x13};
  chow.outmahs = {0x11};
  chow.seat = 1;
  // The pung stands first, so the right meld index is 0. Code that took the last meld for the
  // changed one would report 1.
  md()->setcombs(2, {pung, chow});
  md()->sethands(2, {0x21, 0x19});
  receive(Turn({3}, 0, 2));
  md()->set_who_play(2);
  // The judge has to grant the added kong; otherwise the pung would not turn into kind 5.
  md()->set_act_power(2, CCMahJudge::POWER_TKONG);
  view().clear();
  msgAction added{};
  added.Seat = 2;
  added.Comb = Comb(5, 1, {0x21, 0x21, 0x21, 0x21}, {0x21, 0x21, 0x21});
  receive(added);
  COMBS combs;
  md()->getcombs(2, combs);
  ASSERT_EQ(combs.size(), 2u);
  // The pung is changed in place from kind 2 to 5, and the number of melds stays 2.
  ASSERT_EQ(combs[0].kind, 5);
  ASSERT_EQ(logic.getgld()->m_vctAlready4.size(), 1u);
  const ALREADY4DATA& data = logic.getgld()->m_vctAlready4[0];
  EXPECT_EQ(data.comb, 0);
  // The added tile is the fourth of its meld, position 3 counted from 0; area 0 stands for the
  // melds.
  EXPECT_EQ(data.position, 3);
  EXPECT_EQ(data.area, 0);
  EXPECT_THAT(view().lines("already4"), ElementsAre("already4 KW_PLAYER_MAH_1 33 3 0"));
}

TEST_F(MessagesTest, AMeldTheJudgeRefusesIsShownWithoutSoundOrAnimation) {
  // The chow needs 0x12 and 0x13 from the hand, which holds neither, so the judge refuses it. The
  // hand is still redrawn in the mode of a chow, and the result is 1.
  md()->sethands(2, {0x19});
  receive(Turn({2}, 0x11, 1));
  msgAction action{};
  action.Seat = 2;
  action.Comb = Comb(1, 1, {0x11, 0x12, 0x13}, {0x11});
  EXPECT_EQ(receive(action), 1);
  EXPECT_THAT(view().lines("stub"), ElementsAre("stub PutAwayDiscardGuides 2 1"));
  EXPECT_THAT(view().lines("player"), ElementsAre("player KW_PLAYER_MAH_1 3"));
  view().clear();
  // A kind beyond 5 has no redraw mode, so not even the hand is drawn.
  action.Comb.Kind = 6;
  EXPECT_EQ(receive(action), 1);
  EXPECT_THAT(view().lines("player"), IsEmpty());
}

TEST_F(MessagesTest, ThePowerWordOpensTheHandAndShowsTheFanTip) {
  auto* tip = frame->add("KW_FAN_TIP", 50, 20);
  tip->SetRender(0);
  md()->set_game_step_id(STEP_PLAY_MAH);
  // Another seat's power is stored but neither opens a hand nor shows the tip.
  EXPECT_EQ(receive(msgPower{3, 0x10}), 1);
  int word = 0;
  md()->get_act_power(3, word);
  EXPECT_EQ(word, 0x10);
  EXPECT_THAT(view().lines("enableout"), IsEmpty());
  EXPECT_FALSE(tip->IsRender());
  // The local hand opens for a discard in state 3, so the state has to be there before the power
  // arrives.
  md()->addstate(3);
  view().clear();
  // The word joins bits 0x10 and 0x02. For the local seat this opens the hand, shows the tip and
  // brings up the discard guides.
  EXPECT_EQ(receive(msgPower{2, 0x12}), 1);
  EXPECT_THAT(view().lines("enableout"), ElementsAre("enableout KW_PLAYER_MAH_1 1"));
  EXPECT_TRUE(tip->IsRender());
  EXPECT_THAT(view().lines("stub"), ElementsAre("stub ShowDiscardGuides 2"));
}

TEST(FanTip, DigitFramesOfThePoints) {
  struct Case {
    // Points are held to 0 to 99 before they are split: 42 gives 4 and 2, 123 shows as 99 and -5
    // as 00.
    int points, tens, ones;
  } cases[] = {{0, 0, 0}, {7, 0, 7}, {42, 4, 2}, {99, 9, 9}, {123, 9, 9}, {-5, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CCMahLogicEx::FanTipFrames(c.points), std::make_pair(c.tens, c.ones)) << c.points;
}

TEST_F(MessagesTest, AWinningPowerShowsThePointsOnTheTip) {
  // Supplies the animation W.Nine, so it has to exist before the two AttachAnimate calls below.
  WidgetFiles files;
  auto* tens = frame->add<FrameRecorder>("KW_FAN_TIP_NUM_1", 10, 10);
  auto* ones = frame->add<FrameRecorder>("KW_FAN_TIP_NUM_2", 10, 10);
  ASSERT_TRUE(tens->AttachAnimate("W.Nine", FALSE));
  ASSERT_TRUE(ones->AttachAnimate("W.Nine", FALSE));
  // The set-aside tile becomes the tile taken.
  md()->sethands(2, {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x14, 0x14, 0x14, 0x15});
  // With it the 13 hand tiles make 14: four triplets, and a pair of 0x15.
  md()->setdanfang(2, MAHS{0x15});
  md()->set_who_play(2);
  md()->addstate(3);
  receive(msgPower{2, CCMahJudge::POWER_HU});
  EXPECT_EQ(md()->get_just_took(), 0x15);
  // The expected digits come from the judge's own count after the message, so the test ties the
  // tip to that count and not to a fixed score.
  const auto [ten, one] = CCMahLogicEx::FanTipFrames(logic.getmj()->count_fan_point(2));
  EXPECT_THAT(tens->frames, ElementsAre(ten));
  EXPECT_THAT(ones->frames, ElementsAre(one));
}

TEST_F(MessagesTest, ClockAndTrust) {
  EXPECT_EQ(receive(msgClock{3, 15}), 0);
  // A clock still running is killed before the new one starts; seat 3 appears as place 2, with 15
  // as its time.
  EXPECT_THAT(shown(),
              ElementsAre("kill KW_MAH_CLOCK", "clock KW_MAH_CLOCK 2 15", "render KW_MAH_CLOCK 1"));
  view().clear();
  // Another seat's trusteeship is accepted without a change on the screen, since panel and buttons
  // belong to the local player.
  EXPECT_EQ(receive(msgTrust{3, 1}), 1);
  EXPECT_THAT(view().log, IsEmpty());
  EXPECT_EQ(receive(msgTrust{2, 1}), 1);
  EXPECT_TRUE(md()->istrust(2));
  EXPECT_THAT(view().log, ElementsAre("render KW_TRUST_PANEL 1", "render KW_BTN_NOT_TRUST 1",
                                      "enable KW_BTN_TRUST 0"));
  receive(msgTrust{2, 2});  // only 1 is on
  EXPECT_FALSE(md()->istrust(2));
}

TEST_F(MessagesTest, ReadyMessagesOfAnotherSeat) {
  struct Case {
    const char* what;
    std::function<int()> receive;
    std::string mode;
    // Declaring and just waiting both set the second flag; plain waiting sets the first. The two
    // are kept apart, so each row checks the one that must stay off too.
    bool waiting, justWaiting;
  } cases[] = {
      {"ready declared", [&] { return receive(msgTWait{3}); }, "5", false, true},
      {"just waiting", [&] { return receive(msgJustWaiting{3}); }, "0", false, true},
      {"waiting", [&] { return receive(msgWaiting{3}); }, "0", true, false},
  };
  for (const Case& c : cases) {
    // The same seat serves each row, so flags set by the row before are taken back first.
    md()->setwaiting(3, false);
    md()->set_just_waiting(3, false);
    view().clear();
    EXPECT_EQ(c.receive(), 1) << c.what;
    EXPECT_EQ(md()->iswaiting(3), c.waiting) << c.what;
    EXPECT_EQ(md()->is_just_waiting(3), c.justWaiting) << c.what;
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"player KW_PLAYER_MAH_2 " + c.mode,
                                        "render KW_PLAYER_MAH_2 1", "render KW_WAIT_SIGN_2 1"}))
        << c.what;
  }
  // The own ready declaration without a hand that waits is refused: no
  // redraw.
  md()->sethands(2, {0x11, 0x15, 0x19, 0x23});
  view().clear();
  EXPECT_EQ(receive(msgTWait{2}), 1);
  EXPECT_THAT(view().log, IsEmpty());
}

TEST_F(MessagesTest, ReadyMessagesRedrawOnlyWhenTheJudgeAgrees) {
  // A pair of 0x11 with 0x12 and 0x13 waits for 0x11 or 0x14, so the judge agrees to the ready
  // hand.
  md()->sethands(2, {0x11, 0x11, 0x12, 0x13});
  md()->set_act_power(2, CCMahJudge::POWER_TWAIT);
  EXPECT_EQ(receive(msgWaiting{2}), 1);
  EXPECT_TRUE(md()->iswaiting(2));
  EXPECT_THAT(shown(), ElementsAre("player KW_PLAYER_MAH_1 0", "render KW_PLAYER_MAH_1 1",
                                   "render KW_WAIT_SIGN_1 1"));
  view().clear();
  // Without the local player's id no seat can be turned into a local place, so nothing is drawn,
  // though the result stays 1.
  frame->self_id.reset();
  EXPECT_EQ(receive(msgJustWaiting{3}), 1);
  EXPECT_THAT(view().log, IsEmpty());
}

TEST_F(MessagesTest, OneWinnerThenTwoWinnersOnOneDiscard) {
  // The winner is also the seat whose turn it is, so the win is on its own tile.
  md()->set_who_play(1);
  EXPECT_EQ(receive(msgHu{1}), 1);
  EXPECT_EQ(md()->get_hu_idx(1), 1);
  EXPECT_EQ(md()->getstate(0), 9);
  EXPECT_EQ(isOnEndPanel, 1);
  // This is a global and not part of the fixture, so it is put back by hand.
  isOnEndPanel = 0;
  EXPECT_THAT(view().lines("stub"), ElementsAre("stub PlayActSound 0 16", "stub PlayActAni 0 16"));
  EXPECT_THAT(view().lines("player"), ElementsAre("player KW_PLAYER_MAH_0 8"));

  struct Case {
    short turn;
    // The winners are seats 0 and 2. A turn at winner 0 moves on to 1, which did not win, while a
    // turn at 3 stays.
    short turnAfter;
  } cases[] = {{0, 1}, {3, 3}};
  for (const Case& c : cases) {
    // The order numbers of the wins must start from 0 again, or this round would count on from the
    // one before.
    for (short s = 0; s < 4; ++s) md()->set_hu_type(s, 0), md()->set_hu_idx(s, 0);
    md()->set_who_play(c.turn);
    md()->set_just_seat(3);
    md()->addstate(2);
    view().clear();
    msgHuEx two{};
    two.Seats.assign({0, 2});
    EXPECT_EQ(receive(two), 1);
    // The order follows the list of the message: seat 0 is the first winner, seat 2 the second.
    EXPECT_EQ(md()->get_hu_idx(0), 1);
    EXPECT_EQ(md()->get_hu_idx(2), 2);
    EXPECT_EQ(md()->get_who_play(), c.turnAfter);
    EXPECT_THAT(view().lines("stub"), IsEmpty());
    // Two winners are redrawn in mode 0 and without sounds, where the single winner above gets
    // mode 8, sound and animation.
    EXPECT_THAT(view().lines("player"),
                ElementsAre("player KW_PLAYER_MAH_3 0", "player KW_PLAYER_MAH_1 0"));
  }
}

TEST_F(MessagesTest, EndKindsAndTheShownTile) {
  // The kind of end decides where the tile on show goes: for 5 and 6 to the discards of the seat
  // that played it, for 2 to the winner's hand, for 1 nowhere.
  struct Case {
    unsigned char kind;
    std::vector<std::string> fly;
  } cases[] = {
      {5, {"fly KW_SHOWING_MAH_2 KW_OUT_MAH_2 2"}},
      {6, {"fly KW_SHOWING_MAH_2 KW_OUT_MAH_2 2"}},
      {2, {"fly KW_SHOWING_MAH_2 KW_PLAYER_MAH_0 3"}},
      {1, {}},
  };
  for (const Case& c : cases) {
    // Each row starts from a running game again, whatever step the row before left behind.
    md()->set_game_step_id(STEP_PLAY_MAH);
    // Seat 3 is place 2, where the tile is on show; the winner set below, seat 1, is place 0.
    md()->set_just_seat(3);
    md()->set_hu_type(1, 2);
    md()->set_hu_idx(1, 1);
    view().clear();
    EXPECT_EQ(receive(msgEndGame{c.kind}), 0);
    EXPECT_EQ(view().log.front(), "stub MovePlayerFace 0");
    EXPECT_EQ(view().lines("fly"), c.fly) << static_cast<int>(c.kind);
    EXPECT_THAT(view().lines("player"), Contains("player KW_PLAYER_MAH_2 8"));
    EXPECT_THAT(view().lines("kill"), ElementsAre("kill KW_MAH_CLOCK"));
  }
}

TEST_F(MessagesTest, ResultTextAndFanCounts) {
  msgEndResult result{};
  // The separators in the text must come through unchanged: the handler stores the string without
  // parsing it.
  std::strcpy(result.Result, "1,2'3;x");
  EXPECT_EQ(receive(result), 1);
  std::string text;
  md()->getresult(text);
  EXPECT_EQ(text, "1,2'3;x");
  msgFanCnt fans{};
  fans.Seat = 1;
  fans.FanCount = 2;
  // An id may be negative or too large for a byte, so both must survive the way into the table
  // data.
  fans.Fans[0] = {-3, 1};
  fans.Fans[1] = {1001, 2};
  EXPECT_EQ(receive(fans), 1);
  std::vector<TFANCNT> got;
  md()->get_hu_fancnts(1, got);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].id, -3);
  EXPECT_EQ(got[1].id, 1001);
  EXPECT_EQ(got[1].count, 2);
}

TEST_F(MessagesTest, ReentryRedrawsTheRunningGame) {
  for (const unsigned short type : {515, 516}) {
    view().clear();
    // One byte is enough as a body, because the two re-entry handlers do not look at the size.
    EXPECT_EQ(raw(type, {0}), 1);
    EXPECT_THAT(view().lines("player"),
                ElementsAre("player KW_PLAYER_MAH_0 0", "player KW_PLAYER_MAH_1 0",
                            "player KW_PLAYER_MAH_2 0", "player KW_PLAYER_MAH_3 0"));
    // Every seat shows its own wind: the dealer (local seat 3 here) east,
    // then south, west and north round the table.
    std::vector<std::string> winds;
    for (const std::string& line : view().lines("frame"))
      if (line.find("KW_MEN_FENG_") != std::string::npos) winds.push_back(line);
    EXPECT_THAT(winds, ElementsAre("frame KW_MEN_FENG_3 0", "frame KW_MEN_FENG_0 1", "frame KW_MEN_FENG_1 2",
                                   "frame KW_MEN_FENG_2 3"));
  }
  // Outside a game there is nothing to redraw, and the message still counts as handled.
  md()->set_game_step_id(STEP_NONE);
  view().clear();
  EXPECT_EQ(raw(515, {0}), 1);
  EXPECT_THAT(view().log, IsEmpty());
}

TEST_F(MessagesTest, GameStepsAndTheRulesetMessages) {
  EXPECT_EQ(receive(msgGameStep{3}), 1);
  EXPECT_EQ(md()->get_game_step_id(), 3);
  EXPECT_THAT(view().log, ElementsAre("moving KW_MATCH_MOVING_TEXT 开始做牌......"));

  // The reason picks the text, and an unknown one such as 7 has none. The table is closed with 10
  // in each row.
  struct Close {
    short reason;
    std::vector<std::string> log;
  } closes[] = {
      {0, {"moving KW_MATCH_MOVING_TEXT 你所旁观的玩家已经离开", "close 10"}},
      {1, {"moving KW_MATCH_MOVING_TEXT 你的开心豆不够，不能继续游戏", "close 10"}},
      {2, {"moving KW_MATCH_MOVING_TEXT 本局游戏解散！", "close 10"}},
      {7, {"close 10"}},
  };
  for (const Close& c : closes) {
    view().clear();
    // Lowered first, so that the handler is seen to raise it for every reason.
    logic.SetWillShowBtnStart(false);
    EXPECT_EQ(receive(msgGameClose{c.reason}), 1);
    EXPECT_EQ(view().log, c.log);
    EXPECT_TRUE(logic.IsWillShowBtnStart());
  }
  EXPECT_EQ(receive(msgGameRuleZhuaDa{1}), 1);
  EXPECT_EQ(logic.m_bZhuaDa, 1);

  auto* box = frame->add("KW_GAMESCORE_BOX", 100, 40);
  auto* text = frame->add<uiTextCtrl>("KW_GAMESCORE_TEXT", 100, 20);
  box->SetRender(0);
  // With a first field of 0 the values 7 and 9 are ignored, the base reads 100 and the box stays
  // hidden.
  EXPECT_EQ(receive(msgShowScore{0, 7, 9}), 1);
  EXPECT_EQ(logic.m_nMatchBase, 100);
  EXPECT_FALSE(box->IsRender());
  EXPECT_EQ(receive(msgShowScore{1, 7, 9}), 1);
  EXPECT_EQ(logic.m_nMatchBase, 9);
  EXPECT_EQ(logic.m_nMatchScore, 7);
  EXPECT_TRUE(box->IsRender());
  EXPECT_STREQ(text->GetText(), "比赛底:9，积分:7");
  // The result replaces the score in the text, but the stored score stays 7.
  EXPECT_EQ(receive(msgJFResult{-4}), 1);
  EXPECT_STREQ(text->GetText(), "比赛底:9，积分:-4");
  EXPECT_EQ(logic.m_nMatchScore, 7);

  view().clear();
  // Type 1036 carries one byte. The log is not cleared between the two calls, so its single line
  // shows that 0 leaves the seat button alone and 1 hides it.
  EXPECT_EQ(raw(1036, {0}), 1);
  EXPECT_EQ(logic.m_bMatchRoom, 0);
  EXPECT_EQ(raw(1036, {1}), 1);
  EXPECT_EQ(logic.m_bMatchRoom, 1);
  EXPECT_THAT(view().log, ElementsAre("render KW_BTN_CHANGE_SEAT 0"));
}

// Guards and results. Each row calls one handler with a good record, with a
// null record, with a size one short and on a logic without its parts; a
// bad seat is a good record of a seat not at the table.
struct GuardRow {
  const char* handler;
  // Takes an untyped record and a free size, so one loop can pass null and wrong lengths to
  // handlers of different record types.
  std::function<int(CCMahLogicEx&, const void* record, int size)> call;
  std::vector<unsigned char> bytes;  // the record, decoded
  int good;                          // result with everything in place
  int unbound;                       // result without frame window
  int badSeat;                       // result when the seat byte (the first) is 4; -1 no seat
  bool sized = true;                 // refuses a wrong size or a null record
};

// Logic is deduced from the member pointer, because a handler that CCMahLogicEx inherits has the
// type of the class declaring it. The bytes are copied into the row, so the record may end with
// the call; it must be plain data for that.
template <class Logic, class Record>
GuardRow Row(const char* name, int (Logic::*handler)(const Record*, int), Record rec, int good,
             int unbound, int badSeat) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
  return {name,
          [handler](CCMahLogicEx& logic, const void* record, int size) {
            // The cast leaves a null record null, so the handler's own guard gets to see it.
            return (logic.*handler)(static_cast<const Record*>(record), size);
          },
          {bytes, bytes + sizeof rec},
          good,
          unbound,
          badSeat};
}

TEST_F(MessagesTest, GuardsAndResults) {
  using L = CCMahLogicEx;
  // Built ahead of the table because Row leaves sized at true, and these two must accept any size
  // and even a null record.
  GuardRow relink = Row("relink", &L::OnMsgRelinkEnter, msgRelinkEnter{}, 1, 1, -1);
  GuardRow looker = Row("looker", &L::OnMsgLookEnter, msgLookerEnter{}, 1, 1, -1);
  relink.sized = looker.sized = false;
  const GuardRow rows[] = {
      relink,
      looker,
      Row("start", &L::OnMsgStartGame, msgStartGame{}, 0, 0, -1),
      Row("end", &L::OnMsgEndGame, msgEndGame{5}, 0, 0, -1),
      Row("trust", &L::OnMsgTrust, msgTrust{2, 1}, 1, 1, 1),
      Row("power", &L::OnMsgPower, msgPower{2, 2}, 1, 1, 1),
      Row("step", &L::OnMsgGameStep, msgGameStep{10}, 1, 1, -1),
      Row("clock", &L::OnMsgClock, msgClock{2, 9}, 0, 0, 0),
      Row("wall", &L::OnMsgWallMah, msgWallMah{4, 0, 3, 0, 3, 0}, 1, 0, -1),
      Row("open", &L::OnMsgOpenWall, msgOpenWall{1, 0x11}, 1, 0, -1),
      Row("invalid", &L::OnMsgInvldWall, msgInvldWall{1, 0x11}, 1, 0, -1),
      Row("dice", &L::OnMsgThrowChip, msgThrowChip{1, {1, {2}}}, 0, 0, 0),
      Row("take first", &L::OnMsgTakeFirst, msgTakeFirst{}, 0, 0, -1),
      Row("player", &L::OnMsgPlayerMah, msgPlayerMah{}, 1, 0, 0),
      Row("back", &L::OnMsgPlayerBack, msgPlayerBack{}, 1, 0, 0),
      Row("joker", &L::OnMsgJoker, msgJoker{}, 1, 0, -1),
      Row("action", &L::OnMsgAction, msgAction{}, 1, 0, 0),
      Row("take", &L::OnMsgTake, msgTake{1, 0x72}, 1, 0, 0),
      Row("play", &L::OnMsgPlay, msgPlay{2, 0x11}, 1, 0, 0),
      Row("hu", &L::OnMsgHu, msgHu{1}, 1, 0, 0),
      Row("hu ex", &L::OnMsgHuEx, msgHuEx{}, 1, 0, -1),
      Row("pan", &L::OnMsgPanData, msgPanData{}, 1, 0, -1),
      Row("turn", &L::OnMsgTurnData, msgTurnData{}, 1, 0, -1),
      Row("flower", &L::OnMsgFlower, msgFlower{}, 1, 0, 0),
      Row("outs", &L::OnMsgOutMah, msgOutMah{}, 1, 0, 0),
      Row("fans", &L::OnMsgFanCnt, msgFanCnt{}, 1, 0, 0),
      Row("result text", &L::OnMsgEndResult, msgEndResult{}, 1, 0, -1),
      Row("twait", &L::OnMsgTWait, msgTWait{1}, 1, 0, 0),
      Row("just waiting", &L::OnMsgJustWaiting, msgJustWaiting{1}, 1, 0, 0),
      Row("waiting", &L::OnMsgWaiting, msgWaiting{1}, 1, 0, 0),
      Row("replace", &L::OnMsgReplace, msgReplace{1, 0x61}, 1, 0, 0),
      Row("limits", &L::OnMsgPlayLmts, msgPlayLmts{}, 1, 0, 0),
      Row("close", &L::OnMsgGameClose, msgGameClose{2}, 1, 1, -1),
      Row("zhua-da", &L::OnMsgGameRuleZhuaDa, msgGameRuleZhuaDa{1}, 1, 1, -1),
      Row("show score", &L::OnMsgShowScore, msgShowScore{1, 1, 1}, 1, 0, -1),
      Row("match room", &L::OnMsgMatchRoom, msgMatchRoom{1}, 1, 0, -1),
      Row("match result", &L::OnMsgShowJFResult, msgJFResult{1}, 1, 0, -1),
  };
  for (const GuardRow& row : rows) {
    SCOPED_TRACE(row.handler);
    const int size = static_cast<int>(row.bytes.size());
    view().clear();
    // The two handlers that ignore the size return their usual 1 here; the others must return 0.
    const int refused = row.sized ? 0 : 1;
    EXPECT_EQ(row.call(logic, nullptr, size), refused);
    EXPECT_EQ(row.call(logic, row.bytes.data(), size - 1), refused);
    EXPECT_EQ(row.call(logic, row.bytes.data(), size + 1), refused);
    // Only the ruleset's steps before the guard (sounds, portraits) ran.
    if (row.sized) {
      EXPECT_THAT(view().lines("player"), IsEmpty());
      EXPECT_THAT(view().lines("render"), IsEmpty());
      EXPECT_THAT(view().lines("stub"), Not(Contains(::testing::StartsWith("stub Put"))));
    }
    if (row.badSeat >= 0) {
      std::vector<unsigned char> bad = row.bytes;
      // Seats run from 0 to 3, so 4 is the first that is not at the table. Where the row has a
      // seat it is the first byte of the record.
      bad[0] = 4;
      EXPECT_EQ(row.call(logic, bad.data(), size), row.badSeat);
      EXPECT_THAT(view().lines("player"), IsEmpty());
      EXPECT_THAT(view().lines("stub"), IsEmpty());
    }
    // The rows share one table and run in order, so the step is set again in case an earlier
    // handler, such as the one for the end of a game, has moved it.
    md()->set_game_step_id(STEP_PLAY_MAH);
    EXPECT_EQ(row.call(logic, row.bytes.data(), size), row.good);
    // A logic made without a frame window. The cast below relies on create_mah_logic building a
    // CCMahLogicEx, and release_mah_logic frees the object once per row.
    CCMahLogic* bare = CCMahLogic::create_mah_logic(nullptr);
    EXPECT_EQ(row.call(static_cast<CCMahLogicEx&>(*bare), row.bytes.data(), size), row.unbound);
    CCMahLogic::release_mah_logic(bare);
  }
}

}  // namespace
