// The fan engine on a small table of stub evaluators: relations, points,
// the best decomposition, single tests, the wanted-group matchers, the
// group counters and the text forms.
#include "rules/CMahFan.h"

#include "rules/CMFTRecycMngEx.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "tests/rules/RulesPrinters.h"

namespace {

constexpr short kType = 99;  // the scripted hand type

// A fan whose value the test decides; counts its calls and notes the flag.
class StubFan : public _IsFanType {
 public:
  StubFan(int id, std::function<short(CMahFan&)> value) : id(id), value(std::move(value)) {}
  int getid() const override { return id; }
  // The stub reads its engine through getmf, so it must have been handed to an engine before it is
  // called.
  short operator()(short, bool trial) override {
    ++calls;
    last_trial = trial;
    return value(*getmf());
  }

  const int id;
  std::function<short(CMahFan&)> value;
  int calls = 0;
  // Starts true, so a false value can only come from a call made with the flag off.
  bool last_trial = true;
};

// An engine whose hand type kType yields the scripted decompositions and
// whose fan 600 has no evaluator but an extension value.
class ScriptedFan : public CMahFan {
 public:
  // Copies the scripted list on each request, so a test may change hands between two calls. Other
  // types add nothing.
  bool sep_to_extend_septype(short, short type, SEPHANDS& out) override {
    if (type == kType) out = hands;
    return !out.empty();
  }
  short is_extend_fan_type(long id) override { return id == 600 ? extend_value : 0; }

  SEPHANDS hands;
  short extend_value = 0;
};

TCOMB meld(unsigned char kind, MAHS valmahs, MAHS mahs = {}) {
  TCOMB comb;
  // Has to run before the move below, because without separate tiles mahs is a copy of valmahs,
  // which the move leaves unspecified.
  comb.mahs = mahs.empty() ? valmahs : std::move(mahs);
  comb.valmahs = std::move(valmahs);
  comb.kind = kind;
  return comb;
}

// The groups as the engine answers them: those of no seat get the seat.
COMBS seated(COMBS combs, short seat) {
  // Seat -1 marks a group without a seat. The list is taken by value, so the scripted hand that a
  // test passes in keeps its -1.
  for (TCOMB& comb : combs) {
    if (comb.seat == -1) comb.seat = seat;
  }
  return combs;
}

TSEPHAND hand(COMBS combs) {
  TSEPHAND d;
  d.type = kType;
  d.combs = std::move(combs);
  return d;
}

const TCOMB kPung11 = meld(TCOMB::KIND_SEP_PUNG, {0x11, 0x11, 0x11});
const TCOMB kChow12 = meld(TCOMB::KIND_SEP_CHOW, {0x12, 0x13, 0x14});
const TCOMB kPair22 = meld(TCOMB::KIND_PAIR, {0x22, 0x22});
const TCOMB kJokers3 = meld(TCOMB::KIND_JOKER3, {0x25, 0x25, 0x25});
const TCOMB kJokers2 = meld(TCOMB::KIND_JOKER2, {0x25, 0x25});

class EngineTest : public ::testing::Test {
 protected:
  // The hand type must be enabled in the data object, or the engine asks for no decomposition. The
  // engine is given pointers to md and mr, which therefore have to outlive it.
  EngineTest() {
    for (unsigned char suit = 1; suit <= 5; ++suit) mr.add_by_suit(suit);
    md.add_sep_type(kType);
    mf.init(&md, &mr);
  }

  // A stub fan entered in the table and given to the engine.
  StubFan* add(int id, int point, std::function<short(CMahFan&)> value) {
    // The engine owns the stub after add_fan_func and deletes it when another replaces it, so the
    // returned pointer is for reading counters while the stub is still entered. Table order is the
    // order of the add calls, and the results depend on it.
    auto* f = new StubFan(id, std::move(value));
    mf.addfan(id, "fan" + std::to_string(id), point);
    mf.add_fan_func(id, f);
    return f;
  }
  static short always(CMahFan&) { return 1; }

