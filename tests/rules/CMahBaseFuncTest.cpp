/*
 * Checks the static helpers that treat a hand as a plain list of tile codes and a player's melds
 * as a list of TCOMB records. The tile helpers work on multisets: copies are counted, removals of
 * several tiles either succeed as a whole or leave the list alone, and results are written over
 * the output argument. The meld helpers follow the same all-or-nothing rule but rest on TCOMB
 * equality, so the tests of that comparison come before the tests of the meld lists.
 */
#include "rules/CMahBaseFunc.h"

#include <gtest/gtest.h>

#include "tests/rules/RulesPrinters.h"

namespace {

using F = CMahBaseFunc;

TCOMB comb(MAHS mahs, short seat, unsigned char kind, MAHS outmahs = {}) {
  TCOMB c;
  // The copy has to come before the move below, which leaves mahs without dependable contents.
  // valmahs then equals mahs until a test changes it.
  c.valmahs = mahs;
  c.mahs = std::move(mahs);
  c.outmahs = std::move(outmahs);
  c.seat = seat;
  c.kind = kind;
  return c;
}

}  // namespace

TEST(TileListTest, DelmahRemovesTheFirstOccurrenceOnly) {
  MAHS mahs = {0x11, 0x12, 0x11};
  EXPECT_TRUE(F::delmah(mahs, 0x11));
  EXPECT_EQ(mahs, (MAHS{0x12, 0x11}));
  EXPECT_FALSE(F::delmah(mahs, 0x35));
  EXPECT_EQ(mahs, (MAHS{0x12, 0x11}));
}

TEST(TileListTest, DelmahsIsAllOrNothing) {
  MAHS mahs = {0x11, 0x12, 0x13, 0x12};
  EXPECT_FALSE(F::delmahs(mahs, {0x12, 0x19}));
  EXPECT_EQ(mahs, (MAHS{0x11, 0x12, 0x13, 0x12}));
  // The list holds 0x12 twice and three are asked for, so presence alone is not enough: each
  // requested copy needs its own match.
  EXPECT_FALSE(F::delmahs(mahs, {0x12, 0x12, 0x12}));
  EXPECT_EQ(mahs.size(), 4u);
  EXPECT_TRUE(F::delmahs(mahs, {0x12, 0x11}));
  EXPECT_EQ(mahs, (MAHS{0x13, 0x12}));
}

TEST(TileListTest, ForcedRemovalOnHiddenHands) {
  MAHS hidden = {0x72, 0x72, 0x72};
  // There is no 0x15 in the list, so one 0x72 entry goes in its place and three become two.
  EXPECT_TRUE(F::del_mah_forc(hidden, 0x15));
  EXPECT_EQ(hidden, (MAHS{0x72, 0x72}));

  MAHS visible = {0x11, 0x15, 0x19};
  EXPECT_TRUE(F::del_mah_forc(visible, 0x15));
  EXPECT_EQ(visible, (MAHS{0x11, 0x19}));

  MAHS empty;
  EXPECT_FALSE(F::del_mah_forc(empty, 0x15));
}

TEST(TileListTest, ForcedRemovalOfSeveralIsAllOrNothing) {
  MAHS hidden = {0x72, 0x72};
  EXPECT_FALSE(F::del_mahs_forc(hidden, {0x11, 0x12, 0x13}));
  EXPECT_EQ(hidden, (MAHS{0x72, 0x72}));
  EXPECT_TRUE(F::del_mahs_forc(hidden, {0x11, 0x12}));
  EXPECT_TRUE(hidden.empty());

  MAHS mixed = {0x11, 0x72, 0x72};
  // 0x11 is matched exactly; 0x33 is not in the list and uses up one of the two 0x72 entries,
  // which leaves one.
  EXPECT_TRUE(F::del_mahs_forc(mixed, {0x11, 0x33}));
  EXPECT_EQ(mixed, (MAHS{0x72}));
}

