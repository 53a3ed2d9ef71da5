// The table display: the keys, events and values of every operation, the
// every-seat fan-out, the view forms of tiles and melds, and the ruleset's
// versions.

#include "GUI/Source/uiBMText.h"
#include "tests/GUI/Source/WidgetFiles.h"
#include "tests/client/TableFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives the table logic against a recording view and compares what it leaves behind. State goes
// in through md(), frame and services, an operation runs on logic, then view().log gives the order
// of events and at(key) the values a widget received. A call written logic.CCMahLogic::X is bound
// to the framework's version, while logic.X takes the ruleset's where it has one. The local player
// holds server seat 2 and is drawn at local seat 1, so server seats 0, 1, 2, 3 appear at local
// seats 3, 0, 1, 2. Per-seat table keys end in the local seat.
class DisplayTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Several tests compare the whole log, so whatever the base setup logged has to go before the
    // first operation runs.
    view().clear();
  }
  // The from argument is a server seat, or -1 for a meld taken from nobody; the views convert it
  // to a local seat. Both tile lists get the same tiles, so no meld built here has a mahs that
  // differs from its valmahs.
  static TCOMB Meld(unsigned char kind, MAHS mahs, MAHS outs, short from) {
    TCOMB c;
    c.kind = kind;
    c.mahs = c.valmahs = mahs;
    c.outmahs = outs;
    c.seat = from;
    return c;
  }
};

