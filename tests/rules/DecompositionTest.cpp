// Hand decomposition: the readings of each hand type, their order, the
// size each type needs, and the existence query.
#include "rules/CMahRule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "rules/HandType.h"
#include "tests/rules/RulesTable.h"
#include "tests/rules/RulesPrinters.h"
#include "tests/rules/SeededHands.h"

namespace {

// The texts below print tile codes in decimal, so 0x11 appears as 17 and the joker as 37.
constexpr unsigned char J = 0x25;  // the joker of these tests

// mahs are the tiles taken from the hand and valmahs the tiles they are read as; the two differ
// only where a joker stands for another tile.
TCOMB group(MAHS mahs, MAHS valmahs, unsigned char kind) {
  TCOMB comb;
  comb.mahs = std::move(mahs);
  comb.valmahs = std::move(valmahs);
  comb.kind = kind;
  return comb;
}

TCOMB same(MAHS mahs, unsigned char kind) { return group(mahs, mahs, kind); }

// The readings as texts of their groups' mahs and kinds, for failures that
// can be read.
std::vector<std::string> texts(const SEPHANDS& hands) {
  std::vector<std::string> out;
  for (const TSEPHAND& hand : hands) {
    // A reading becomes its type, then mahs/valmahs#kind for each group, as in 1: 17'17/17'17#9.
    // Comparing these texts therefore also compares the order of the groups and of the readings.
    std::string text = std::to_string(hand.type) + ":";
    for (const TCOMB& comb : hand.combs) {
      text += " " + CMahBaseFunc::mahs_s(comb.mahs) + "/" + CMahBaseFunc::mahs_s(comb.valmahs) +
              "#" + std::to_string(comb.kind);
    }
    out.push_back(text);
  }
  return out;
}

class DecompositionTest : public ::testing::Test {
 protected:
  // The hand is taken by value because ordermahs reorders it in place, and both queries then get
  // the same ordered hand. Each call also checks two rules on top of the caller's own: the result
  // flag agrees with whether a reading came out, and the existence query agrees with the flag.
  std::vector<std::string> readings(short type, MAHS hand, const TJOKERDATA& data) {
    rule.ordermahs(hand, data);
    SEPHANDS out;
    const bool found = rule.sep_hu_stands(type, hand, data, out);
    EXPECT_EQ(found, !out.empty());
    EXPECT_EQ(rule.has_sep_hu_stands(type, hand, data), found) << CMahBaseFunc::mahs_s(hand);
    return texts(out);
  }

  RulesTable table{";"};
  // Bound through table, so table has to stay declared above it: members are initialised in
  // declaration order.
  CMahRule& rule = *table.mr;
  const TJOKERDATA none;
  const TJOKERDATA jokers = {{J}, {}};
};

// Fourteen tiles with 0x11 four times, so a reading has to use that tile as two separate pairs.
// The 0x19 pair is listed last but comes out in code order.
const MAHS kSevenPairs = {0x11, 0x11, 0x11, 0x11, 0x23, 0x23, 0x35,
                          0x35, 0x41, 0x41, 0x52, 0x52, 0x19, 0x19};

}  // namespace

TEST_F(DecompositionTest, ThePairComesFirstThenTheGroups) {
  EXPECT_EQ(readings(1, {0x11, 0x11, 0x11, 0x12, 0x13}, none),
            (std::vector<std::string>{"1: 17'17/17'17#9 17'18'19/17'18'19#6"}));
}

// With 0x15 as the pair, a first chow leaves two each of 0x11 to 0x13 and so forces two more
// chows, while a first pung leaves only pungs. Hence two readings, and the chow branch has to come
// out first.
TEST_F(DecompositionTest, DepthFirstWithChowsBeforePungs) {
  EXPECT_EQ(readings(1, {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x15, 0x15}, none),
            (std::vector<std::string>{
                "1: 21'21/21'21#9 17'18'19/17'18'19#6 17'18'19/17'18'19#6 17'18'19/17'18'19#6",
                "1: 21'21/21'21#9 17'17'17/17'17'17#7 18'18'18/18'18'18#7 19'19'19/19'19'19#7"}));
}

