// This ruleset's configuration, table data and fans, on a laid-out
// table.
#include "rules/CMFTRecycMng.h"
#include "rules/MahConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "tests/rules/RulesTable.h"
#include "tests/rules/RulesPrinters.h"

namespace {

// Each test gets a fresh table with the default jokers "83;83", which is 0x53 in both roles. The
// references only shorten access to the table's objects.
class RulesetTest : public ::testing::Test {
 protected:
  // Must stay the first member, since the references below are initialised from its pointers.
  RulesTable judge;
  CMahDataEx& md = *judge.md;
  CMahRuleEx& mr = *judge.mr;
  CMahFanEx& mf = *judge.mf;
};

// A test name from a case's description.
template <class Info>
std::string case_name(const Info& info) {
  // GoogleTest accepts only letters, digits and underscores here, so a space or comma becomes an
  // underscore. Descriptions in one suite must still differ after that, because test names have to
  // be unique.
  std::string name = info.param.what;
  for (char& ch : name) {
    // The cast matters because isalnum is undefined for negative values other than EOF, which a
    // plain char may hold.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

// Every fan of the table, in table order, once each.
FANCNTS whole_table() {
  // The order of the ids is what the expected text in the configuration test follows, so the two
  // have to be changed together.
  FANCNTS fans;
  for (const int id : {1013, 1012, 1011, 36, 35, 34, 1003, 14, 1007, 1006,
                       1005, 1004, 62,   61, 56, 55, 1002, 90, 1001, 20}) {
    fans.push_back({id, 1});
  }
  return fans;
}

}  // namespace

TEST_F(RulesetTest, ConfigurationSetsTheTableUp) {
  MAHS all;
  mr.get_all_mahs(all);
  // 34 tile codes with four copies each give 136, the same total as the four wall sides of 34.
  EXPECT_EQ(all.size(), 136u);
  EXPECT_EQ(mr.get_hua_num(), 0);
  std::vector<short> types;
  md.get_sep_types(types);
  EXPECT_EQ(types, (std::vector<short>{1, 2}));
  MAHGROUPS chows, pungs, kongs;
  md.getchows(chows);
  md.getpungs(pungs);
  md.getkongs(kongs);
  // Three suits with seven starting ranks give 21 chows; pungs and kongs have one entry for each
  // of the 34 codes.
  EXPECT_EQ(chows.size(), 21u);
  EXPECT_EQ(pungs.size(), 34u);
  EXPECT_EQ(kongs.size(), 34u);
  std::string wall;
  md.get_wall_nums(wall);
  EXPECT_EQ(wall, "34,34,34,34");
  EXPECT_EQ(md.get_wall_all(), 136);
  EXPECT_EQ(md.get_first_count(), 14);
  EXPECT_TRUE(md.get_have_joker());
  EXPECT_TRUE(md.get_have_instd());
  EXPECT_EQ(md.get_banker_type(), 1);
  EXPECT_EQ(md.getchengbao(), 3);
  EXPECT_EQ(md.getfchengbao(), 3);
  EXPECT_TRUE(md.get_ckong_after());
  EXPECT_TRUE(md.get_tkong_after());
  EXPECT_EQ(mf.get_fan_flag(), 0);
  std::string text;
  // Each entry of the text reads name, points, count, and the counts are all 1 because every fan
  // was put in once.
  mf.fancnts_fanstr(whole_table(), text);
  EXPECT_EQ(text,
            "超超豪华清七对,32,1;超豪华清七对,16,1;豪华清七对,8,1;超超豪华七对,16,1;"
            "超豪华七对,8,1;豪华七对,4,1;清七对,4,1;七对,2,1;杠开(四连杠),16,1;"
            "杠开(三连杠),8,1;杠开(二连杠),4,1;杠开(一连杠),2,1;飘杠,8,1;杠飘,8,1;"
            "三财飘,16,1;双财飘,8,1;财飘,4,1;抢杠和,2,1;爆头,2,1;胡,1,1");
}

// Checks every ordered pair of the twenty fans, so the relation has to be symmetric and no fan may
// join itself. Nine hand fans with two joker wins, in both orders, make 36 allowed pairs out of
// 400; the two joker wins do not join each other.
TEST_F(RulesetTest, RelationsLetOnlyTheJokerWinsJoinTheHandFans) {
  const auto hand_fan = [](int id) {
    return id == 36 || id == 35 || id == 34 || id == 1003 || id == 14 || (id >= 1004 && id <= 1007);
  };
  const auto joker_win = [](int id) { return id == 1002 || id == 1001; };
  const FANCNTS table = whole_table();
  for (const TFANCNT& a : table) {
    for (const TFANCNT& b : table) {
      const bool together =
          (hand_fan(a.id) && joker_win(b.id)) || (joker_win(a.id) && hand_fan(b.id));
      EXPECT_EQ(mf.can_fan_fan_con(a.id, b.id), together) << a.id << " with " << b.id;
    }
  }
}

// Each call leaves out a different object, and none may set up the two it did receive: the tile
// set stays empty, the joker flag stays off and fan 20 has no name.
TEST(RulesetConfigTest, EveryObjectIsNeeded) {
  init_mft_recyc();
  {
    // The inner scope destroys the fan engine before the pool is closed below, so its evaluators
    // are back by then.
    CMahDataEx md;
    CMahRuleEx mr;
    CMahFanEx mf;
    mf.init(&md, &mr);
    init_mah_cfg(&md, &mr, nullptr);
    init_mah_cfg(nullptr, &mr, &mf);
    init_mah_cfg(&md, nullptr, &mf);
    MAHS all;
    mr.get_all_mahs(all);
    EXPECT_TRUE(all.empty());
    EXPECT_FALSE(md.have_sep_type(1));
    EXPECT_FALSE(md.get_have_joker());
    EXPECT_EQ(mf.get_ft_name(20), "");
  }
  EXPECT_EQ(done_mft_recyc(), 0);
}

// The factories return base pointers, and RulesTable casts them to the derived types without a
// check, so this is the test that guards those casts. Releasing null must be harmless.
TEST(RulesetObjectsTest, HooksMakeTheRulesetsObjects) {
  CMahData* md = CMahData::create_mah_data();
  CMahRule* mr = CMahRule::create_mah_rule();
  CMahFan* mf = CMahFan::create_mah_fan();
  EXPECT_NE(dynamic_cast<CMahDataEx*>(md), nullptr);
  EXPECT_NE(dynamic_cast<CMahRuleEx*>(mr), nullptr);
  EXPECT_NE(dynamic_cast<CMahFanEx*>(mf), nullptr);
  CMahFan::release_mah_fan(mf);
  CMahRule::release_mah_rule(mr);
  CMahData::release_mah_data(md);
  CMahFan::release_mah_fan(nullptr);
  CMahRule::release_mah_rule(nullptr);
  CMahData::release_mah_data(nullptr);
}

TEST(RulesetDataTest, PerHandAndDisbandRecords) {
  CMahDataEx md;
  // A new object starts at 0, which is also a valid seat. Only initMahDataEx puts in -1, so it has
  // to run before the field can mean that no seat has won.
  EXPECT_EQ(md.hu_seat, 0);
  md.kong_runs[2] = 3;
  md.hu_seat = 1;
  md.initMahDataEx();
  EXPECT_EQ(md.kong_runs[2], 0);
  EXPECT_EQ(md.hu_seat, -1);
  md.jiesan_asks[0] = 1;
  md.jiesan_votes[3] = 1;
  md.jiesan_done = 1;
  md.initMahJieSanData();
  EXPECT_EQ(md.jiesan_asks[0], 0);
  EXPECT_EQ(md.jiesan_votes[3], 0);
  EXPECT_EQ(md.jiesan_done, 0);
  md.all_win_lost[1] = 5;
  md.all_win_lost[2] = -5;
  md.initAllWinLost(1);
  // An index that fits no seat changes nothing, which the -5 of seat 2 shows; the call without an
  // argument clears every seat.
  md.initAllWinLost(7);
  EXPECT_EQ(md.all_win_lost[1], 0);
  EXPECT_EQ(md.all_win_lost[2], -5);
  md.initAllWinLost();
  EXPECT_EQ(md.all_win_lost[2], 0);
}

namespace {

// One draw from the wall ring: the places that are blocked beforehand, the place the draw is
// recorded at, and the place where the next draw starts.
struct TakeCase {
  const char* what;
  std::vector<TWALLMAH> opens;
  std::vector<TWALLMAH> invlds;
  short just_index;
  short desc_after;
};

// GoogleTest finds this by argument type and prints the description in place of the raw bytes of
// the struct.
void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.what; }

class TakeDescTest : public ::testing::TestWithParam<TakeCase> {};

}  // namespace

// The ring has 4 x 34 = 136 places and the draw starts at 134. With nothing blocked it passes 134
// and 135, records 135 and wraps to 0. If 134 is blocked, the skip replaces the first step and the
// result is the same. If 134 and 135 are both blocked, the draw is recorded at 0 and the next
// start is 1.
TEST_P(TakeDescTest, PassesTwoPlacesOrOneAfterASkip) {
  const TakeCase& c = GetParam();
  CMahDataEx md;
  md.set_wall_nums("34,34,34,34");
  md.setwalls({0x11, 0x12, 0x13});
  md.setdesc(134);
  md.setopens(c.opens);
  md.setinvlds(c.invlds);
  // The tile comes from the front of the list whatever place is recorded, so three tiles are
  // enough for a ring of 136 places.
  EXPECT_EQ(md.takedesc(), 0x11);
  EXPECT_EQ(md.get_just_took(), 0x11);
  EXPECT_EQ(md.get_just_index(), c.just_index);
  EXPECT_EQ(md.getdesc(), c.desc_after);
  EXPECT_EQ(md.countwalls(), 2);
}

// The last case blocks only places beyond the two that are passed, so it must give the same result
// as the free one.
INSTANTIATE_TEST_SUITE_P(
    Ruleset, TakeDescTest,
    ::testing::Values(TakeCase{"free", {}, {}, 135, 0},
                      TakeCase{"opened place skipped", {{134, 0x25}}, {}, 135, 0},
                      TakeCase{"two places skipped", {{134, 0x25}}, {{135, 0x11}}, 0, 1},
                      TakeCase{"blocked further on", {{136, 0x25}}, {{0, 0x11}}, 135, 0}),
    case_name<::testing::TestParamInfo<TakeCase>>);

// Both places of a two-place ring are blocked, so a search for a free place with no limit would go
// round forever. The tile is still drawn.
TEST(RulesetDataTest, ABlockedRingEndsTheSkip) {
  CMahDataEx md;
  md.set_wall_nums("2");
  md.setwalls({0x11});
  md.setopens({{0, 0x25}});
  md.setinvlds({{1, 0x26}});
  EXPECT_EQ(md.takedesc(), 0x11);
}

namespace {

// The expected fans below depend on this code: changing it to a tile that a hand uses as an
// ordinary one would turn that tile into a joker.
constexpr unsigned char J = 0x25;  // the joker of every hand below

// One winning seat: its standing tiles, the winning tile and how it came
// (the last state: 3 drawn by the seat, 2 discarded by seat 1, 8 an added
// kong of seat 1 robbed), the states before it, oldest first, the melds
// laid down, the jokers it discarded and its kong run.
struct HandCase {
  // Also becomes the test name, so it must be unique within its table.
  const char* what;
  MAHS stands;
  unsigned char tile;
  // Oldest first, the reverse of the list that RulesTable::turn takes. The last entry also decides
  // how the winning tile is laid out.
  MAHS states;
  std::string fans;  // the best decomposition's fans, "id,count;..."
  COMBS melds = {};
  unsigned char played_jokers = 0;
  int kong_runs = 0;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.what; }

// Writes each tile out count times in the order given, so {0x11, 4} followed by {0x33, 1} becomes
// four 0x11 and one 0x33.
MAHS repeat(std::initializer_list<std::pair<unsigned char, int>> tiles) {
  MAHS mahs;
  for (const auto& [mah, count] : tiles) mahs.insert(mahs.end(), count, mah);
  return mahs;
}

// The tiles as laid and the tiles they count as are the same, since no joker is part of the kong.
// It belongs to seat 0, the winner in every case.
TCOMB concealed_kong(unsigned char mah) {
  TCOMB comb;
  comb.mahs = comb.valmahs = MAHS(4, mah);
  comb.seat = 0;
  comb.kind = TCOMB::KIND_CKONG;
  return comb;
}

// Four groups of three and a pair but one tile, no joker.
const MAHS kPlain = {0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x44};
// The same with a joker in place of the pair's second tile.
const MAHS kPlainJoker = {0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31,
                          0x32, 0x33, 0x41, 0x41, 0x41, J};
// Three groups of three and a tile under a laid-down concealed kong.
const MAHS kAfterKong = {0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x44};
// Ten standing tiles are enough here: the laid-down kong takes the place of one group of three, so
// the hand still waits for one tile.
const MAHS kAfterKongJoker = {0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, J};
// Six pairs and one tile.
const MAHS kPairs = {0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x22, 0x22, 0x27, 0x27, 0x33, 0x33, 0x41};
// The joker replaces the single 0x41, so any winning tile completes the seventh pair.
const MAHS kPairsJoker = {0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x22,
                          0x22, 0x27, 0x27, 0x33, 0x33, J};

// A kong, n rounds of discards (eight states each) and the draw.
MAHS kong_then_rounds(int n) {
  // Starts with the kong state 7, adds a draw and a discard for each of four seats per round, and
  // ends with the winner's draw. For n = 1 that is 1 + 8 + 1 = 10 states, for n = 2 it is 18.
  MAHS states = {7};
  for (int i = 0; i < 4 * n; ++i) states.insert(states.end(), {3, 2});
  states.push_back(3);
  return states;
}

// clang-format off
const HandCase kHands[] = {
    {"plain win on a discard", kPlain, 0x44, {2}, "20,1"},
    {"plain win on a draw", kPlain, 0x44, {2, 3}, "20,1"},
    {"jokerless seven pairs", kPairs, 0x41, {2}, "1003,1"},
    {"jokerless seven pairs drawn after joker discards", kPairs, 0x41, {2, 3}, "1003,1", {}, 2},
    {"seven pairs with a joker", kPairsJoker, 0x41, {2}, "14,1"},
    {"seven pairs, drawn tile pairs a joker", kPairsJoker, 0x41, {2, 3}, "14,1;1001,1"},
    {"seven pairs, drawn tile pairs a joker after a joker discard", kPairsJoker, 0x41, {2, 3},
     "14,1;1002,1", {}, 1},
    {"one four of a kind, no joker", repeat({{0x11, 4}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {0x27, 2}, {0x33, 1}}),
     0x33, {2}, "1011,1"},
    {"two fours of a kind, no joker", repeat({{0x11, 4}, {0x13, 4}, {0x15, 2}, {0x22, 2}, {0x33, 1}}),
     0x33, {2}, "1012,1"},
    {"three fours of a kind, no joker", repeat({{0x11, 4}, {0x13, 4}, {0x15, 4}, {0x22, 1}}), 0x22, {2},
     "1013,1"},
    {"a pair of jokers", repeat({{0x11, 2}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {0x27, 2}, {J, 2}, {0x33, 1}}),
     0x33, {2}, "34,1"},
    {"two pairs of jokers", repeat({{0x11, 2}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {J, 4}, {0x33, 1}}), 0x33,
     {2}, "35,1"},
    {"one four of a kind and a joker", repeat({{0x11, 4}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {0x27, 2}, {J, 1}}),
     0x33, {2}, "34,1"},
    {"two fours of a kind and a joker", repeat({{0x11, 4}, {0x13, 4}, {0x15, 2}, {0x22, 2}, {J, 1}}), 0x27,
     {2}, "35,1"},
    {"three fours of a kind and a joker", repeat({{0x11, 4}, {0x13, 4}, {0x15, 4}, {J, 1}}), 0x22, {2},
     "36,1"},
    {"draw after a kong, no run", kAfterKong, 0x44, {7, 3}, "20,1", {concealed_kong(0x11)}},
    {"draw after a kong, run of one", kAfterKong, 0x44, {7, 3}, "1004,1", {concealed_kong(0x11)}, 0, 1},
    {"draw after a kong, run of two", kAfterKong, 0x44, {7, 3}, "1005,1", {concealed_kong(0x11)}, 0, 2},
    {"draw after a kong, run of three", kAfterKong, 0x44, {7, 3}, "1006,1", {concealed_kong(0x11)}, 0, 3},
    {"draw after a kong, run of four", kAfterKong, 0x44, {7, 3}, "1007,1", {concealed_kong(0x11)}, 0, 4},
    {"draw after a kong, run of five", kAfterKong, 0x44, {7, 3}, "20,1", {concealed_kong(0x11)}, 0, 5},
    {"kong draw pairing a joker", kAfterKongJoker, 0x44, {7, 3}, "1004,1;1001,1", {concealed_kong(0x11)},
     0, 1},
    {"kong draw pairing a joker after a joker discard", kAfterKongJoker, 0x44, {7, 3}, "1004,1;1002,1",
     {concealed_kong(0x11)}, 1, 1},
    {"joker discard, then kong, then the pairing draw", kAfterKongJoker, 0x44, {7, 3}, "62,1",
     {concealed_kong(0x11)}, 1},
    {"kong, a round of joker discards, the pairing draw", kAfterKongJoker, 0x44, kong_then_rounds(1),
     "61,1", {concealed_kong(0x11)}, 1},
    {"kong, two rounds of joker discards, the pairing draw", kAfterKongJoker, 0x44, kong_then_rounds(2),
     "61,2", {concealed_kong(0x11)}, 2},
    {"kong, four rounds of joker discards, the pairing draw", kAfterKongJoker, 0x44, kong_then_rounds(4),
     "1002,4", {concealed_kong(0x11)}, 4},
    {"drawn tile pairs a joker", kPlainJoker, 0x44, {2, 3}, "1001,1"},
    {"drawn tile pairs a joker, one joker discarded", kPlainJoker, 0x44, {2, 3}, "1002,1", {}, 1},
    {"drawn tile pairs a joker, two jokers discarded", kPlainJoker, 0x44, {2, 3}, "55,1", {}, 2},
    {"drawn tile pairs a joker, three jokers discarded", kPlainJoker, 0x44, {2, 3}, "56,1", {}, 3},
    {"a joker pairs a discard", kPlainJoker, 0x44, {2}, "20,1", {}, 1},
    {"robbing an added kong", kPlain, 0x44, {8}, "90,1"},
};
// clang-format on

// The laid-out table with one winning seat (0) set up from a case.
class SeatTable : public ::testing::Test {
 protected:
  // Opening the joker before a hand is dealt makes 0x25 the joker and 0x53 its substitute, and the
  // groups are rebuilt to suit.
  SeatTable() { judge.open_joker(J); }

