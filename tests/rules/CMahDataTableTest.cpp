/*
 * Drives a CMahData object through its public calls and compares its answers with fixed values.
 * The wall is held as three things that the tests set apart from each other: a queue of tiles, a
 * ring of places with two moving ends (asc counts down, desc counts up), and lists of opened and
 * invalid places that the ends skip. A draw takes the queue's front and records the place it came
 * from, so tile and place can be checked separately. The later tests cover state codes, the result
 * text, power bits per seat, jokers, chips and specf lists.
 */
#include "rules/CMahData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The parentheses matter: they ask for n tiles of value 0, the value that stands for an empty
// place in the wall sections below.
MAHS zeros(std::size_t n) { return MAHS(n, 0); }

TEST(MahDataRingTest, NextPlacesWrapAroundTheRing) {
  CMahData md;
  EXPECT_EQ(md.get_next_asc(0), 135);
  EXPECT_EQ(md.get_next_asc(5), 4);
  EXPECT_EQ(md.get_next_desc(135), 0);
  EXPECT_EQ(md.get_next_desc(5), 6);
  md.set_wall_all(8);
  EXPECT_EQ(md.get_next_asc(0), 7);
  EXPECT_EQ(md.get_next_desc(7), 0);
  // With eight places a remainder would give 301 % 8 = 5; the expected 0 shows that every place
  // past the last goes to the start.
  EXPECT_EQ(md.get_next_desc(300), 0) << "a place beyond the ring comes back to its start";
}

// A wall of size 136 whose queue holds the given tiles.
struct WallFixture : ::testing::Test {
  CMahData md;
  void SetUp() override { md.setwalls({0x11, 0x12, 0x13}); }
};

// Place 10 is opened and 9 invalid, so the draw happens at 8 and leaves asc at 7. The tiles named
// in the two lists are not drawn; one tile leaves the queue of three.
TEST_F(WallFixture, TakeascSkipsOpenedAndInvalidPlaces) {
  md.setasc(10);
  md.addopen({10, 0x35});
  md.addinvld({9, 0x36});
  EXPECT_EQ(md.takeasc(), 0x11) << "the front of the queue, whatever the place";
  EXPECT_EQ(md.get_just_index(), 8);
  EXPECT_EQ(md.get_just_took(), 0x11);
  EXPECT_EQ(md.getasc(), 7);
  EXPECT_EQ(md.countwalls(), 2);
}

// From 134 the skip passes 135 and wraps to 0, where the draw is recorded. Drawing at the desc end
// takes the front of the same queue, hence 0x11 again.
TEST_F(WallFixture, TakedescSkipsAcrossTheEndOfTheRing) {
  md.setdesc(134);
  md.addopen({134, 0x35});
  md.addinvld({135, 0x36});
  EXPECT_EQ(md.takedesc(), 0x11);
  EXPECT_EQ(md.get_just_index(), 0);
  EXPECT_EQ(md.getdesc(), 1);
}

// A draw of 0 means the queue was empty, yet the place is still used up: asc goes from 3 to 2 as
// for a real tile.
TEST_F(WallFixture, DrawingFromAnEmptyQueueGivesZeroAndStillMoves) {
  md.clearwalls();
  md.setasc(3);
  EXPECT_EQ(md.takeasc(), 0);
  EXPECT_EQ(md.get_just_took(), 0);
  EXPECT_EQ(md.get_just_index(), 3);
  EXPECT_EQ(md.getasc(), 2);
  EXPECT_EQ(md.popwall(), 0);
}

// With all four places opened the skip has nowhere to stop, so after one round it stays where it
// began. Asc draws at 2 and moves to 1; desc draws at 3 and wraps to 0.
TEST_F(WallFixture, SkipLoopEndsWhenEveryPlaceIsBlocked) {
  md.set_wall_all(4);
  for (short place = 0; place < 4; ++place) md.addopen({place, 0x21});
  md.setasc(2);
  EXPECT_EQ(md.get_next_legal_asc(), 2);
  EXPECT_EQ(md.takeasc(), 0x11);
  EXPECT_EQ(md.get_just_index(), 2);
  EXPECT_EQ(md.getasc(), 1);

  md.setdesc(3);
  EXPECT_EQ(md.takedesc(), 0x12);
  EXPECT_EQ(md.get_just_index(), 3);
  EXPECT_EQ(md.getdesc(), 0);
}