TEST_F(DecompositionTest, RepeatedJokerReadingsAreKept) {
  // Without chows the three tiles left after the pair can only form a pung, so the readings differ
  // just in how many jokers the pair uses: none, one or both.
  rule.clearchows();
  EXPECT_EQ(readings(1, {0x15, J, 0x15, J, 0x15}, jokers),
            (std::vector<std::string>{"1: 21'21/21'21#9 21'37'37/21'21'21#7",
                                      "1: 21'37/21'21#9 21'21'37/21'21'21#7",
                                      "1: 37'37/37'37#11 21'21'21/21'21'21#7"}));
}

TEST_F(DecompositionTest, ThreeJokersAfterThePairStandTogether) {
  const std::vector<std::string> found = readings(1, {0x11, 0x11, J, J, J}, jokers);
  ASSERT_FALSE(found.empty());
  // Only the first reading is pinned: it keeps both 0x11 as the pair and makes one group of kind
  // 10 that reads as the jokers themselves.
  EXPECT_EQ(found[0], "1: 17'17/17'17#9 37'37'37/37'37'37#10");
}

TEST_F(DecompositionTest, SevenPairsWithFourEqualTiles) {
  EXPECT_EQ(readings(2, kSevenPairs, none),
            (std::vector<std::string>{"2: 17'17/17'17#9 17'17/17'17#9 25'25/25'25#9 "
                                      "35'35/35'35#9 53'53/53'53#9 65'65/65'65#9 82'82/82'82#9"}));
}

TEST_F(DecompositionTest, SevenPairsTakeJokersForSingles) {
  // Five natural pairs, the singles 0x19 and 0x27 and two jokers make fourteen tiles. Each joker
  // has to complete one single, so there is one reading.
  const MAHS hand = {0x11, 0x11, 0x23, 0x23, 0x35, 0x35, 0x41, 0x41, 0x52, 0x52, 0x19, 0x27, J, J};
  const std::vector<std::string> found = readings(2, hand, jokers);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("25'37/25'25#9"), std::string::npos) << found[0];
  EXPECT_NE(found[0].find("39'37/39'39#9"), std::string::npos) << found[0];
}

TEST_F(DecompositionTest, PairsAndOneSingle) {
  MAHS hand = kSevenPairs;
  hand.insert(hand.end(), {0x33, 0x33, 0x44});
  const std::vector<std::string> found = readings(3, hand, none);
  ASSERT_EQ(found.size(), 1u);
  // The hand is eight pairs and 0x44, printed as 68. The single leads the reading with kind 13,
  // and eleven characters cover exactly the type and that group.
  EXPECT_EQ(found[0].substr(0, 11), "3: 68/68#13");
}

TEST_F(DecompositionTest, EachTypeChecksTheHandSize) {
  const MAHS orphans = {0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 0x41,
                        0x42, 0x43, 0x44, 0x51, 0x52, 0x53, 0x53};
  // The tiles of each suit lie three apart and none repeats. The 0x44 added to it below is new to
  // the hand as well, so that row is not refused for a repeated tile.
  const MAHS not_touching = {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33,
                             0x36, 0x39, 0x41, 0x42, 0x43, 0x51, 0x52};
  MAHS pairs_and_one = kSevenPairs;
  pairs_and_one.insert(pairs_and_one.end(), {0x33, 0x33, 0x44});
  const auto less = [](MAHS mahs) {
    mahs.pop_back();
    return mahs;
  };
  const auto more = [](MAHS mahs, unsigned char mah) {
    mahs.push_back(mah);
    return mahs;
  };
  struct Case {
    short type;
    MAHS hand;
    bool found;
  };
  // Types 2, 4, 5 and 8 accept fourteen tiles and refuse thirteen and fifteen; type 3 accepts
  // seventeen and refuses sixteen and fourteen. Types 0 and 9 refuse even a complete seven-pairs
  // hand.
  const Case cases[] = {
      {2, kSevenPairs, true},
      {2, less(kSevenPairs), false},
      {2, more(kSevenPairs, 0x22), false},
      {3, pairs_and_one, true},
      {3, less(pairs_and_one), false},
      {3, kSevenPairs, false},
      {4, not_touching, true},
      {4, less(not_touching), false},
      {4, more(not_touching, 0x44), false},
      {5, not_touching, true},
      {5, less(not_touching), false},
      {5, more(not_touching, 0x44), false},
      {8, orphans, true},
      {8, less(orphans), false},
      {8, more(orphans, 0x11), false},
      {0, kSevenPairs, false},
      {9, kSevenPairs, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!readings(c.type, c.hand, none).empty(), c.found)
        << "type " << c.type << " of " << c.hand.size() << " tiles";
  }
}

