// The judge's creation, resets and the set-up of a hand, with scripted and
// seeded draws.
#include "server/GameSteps.h"

#include "rules/CMahRule.h"
#include "tests/rules/ScriptedChance.h"
#include "tests/rules/SeededChance.h"
#include "tests/server/JudgeTable.h"

#include <gtest/gtest.h>

namespace {

TEST(JudgeCreateTest, NewJudgeIsResetAndKeepsTheRuleDefaults) {
  JudgeTable t;
  EXPECT_TRUE(t.judge->check());
  EXPECT_FALSE(t.judge->isclient());
  EXPECT_EQ(t.judge->get_max_player(), 4);
  EXPECT_EQ(t.md->getju(), 0);
  EXPECT_EQ(t.md->getpan(), 0);
  EXPECT_EQ(t.md->get_quan_feng(), 0x41);
  EXPECT_EQ(t.md->getdesc(), 1);
  EXPECT_EQ(t.judge->lao_zhuang_num, 1);
  EXPECT_EQ(t.judge->is_open_cs, 0);
  EXPECT_EQ(t.judge->is_zhua_da, 1);
  EXPECT_EQ(t.judge->qiang_gang_hu, 0);
  EXPECT_EQ(t.judge->xian_not_san_tan, 2);
  EXPECT_TRUE(t.judge->san_lao_zhuang_zimo);
  EXPECT_FALSE(t.judge->sz_san_lao_zhuang);
  CSMahJudge::release_mah_judge(nullptr);
}

TEST(JudgeCreateTest, SeatHelpers) {
  JudgeTable t;
  EXPECT_EQ(t.judge->nextseat(3), 0);
  EXPECT_EQ(t.judge->nextseat(1), 2);
  EXPECT_EQ(t.judge->next_quan_feng(0x41), 0x42);
  EXPECT_EQ(t.judge->next_quan_feng(0x44), 0x41);
  // A tile that is none of the four winds falls back to 0x41.
  EXPECT_EQ(t.judge->next_quan_feng(0x11), 0x41);
  EXPECT_TRUE(t.judge->checkseat(3));
  EXPECT_FALSE(t.judge->checkseat(4));
  EXPECT_FALSE(t.judge->checkseat(-1));
  // A seat with a hu type is out of play and gets skipped. Once seats 0, 2 and 3 all have one, the
  // search comes round to the seat it started from.
  t.md->set_hu_type(2, 1);
  EXPECT_EQ(t.judge->nextplaying(1), 3);
  t.md->set_hu_type(0, 1);
  t.md->set_hu_type(3, 1);
  EXPECT_EQ(t.judge->nextplaying(1), 1);
}

// One row of input and expectation for initpan. The dice are written as faces from 1 to 6, and the
// level before matters when the banker stays; a new banker starts from the switch instead.
struct PanCase {
  const char* what;
  int pan;          // hand number before
  int level;        // banker level before
  int first_level;  // the first banker level switch
  bool dice_switch;
  unsigned char end;  // end type of the hand before
  long die1, die2;
  int want_level;
  bool want_raised;
  short want_banker;
};

class InitPanTest : public ::testing::TestWithParam<PanCase> {};

TEST_P(InitPanTest, DiceAndBankerLevel) {
  const PanCase& c = GetParam();
  JudgeTable t;
  t.md->setpan(c.pan);
  t.md->set_lao_zhuang(c.level);
  t.md->setbanker(0);
  t.md->set_end_type(c.end);
  t.md->set_hu_idx(1, 1);  // seat 1 won the hand before
  t.judge->lao_zhuang_num = c.first_level;
  t.judge->sz_san_lao_zhuang = c.dice_switch;
  // Draws count from zero, so a face is its draw plus one. The script follows the order in which
  // initpan draws: first die, second die, then the banker, which shows in the rows with pan 0.
  ScriptedChance chance({c.die1 - 1, c.die2 - 1, 2});  // the banker draw picks seat 2
  t.judge->initpan();
  EXPECT_EQ(t.md->getpan(), c.pan + 1);
  EXPECT_EQ(t.judge->chip1, c.die1);
  EXPECT_EQ(t.judge->chip2, c.die2);
  EXPECT_EQ(t.md->get_lao_zhuang(), c.want_level);
  EXPECT_EQ(t.judge->dice_raised, c.want_raised);
  EXPECT_EQ(t.md->getbanker(), c.want_banker);
  // The winner and the end type decide the banker change, so initpan may clear them only after
  // that decision.
  EXPECT_EQ(t.md->get_hu_idx(1), 0);
  EXPECT_EQ(t.md->get_end_type(), 0);
}

// The first banker level is held within 1 to 3, and a kept deal adds one up to 3. With the dice
// switch on, a double or a sum of nine gives level 3: in nine_acts_as_double the kept deal alone
// would turn 1 into 2, as in eight_changes_nothing, and 4 + 5 makes it 3. dice_raised is false
// just in the row where a double finds the level already at 3. End type 1 or 2 with seat 1 as
// winner moves the banker from 0 to 1; end type 0 leaves it.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitPanTest,
    ::testing::Values(
        PanCase{"first_hand_draws_banker", 0, 0, 1, false, 0, 1, 2, 1, true, 2},
        PanCase{"first_level_clamped_up", 0, 0, 0, false, 0, 1, 2, 1, true, 2},
        PanCase{"first_level_clamped_down", 0, 0, 7, false, 0, 1, 2, 3, true, 2},
        PanCase{"double_raises_level_1", 0, 0, 1, true, 0, 3, 3, 3, true, 2},
        PanCase{"double_at_level_3_clears_flag", 1, 3, 1, true, 0, 3, 3, 3, false, 0},
        PanCase{"nine_acts_as_double", 1, 1, 1, true, 0, 4, 5, 3, true, 0},
        PanCase{"four_four_is_double", 1, 1, 1, true, 0, 4, 4, 3, true, 0},
        PanCase{"eight_changes_nothing", 1, 1, 1, true, 0, 3, 5, 2, true, 0},
        PanCase{"double_without_switch", 1, 1, 1, false, 0, 3, 3, 2, true, 0},
        PanCase{"kept_deal_stays_at_3", 3, 3, 1, false, 0, 1, 2, 3, true, 0},
        PanCase{"new_banker_starts_at_switch", 3, 3, 2, false, 1, 1, 2, 2, true, 1},
        PanCase{"discard_win_of_other_seat", 1, 2, 1, false, 2, 1, 2, 1, true, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(JudgeSetupTest, BankerWinKeepsDeal) {
  JudgeTable t;
  t.md->setbanker(1);
  t.md->set_hu_idx(1, 1);
  t.md->set_end_type(1);
  EXPECT_FALSE(t.judge->changebanker());
  t.md->setbanker(0);
  EXPECT_TRUE(t.judge->changebanker());
  t.md->set_end_type(5);  // drawn under banker type 1: no change
  EXPECT_FALSE(t.judge->changebanker());
  // The same drawn hand moves the banker under banker type 0, but end type 4 keeps the deal even
  // then.
  t.md->set_banker_type(0);
  EXPECT_TRUE(t.judge->changebanker());
  t.md->set_end_type(4);
  EXPECT_FALSE(t.judge->changebanker());
}

struct BreakCase {
  unsigned char die1, die2;
  short banker;
  short asc, desc;
};

class InitFirstTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(InitFirstTest, BreakPositions) {
  const BreakCase& c = GetParam();
  JudgeTable t;
  t.md->setbanker(c.banker);
  // chip(4) takes its faces from chip1 and chip2, so they must be set before it; initfirst then
  // works from the recorded throw.
  t.judge->chip1 = c.die1;
  t.judge->chip2 = c.die2;
  t.judge->chip(4);
  TCHIPGROUP chips;
  ASSERT_TRUE(t.md->getchips(4, chips));
  EXPECT_EQ(chips.chip_seat, c.banker);
  t.judge->initfirst();
  EXPECT_EQ(t.md->getasc(), c.asc);
  EXPECT_EQ(t.md->getdesc(), c.desc);
  EXPECT_EQ(t.md->get_first_asc(), c.asc);
  EXPECT_EQ(t.md->get_first_desc(), c.desc);
  EXPECT_EQ(t.md->get_first_seat(), c.banker);
}

// All four rows fit asc = 34 * w + 33 - 2 * sum, with w = (banker + sum - 1) mod 4, and desc one
// place further on. Dice 3 and 4 with banker 3 give sum 7, w = 9 mod 4 = 1 and asc = 34 + 33 - 14
// = 53.
INSTANTIATE_TEST_SUITE_P(Cases, InitFirstTest,
                         ::testing::Values(BreakCase{1, 1, 2, 131, 132}, BreakCase{6, 6, 0, 111, 112},
                                           BreakCase{1, 1, 3, 29, 30}, BreakCase{3, 4, 3, 53, 54}));

TEST(JudgeSetupTest, InitFirstWithoutThrowOrWithBadWallKeepsTheReset) {
  JudgeTable t;
  t.judge->initfirst();
  EXPECT_EQ(t.md->getasc(), 0);
  EXPECT_EQ(t.md->getdesc(), 1);
  t.judge->chip(4);
  t.md->set_wall_nums("68,68");
  t.judge->initfirst();
  EXPECT_EQ(t.md->getasc(), 0);
}

TEST(JudgeSetupTest, SecondThrowSeatFollowsTheFirst) {
  JudgeTable t;
  t.md->setbanker(3);
  t.judge->chip1 = 2;
  t.judge->chip2 = 1;
  t.judge->chip(4);
  // These draws become the faces 5 and 1. They do not decide the seat, the first throw's sum of 3
  // does; a sum of 6 would give 3 + 5 = 8, which is seat 0.
  ScriptedChance chance({4, 0});
  t.judge->chip(5);
  TCHIPGROUP chips;
  ASSERT_TRUE(t.md->getchips(5, chips));
  EXPECT_EQ(chips.chips, MAHS({5, 1}));
  EXPECT_EQ(chips.chip_seat, 1);  // 3 + (3 - 1) mod 4 = 5, less 4
}

TEST(JudgeSetupTest, DealWithoutShuffleGivesThirteenEachAndTheBankerOneMore) {
  JudgeTable t;
  // Every shuffle draw 0 leaves the rule's order; dice 2 and 3; banker 1.
  std::vector<long> script(2000, 0);
  script.insert(script.end(), {1, 2, 1});
  ScriptedChance chance(script);
  t.judge->startgame();
  // Another number of shuffle draws would put the dice and the banker on the wrong script values,
  // and this count shows it at once.
  EXPECT_EQ(chance.draws(), 2003u);
  MAHS wall;
  t.md->getwalls(wall);
  MAHS all;
  t.judge->getmr()->get_all_mahs(all);
  ASSERT_EQ(wall, all);
  t.judge->chip(4);
  t.judge->initfirst();
  t.judge->takefirst();
  EXPECT_EQ(t.md->getbanker(), 1);
  for (short s = 0; s < 4; ++s) {
    MAHS hands;
    t.md->gethands(s, hands);
    // Seat s gets the 13 tiles from wall[1 + 13 * s] on, so seat 3 ends at wall[52] and the
    // banker's extra tile is wall[53]. That leaves 136 - 53 = 83 tiles, running from wall[54]
    // round to wall[0].
    EXPECT_EQ(hands, MAHS(wall.begin() + 1 + 13 * s, wall.begin() + 14 + 13 * s)) << s;
  }
  MAHS danfang;
  t.md->getdanfang(1, danfang);
  EXPECT_EQ(danfang, MAHS({wall[53]}));
  MAHS rest;
  t.md->getwalls(rest);
  ASSERT_EQ(rest.size(), 83u);
  EXPECT_EQ(rest.back(), wall[0]);
  EXPECT_EQ(rest.front(), wall[54]);
  EXPECT_EQ(t.md->getstate(0), 3);
  EXPECT_EQ(t.md->get_who_play(), 1);
  int power = 0;
  t.md->get_act_power(1, power);
  EXPECT_TRUE(power & CSMahJudge::POWER_PLAY);
}

TEST(JudgeSetupTest, DealGivesSpecifiedTilesFirst) {
  JudgeTable t;
  SeededChance chance(7);
  t.judge->startgame();
  t.judge->chip(4);
  t.judge->initfirst();
  const short banker = t.md->getbanker();
  // The three specified tiles fill the first places of seat 2; the deal adds ten more to reach 13.
  t.md->setspecfs(2, {0x41, 0x41, 0x41});
  t.md->set_specf_danfang(banker, {0x52});
  t.judge->takefirst();
  MAHS hands;
  t.md->gethands(2, hands);
  ASSERT_EQ(hands.size(), 13u);
  EXPECT_EQ(MAHS(hands.begin(), hands.begin() + 3), MAHS({0x41, 0x41, 0x41}));
  MAHS danfang;
  t.md->getdanfang(banker, danfang);
  EXPECT_EQ(danfang, MAHS({0x52}));
  // This is the count after a plain deal, so the specified tiles are taken out of the wall and not
  // added to it.
  EXPECT_EQ(t.md->countwalls(), 83);
}

TEST(JudgeSetupTest, OpenedTileBecomesTheJoker) {
  JudgeTable t;
  SeededChance chance(11);
  t.judge->is_open_cs = 1;
  t.deal();
  // One tile fewer than the 83 of a plain deal, because the opened tile leaves the wall; the drawn
  // count goes from 19 to 20 with it.
  EXPECT_EQ(t.md->countwalls(), 82);
  EXPECT_EQ(t.md->get_drawn_cnt(), 20);
  std::vector<TWALLMAH> opens;
  t.md->getopens(opens);
  ASSERT_EQ(opens.size(), 1u);
  short place = static_cast<short>(t.md->getdesc() + 19);
  if (place >= 136) place -= 136;
  EXPECT_EQ(opens[0].place, place);
  TJOKERDATA jokers;
  t.md->get_joker_data(jokers);
  EXPECT_EQ(jokers.jokers, MAHS({opens[0].mah}));
  EXPECT_EQ(jokers.instds, MAHS({0x53}));
}

TEST(JudgeSetupTest, OpenedPlaceWrapsRoundTheWall) {
  JudgeTable t;
  t.judge->is_open_cs = 1;
  t.wall("17'18");
  // 120 + 19 = 139 runs past the 136 places and wraps to 3. The place follows from desc, not from
  // the position of the tile in this wall of two.
  t.md->setdesc(120);
  t.judge->initopens();
  std::vector<TWALLMAH> opens;
  t.md->getopens(opens);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].place, 3);
  EXPECT_EQ(opens[0].mah, 0x11);
  EXPECT_EQ(t.md->countwalls(), 1);
}

TEST(JudgeSetupTest, WithoutOpeningTheJokerIsRedDragon) {
  JudgeTable t;
  SeededChance chance(3);
  t.deal();
  EXPECT_EQ(t.md->get_drawn_cnt(), 19);
  EXPECT_EQ(t.md->countwalls(), 83);
  TJOKERDATA jokers;
  t.md->get_joker_data(jokers);
  EXPECT_EQ(jokers.jokers, MAHS({0x53}));
  EXPECT_EQ(jokers.instds, MAHS({0x53}));
}

TEST(JudgeSetupTest, WallThatDoesNotMatchTheTilesStaysEmpty) {
  JudgeTable t;
  // Three walls of 34 give 102 places for 136 tiles, and mixmah then puts up nothing at all rather
  // than a part of the set.
  t.md->set_wall_nums("34,34,34");
  t.judge->mixmah();
  EXPECT_EQ(t.md->countwalls(), 0);
  EXPECT_EQ(t.md->get_wall_all(), 102);
}

TEST(JudgeSetupTest, DrawnAndEnd) {
  JudgeTable t;
  // Given before the call to show that drawn keeps a hu type already set, while seat 0, which has
  // none, gets 5.
  t.md->set_hu_type(2, 1);
  EXPECT_TRUE(t.judge->drawn());
  EXPECT_EQ(t.md->get_end_type(), 5);
  EXPECT_EQ(t.md->get_hu_type(0), 5);
  EXPECT_EQ(t.md->get_hu_type(2), 1);
  t.md->set_game_step_id(STEP_PLAY_MAH);
  t.judge->endgame();
  EXPECT_EQ(t.md->get_game_step_id(), 0);
}

}  // namespace