TEST_F(WallFixture, AWallOfSizeZeroSkipsNothing) {
  md.set_wall_all(0);
  md.setasc(5);
  md.addopen({5, 0x21});
  EXPECT_EQ(md.get_next_legal_asc(), 5);
  EXPECT_EQ(md.takeasc(), 0x11);
  EXPECT_EQ(md.get_just_index(), 5);
}

// These getters have a side effect: they store the place they find. Asc goes from 10 to 9 and desc
// from 20 past 21 to 22, while the queue keeps its three tiles.
TEST_F(WallFixture, NextLegalPlacesMoveTheEndsWithoutDrawing) {
  md.setasc(10);
  md.addinvld({10, 0});
  md.setdesc(20);
  md.addopen({20, 0});
  md.addopen({21, 0});
  EXPECT_EQ(md.get_next_legal_asc(), 9);
  EXPECT_EQ(md.getasc(), 9);
  EXPECT_EQ(md.get_next_legal_desc(), 22);
  EXPECT_EQ(md.countwalls(), 3);
  EXPECT_EQ(md.countopens(), 2);
  EXPECT_TRUE(md.isopen(21));
  EXPECT_FALSE(md.isinvld(21));
}

// A wanted tile is swapped with the first place not yet settled, not shifted in. In the first case
// 0x21 trades with the 0x11 at index 1, then again with the one at index 3, and ends last. A
// wanted tile that is not found uses up no place, and the answer stays true.
TEST(MahDataSpecifyTest, MovesTilesToTheFrontInOrder) {
  const struct {
    MAHS queue;
    MAHS wanted;
    MAHS expected;
  } cases[] = {
      {{0x21, 0x11, 0x31, 0x11}, {0x11, 0x11}, {0x11, 0x11, 0x31, 0x21}},
      {{0x21, 0x11, 0x31}, {0x45, 0x31}, {0x31, 0x11, 0x21}},
      {{0x21, 0x11}, {0x11, 0x11, 0x11}, {0x11, 0x21}},
      {{}, {0x11}, {}},
  };
  for (const auto& c : cases) {
    CMahData md;
    md.setwalls(c.queue);
    EXPECT_TRUE(md.specify(c.wanted));
    MAHS queue;
    md.getwalls(queue);
    EXPECT_EQ(queue, c.expected);
  }
  CMahData md;
  md.setwalls({0x21, 0x11});
  md.specify(static_cast<unsigned char>(0x11));
  MAHS queue;
  md.getwalls(queue);
  EXPECT_EQ(queue, (MAHS{0x11, 0x21}));
}

TEST(MahDataWallMahsTest, EmptyWallGivesSectionsOfEmptyPlaces) {
  CMahData md;
  md.set_wall_nums("34,34,34,34");
  // The stale section shows that the output is replaced; appending would leave five sections
  // instead of four.
  std::vector<MAHS> sections = {{0x11}};
  EXPECT_TRUE(md.get_wall_mahs(sections));
  EXPECT_EQ(sections, (std::vector<MAHS>(4, zeros(34))));
}

// The last tile of the queue lies at asc and earlier ones follow downwards to desc. Here 0x15 is
// at 3, the opened 0x31 keeps place 2, 0x14 and 0x13 are at 1 and 0, and the ring wraps to 0x12 at
// 7 and 0x11 at 6.
TEST(MahDataWallMahsTest, QueueLiesFromAscTowardsDesc) {
  CMahData md;
  md.set_wall_nums("4,4");
  md.setwalls({0x11, 0x12, 0x13, 0x14, 0x15});
  md.setasc(3);
  md.setdesc(6);
  md.addopen({2, 0x31});
  std::vector<MAHS> sections;
  md.get_wall_mahs(sections);
  EXPECT_EQ(sections, (std::vector<MAHS>{{0x13, 0x14, 0x31, 0x15}, {0, 0, 0x11, 0x12}}));

  md.clearopens();
  md.setdesc(5);
  md.setwalls({0x11, 0x12, 0x13, 0x14, 0x15});
  md.get_wall_mahs(sections);
  EXPECT_EQ(sections, (std::vector<MAHS>{{0x12, 0x13, 0x14, 0x15}, {0, 0, 0, 0x11}}))
      << "the queue runs out before desc";
}