TEST(TileListTest, MultisetInclusion) {
  // An empty part is answered with false, unlike the usual rule for subsets, so callers must
  // handle empty requests themselves.
  const struct {
    MAHS list;
    MAHS part;
    bool expected;
  } cases[] = {
      {{0x11, 0x12}, {}, false},
      {{0x11}, {0x11, 0x11}, false},
      {{0x11, 0x12, 0x11}, {0x11, 0x11}, true},
      {{0x11, 0x12}, {0x12, 0x11}, true},
      {{}, {0x11}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(F::is_sub_mahs(c.list, c.part), c.expected)
        << F::mahs_s(c.list) << " holds " << F::mahs_s(c.part);
  }
  EXPECT_TRUE(F::is_sub_mah({0x11, 0x12}, 0x12));
  EXPECT_FALSE(F::is_sub_mah({0x11, 0x12}, 0x13));
}

TEST(TileListTest, IntersectionAndDifferenceKeepTheFirstListsOrder) {
  MAHS out = {0x99};
  // The single 0x11 of the second list pairs with one of the two in the first. The intersection
  // therefore has one 0x11, and the difference below keeps the other. The old 0x99 is gone, so out
  // is replaced and not appended to.
  F::intermahs({0x11, 0x11, 0x12}, {0x11, 0x13}, out);
  EXPECT_EQ(out, (MAHS{0x11}));
  F::subtrmahs({0x11, 0x11, 0x12}, {0x11, 0x13}, out);
  EXPECT_EQ(out, (MAHS{0x11, 0x12}));
  F::intermahs({0x13, 0x11, 0x12, 0x11}, {0x11, 0x12, 0x11}, out);
  EXPECT_EQ(out, (MAHS{0x11, 0x12, 0x11}));
  F::subtrmahs({0x13, 0x11, 0x12, 0x11}, {0x11, 0x12}, out);
  EXPECT_EQ(out, (MAHS{0x13, 0x11}));
}

TEST(TileListTest, FindsCountsAndSorts) {
  MAHS out = {0x99};
  // Unlike intermahs, one 0x11 in the second list selects every copy in the first.
  F::findmahs({0x11, 0x11, 0x12}, {0x11}, out);
  EXPECT_EQ(out, (MAHS{0x11, 0x11}));
  F::findmah({0x21, 0x11, 0x21}, 0x21, out);
  EXPECT_EQ(out, (MAHS{0x21, 0x21}));
  EXPECT_EQ(F::countmah({0x21, 0x11, 0x21}, 0x21), 2);
  EXPECT_EQ(F::countmah({}, 0x21), 0);
  F::sortmahs({0x61, 0x11, 0x53, 0x29, 0x41, 0x31}, out);
  EXPECT_EQ(out, (MAHS{0x11, 0x29, 0x31, 0x41, 0x53, 0x61}));
  // Keeps one tile of each code and returns them in ascending order, not in order of appearance.
  F::somes_ones({0x31, 0x11, 0x31, 0x12, 0x11}, out);
  EXPECT_EQ(out, (MAHS{0x11, 0x12, 0x31}));
}

TEST(TileListTest, EqualityInOrderAndAsMultiset) {
  EXPECT_FALSE(F::mahsequal({0x11, 0x12}, {0x12, 0x11}));
  EXPECT_TRUE(F::mahsequalex({0x11, 0x12}, {0x12, 0x11}));
  EXPECT_TRUE(F::mahsequal({0x11, 0x12}, {0x11, 0x12}));
  // Both lists have three tiles and the same distinct codes; only the number of copies differs.
  EXPECT_FALSE(F::mahsequalex({0x11, 0x11, 0x12}, {0x11, 0x12, 0x12}));
  EXPECT_FALSE(F::mahsequalex({0x11}, {0x11, 0x11}));
}

TEST(TCOMBTest, ResetRecordsAreEqualAndValmahsContentsDoNotCount) {
  TCOMB a;
  TCOMB b = comb({0x11, 0x12, 0x13}, 2, TCOMB::KIND_CHOW, {0x12});
  b.reset();
  EXPECT_EQ(a.seat, -1);
  EXPECT_EQ(a.kind, 0);
  EXPECT_EQ(a, b);

  TCOMB joker = comb({0x11, 0x25, 0x13}, -1, TCOMB::KIND_SEP_CHOW);
  TCOMB other = joker;
  other.valmahs = {0x11, 0x12, 0x13};
  EXPECT_EQ(joker, other);
  // The length of valmahs still counts: three against three compared equal above, three against
  // two does not.
  other.valmahs.pop_back();
  EXPECT_FALSE(joker == other);
}

TEST(TCOMBTest, EveryOtherFieldCounts) {
  const TCOMB base = comb({0x11, 0x12, 0x13}, 2, TCOMB::KIND_CHOW, {0x12});
  TCOMB seat = base;
  seat.seat = 1;
  TCOMB kind = base;
  kind.kind = TCOMB::KIND_SEP_CHOW;
  TCOMB order = base;
  order.mahs = {0x12, 0x11, 0x13};
  TCOMB out = base;
  out.outmahs = {0x13};
  for (const TCOMB* changed : {&seat, &kind, &order, &out}) EXPECT_FALSE(base == *changed);
}

TEST(MeldListTest, RemovalsAndInclusionCompareWholeRecords) {
  const TCOMB chow = comb({0x11, 0x12, 0x13}, 2, TCOMB::KIND_CHOW, {0x12});
  const TCOMB pung = comb({0x51, 0x51, 0x51}, 1, TCOMB::KIND_PUNG, {0x51});
  TCOMB pung_other_seat = pung;
  pung_other_seat.seat = 3;

  COMBS combs;
  F::addcomb(combs, chow);
  F::addcombs(combs, {pung, chow});
  ASSERT_EQ(combs.size(), 3u);

  EXPECT_TRUE(F::is_sub_comb(combs, pung));
  EXPECT_FALSE(F::is_sub_comb(combs, pung_other_seat));
  EXPECT_FALSE(F::is_sub_combs(combs, {}));
  EXPECT_TRUE(F::is_sub_combs(combs, {chow, chow}));
  EXPECT_FALSE(F::is_sub_combs(combs, {pung, pung}));

  // The chow is present, but the pung from another seat is not, so the chow must stay as well.
  EXPECT_FALSE(F::delcombs(combs, {chow, pung_other_seat}));
  EXPECT_EQ(combs.size(), 3u);
  EXPECT_TRUE(F::delcombs(combs, {chow, pung}));
  EXPECT_EQ(combs, COMBS{chow});
  EXPECT_FALSE(F::delcomb(combs, pung));
  EXPECT_TRUE(F::delcomb(combs, chow));
  EXPECT_TRUE(combs.empty());
}