  // Evaluates the hand last set by initvar or left by a countfan, so one of them must come first.
  FANCNTS test(long& points) {
    FANCNTS fans;
    mf.testfan(fans, points);
    return fans;
  }
  std::string found() {
    long points = 0;
    std::string text;
    mf.fancnts_s(test(points), text);
    return text;
  }

  // Members are destroyed in reverse order: the engine goes first, while the data and rule objects
  // it points to still exist.
  CMahData md;
  CMahRule mr;
  ScriptedFan mf;
};

}  // namespace

// In the starting mode a fan is kept only if it is declared compatible with every fan already
// found. With no pairs declared, 501 is found first and shuts out the other two.
TEST_F(EngineTest, CoexistenceModeScoresOnlyDeclaredPairs) {
  add(501, 1, always);
  add(502, 1, always);
  add(503, 1, always);
  mf.initvar(0, hand({}));
  EXPECT_EQ(found(), "501,1");
  mf.add_fan_fan_con(502, 501, 1);
  EXPECT_EQ(found(), "501,1;502,1");
  // 503 must be allowed by both fans found before it.
  mf.add_fan_fan_con(501, 503, 1);
  EXPECT_EQ(found(), "501,1;502,1");
  // Any value other than 0 declares the pair, and the order of the two ids does not matter. Now
  // 503 is allowed by both 501 and 502.
  mf.add_fan_fan_con(503, 502, 2);
  EXPECT_EQ(found(), "501,1;502,1;503,1");
  // A later call overwrites the pair both ways.
  mf.add_fan_fan_con(501, 502, 1);
  mf.add_fan_fan_con(502, 501, 0);
  EXPECT_FALSE(mf.can_fan_fan_con(501, 502));
  EXPECT_FALSE(mf.can_fan_fan_con(502, 501));
  // With 502 shut out by 501, fan 503 has only 501 to agree with and scores.
  EXPECT_EQ(found(), "501,1;503,1");
}

TEST_F(EngineTest, ReplacementModeScoresAllButListedPairs) {
  add(501, 1, always);
  add(502, 1, always);
  add(503, 1, always);
  mf.set_fan_fan_flag(1);
  mf.initvar(0, hand({}));
  EXPECT_EQ(found(), "501,1;502,1;503,1");
  // The listed pair is symmetric too: 501 comes earlier in the table, so it stays and 503 is
  // dropped although 503 is named first.
  mf.add_fan_fan_rep(503, 501, 1);
  EXPECT_EQ(found(), "501,1;502,1");
  // The found fan's own mode decides: 501 in mode 0 admits nothing undeclared.
  mf.set_fan_fan_flag(501, 0);
  EXPECT_EQ(mf.get_fan_fan_flag(501), 0);
  EXPECT_EQ(mf.get_fan_fan_flag(502), 1);
  EXPECT_EQ(found(), "501,1");
  // Reset puts the general mode and the mode of 501 back to 0 but keeps the fans and the hand, so
  // 501 is still found and again excludes the undeclared rest.
  mf.reset();
  EXPECT_EQ(mf.get_fan_fan_flag(), 0);
  EXPECT_EQ(mf.get_fan_fan_flag(501), 0);
  EXPECT_EQ(found(), "501,1");
}

// Exclusion follows table order, not worth: 502 with 9 points loses to 501 with 1. In the second
// hand 501 counts 0, so it is not found and excludes nothing.
TEST_F(EngineTest, AnEarlierFanExcludesALaterOneNeverTheReverse) {
  StubFan* first = add(501, 1, [](CMahFan& e) { return static_cast<short>(e.get_pung_cnt(0x11)); });
  StubFan* second = add(502, 9, [](CMahFan& e) { return e.get_dbl_cnt(0x22); });
  mf.initvar(0, hand({kPung11, kPair22}));
  EXPECT_EQ(found(), "501,1");
  // The excluded fan is not even asked, whatever its points.
  EXPECT_EQ(second->calls, 0);
  mf.initvar(0, hand({kPair22}));
  EXPECT_EQ(found(), "502,1");
  EXPECT_EQ(first->calls, 2);
  EXPECT_TRUE(second->last_trial);
}