// Filling stops after as many steps as the ring has places, whatever desc says: with size 3 and
// asc 6 it fills 6, 5 and 4. Places outside the description are dropped, and an asc outside it
// fills nothing. For "-4,8" the total is 4, so the first section is empty and the second is cut to
// four places.
TEST(MahDataWallMahsTest, MalformedStateNeitherOverrunsNorLoops) {
  const MAHS many(40, 0x19);
  const struct {
    const char* what;
    const char* nums;
    int wall_all;  // -1 keeps the size the description gives
    short asc;
    short desc;
    std::vector<TWALLMAH> opens;
    std::vector<MAHS> expected;
  } cases[] = {
      {"opened places outside the ring",
       "4",
       -1,
       1,
       3,
       {{200, 0x31}, {-5, 0x32}, {4, 0x33}},
       {{0x19, 0x19, 0, 0x19}}},
      {"asc outside the ring", "4", -1, 500, 1, {}, {zeros(4)}},
      {"negative asc", "4", -1, -2, 1, {}, {zeros(4)}},
      {"desc outside the ring: one round", "2,2", -1, 1, 99, {}, {{0x19, 0x19}, {0x19, 0x19}}},
      {"ring larger than the description", "4", 136, 2, 50, {}, {{0x19, 0x19, 0x19, 0}}},
      {"ring smaller than the description",
       "4,4",
       3,
       6,
       0,
       {},
       {{0, 0, 0, 0}, {0x19, 0x19, 0x19, 0}}},
      {"negative section", "-4,8", -1, 1, 3, {}, {{}, {0x19, 0x19, 0, 0x19}}},
      {"negative total", "-4", -1, 0, 1, {}, {{}}},
  };
  for (const auto& c : cases) {
    CMahData md;
    md.set_wall_nums(c.nums);
    // Must follow set_wall_nums, which sets the size from the description and would otherwise
    // overwrite this one.
    if (c.wall_all >= 0) md.set_wall_all(static_cast<unsigned char>(c.wall_all));
    md.setwalls(many);
    md.setasc(c.asc);
    md.setdesc(c.desc);
    md.setopens(c.opens);
    std::vector<MAHS> sections;
    EXPECT_TRUE(md.get_wall_mahs(sections)) << c.what;
    EXPECT_EQ(sections, c.expected) << c.what;
  }
}

// New codes go to the front. The starting limit is 30, so the 31st code pushes out code 1 and
// index 29 holds 2. An index outside the list answers 0.
TEST(MahDataStatesTest, KeepsTheNewestUpToTheLimit) {
  CMahData md;
  for (unsigned char code = 1; code <= 31; ++code) md.addstate(code);
  EXPECT_EQ(md.getstate(0), 31);
  EXPECT_EQ(md.getstate(29), 2);
  EXPECT_EQ(md.getstate(30), 0);
  EXPECT_EQ(md.getstate(-1), 0);

  md.setstates({5, 4, 3, 2, 1});
  // Lowering the limit does not trim the five entries; the next addstate adds one and drops one.
  // The limit outlives clearstates, so three codes then leave two.
  md.set_max_state(2);
  md.addstate(6);
  MAHS states;
  md.getstates(states);
  EXPECT_EQ(states, (MAHS{6, 5, 4, 3, 2})) << "one call drops one entry only";
  md.clearstates();
  md.addstate(7);
  md.addstate(8);
  md.addstate(9);
  md.getstates(states);
  EXPECT_EQ(states, (MAHS{9, 8}));
}

TEST(MahDataResultTest, AddresultJoinsWithSemicolons) {
  CMahData md;
  md.addresult("a");
  md.addresult("b");
  std::string result;
  md.getresult(result);
  EXPECT_EQ(result, "a;b");
  md.setresult("");
  md.addresult("c");
  md.getresult(result);
  EXPECT_EQ(result, "c");
}