  // Fills in seat 0 and then stores the winning tile where its source requires. The standing hand
  // never includes that tile, so the engine has to find it through the last state.
  void deal(const HandCase& c) {
    CMahDataEx& md = *judge.md;
    md.sethands(0, c.stands);
    md.setcombs(0, c.melds);
    // Parentheses make played_jokers copies of J; braces would make a list holding the two values.
    md.set_played_jokers(0, MAHS(c.played_jokers, J));
    md.kong_runs[0] = c.kong_runs;
    // States are added one at a time, oldest first, so the last one added is the most recent and
    // agrees with back() below.
    for (const unsigned char state : c.states) md.addstate(state);
    switch (c.states.back()) {
      // A drawn tile is held apart from the standing ones and also recorded as the last one taken,
      // with seat 0 to play.
      case 3:
        md.set_who_play(0);
        md.setdanfang(0, c.tile);
        md.set_just_took(c.tile);
        break;
      // The tile is seat 1's discard, so it is recorded as the last one played and nothing is held
      // apart for the winner.
      case 2:
        md.set_just_seat(1);
        md.set_who_play(1);
        md.set_just_played(c.tile);
        break;
      // Reached by state 8, the robbed kong. The tile is recorded as konged by seat 1, and this is
      // the one branch that also sets the winner's hu type.
      default:
        md.set_who_play(1);
        md.set_just_kong(c.tile);
        md.set_hu_type(0, 3);
        break;
    }
  }