// Each operation's events for local seat 3 (server seat 0: the local
// player sits at seat 2), with the ruleset's versions where it has them.
TEST_F(DisplayTest, KeysEventsAndValuesPerOperation) {
  // The rows below share this state, which is laid out for server seat 0. The step matters as
  // well: at step 9 the ruleset holds the clock back, and the clock row would log no clock line.
  md()->set_game_step_id(10);
  md()->setouts(0, {0x11, 0x35});
  md()->setflowers(0, {0x61});
  // Seat 0 waits and seat 2 does not, so the sign is rendered for local seat 3, while the row for
  // local seat 1 logs just its layout.
  md()->setwaiting(0, true);
  // Wind frames count from zero: 0x43 is expected as frame 2 in the prevailing wind row.
  md()->set_quan_feng(0x43);
  // These two feed the shown tile. Seat 0 picks the widget KW_SHOWING_MAH_3, and the tile 0x35
  // appears in the log in decimal, as 53. The claimer passed to ShowShowingMah is a server seat
  // too, so 2 flies to KW_PLAYER_MAH_1.
  md()->set_just_seat(0);
  md()->set_just_played(0x35);
  // The joker is also one of the discards and the tile just played, so the views read after the
  // loop must carry a joker mark.
  md()->setjokers({0x35});
  frame->seat(0).nickname = "东";
  frame->online = true;
  struct Row {
    const char* operation;
    std::function<void()> call;
    std::vector<std::string> log;
  } rows[] = {
      {"name",
       [&] { logic.CCMahLogic::ShowPlayerName(3, 1); },
       {"text KW_PLAYER_NAME_3 东", "render KW_PLAYER_NAME_3 1", "arrange KW_PLAYER_NAME_3"}},
      {"name, hidden", [&] { logic.ShowPlayerName(3, 0); }, {"render KW_PLAYER_NAME_3 0"}},
      {"ready",
       [&] { logic.ShowPlayerReady(3, 1); },
       {"render KW_PLAYER_READY_3 1", "arrange KW_PLAYER_READY_3"}},
      {"wait sign",
       [&] { logic.ShowWaitSign(3, 1); },
       {"render KW_WAIT_SIGN_3 1", "arrange GV KW_WAIT_SIGN_3"}},
      {"wait sign of a seat not waiting",
       [&] { logic.ShowWaitSign(1, 1); },
       {"arrange GV KW_WAIT_SIGN_1"}},
      {"clock",
       [&] { logic.ShowClock(3, 12); },
       {"clock KW_MAH_CLOCK 3 12", "render KW_MAH_CLOCK 1", "arrange KW_MAH_CLOCK"}},
      {"kill clock", [&] { logic.KillClock(static_cast<short>(3)); }, {"kill KW_MAH_CLOCK"}},
      {"marquee", [&] { logic.PushMovingMsg("hi"); }, {"moving KW_MATCH_MOVING_TEXT hi"}},
      {"discards",
       [&] { logic.ShowOutMahs(3, 1, 1); },
       {"outs KW_OUT_MAH_3 1", "render KW_OUT_MAH_3 1", "arrange GV KW_OUT_MAH_3"}},
      {"discards cleared, no layout",
       [&] { logic.ShowOutMahs(3, 0, 2); },
       {"outs KW_OUT_MAH_3 2", "render KW_OUT_MAH_3 0"}},
      {"flowers",
       [&] { logic.ShowFlowers(3, 1); },
       {"outs KW_FLOWER_3 0", "render KW_FLOWER_3 1", "arrange GV KW_FLOWER_3"}},
      {"flowers hidden", [&] { logic.ShowFlowers(3, 0); }, {"render KW_FLOWER_3 0"}},
      {"player tiles hidden, no layout",
       [&] { logic.ShowPlayerMahs(3, 0, 9); },
       {"player KW_PLAYER_MAH_3 9", "render KW_PLAYER_MAH_3 0"}},
      {"shown tile flies to the claimer",
       [&] { logic.ShowShowingMah(0, 1, 2); },
       {"fly KW_SHOWING_MAH_3 KW_PLAYER_MAH_1 1"}},
      {"shown tile put on show",
       [&] { logic.ShowShowingMah(1, 0, -1); },
       {"showing KW_SHOWING_MAH_3 53", "render KW_SHOWING_MAH_3 1", "arrange GV KW_SHOWING_MAH_3",
        "render KW_SHOWING_MAH_3 1"}},
      {"wall part",
       [&] {
         // A wall part takes its tiles from the caller instead of the table data. In the next row
         // seat 4 means no seat here, not the four seats it stands for in the discards or flowers.
         logic.ShowWall(3, MAHS{0x72, 0x72}, 1);
       },
       {"walls KW_WALL_MAH_3", "render KW_WALL_MAH_3 1", "arrange GV KW_WALL_MAH_3"}},
      {"wall part of no seat", [&] { logic.ShowWall(4, MAHS{0x72}, 1); }, {}},
      {"prevailing wind",
       [&] { logic.ShowQuanFeng(1); },
       {"frame KW_QUAN_FENG 2", "render KW_QUAN_FENG 1", "arrange KW_QUAN_FENG"}},
      {"one seat wind",
       [&] { logic.ShowMenFeng(3, static_cast<unsigned char>(2)); },
       {"frame KW_MEN_FENG_3 2", "render KW_MEN_FENG_3 1", "arrange KW_MEN_FENG_3"}},
      {"button",
       [&] { EXPECT_EQ(logic.ShowBtn("KW_B", 1, 0), 1); },
       {"render KW_B 1", "enable KW_B 0"}},
      {"hand on any widget",
       [&] { logic.ShowHandMahs("KW_H", {0x11}); },
       {"hand KW_H", "render KW_H 1", "arrange KW_H"}},
      {"discards on any widget",
       [&] { logic.ShowOutMahs("KW_O", MAHS{0x11}); },
       {"outs KW_O 0", "render KW_O 1", "arrange KW_O"}},
      {"meld list shown",
       [&] { logic.ShowCombList(static_cast<signed char>(1)); },
       {"render KW_COMB_LIST 1", "arrange GV KW_COMB_LIST"}},
      {"dice",
       [&] {
         logic.ThrowChip(TCHIPGROUP{{5}, 0});
       },
       {"chip KW_CHIP_0 Game.Chip5 1", "render KW_CHIP_0 1", "restart KW_CHIP_0 1 1 0",
        "arrange KW_CHIP_0"}},
  };
  for (const Row& row : rows) {
    // Clearing before the call confines the comparison to one row's events. The logs are compared
    // as a whole, so an extra or reordered line fails too.
    view().clear();
    row.call();
    EXPECT_EQ(view().log, row.log) << row.operation;
  }
  // The discards were drawn many rows earlier and the log has been cleared since, so the widget
  // models outlive view().clear(). They still hold both tiles although a later row hid the widget.
  // Mark 1 on 0x35 is its place in the joker list, counted from one.
  EXPECT_EQ(Faces(at("KW_OUT_MAH_3").outs), (std::vector<int>{0x11, 0x35}));
  EXPECT_EQ(Jokers(at("KW_OUT_MAH_3").outs), (std::vector<int>{0, 1}));
  EXPECT_EQ(at("KW_SHOWING_MAH_3").showing, (ViewTile{0x35, 0, 1}));
}