// In sum mode the points are 4 * 3 + 3 * 1 = 15. In product mode testfan doubles 4 twice for a
// count of three, giving 16 * 3 = 48, while count_fan_point gives 12 * 3 = 36. An empty list is
// worth 0 as a sum and 1 as a product, and an unknown fan adds 0.
TEST_F(EngineTest, SumAndProductPoints) {
  add(501, 4, [](CMahFan&) { return short{3}; });
  add(502, 3, always);
  mf.set_fan_fan_flag(1);
  mf.initvar(0, hand({}));
  long points = 0;
  const FANCNTS fans = test(points);
  EXPECT_EQ(points, 4 * 3 + 3);
  EXPECT_EQ(mf.count_fan_point(fans), 4 * 3 + 3);
  // Product mode: testfan doubles per extra count, count_fan_point
  // multiplies by the count.
  mf.set_fan_flag(1);
  test(points);
  EXPECT_EQ(points, 16 * 3);
  EXPECT_EQ(mf.count_fan_point(fans), 12 * 3);
  EXPECT_EQ(mf.count_fan_point({}), 1);
  mf.set_fan_flag(0);
  EXPECT_EQ(mf.count_fan_point({}), 0);
  EXPECT_EQ(mf.count_fan_point({{777, 5}}), 0);
}

TEST_F(EngineTest, TiesGoToTheLaterDecomposition) {
  add(501, 2, [](CMahFan& e) { return static_cast<short>(e.get_pung_cnt(0x11)); });
  add(502, 1, [](CMahFan& e) { return e.get_dbl_cnt(0x22); });
  mf.add_fan_fan_con(501, 502, 1);
  // The seat's laid-down meld takes part in the counts, not in the groups
  // answered.
  md.setcombs(0, {meld(TCOMB::KIND_PUNG, {0x11, 0x11, 0x11})});
  // With the laid-down pung counted, the first hand scores 2 * 2 + 1 = 5, the second 2 and the
  // third 2 + 1 = 3, so the first wins.
  mf.hands = {hand({kPung11, kPair22}), hand({kChow12}), hand({kChow12, kPair22})};
  COMBS combs;
  FANCNTS fans;
  ASSERT_TRUE(mf.countfan(0, combs, fans));
  EXPECT_EQ(combs, seated(mf.hands[0].combs, 0));
  ASSERT_EQ(fans.size(), 2u);
  EXPECT_EQ(fans[0].count, 2);
  // Two pungs make 4 points, still below 5.
  mf.hands[1] = hand({kPung11});
  ASSERT_TRUE(mf.countfan(0, combs, fans));
  EXPECT_EQ(combs, seated(mf.hands[0].combs, 0));
  // Now 4 + 1 = 5 equals the first hand, and the later of equals is answered.
  mf.hands[2] = hand({kPung11, kChow12, kPair22});
  ASSERT_TRUE(mf.countfan(0, combs, fans));
  EXPECT_EQ(combs, seated(mf.hands[2].combs, 0));
  // The last decomposition tried stays under test.
  EXPECT_EQ(mf.countcombs(), 4);
}

// Both hands score nothing, which is a tie, so the second is answered and the old fan list is
// emptied. With no decomposition at all countfan still returns true and leaves both outputs as
// they were; callers cannot tell this case by the return value.
TEST_F(EngineTest, NoFanStillTakesTheFirstAndNoDecompositionChangesNothing) {
  add(501, 1, [](CMahFan&) { return short{0}; });
  mf.hands = {hand({kChow12}), hand({kPung11})};
  COMBS combs;
  FANCNTS fans = {{1, 1}};
  mf.countfan(0, combs, fans);
  EXPECT_EQ(combs, seated(mf.hands[1].combs, 0));
  EXPECT_TRUE(fans.empty());
  mf.hands.clear();
  combs = {kPair22};
  fans = {{1, 1}};
  EXPECT_TRUE(mf.countfan(0, combs, fans));
  EXPECT_EQ(combs, COMBS{kPair22});
  ASSERT_EQ(fans.size(), 1u);
  EXPECT_FALSE(mf.reach_min_fan(0));
  EXPECT_FALSE(mf.isfan(0, 14));
}