TEST_F(DecompositionTest, JokerHandWithEnoughJokers) {
  EXPECT_EQ(readings(7, {0x11, 0x29, J, 0x44, J, J}, jokers),
            (std::vector<std::string>{"7: 37'37'37'17'41'68/37'37'37'17'41'68#12"}));
  EXPECT_TRUE(readings(7, {0x11, J, J}, jokers).empty());
  // By default two jokers are too few; lowering the minimum to two lets the very same hand
  // through.
  rule.set_min_csh_cnt(2);
  EXPECT_FALSE(readings(7, {0x11, J, J}, jokers).empty());
}

TEST_F(DecompositionTest, KnittedGroupThenAStandardHand) {
  const MAHS hand = {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33,
                     0x36, 0x39, 0x41, 0x41, 0x41, 0x52, 0x52};
  // The nine knitted tiles, 1-4-7, 2-5-8 and 3-6-9 in one suit each, form a single leading group.
  // The five tiles left read as usual, the pair before the pung.
  EXPECT_EQ(readings(6, hand, none),
            (std::vector<std::string>{"6: 17'20'23'34'37'40'51'54'57/17'20'23'34'37'40'51'54'57#12 "
                                      "82'82/82'82#9 65'65'65/65'65'65#7"}));
}

TEST_F(DecompositionTest, CandidatePairs) {
  COMBS pairs;
  // Equal candidates come out once: 0x11 and a joker could be picked in four ways here but give
  // one entry. The natural pair precedes those filled by a joker, and the pair of two jokers ends
  // the list.
  rule.sepdbls({J, J, 0x11, 0x11, 0x12}, jokers, pairs);
  EXPECT_EQ(pairs, (COMBS{same({0x11, 0x11}, TCOMB::KIND_PAIR),
                          group({0x11, J}, {0x11, 0x11}, TCOMB::KIND_PAIR),
                          group({0x12, J}, {0x12, 0x12}, TCOMB::KIND_PAIR),
                          same({J, J}, TCOMB::KIND_JOKER2)}));
  EXPECT_EQ(pairs[1].valmahs, (MAHS{0x11, 0x11}));
  // The list still holds four pairs here, so finding it empty also shows that a call drops the old
  // content.
  rule.sepdbls({0x11, 0x12}, jokers, pairs);
  EXPECT_TRUE(pairs.empty());
}

TEST_F(DecompositionTest, CandidateGroupsFillWithJokers) {
  COMBS out;
  rule.getgrd()->sepcombs(0x11, {0x11, 0x13}, {J}, out);
  // The pung of 0x11 would need two jokers.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], group({0x11, J, 0x13}, {0x11, 0x12, 0x13}, TCOMB::KIND_SEP_CHOW));
  EXPECT_EQ(out[0].valmahs, (MAHS{0x11, 0x12, 0x13}));

  COMBS knitted;
  // Here 0x19 is the joker. It is given last but lands third, in the place of the 0x17 that the
  // 1-4-7 run lacks.
  EXPECT_TRUE(rule.sepzhls({0x11, 0x14, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39, 0x19}, {{0x19}, {}},
                           knitted));
  ASSERT_EQ(knitted.size(), 1u);
  EXPECT_EQ(knitted[0].mahs, (MAHS{0x11, 0x14, 0x19, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39}));
  EXPECT_EQ(knitted[0].valmahs[2], 0x17);
  EXPECT_FALSE(rule.sepzhls({0x11, 0x14}, none, knitted));
}