// Passing 4, the number of seats, where a local seat is expected makes these operations run over
// local seats 0 to 3. ShowPlayerMahs is checked by its exact lines, the other five by the seat
// digits in their logs, as they differ in the kind and number of their events.
TEST_F(DisplayTest, TheSeatCountMeansEverySeatInOrder) {
  logic.ShowPlayerMahs(4, 1, 0);
  EXPECT_THAT(view().lines("player"),
              ElementsAre("player KW_PLAYER_MAH_0 0", "player KW_PLAYER_MAH_1 0",
                          "player KW_PLAYER_MAH_2 0", "player KW_PLAYER_MAH_3 0"));
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { logic.ShowOutMahs(4, 0, 2); }, [&] { logic.ShowFlowers(4, 0); },
           [&] { logic.ShowWaitSign(4, 0); }, [&] { logic.ShowPlayerReady(4, 0); },
           [&] { logic.ShowHintMahsExist(4, 0, 1); }}) {
    view().clear();
    call();
    // Each line's key ends with its local seat.
    std::vector<int> locals;
    for (const std::string& line : view().log) {
      // A line reads event, key, values. From "render KW_FLOWER_3 0" the text between the first
      // two spaces is KW_FLOWER_3, whose last character gives 3. If the line ended after the key,
      // find would return npos and substr would take the rest of the line.
      const std::size_t at = line.find(' ') + 1;
      const std::string key = line.substr(at, line.find(' ', at) - at);
      locals.push_back(key.back() - '0');
    }
    // Equal neighbours are allowed because one seat may log several lines, as ShowOutMahs does
    // with outs and render. The order and the two ends alone would still accept a log that skips a
    // middle seat, so the set at the end counts four distinct seats.
    EXPECT_TRUE(std::is_sorted(locals.begin(), locals.end()));
    EXPECT_EQ(locals.front(), 0);
    EXPECT_EQ(locals.back(), 3);
    EXPECT_EQ(std::set<int>(locals.begin(), locals.end()).size(), 4u);
  }
}