// The accepted range is 0x41 to 0x44, tested just outside both edges. A refused value leaves the
// old one in place.
TEST(MahDataNumbersTest, QuanFengTakesOnlyWinds) {
  CMahData md;
  EXPECT_FALSE(md.set_quan_feng(0x45));
  EXPECT_EQ(md.get_quan_feng(), 0x41);
  EXPECT_FALSE(md.set_quan_feng(0x40));
  EXPECT_FALSE(md.set_quan_feng(0x51));
  EXPECT_TRUE(md.set_quan_feng(0x44));
  EXPECT_EQ(md.get_quan_feng(), 0x44);
}

// A new table has seats 0 to 3. A refused call leaves the output at 77 and creates no entry for
// the seat.
TEST(MahDataActPowerTest, RefusesSeatsOutsideTheTable) {
  CMahData md;
  for (const short seat : {-1, 4, 100}) {
    int out = 77;
    EXPECT_FALSE(md.set_act_power(seat, 0x2)) << seat;
    EXPECT_FALSE(md.add_act_power(seat, 0x2)) << seat;
    EXPECT_FALSE(md.del_act_power(seat, 0x2)) << seat;
    EXPECT_FALSE(md.is_act_power(seat, 0x2)) << seat;
    EXPECT_FALSE(md.get_act_power(seat, out)) << seat;
    EXPECT_EQ(out, 77);
  }
  std::map<short, int> powers;
  md.get_act_powers(powers);
  EXPECT_TRUE(powers.empty());
}

// Seat 1 goes from 0x0A to 0x1A by adding 0x10, then to 0x12 by removing 0x8. Asking for several
// bits is true when at least one is held. Reading seat 3, which was not set, gives 0 without
// adding it to the map.
TEST(MahDataActPowerTest, BitsAreSetAddedAndRemoved) {
  CMahData md;
  int out = 77;
  EXPECT_TRUE(md.get_act_power(3, out));
  EXPECT_EQ(out, 0);
  md.set_act_power(1, 0x2 | 0x8);
  md.add_act_power(1, 0x10);
  md.del_act_power(1, 0x8);
  md.get_act_power(1, out);
  EXPECT_EQ(out, 0x12);
  EXPECT_TRUE(md.is_act_power(1, 0x10 | 0x800));
  EXPECT_FALSE(md.is_act_power(1, 0x8));
  std::map<short, int> powers;
  md.get_act_powers(powers);
  EXPECT_EQ(powers, (std::map<short, int>{{1, 0x12}}));
}

// Seats past the first few and given out of order; a seat only cleared of
// bits is held too, with no bits.
TEST(MahDataActPowerTest, EverySeatOfALargeTableKeepsItsOwnWord) {
  CMahData md;
  ASSERT_TRUE(md.set_max_player(12));
  struct Row {
    short seat;
    long set;
    long add;
    long del;
    int want;
  };
  const Row rows[] = {
      {11, 0x4, 0x100, 0x0, 0x104},
      {2, 0x8 | 0x10, 0x0, 0x8, 0x10},
      {9, 0x0, 0x40, 0x0, 0x40},
      {5, 0x0, 0x0, 0x2, 0x0},
  };
  std::map<short, int> want;
  for (const Row& row : rows) {
    // Zero words are skipped so that seat 5 is touched by a removal alone, which must still create
    // its entry.
    if (row.set != 0) md.set_act_power(row.seat, row.set);
    if (row.add != 0) md.add_act_power(row.seat, row.add);
    if (row.del != 0) md.del_act_power(row.seat, row.del);
    want[row.seat] = row.want;
  }
  for (const Row& row : rows) {
    int out = 77;
    EXPECT_TRUE(md.get_act_power(row.seat, out)) << row.seat;
    EXPECT_EQ(out, row.want) << row.seat;
  }
  int out = 77;
  EXPECT_TRUE(md.get_act_power(7, out));
  EXPECT_EQ(out, 0);
  std::map<short, int> powers;
  md.get_act_powers(powers);
  EXPECT_EQ(powers, want);
}