// Fan 501 gives 0 and is passed over, 502 reaches the minimum, and 503 is not asked. The call
// counts prove where the loop ended. The seat given to reach_min_fan becomes the engine's seat.
TEST_F(EngineTest, TestminStopsAtTheFirstFanReachingTheMinimum) {
  StubFan* none = add(501, 5, [](CMahFan&) { return short{0}; });
  StubFan* first = add(502, 1, always);
  StubFan* later = add(503, 1, always);
  mf.set_fan_fan_flag(1);
  mf.hands = {hand({kChow12})};
  EXPECT_TRUE(mf.reach_min_fan(2));
  EXPECT_EQ(mf.getseat(), 2);
  EXPECT_EQ(none->calls, 1);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(later->calls, 0);
  EXPECT_TRUE(first->last_trial);
}

// For a fan without an evaluator testfan asks is_extend_fan_type and takes its answer as the
// count. Fan 601 gets 0 there and so is not found.
TEST_F(EngineTest, FansWithoutAnEvaluator) {
  mf.addfan(600, "extended", 3);
  mf.addfan(601, "nothing", 3);
  mf.set_fan_fan_flag(1);
  mf.initvar(0, hand({}));
  EXPECT_EQ(found(), "");
  mf.extend_value = 2;
  EXPECT_EQ(found(), "600,2");
  // testmin does not ask the extension; single tests find no evaluator.
  EXPECT_FALSE(mf.testmin());
  EXPECT_EQ(mf.is_fan_type(600), 0);
  mf.hands = {hand({})};
  EXPECT_FALSE(mf.isfan(0, 600));
  EXPECT_FALSE(mf.add_fan_func(600, nullptr));
}

TEST_F(EngineTest, TheTableKeepsOrderAndFirstEntries) {
  mf.addfan(501, "first", 2);
  mf.addfan(502, "second", 3);
  // A second entry under the same id is kept as a row of its own, but lookups by id find the first
  // one's name and points.
  mf.addfan(501, "again", 7);
  EXPECT_EQ(mf.get_ft_name(501), "first");
  EXPECT_EQ(mf.get_ft_point(501), 2);
  EXPECT_EQ(mf.get_ft_name(999), "");
  EXPECT_EQ(mf.get_ft_point(999), 0);
  // A stub replacing another is the one asked; the replaced one is deleted.
  auto* old_stub = new StubFan(501, always);
  mf.add_fan_func(501, old_stub);
  auto* stub = new StubFan(501, [](CMahFan&) { return short{2}; });
  mf.add_fan_func(501, stub);
  EXPECT_EQ(stub->getmf(), &mf);
  // Without this mode the first 501 row would shut out the second, as no pair is declared.
  mf.set_fan_fan_flag(1);
  mf.initvar(0, hand({}));
  // The id entered twice is evaluated twice.
  EXPECT_EQ(found(), "501,2;501,2");
}

namespace {

// A pool whose fan 700 reports the flag it was called with.
class ProbePool : public CMFTRecycMngEx {
 public:
  _IsFanType* get_fan_func(long id) override {
    if (id != 700) return CMFTRecycMngEx::get_fan_func(id);
    ++taken;
    // The stub holds a pointer to the pool, so it may not be called after the pool is gone. Each
    // evaluation notes the hand type and the number of melds under test.
    return new StubFan(700, [this](CMahFan& e) {
      seen.emplace_back(e.get_sep_type(), e.countcombs());
      return e.get_pung_cnt(0x11);
    });
  }
  bool release_fan_func(_IsFanType* f) override {
    auto* probe = dynamic_cast<StubFan*>(f);
    if (probe == nullptr) return CMFTRecycMngEx::release_fan_func(f);
    // The flag has to be read before the stub is deleted. Evaluators that are not stubs go back to
    // the base pool.
    trial = probe->last_trial;
    ++given;
    delete probe;
    return true;
  }