TEST_F(DisplayTest, ConcealedKongsShowThreeBacksAndLimitsDarkenTiles) {
  // Kind 4 is the concealed kong; the other was claimed from server seat 1, which the view shows
  // as local seat 0. The from-seat -1 passes through unconverted.
  md()->setcombs(
      2, {Meld(4, {0x31, 0x31, 0x31, 0x31}, {}, -1), Meld(3, {0x32, 0x32, 0x32, 0x32}, {0x32}, 1)});
  struct Case {
    MAHS hand, danfang, limits;
    std::vector<int> handMarks, danfangMarks;
  } cases[] = {
      {{0x11, 0x12}, {0x11}, {0x11, 0x11}, {1, 0}, {1}},
      {{0x11, 0x11}, {}, {0x11}, {1, 0}, {}},
      {{0x11, 0x12}, {}, {}, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    md()->sethands(2, c.hand);
    md()->setdanfang(2, c.danfang);
    md()->set_play_lmts(2, c.limits);
    logic.ShowPlayerMahs(1, 1, 5);
    const WidgetModel& w = at("KW_PLAYER_MAH_1");
    // One limit entry darkens one tile and is used up by it, the hand coming first. In the first
    // case the limits 0x11, 0x11 mark the 0x11 in the hand and then the one in danfang; in the
    // second a single 0x11 marks the first of two equal tiles and leaves the other.
    EXPECT_EQ(Disabled(w.hand), c.handMarks);
    EXPECT_EQ(Disabled(w.danfang), c.danfangMarks);
    ASSERT_EQ(w.melds.size(), 2u);
    // Three tiles become the back 0x72 and the last keeps its face, so the local player's view
    // still tells which kong it is.
    EXPECT_EQ(Faces(w.melds[0].mahs), (std::vector<int>{0x72, 0x72, 0x72, 0x31}));
    EXPECT_EQ(Faces(w.melds[1].mahs), (std::vector<int>{0x32, 0x32, 0x32, 0x32}));
    EXPECT_EQ(w.melds[1].from, 0);
    EXPECT_EQ(w.melds[0].from, -1);
  }
  // The meld list masks its copy the same way and numbers its items.
  COMBS choices = {Meld(4, {0x31, 0x31, 0x31, 0x31}, {}, 2),
                   Meld(5, {0x21, 0x21, 0x21, 0x21}, {0x21}, 2)};
  view().clear();
  logic.ShowCombList(choices);
  EXPECT_THAT(view().log, ElementsAre("combclear KW_COMB_LIST", "combitem KW_COMB_LIST 0",
                                      "combitem KW_COMB_LIST 1", "render KW_COMB_LIST 1",
                                      "arrange GV KW_COMB_LIST"));
  EXPECT_EQ(Faces(at("KW_COMB_LIST").combList[0].mahs), (std::vector<int>{0x72, 0x72, 0x72, 0x31}));
  // Masking in place would turn the caller's kong into 0x72 tiles, so the source list is compared
  // after the call.
  EXPECT_EQ(choices[0].mahs, (MAHS{0x31, 0x31, 0x31, 0x31}));
}

TEST_F(DisplayTest, PlayerTilesOnAnyWidget) {
  const COMBS melds = {Meld(2, {0x21, 0x21, 0x21}, {0x21}, 3),
                       Meld(1, {0x11, 0x12, 0x13}, {0x11}, 0)};
  // Melds from-seats relative to the reference; limits on the hand first.
  logic.CCMahLogic::ShowPlayerMahs("KW_END_MAH_1", melds, {0x12, 0x19}, {0x21}, {0x21, 0x19}, 3);
  WidgetModel& w = at("KW_END_MAH_1");
  // Against reference seat 3, a meld from server seat 3 gets from-seat 1, the place of the
  // reference itself. Against the local player the same meld would get 2.
  EXPECT_EQ(w.melds[0].from, 1);
  // Of the limits 0x21 and 0x19, the hand uses up 0x19, and 0x21 is left over to darken the tile
  // in danfang.
  EXPECT_EQ(Disabled(w.hand), (std::vector<int>{0, 1}));
  EXPECT_EQ(Disabled(w.danfang), (std::vector<int>{1}));
  EXPECT_EQ(w.mode, 0);
  EXPECT_EQ(view().log.back(), "arrange KW_END_MAH_1");
  // The ruleset marks the limits in the melds when the hand is laid out in
  // melds only; the base leaves them unmarked.
  logic.CCMahLogic::ShowPlayerMahs("KW_END_MAH_1", melds, {}, {}, {0x21, 0x12}, 3);
  EXPECT_EQ(Disabled(w.melds[0].mahs), (std::vector<int>{0, 0, 0}));
  logic.ShowPlayerMahs("KW_END_MAH_1", melds, {}, {}, {0x21, 0x12}, 3);
  // With hand and danfang both empty the limits go to the melds, again one tile per entry: 0x21
  // marks the first of three equal tiles, 0x12 the middle tile of the second meld.
  EXPECT_EQ(Disabled(w.melds[0].mahs), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Disabled(w.melds[1].mahs), (std::vector<int>{0, 1, 0}));
  EXPECT_THAT(w.hand, IsEmpty());
}

TEST_F(DisplayTest, Nicknames) {
  // The string starts with text so that an emptied name can be told from a skipped write. Seat 1
  // resolves to player 1001, and once that entry is erased the name becomes empty instead of
  // staying "p1".
  std::string name = "old";
  logic.GetNickName(1, name);
  EXPECT_EQ(name, "p1");
  frame->players.erase(1001);
  logic.GetNickName(1, name);
  EXPECT_EQ(name, "");
}

TEST_F(DisplayTest, ConversionsAndJokerMarks) {
  md()->setjokers({0x35, 0x36});
  TMAHS_C views;
  logic.MAHS_MAHCS({0x36, 0x11, 0x35}, views);
  // The mark is the tile's place in the joker list, counted from one, with 0 for an ordinary tile.
  // With jokers 0x35, 0x36 the tile 0x36 gets 2, wherever it stands among the tiles converted.
  EXPECT_EQ(views[0].joker, 2);
  EXPECT_EQ(views[1].joker, 0);
  EXPECT_EQ(views[2].joker, 1);
  MAHS back;
  logic.MAHCS_MAHS(views, back);
  EXPECT_EQ(back, (MAHS{0x36, 0x11, 0x35}));
  TCOMB_C meld;
  // With -1 as the reference, seats are counted from the local player, so server seat 3 becomes 2.
  // With reference 3 the same meld gives 1, because the reference then takes the place the local
  // player has otherwise.
  logic.COMB_COMBC(Meld(2, {0x21, 0x21, 0x21}, {0x21}, 3), meld, -1);
  EXPECT_EQ(meld.from, 2);
  logic.COMB_COMBC(Meld(2, {0x21, 0x21, 0x21}, {0x21}, 3), meld, 3);
  EXPECT_EQ(meld.from, 1);
  TCOMB comb;
  // The way back has no reference argument. It reads from-seat 1 against the local player and
  // gives server seat 2, not the 3 the meld started with, so a meld converted with another
  // reference does not survive the round trip.
  logic.COMBC_COMB(meld, comb);
  EXPECT_EQ(comb.seat, 2);
  EXPECT_EQ(comb.outmahs, MAHS{0x21});

  // Marking is all or nothing. Entries are matched one to one, so two 0x11 entries need two 0x11
  // tiles. In the third row 0x12 is present but 0x19 is not, so the call returns false and 0x12
  // stays unmarked as well. An empty list of entries succeeds and marks nothing.
  struct Case {
    MAHS list, disabled;
    bool result;
    std::vector<int> marks;
  } cases[] = {
      {{0x11, 0x11, 0x12}, {0x11}, true, {1, 0, 0}},
      {{0x11, 0x11, 0x12}, {0x11, 0x11}, true, {1, 1, 0}},
      {{0x11, 0x12}, {0x12, 0x19}, false, {0, 0}},
      {{0x11, 0x12}, {0x11, 0x11}, false, {0, 0}},
      {{0x11}, {}, true, {0}},
  };
  for (const Case& c : cases) {
    TMAHS_C list;
    logic.MAHS_MAHCS(c.list, list);
    EXPECT_EQ(logic.DISABLE_MAHCS(list, c.disabled), c.result);
    std::vector<int> marks;
    for (const TMAH_C& t : list) marks.push_back(t.disable);
    EXPECT_EQ(marks, c.marks);
  }
}

TEST_F(DisplayTest, TheActionPanelByPowersAndStep) {
  // At step 9 nothing is touched, even with many power bits set. At step 10 the powers of server
  // seat 2 decide: POWER_TKONG turns on the kong button, while POWER_PLAY turns on none of the
  // seven, and then the meld list and the panel are hidden too.
  struct Case {
    int step;
    int power;
    std::vector<std::string> log;
  } cases[] = {
      {9, 0xFFF, {}},
      {10,
       CCMahJudge::POWER_CANCEL | CCMahJudge::POWER_PUNG | CCMahJudge::POWER_TKONG,
       {"render KW_ACT_BTN_CANCEL 1", "render KW_ACT_BTN_CHOW 0", "render KW_ACT_BTN_PUNG 1",
        "render KW_ACT_BTN_HU 0", "render KW_ACT_BTN_KONG 1", "render KW_ACT_BTN_WAIT 0",
        "render KW_ACT_BTN_REPLACE 0", "render KW_ACT_PANEL 1", "arrange GV KW_ACT_BUFFER",
        "arrange GV KW_ACT_PANEL"}},
      {10,
       CCMahJudge::POWER_PLAY,
       {"render KW_ACT_BTN_CANCEL 0", "render KW_ACT_BTN_CHOW 0", "render KW_ACT_BTN_PUNG 0",
        "render KW_ACT_BTN_HU 0", "render KW_ACT_BTN_KONG 0", "render KW_ACT_BTN_WAIT 0",
        "render KW_ACT_BTN_REPLACE 0", "render KW_COMB_LIST 0", "render KW_ACT_PANEL 0"}},
  };
  for (const Case& c : cases) {
    md()->set_game_step_id(c.step);
    md()->set_act_power(2, c.power);
    view().clear();
    logic.CCMahLogic::ShowActionPanel(1);
    EXPECT_EQ(view().log, c.log) << c.power;
  }
  // Step 10 still holds from the last case, yet hiding logs the panel alone and leaves the buttons
  // and the meld list as they were.
  view().clear();
  logic.CCMahLogic::ShowActionPanel(0);
  EXPECT_THAT(view().log, ElementsAre("render KW_ACT_PANEL 0"));
}

// Shown buttons are packed from the left and hidden ones take no room. Cancel is 100 wide at 0,
// and chow starts at 146, 46 past its end. Chow ends at 246 and kong starts 6 further, at 252. The
// panel then shrinks from 400 to 312, the right edge of kong at 252 + 60.
TEST_F(DisplayTest, TheRulesetLaysTheShownButtonsOutInARow) {
  GUI* panel = frame->add("KW_ACT_PANEL", 400, 100);
  struct Button {
    const char* key;
    int width;
    bool shown;
  } buttons[] = {{"KW_ACT_BTN_CANCEL", 100, true},
                 {"KW_ACT_BTN_CHOW", 100, true},
                 {"KW_ACT_BTN_PUNG", 80, false},
                 {"KW_ACT_BTN_KONG", 60, true},
                 {"KW_ACT_BTN_HU", 50, false}};
  std::vector<GUI*> made;
  for (const Button& b : buttons) {
    auto* button = new GUI();
    button->Create(b.key, b.width, 30, nullptr, nullptr);
    panel->AppendChild(button, 0, 0);
    button->SetRender(b.shown);
    // Registering the button under its key is what lets the logic find it; erasing such an entry
    // below is how the test makes a widget missing.
    frame->widgets[b.key] = button;
    made.push_back(button);
  }
  md()->set_game_step_id(9);  // the base shows nothing, the row is laid out anyway
  logic.ShowActionPanel(0);
  EXPECT_EQ(made[0]->GetStartPos(), (Point{0, 40}));
  EXPECT_EQ(made[1]->GetStartPos(), (Point{146, 40}));
  EXPECT_EQ(made[3]->GetStartPos(), (Point{252, 40}));
  EXPECT_EQ(panel->GetSize(), (Size{312, 182}));
  EXPECT_EQ(view().log.back(), "arrange KW_ACT_PANEL");
  // Without one of the six widgets the buttons stay where they are.
  frame->widgets.erase("KW_ACT_BTN_HU");
  // The row would not produce 7, 7, so this position shows whether the layout ran. The button
  // taken away was hidden and had no place in the row, so its absence alone stops the layout.
  made[1]->SetStartPos(7, 7);
  logic.ShowActionPanel(0);
  EXPECT_EQ(made[1]->GetStartPos(), (Point{7, 7}));
}

TEST_F(DisplayTest, TrustByStepAndLooker) {
  // At step 0 the flag is stored and the trust button disabled, but the panel stays hidden; at
  // step 10 the panel follows the flag. A player in state 5 changes neither the views nor the
  // flag.
  struct Case {
    int step;
    int state;
    signed char on;
    std::vector<std::string> log;
    bool stored;
  } cases[] = {
      {0,
       0,
       1,
       {"render KW_TRUST_PANEL 0", "render KW_BTN_NOT_TRUST 0", "enable KW_BTN_TRUST 0"},
       true},
      {10,
       0,
       1,
       {"render KW_TRUST_PANEL 1", "render KW_BTN_NOT_TRUST 1", "enable KW_BTN_TRUST 0"},
       true},
      {10,
       0,
       0,
       {"render KW_TRUST_PANEL 0", "render KW_BTN_NOT_TRUST 0", "enable KW_BTN_TRUST 1"},
       false},
      {10, 5, 1, {}, false},
  };
  for (const Case& c : cases) {
    // Without this the flag set by an earlier case would still be there, and the state 5 case
    // could not show that nothing was written.
    md()->settrust(2, false);
    md()->set_game_step_id(c.step);
    frame->players.at(1002).state = c.state;
    view().clear();
    logic.SetTrust(c.on);
    EXPECT_EQ(view().log, c.log);
    EXPECT_EQ(md()->istrust(2), c.stored);
  }
}

TEST_F(DisplayTest, WindsDealerAndBaseInBothVersions) {
  md()->setbanker(3);
  md()->set_lao_zhuang(2);
  md()->set_base_score(30);
  frame->online = true;
  // The dealer takes frame 0 and the others count on in seat order. Server seat 3 is local seat 2,
  // so local seats 2, 3, 0, 1 get frames 0 to 3.
  logic.CCMahLogic::ShowMenFeng(static_cast<signed char>(1));
  EXPECT_THAT(view().lines("frame"), ElementsAre("frame KW_MEN_FENG_2 0", "frame KW_MEN_FENG_3 1",
                                                 "frame KW_MEN_FENG_0 2", "frame KW_MEN_FENG_1 3"));
  view().clear();
  logic.CCMahLogic::ShowLaoZhuang(1);
  // The repeat frame counts from zero as well: a count of 2 is frame 1.
  EXPECT_THAT(view().log, ElementsAre("frame KW_LAO_ZHUANG_2 1", "render KW_LAO_ZHUANG_2 1",
                                      "arrange KW_LAO_ZHUANG_2"));
  view().clear();
  logic.CCMahLogic::ShowBaseScore(1);
  EXPECT_THAT(view().log, ElementsAre("number KW_BASE_SCORE 30", "text KW_BASE_SCORE 30",
                                      "render KW_BASE_SCORE_BACK 1", "arrange KW_BASE_SCORE"));
  frame->online = false;
  view().clear();
  logic.ShowBaseScore(1);
  // Offline the 30 is written first and 100 over it, so the order of the two writes decides what
  // the player sees.
  EXPECT_EQ(view().lines("text"),
            (std::vector<std::string>{"text KW_BASE_SCORE 30", "text KW_BASE_SCORE 100"}));

  // The ruleset: the dealer-repeat strip and the base score widget.
  auto* strip = frame->add("GAME_LAOZHUANG_2", 20, 20);
  auto* base = frame->add<uiTextCtrl>("KW_BASE_SCORE", 40, 20);
  frame->online = true;
  view().clear();
  logic.ShowMenFeng(static_cast<signed char>(1));
  EXPECT_THAT(view().lines("render"),
              ElementsAre("render GAME_LAOZHUANG_0 0", "render GAME_LAOZHUANG_1 0",
                          "render GAME_LAOZHUANG_2 0", "render GAME_LAOZHUANG_3 0"));
  // The logged render lines hide the four strips. The dealer's strip is read from the widget
  // itself, since showing it is not among those lines. After the call the dealer, seat 3, is also
  // the seat to play.
  EXPECT_TRUE(strip->IsRender());
  EXPECT_EQ(md()->get_who_play(), 3);
  EXPECT_STREQ(base->GetText(), "30");
  frame->online = false;
  logic.ShowMenFeng(static_cast<signed char>(1));
  EXPECT_STREQ(base->GetText(), "100");
  view().clear();
  logic.ShowMenFeng(static_cast<signed char>(0));
  EXPECT_EQ(view().lines("render").back(), "render KW_BASE_SCORE 0");

  struct Strip {
    int count;
    short local;
    bool shown;
  } strips[] = {{5, 2, true}, {3, 4, false}, {0, 2, false}};
  // A strip shows for a count above zero at a real seat: count 5 still shows, while local seat 4
  // and count 0 do not. Render is turned off first, so a shown strip is the work of this call.
  for (const Strip& s : strips) {
    strip->SetRender(0);
    logic.SetLaoZhuangNum(s.count, s.local, 1);
    EXPECT_EQ(strip->IsRender() != 0, s.shown) << s.count;
  }
}

TEST_F(DisplayTest, DealerRepeatFramesFollowTheCount) {
  WidgetFiles files;
  auto* strip = frame->add<FrameRecorder>("GAME_LAOZHUANG_1", 20, 20);
  auto* text = frame->add<FrameRecorder>("GAME_LAOZHUANG_TEXT", 20, 20);
  ASSERT_TRUE(strip->AttachAnimate("W.Four", FALSE));
  ASSERT_TRUE(text->AttachAnimate("W.Four", FALSE));
  // The frame is the count less one and stops at 2, so counts 1, 3 and 5 give 0, 2, 2 on the strip
  // and on the text.
  for (const int count : {1, 3, 5}) logic.SetLaoZhuangNum(count, 1, 1);
  EXPECT_THAT(strip->frames, ElementsAre(0, 2, 2));
  EXPECT_THAT(text->frames, ElementsAre(0, 2, 2));
  // The ruleset's text follows counts 1 to 3 only, whatever the show flag.
  text->frames.clear();
  // Count 2 records frame 1, and count 4 adds no frame, unlike the direct calls above, where 5 was
  // held at the last frame.
  for (const int count : {2, 4}) {
    md()->set_lao_zhuang(count);
    logic.ShowLaoZhuang(0);
  }
  EXPECT_THAT(text->frames, ElementsAre(1));
  EXPECT_FALSE(text->IsRender());
}

TEST_F(DisplayTest, RulesetNamePlatesShowScoresAndCoinsIn64Bits) {
  FakePlayer& player = frame->players.at(1000);
  player.nickname = "南";
  // The score does not fit in 32 bits: cut to that size, 5000000000 would print as 705032704.
  player.score = 5'000'000'000LL;
  struct Case {
    const char* what;
    int roomMode;
    bool online;
    bool console;
    bool match;
    const char* text;
  } cases[] = {
      {"play-type score", 0, true, false, false, "南  (开心豆5000000000)"},
      {"single-player coins", 0, false, true, false, "南  (开心豆10000)"},
      {"match score", 300, true, false, true, "比赛玩家0号  (积分-3)"},
      {"no match record keeps the old text", 300, true, false, false, "比赛玩家0号  (积分-3)"},
  };
  // The order of the cases matters. The last one has no match record, so the plate is not
  // rewritten, and it expects the text the third case left there.
  for (const Case& c : cases) {
    services.roomMode = c.roomMode;
    services.matchScores.clear();
    if (c.match) services.matchScores[100] = -3;
    frame->online = c.online;
    // The offline case reads its 10000 coins with a fresh ConsolePlayerInfo in place, not from the
    // player's score; the other cases run with a null one.
    logic.m_lpConsoleInfo[0].reset(c.console ? new ConsolePlayerInfo : nullptr);
    logic.ShowPlayerName(3, 1);
    EXPECT_EQ(at("KW_PLAYER_NAME_3").text, c.text) << c.what;
  }
}

TEST_F(DisplayTest, RulesetClockWaitsForPlay) {
  // Step 0 lets the clock run just as step 10 does, while 1, 6 and 9 hold it back, so the rule is
  // not a plain lower bound.
  for (const auto& [step, shown] : std::vector<std::pair<int, bool>>{
           {1, false}, {6, false}, {9, false}, {10, true}, {0, true}}) {
    md()->set_game_step_id(step);
    view().clear();
    logic.ShowClock(1, 10);
    EXPECT_EQ(view().lines("clock").size(), shown ? 1u : 0u) << step;
  }
}

TEST_F(DisplayTest, TheWallStrip) {
  // The strip has six places: backs 0x72, a 0 at the end, and index 3 where a tile may be
  // revealed. A joker 0x35 is drawn there with mark 1, and the opened tile {3, 0x19} is drawn at
  // the index it names, without a mark.
  struct Case {
    MAHS jokers;
    std::vector<TWALLMAH> opens;
    std::vector<int> faces, marks;
  } cases[] = {
      {{0x35}, {}, {0x72, 0x72, 0x72, 0x35, 0x72, 0}, {0, 0, 0, 1, 0, 0}},
      {{}, {{3, 0x19}}, {0x72, 0x72, 0x72, 0x19, 0x72, 0}, {0, 0, 0, 0, 0, 0}},
      {{}, {}, {0x72, 0x72, 0x72, 0x72, 0x72, 0}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    md()->setjokers(c.jokers);
    md()->setopens(c.opens);
    ViewTiles tiles;
    for (const TMAH_C& t : logic.WallStrip()) tiles.push_back({t.mah, t.disable, t.joker});
    EXPECT_EQ(Faces(tiles), c.faces);
    EXPECT_EQ(Jokers(tiles), c.marks);
  }
  // Before the first deal, or without its widget, the strip is not touched.
  GUI* wall = frame->add("GAME_WALL_MAH", 100, 20);
  md()->set_game_step_id(5);
  // The argument is 0 in both calls, so the step makes the difference: at 5 the widget is left as
  // it is, at 6 it is hidden.
  logic.ShowWall(static_cast<signed char>(0));
  EXPECT_TRUE(wall->IsRender());
  md()->set_game_step_id(6);
  logic.ShowWall(static_cast<signed char>(0));
  EXPECT_FALSE(wall->IsRender());
}

TEST_F(DisplayTest, FanRowsOfTheEndPanel) {
  std::vector<TFANCNT> fans;
  // Ten fans are more than the panel takes. The total of 16 is eight rows of x2, not ten, and
  // KW_END_FAN_0_7 is the eighth row.
  for (int i = 0; i < 10; ++i) fans.push_back({1001, 3});
  md()->set_hu_fancnts(3, fans);
  logic.SetFanInfo(3);
  const std::string row = std::string("爆头") + std::string(12, ' ') + "x2";
  EXPECT_EQ(at("KW_END_FAN_0_0").text, row);
  EXPECT_EQ(at("KW_END_FAN_0_7").visible, 1);
  EXPECT_EQ(at("KW_END_FANS_0").visible, 1);
  EXPECT_EQ(at("KW_END_FANCNT_TOTAL").text, "共计:            16番");
  EXPECT_EQ(view().log.back(), "arrangeex KW_END_FANS_0");
  // An empty list has to hide the rows and the total, or the fans of the previous call would stay
  // on the panel.
  md()->set_hu_fancnts(3, {});
  logic.SetFanInfo(3);
  EXPECT_EQ(at("KW_END_FAN_0_0").visible, 0);
  EXPECT_EQ(at("KW_END_FANCNT_TOTAL").visible, 0);
}

TEST_F(DisplayTest, ClearTableInOrder) {
  GUI* guide = frame->add("kw_PLAYMAH1", 20, 20);
  logic.m_bEnteredWithFlag = 1;
  EXPECT_EQ(logic.ClearTable(), 1);
  EXPECT_FALSE(guide->IsVisible());
  EXPECT_EQ(logic.m_bEnteredWithFlag, 0);
  // The ruleset's nine lines are compared exactly, as they must come before the framework's; the
  // later ones are checked by relative order.
  EXPECT_THAT(
      std::vector<std::string>(view().log.begin(), view().log.begin() + 9),
      ElementsAre("render KW_ACT_BTN_HU 0", "render GAME_WALL_MAH_NUM 0", "render GAME_WALL_MAH 0",
                  "render GAME_LAOZHUANG_0 0", "render GAME_LAOZHUANG_1 0",
                  "render GAME_LAOZHUANG_2 0", "render GAME_LAOZHUANG_3 0",
                  "render GAME_LAOZHUANG_TEXT 0", "render KW_END_PANEL 0"));
  // Then the base in its order, the tool's views last.
  const auto& log = view().log;
  // This gives the first occurrence, so a line logged twice counts where it first appears, and
  // other lines may stand between two entries of the order.
  auto index = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  // Local seat 0 speaks for its group here; the fan-out over the four seats has its own test
  // above.
  const std::vector<std::string> order = {
      "player KW_PLAYER_MAH_0 9",   "outs KW_OUT_MAH_0 2",      "render KW_FLOWER_0 0",
      "render KW_WAIT_SIGN_0 0",    "render KW_COMB_LIST 0",    "render KW_ACT_PANEL 0",
      "render KW_QUAN_FENG 0",      "render KW_LAO_ZHUANG_0 0", "render KW_BASE_SCORE_BACK 0",
      "stub ShowEndPanel 0",        "kill KW_MAH_CLOCK",        "render KW_TO_SPECF_PANEL 0",
      "render KW_BTN_SPECF_HAND 0", "render KW_BTN_SPECF_REQ 0"};
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(index(order[i - 1]), index(order[i])) << order[i];
  EXPECT_EQ(log.back(), "render KW_BTN_SPECF_END 0");
}

TEST_F(DisplayTest, RulesetTextsOnBitmapFontWidgets) {
  WidgetFiles files;
  // The same key holds a uiTextCtrl in the winds test, so the ruleset has to write its text to
  // both kinds of widget.
  auto* base = frame->add<uiBMText>("KW_BASE_SCORE", 0, 0);
  frame->online = true;
  logic.SetCurrentBase(25, 1);
  EXPECT_STREQ(base->GetText(), "25");
  // Another kind of widget is skipped as if missing.
  frame->add("KW_BASE_SCORE", 10, 10);
  logic.SetCurrentBase(26, 1);
  // The pointer still refers to the first widget, whose key now belongs to a plain GUI; 25 shows
  // that the second call did not reach it.
  EXPECT_STREQ(base->GetText(), "25");
}

}  // namespace