TEST_F(DecompositionTest, ForestsFlattenToTheSameReadings) {
  MAHS hand = {0x15, J, 0x15, J, 0x15, 0x16, 0x17, 0x18};
  rule.ordermahs(hand, jokers);
  CLMR& engine = *rule.getgrd();
  SEPFORESTS forests;
  EXPECT_TRUE(engine.sep_hu_stands(1, hand, jokers, forests));
  // The refused type must leave the forest of the first call in place, as the size check below
  // shows.
  EXPECT_FALSE(engine.sep_hu_stands(2, hand, jokers, forests));
  ASSERT_EQ(forests.size(), 1u);
  SEPHANDS flat;
  SEPHANDS direct;
  EXPECT_TRUE(engine.sepforests_sephands(forests, flat));
  rule.sep_hu_stands(1, hand, jokers, direct);
  EXPECT_EQ(texts(flat), texts(direct));

  // Copies are deep.
  const SEPFORESTS copy = forests;
  // Cutting the original's branches would change the flattened copy if the two shared nodes. flat
  // is still full when it is reused, so the match also needs the call to replace old content.
  forests[0].trees[0].subs.clear();
  engine.sepforests_sephands(copy, flat);
  EXPECT_EQ(texts(flat), texts(direct));
}

// The standard hand's trees, as the recursive step builds them with every
// branch tried: the pairs of sepdbls, each followed by sep_to_3n on the
// rest.
SEPHANDS tried_readings(CLMR& engine, const MAHS& hand, const TJOKERDATA& data) {
  TSEPFOREST forest;
  forest.type = HAND_3N2;
  COMBS pairs;
  engine.sepdbls(hand, data, pairs);
  for (const TCOMB& pair : pairs) {
    MAHS rest = hand;
    CMahBaseFunc::delmahs(rest, pair.mahs);
    TSEPTREE root;
    root.comb = pair;
    MAHS plain;
    MAHS jokertiles;
    engine.sepjokers(rest, data, plain, jokertiles);
    // The groups hang under root. A pair whose rest cannot be split up completely gives no tree,
    // and the trees keep the order of sepdbls.
    if (engine.sep_to_3n(plain, jokertiles, root)) forest.trees.push_back(std::move(root));
  }
  SEPHANDS out;
  engine.sepforest_sephands(forest, out);
  return out;
}

// The standard hand's readings leave out the branches that end in no
// reading before building them: every reading of the full tree, in its
// order, still comes out, for seeded hands of every size with up to four
// jokers, under this ruleset's joker groups for several jokers.
struct PrunedRow {
  unsigned char joker;
  bool zi_chow;
};

void PrintTo(const PrunedRow& row, std::ostream* out) {
  *out << "joker " << int(row.joker) << (row.zi_chow ? " with honour chows" : "");
}

class PrunedReadingsTest : public ::testing::TestWithParam<PrunedRow> {};

TEST_P(PrunedReadingsTest, AreTheReadingsOfTheFullTree) {
  RulesTable table;
  CMahRule& rule = *table.mr;
  table.md->set_zi_chow(GetParam().zi_chow);
  const TJOKERDATA data = table.open_joker(GetParam().joker);
  CLMR& engine = *rule.getgrd();
  ASSERT_TRUE(engine.counted_groups());
  SeededHands source(GetParam().joker);
  // Two empty lists also compare equal, so the test demands at least one winning hand that held a
  // joker.
  bool read_with_jokers = false;
  // Each size is a pair plus whole groups of three, from four groups down to the pair alone.
  for (const std::size_t size : {14u, 11u, 8u, 5u, 2u}) {
    for (MAHS hand : source.hands(size == 14 ? 800 : 200, size, 4, GetParam().joker)) {
      rule.ordermahs(hand, data);
      SEPHANDS pruned;
      rule.sep_hu_stands(HAND_3N2, hand, data, pruned);
      const SEPHANDS tried = tried_readings(engine, hand, data);
      ASSERT_EQ(texts(pruned), texts(tried)) << CMahBaseFunc::mahs_s(hand);
      read_with_jokers = read_with_jokers || (!tried.empty() && rule.isjoker(hand.front(), data));
    }
  }
  EXPECT_TRUE(read_with_jokers);
}