  int taken = 0;
  int given = 0;
  bool trial = true;
  std::vector<std::pair<short, short>> seen;
};

class SingleFanTest : public EngineTest {
 protected:
  // The old pointer is saved in the initialiser list, before the body puts the test pool in its
  // place.
  SingleFanTest() : saved(g_mftrecycmng) { g_mftrecycmng = &pool; }
  // The body runs before the member pool is destroyed, so the global pointer is not left aimed at
  // a dead object.
  ~SingleFanTest() override { g_mftrecycmng = saved; }

  ProbePool pool;
  CMFTRecycMng* saved;
};

}  // namespace

TEST_F(SingleFanTest, IsfanIgnoresTheTableAndTestsWithTrialOff) {
  // The table's fan 501 would exclude 700 if relations played a part.
  add(501, 1, always);
  mf.hands = {hand({kChow12}), hand({kPung11}), hand({kPung11, kPair22})};
  // One evaluator is taken, used on the chow hand (count 0) and the pung hand (count 1), and given
  // back. The third hand is not reached, so the engine is left with the second hand's single meld.
  EXPECT_TRUE(mf.isfan(1, 700));
  EXPECT_EQ(pool.taken, 1);
  EXPECT_EQ(pool.given, 1);
  EXPECT_FALSE(pool.trial);
  // It stops at the decomposition where the fan applied and leaves it.
  ASSERT_EQ(pool.seen.size(), 2u);
  EXPECT_EQ(mf.countcombs(), 1);
  EXPECT_EQ(mf.getseat(), 1);
  mf.initvar(1, hand({kPung11}));
  EXPECT_EQ(mf.is_fan_type(700), 1);
  EXPECT_FALSE(pool.trial);
  EXPECT_EQ(pool.given, 2);
  mf.hands = {hand({kChow12})};
  EXPECT_FALSE(mf.isfan(1, 700));
  EXPECT_FALSE(mf.isfan(1, 5000));
}

TEST_F(EngineTest, DecompositionsTakeTheSeatAndEveryEnabledType) {
  TCOMB taken = kChow12;
  taken.seat = 3;
  mf.hands = {hand({kPung11, taken})};
  // The type is now enabled twice, and each entry is tried, so the one scripted hand comes out
  // twice. The old content of the output is replaced.
  md.add_sep_type(kType);
  SEPHANDS out = {hand({})};
  ASSERT_TRUE(mf.sep_hu_stands(2, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].combs[0].seat, 2);
  EXPECT_EQ(out[0].combs[1].seat, 3);
  md.clear_sep_types();
  EXPECT_FALSE(mf.sep_hu_stands(2, out));
  EXPECT_TRUE(out.empty());
  // The plain engine shows the defaults of the two hooks and its state before init.
  CMahFan plain;
  EXPECT_FALSE(plain.sep_to_extend_septype(0, kType, out));
  EXPECT_EQ(plain.is_extend_fan_type(14), 0);
  EXPECT_FALSE(plain.check());
  EXPECT_EQ(plain.getgrd(), 0);
}

TEST_F(EngineTest, WantedGroupsMatchMeldsOnceEach) {
  mf.initvar(0, hand({kPung11, kChow12, kPung11}));
  mf.setfixes({kPair22, kChow12});
  const MAHS pung = kPung11.valmahs;
  const MAHS chow = kChow12.valmahs;
  const MAHS pair = kPair22.valmahs;
  // An empty wish always fits. Each fixed meld serves once, so one fixed chow cannot meet two
  // wanted chows.
  EXPECT_TRUE(mf.testfixs({}));
  EXPECT_TRUE(mf.testfixs({chow, pair}));
  EXPECT_FALSE(mf.testfixs({chow, chow}));
  // Same tiles in the same order only.
  EXPECT_FALSE(mf.testfixs({{0x14, 0x13, 0x12}}));
  COMBS out;
  // The answer follows the order of the wanted groups, not the order in the hand, where the chow
  // lies between the pungs.
  EXPECT_TRUE(mf.testunfixs({pung, pung, chow}, out));
  EXPECT_EQ(out, (COMBS{kPung11, kPung11, kChow12}));
  // No jokers at the table: a group no meld matches fails, out empty.
  EXPECT_FALSE(mf.testunfixs({pung, pung, pung}, out));
  EXPECT_TRUE(out.empty());
  // testcombs uses the fixed chow first and does not answer it.
  EXPECT_TRUE(mf.testcombs({chow, chow, pair}, out));
  EXPECT_EQ(out, COMBS{kChow12});
  EXPECT_FALSE(mf.testcombs({chow, chow, chow}, out));
  EXPECT_TRUE(out.empty());
}