  // Returns the winning fans as "id,count" entries and hands back the decomposition they were
  // counted on.
  std::string best(COMBS& groups) {
    FANCNTS fans;
    judge.mf->countfan(0, groups, fans);
    std::string text;
    judge.mf->fancnts_s(fans, text);
    return text;
  }

  RulesTable judge;
};

class HandTest : public SeatTable, public ::testing::WithParamInterface<HandCase> {};

}  // namespace

// The same joker hand shows how the history decides. With 0x44 drawn it scores 1001, 1002, 55 or
// 56 after zero, one, two or three discarded jokers, but only 20 when 0x44 is a discard. After a
// kong, the rounds of joker discards matter too: none gives 62 once, one gives 61 once, two give
// 61 twice, and four give 1002 four times.
TEST_P(HandTest, ScoresTheFansOfTheBestDecomposition) {
  const HandCase& c = GetParam();
  deal(c);
  COMBS groups;
  EXPECT_EQ(best(groups), c.fans);
  // A win must come with the groups it was scored on, and even the plain fan 20 has to reach the
  // minimum.
  EXPECT_FALSE(groups.empty());
  EXPECT_TRUE(judge.mf->reach_min_fan(0));
}

INSTANTIATE_TEST_SUITE_P(Ruleset, HandTest, ::testing::ValuesIn(kHands),
                         case_name<::testing::TestParamInfo<HandCase>>);

namespace {

// Which luxury grades a single test finds, whatever the table excludes.
struct LuxuryCase {
  // Description for the test name and for failure messages.
  const char* what;
  MAHS stands;
  unsigned char tile;
  std::vector<long> applies;  // of 34, 35, 36, 1008, 1009, 1010, 1011
};

void PrintTo(const LuxuryCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const LuxuryCase kLuxury[] = {
    {"pairs only", kPairs, 0x41, {}},
    {"a pair of jokers", repeat({{0x11, 2}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {0x27, 2}, {J, 2}, {0x33, 1}}),
     0x33, {34}},
    // Four jokers are four copies of one tile.
    {"two pairs of jokers", repeat({{0x11, 2}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {J, 4}, {0x33, 1}}), 0x33,
     {34, 35, 1008}},
    {"one four, no joker", repeat({{0x11, 4}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {0x27, 2}, {0x33, 1}}), 0x33,
     {34, 1008, 1011}},
    {"one four and a joker", repeat({{0x11, 4}, {0x13, 2}, {0x15, 2}, {0x22, 2}, {0x27, 2}, {J, 1}}), 0x33,
     {34, 1008}},
    {"two fours and a joker", repeat({{0x11, 4}, {0x13, 4}, {0x15, 2}, {0x22, 2}, {J, 1}}), 0x27,
     {34, 35, 1008, 1009}},
    {"three fours and a joker", repeat({{0x11, 4}, {0x13, 4}, {0x15, 4}, {J, 1}}), 0x22,
     {34, 35, 36, 1008, 1009, 1010}},
};
// clang-format on

class LuxuryTest : public SeatTable, public ::testing::WithParamInterface<LuxuryCase> {};

}  // namespace

// Asks for each fan by itself, so lower grades are reported along with higher ones: two fours and
// a joker satisfy 34 and 35 as well as 1008 and 1009. A pair of jokers raises the 34 series but
// not the 1008 series, and 1011 needs a hand without jokers.
TEST_P(LuxuryTest, SingleTestsFindFoursOfAKindAndJokerPairs) {
  const LuxuryCase& c = GetParam();
  // The winning tile is a discard, and the fans text stays empty because this test never reads it.
  deal({c.what, c.stands, c.tile, {2}, ""});
  // Ids that a case does not list must be refused, so a grade found too many is caught as well as
  // one missed.
  for (const long id : {34L, 35L, 36L, 1008L, 1009L, 1010L, 1011L}) {
    const bool expected = std::find(c.applies.begin(), c.applies.end(), id) != c.applies.end();
    EXPECT_EQ(judge.mf->isfan(0, id), expected) << id;
  }
  // 1008-1010 are not in the table: only a single test reaches them.
  EXPECT_EQ(judge.mf->get_ft_name(1008), "");
}

INSTANTIATE_TEST_SUITE_P(Ruleset, LuxuryTest, ::testing::ValuesIn(kLuxury),
                         case_name<::testing::TestParamInfo<LuxuryCase>>);

TEST_F(SeatTable, AResultInTheTablesWords) {
  // Chosen by position: the seven pairs whose joker pairs the drawn tile after one joker discard.
  // A case inserted earlier in kHands would change the hand dealt here.
  deal(kHands[6]);
  FANCNTS fans;
  COMBS groups;
  judge.mf->countfan(0, groups, fans);
  std::string text;
  judge.mf->fancnts_fanstr(fans, text);
  EXPECT_EQ(text, "七对,2,1;财飘,4,1");
  // Points of joined fans are added, not multiplied: 2 + 4 = 6.
  EXPECT_EQ(judge.mf->count_fan_point(fans), 6);
  // The joker pairing the drawn tile is one of the standing tiles, so the
  // jokerless seven pairs never reach 财飘 or 爆头.
  EXPECT_FALSE(judge.mf->isfan(0, 1003));
  // The relation itself would let these fans join; it is the hand that cannot satisfy both.
  EXPECT_TRUE(judge.mf->can_fan_fan_con(1003, 1002));
  EXPECT_TRUE(judge.mf->can_fan_fan_con(1003, 1001));
}

// is_fan_type takes no seat and no hand, so it answers for the decomposition that the preceding
// isfan call settled on.
TEST_F(SeatTable, TheSingleFanOfTheDecompositionUnderTest) {
  deal(kHands[5]);
  // An ASSERT, because the checks that follow mean nothing unless this call has found its
  // decomposition.
  ASSERT_TRUE(judge.mf->isfan(0, 14));
  EXPECT_EQ(judge.mf->is_fan_type(1001), 1);
  EXPECT_EQ(judge.mf->is_fan_type(1002), 0);
  EXPECT_EQ(judge.mf->is_fan_type(20), 0);
  // An id that the table does not contain gives 0, like a fan that does not apply.
  EXPECT_EQ(judge.mf->is_fan_type(177), 0);
  EXPECT_FALSE(judge.mf->isfan(0, 20));
}

TEST_F(RulesetTest, TheJudgeSetUpReadsTheTableData) {
  // No place opened yet: 0x53 is the joker and the instd.
  MAHS jokers, instds;
  // Read before any place is opened, so these are the values from the fixture's "83;83".
  md.getjokers(jokers);
  md.getinstds(instds);
  EXPECT_EQ(jokers, MAHS{0x53});
  EXPECT_EQ(instds, MAHS{0x53});
  // The opened tile replaces 0x53 as the joker, while 0x53 remains as the substitute.
  const TJOKERDATA data = judge.open_joker(0x16);
  EXPECT_EQ(data.jokers, MAHS{0x16});
  EXPECT_EQ(data.instds, MAHS{0x53});
  md.getjokers(jokers);
  EXPECT_EQ(jokers, MAHS{0x16});
  // The rule object's groups are the data's catalogues less the joker's.
  EXPECT_TRUE(mr.canchow({0x12, 0x13}, 0x11));
  // The joker no longer forms a chow as the tile it shows; 0x53 takes over its position, so 0x15
  // and 0x17 are completed by 0x53.
  EXPECT_FALSE(mr.canchow({0x15, 0x17}, 0x16));
  EXPECT_TRUE(mr.canchow({0x15, 0x17}, 0x53));
  // Codes 0x41 to 0x43 follow one another but belong to no suit, so they have no chow in the
  // catalogue.
  EXPECT_FALSE(mr.canchow({0x42, 0x43}, 0x41));
  // The substitute keeps a pung of its own, while the joker's pung is removed from the groups.
  EXPECT_TRUE(mr.canpung({0x53, 0x53}, 0x53));
  EXPECT_FALSE(mr.canpung({0x16, 0x16}, 0x16));
  // With both flags off, opening the same place again clears the earlier joker data and adds
  // nothing, so 0x16 and 0x53 both disappear from the lists.
  md.set_have_joker(false);
  md.set_have_instd(false);
  EXPECT_TRUE(judge.open_joker(0x16).jokers.empty());
  md.getinstds(instds);
  EXPECT_TRUE(instds.empty());
}