INSTANTIATE_TEST_SUITE_P(Jokers, PrunedReadingsTest,
                         ::testing::Values(PrunedRow{0x16, false}, PrunedRow{0x11, false},
                                           PrunedRow{0x19, true}, PrunedRow{0x41, true},
                                           PrunedRow{0x53, false}));

// The records are filled first, so that a reset which did nothing would be noticed.
TEST(TSEPRecordTest, ResetRecords) {
  TSEPHAND hand;
  hand.type = 2;
  hand.combs.resize(3);
  hand.reset();
  EXPECT_EQ(hand.type, 0);
  EXPECT_TRUE(hand.combs.empty());
  TSEPTREE node;
  node.comb.kind = TCOMB::KIND_PAIR;
  node.subs.resize(2);
  node.reset();
  EXPECT_EQ(node.comb, TCOMB());
  EXPECT_TRUE(node.subs.empty());
  TSEPFOREST forest;
  forest.type = 1;
  forest.trees.resize(1);
  forest.reset();
  EXPECT_EQ(forest.type, 0);
  EXPECT_TRUE(forest.trees.empty());
}

// The existence query answers what the full decomposition answers, for
// every type, with jokers, instds and this ruleset's joker groups, and also
// under groups that are not of three tiles.
class ExistenceTest : public ::testing::TestWithParam<int> {};

TEST_P(ExistenceTest, AnswersWhatTheDecompositionAnswers) {
  RulesTable table;
  CMahRule& rule = *table.mr;
  // Parameter 0 keeps the ruleset's groups, 1 adds chows of honours and 2 adds a pung of just two
  // tiles. With that last one a standard hand's size need no longer be a multiple of three plus
  // two.
  table.md->set_zi_chow(GetParam() == 1);
  const TJOKERDATA jokers = table.open_joker(0x16);
  if (GetParam() == 1) {
    rule.addchows({{0x41, 0x42, 0x43}, {0x41, 0x42, 0x44}, {0x41, 0x43, 0x44}, {0x42, 0x43, 0x44},
                   {0x51, 0x52, 0x53}});
  }
  if (GetParam() == 2) rule.addpung({0x19, 0x19});
  MAHS sorted;
  rule.get_all_mahs(sorted);
  MAHS wall = sorted;
  std::mt19937 rng(GetParam() + 40);
  bool standard_win = false;
  for (int i = 0; i < 600; ++i) {
    // From 2 to 17 tiles, which reaches the seventeen that type 3 needs. The modulus for start
    // therefore wants a set of more than 17 tiles.
    const long size = 2 + static_cast<long>(rng() % 16);
    MAHS hand;
    if (i % 2 == 0) {
      // A run of the set in code order, with a random tile in it: many of
      // these win.
      const long start = static_cast<long>(rng() % (sorted.size() - size));
      hand.assign(sorted.begin() + start, sorted.begin() + start + size);
      hand[rng() % hand.size()] = sorted[rng() % sorted.size()];
    } else {
      std::shuffle(wall.begin(), wall.end(), rng);
      hand.assign(wall.begin(), wall.begin() + size);
    }
    rule.ordermahs(hand, jokers);
    for (short type = 0; type <= 9; ++type) {
      SEPHANDS out;
      const bool found = rule.sep_hu_stands(type, hand, jokers, out);
      EXPECT_EQ(rule.has_sep_hu_stands(type, hand, jokers), found)
          << "type " << type << " hand " << CMahBaseFunc::mahs_s(hand);
      // The two queries would also agree if nothing was ever found, so one win of type 1 is
      // required.
      standard_win = standard_win || (type == 1 && found);
    }
  }
  EXPECT_TRUE(standard_win);
}

INSTANTIATE_TEST_SUITE_P(Groups, ExistenceTest, ::testing::Values(0, 1, 2));