TEST_F(EngineTest, AMeldOfJokersStandsInWhenTheTableHasJokers) {
  const TCOMB jokers = meld(TCOMB::KIND_JOKER3, {0x25, 0x25, 0x25});
  mf.initvar(0, hand({kPung11, jokers}));
  const MAHS wanted = {0x33, 0x33, 0x33};
  COMBS out;
  EXPECT_FALSE(mf.testunfixs({wanted}, out));
  md.addjoker(0x25);
  ASSERT_TRUE(mf.testunfixs({kPung11.valmahs, wanted}, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].valmahs, wanted);
  EXPECT_EQ(out[1].mahs, jokers.mahs);
  EXPECT_EQ(out[1].kind, TCOMB::KIND_JOKER3);
  // The stand-in serves once; the engine's own melds are not changed.
  EXPECT_FALSE(mf.testunfixs({wanted, wanted}, out));
  EXPECT_EQ(mf.getunfixes()[1].valmahs, jokers.valmahs);
  ASSERT_TRUE(mf.testcombs({wanted}, out));
  EXPECT_EQ(out[0].valmahs, wanted);
}

// get_chow_cnt accepts a start of 0x17 but not 0x18, 0x19 or 0x41, while get_comb_cnt counts those
// same groups by their tiles. Joker pairs and joker triples appear only in their own counters and
// in the count by kind, and a kong is not counted as a pung.
TEST_F(EngineTest, GroupCountersSkipJokerGroupsAndKeepTheChowRule) {
  const TCOMB chow17 = meld(TCOMB::KIND_SEP_CHOW, {0x17, 0x18, 0x19});
  const TCOMB run18 = meld(TCOMB::KIND_SEP_CHOW, {0x18, 0x19, 0x1A});
  const TCOMB run19 = meld(TCOMB::KIND_SEP_CHOW, {0x19, 0x1A, 0x1B});
  const TCOMB winds = meld(TCOMB::KIND_SEP_CHOW, {0x41, 0x42, 0x43});
  const TCOMB kong = meld(TCOMB::KIND_CKONG, {0x33, 0x33, 0x33, 0x33});
  const TCOMB pair_with_joker = meld(TCOMB::KIND_PAIR, {0x22, 0x22}, {0x22, 0x25});
  mf.initvar(
      0, hand({chow17, run18, run19, winds, kong, pair_with_joker, kJokers2, kJokers3, kJokers2}));
  mf.setfixes({kChow12});
  // Brings the fixed chow into the counts, which are kept apart from the melds and do not follow a
  // change by themselves.
  mf.flesh_comb_cnt();
  EXPECT_EQ(mf.get_chow_cnt(0x17), 1);
  EXPECT_EQ(mf.get_chow_cnt(0x18), 0);
  EXPECT_EQ(mf.get_comb_cnt(MAHS{0x18, 0x19, 0x1A}), 1);
  EXPECT_EQ(mf.get_chow_cnt(0x19), 0);
  EXPECT_EQ(mf.get_comb_cnt(run19.valmahs), 1);
  EXPECT_EQ(mf.get_chow_cnt(0x41), 0);
  EXPECT_EQ(mf.get_comb_cnt(winds.valmahs), 1);
  EXPECT_EQ(mf.get_chow_cnt(0x12), 1);
  EXPECT_EQ(mf.get_kong_cnt(0x33), 1);
  EXPECT_EQ(mf.get_pung_cnt(0x33), 0);
  EXPECT_EQ(mf.get_dbl_cnt(0x22), 1);
  EXPECT_EQ(mf.get_dbl_cnt(0x25), 0);
  EXPECT_EQ(mf.get_jokdbl_cnt(), 2);
  EXPECT_EQ(mf.get_jokcmb_cnt(), 1);
  // The short argument selects the count by kind, a tile list the count by tiles. The five chows
  // are the four of the hand and the fixed one.
  EXPECT_EQ(mf.get_comb_cnt(short{TCOMB::KIND_JOKER2}), 2);
  EXPECT_EQ(mf.get_comb_cnt(short{TCOMB::KIND_SEP_CHOW}), 5);
  EXPECT_EQ(mf.countcombs(), 10);
  MAHGROUPS groups;
  mf.get_comb_groups(groups);
  // In text order of the keys: "18'19'20" < "23'24'25" < "34'34" ...
  const MAHGROUPS expected = {{0x12, 0x13, 0x14}, {0x17, 0x18, 0x19}, {0x18, 0x19, 0x1A},
                              {0x19, 0x1A, 0x1B}, {0x22, 0x22},       {0x33, 0x33, 0x33, 0x33},
                              {0x41, 0x42, 0x43}};
  EXPECT_EQ(groups, expected);
  // The counts stay until the next recount.
  mf.setunfixes({});
  EXPECT_EQ(mf.get_kong_cnt(0x33), 1);
  mf.flesh_comb_cnt();
  EXPECT_EQ(mf.get_kong_cnt(0x33), 0);
  EXPECT_EQ(mf.get_jokdbl_cnt(), 0);
}