// The joker number is an index into the joker list, so 0 means 0x25 and 1 means 0x53; numbers past
// the list count nothing and leave the output alone. The total is kept in a byte: 300 - 256 = 44.
TEST(MahDataJokerTest, CountsPerJokerNumber) {
  CMahData md;
  md.setjokers({0x25, 0x53});
  const MAHS tiles = {0x25, 0x11, 0x53, 0x25};
  EXPECT_EQ(md.get_mahs_joker_cnt(tiles, 0), 2);
  EXPECT_EQ(md.get_mahs_joker_cnt(tiles, 1), 1);
  EXPECT_EQ(md.get_mahs_joker_cnt(tiles, 2), 0);
  EXPECT_EQ(md.get_mahs_joker_cnt(tiles, 3), 0);
  EXPECT_EQ(md.get_mahs_jokers_cnt(tiles), 3);

  MAHS out = {0x99};
  EXPECT_FALSE(md.get_mahs_joker(tiles, 2, out));
  EXPECT_EQ(out, (MAHS{0x99}));
  EXPECT_TRUE(md.get_mahs_joker(tiles, 0, out));
  EXPECT_EQ(out, (MAHS{0x25, 0x25}));
  md.get_mahs_jokers(tiles, out);
  EXPECT_EQ(out, (MAHS{0x25, 0x53, 0x25}));

  EXPECT_EQ(md.get_mahs_jokers_cnt(MAHS(300, 0x53)), 44) << "summed in a byte";
}

TEST(MahDataJokerTest, JokerAndInstdLists) {
  CMahData md;
  EXPECT_FALSE(md.isjokers({}));
  md.addjoker(0x25);
  md.addinstd(0x53);
  EXPECT_TRUE(md.isjoker(0x25));
  EXPECT_TRUE(md.isjokers({0x25, 0x25}));
  EXPECT_FALSE(md.isjokers({0x25, 0x53}));
  EXPECT_TRUE(md.isinstd(0x53));
  TJOKERDATA data;
  md.get_joker_data(data);
  EXPECT_EQ(data.jokers, (MAHS{0x25}));
  EXPECT_EQ(data.instds, (MAHS{0x53}));
  md.clear_joker_data();
  EXPECT_FALSE(md.isjoker(0x25));
  EXPECT_FALSE(md.isinstd(0x53));
  md.set_joker_data({{0x31}, {0x32}});
  EXPECT_TRUE(md.isjoker(0x31));
  EXPECT_TRUE(md.isinstd(0x32));
}

// The type is the key, so the second throw for type 1 replaces the first and two groups remain.
TEST(MahDataChipsTest, OneThrowPerTypeReplacedOnAdd) {
  CMahData md;
  TCHIPGROUP out;
  EXPECT_FALSE(md.getchips(1, out));
  md.addchips(1, {{3, 4}, 2});
  md.addchips(1, {{6, 6}, 3});
  md.addchips(0, {{1}, 0});
  EXPECT_EQ(md.countchips(), 2);
  EXPECT_TRUE(md.getchips(1, out));
  EXPECT_EQ(out.chips, (std::vector<unsigned char>{6, 6}));
  EXPECT_EQ(out.chip_seat, 3);
  std::map<int, TCHIPGROUP> groups;
  md.get_chip_groups(groups);
  EXPECT_EQ(groups.begin()->first, 0);
  md.clearchips();
  EXPECT_EQ(md.countchips(), 0);
}

// A missing entry and an empty list are different answers: clearing an unknown seat creates
// nothing, while clearing a filled one keeps an entry that reads as empty.
TEST(MahDataSpecfTest, PerSeatListsAnswerFalseWithoutAnEntry) {
  CMahData md;
  MAHS out = {0x99};
  EXPECT_FALSE(md.getspecfs(2, out));
  EXPECT_FALSE(md.get_specf_danfang(2, out));
  EXPECT_EQ(out, (MAHS{0x99}));
  EXPECT_EQ(md.countspecfs(2), 0);
  EXPECT_TRUE(md.clearspecfs(2));
  EXPECT_FALSE(md.getspecfs(2, out)) << "clearing makes no entry";

  md.setspecfs(2, {0x11, 0x12});
  md.set_specf_danfang(2, {0x13});
  EXPECT_EQ(md.countspecfs(2), 2);
  EXPECT_EQ(md.count_specf_danfang(2), 1);
  md.clearspecfs(2);
  EXPECT_TRUE(md.getspecfs(2, out));
  EXPECT_TRUE(out.empty());

  md.set_to_specfs({0x11, 0x12, 0x13});
  EXPECT_EQ(md.count_to_specfs(), 3);
  md.clear_to_specfs();
  EXPECT_EQ(md.count_to_specfs(), 0);
}

}  // namespace