// Over a given list joker groups do count by their tiles, unlike in the kept counts; the limit on
// where a chow may start still holds, so 0x18 gives 0.
TEST_F(EngineTest, CountersOverAGivenMeldList) {
  const COMBS melds = {kChow12, kChow12, meld(TCOMB::KIND_JOKER3, {0x18, 0x19, 0x1A}),
                       meld(TCOMB::KIND_JOKER2, {0x25, 0x25})};
  EXPECT_EQ(mf.get_comb_cnt_ex(melds, kChow12.valmahs), 2);
  EXPECT_EQ(mf.get_comb_cnt_ex(melds, {0x25, 0x25}), 1);
  EXPECT_EQ(mf.get_chow_cnt(melds, 0x12), 2);
  EXPECT_EQ(mf.get_chow_cnt(melds, 0x18), 0);
  EXPECT_EQ(mf.get_comb_cnt_ex(melds, {0x18, 0x19, 0x1A}), 1);
}

TEST_F(EngineTest, ChowMeldsByIndex) {
  TCOMB second = kChow12;
  second.seat = 1;
  mf.initvar(0, hand({kPung11, kChow12, second}));
  mf.setfixes({kChow12});
  COMBS out = {kPair22};
  // Appends to the list. The fixed chow adds no entry of its own: two are answered, and index 1 is
  // the second of them, counted from 0.
  mf.get_chowcombs(out, 0x12);
  EXPECT_EQ(out, (COMBS{kPair22, kChow12, second}));
  out.clear();
  mf.get_chowcombs(out, 0x12, 1);
  EXPECT_EQ(out, COMBS{second});
  out.clear();
  mf.get_chowcombs(out, 0x12, 2);
  EXPECT_TRUE(out.empty());
  mf.initvar(0, hand({kChow12}));
  mf.get_chowcombs(out, 0x12, 1);
  EXPECT_TRUE(out.empty());
}

TEST_F(EngineTest, TextFormsOfFoundFans) {
  mf.addfan(14, "七对", 2);
  mf.addfan(1002, "财飘", 4);
  std::string text = "old";
  mf.fancnts_s({}, text);
  EXPECT_EQ(text, "");
  mf.fancnts_s({{14, 1}, {1002, 2}}, text);
  EXPECT_EQ(text, "14,1;1002,2");
  // Each part is name, points and count. Fan 555 is not in the table, so its name is empty and its
  // points are 0, but its count is kept.
  mf.fancnts_fanstr({{14, 1}, {1002, 2}, {555, 3}}, text);
  EXPECT_EQ(text, "七对,2,1;财飘,4,2;,0,3");
  mf.fancnts_fanstr({}, text);
  EXPECT_EQ(text, "");
}
