// The robot's greedy readings, worked on counts, against the readings
// worked straight on tile lists (a group taken out tile by tile, its first
// copy each time), over seeded hands of every shape; and the discard and
// claim choices built on them, drawn from the same seeded chance.
#include "rules/CMahRule.h"

#include <gtest/gtest.h>

#include "tests/rules/RulesPrinters.h"
#include "tests/rules/RulesTable.h"
#include "tests/rules/SeededChance.h"
#include "tests/rules/SeededHands.h"

namespace {

struct Reading {
  MAHGROUPS groups;
  MAHS left;
  bool operator==(const Reading&) const = default;
};

// The readings taken out of tile lists, group by group.
class ListReadings {
 public:
  explicit ListReadings(CLMR& engine) : engine(engine) {}

  Reading chows_first(const MAHS& mahs) {
    Reading r{{}, mahs};
    chow_phase(mahs, r);
    pung_phase(MAHS(r.left), r);
    return r;
  }

  Reading pungs_first(const MAHS& mahs) {
    Reading r{{}, mahs};
    pung_phase(mahs, r);
    chow_phase(MAHS(r.left), r);
    return r;
  }

  Reading partial_chows(const MAHS& mahs) {
    Reading r{{}, mahs};
    for (const unsigned char mah : distinct(mahs)) {
      for (const MAHS& group : filed(engine.chows, mah)) {
        const auto own = std::find(group.begin(), group.end(), mah);
        for (auto other = group.begin(); other != group.end(); ++other) {
          if (other == own) continue;
          const MAHS two = {mah, *other};
          for (int i = 0; i < 4 && CMahBaseFunc::delmahs(r.left, two); ++i) r.groups.push_back(two);
        }
      }
    }
    return r;
  }

  Reading partial_pungs(const MAHS& mahs) {
    Reading r{{}, mahs};
    for (const unsigned char mah : distinct(mahs)) {
      for (const MAHS& group : filed(engine.pungs, mah)) {
        MAHS part = group;
        CMahBaseFunc::delmah(part, mah);
        if (!CMahBaseFunc::delmahs(r.left, part)) break;
        r.groups.push_back(part);
      }
    }
    return r;
  }

  Reading better(const MAHS& mahs) {
    const Reading a = chows_first(mahs);
    const Reading b = pungs_first(mahs);
    const auto score = [&](const MAHS& tiles) {
      if (tiles.empty()) return std::size_t{0};
      return std::max(partial_chows(tiles).groups.size(), partial_pungs(tiles).groups.size());
    };
    if (b.groups.size() != a.groups.size()) return b.groups.size() > a.groups.size() ? b : a;
    return score(b.left) > score(a.left) ? b : a;
  }

 private:
  static MAHS distinct(const MAHS& mahs) {
    MAHS out;
    CMahBaseFunc::somes_ones(mahs, out);
    return out;
  }
  static MAHGROUPS filed(const MAHGROUPMAP& groups, unsigned char mah) {
    const auto entry = groups.find(mah);
    return entry == groups.end() ? MAHGROUPS{} : entry->second;
  }
  void chow_phase(const MAHS& tiles, Reading& r) {
    for (const unsigned char mah : distinct(tiles)) {
      for (const MAHS& group : filed(engine.chows, mah)) {
        for (int i = 0; i < 4 && CMahBaseFunc::delmahs(r.left, group); ++i) r.groups.push_back(group);
      }
    }
  }
  void pung_phase(const MAHS& tiles, Reading& r) {
    for (const unsigned char mah : distinct(tiles)) {
      for (const MAHS& group : filed(engine.pungs, mah)) {
        if (!CMahBaseFunc::delmahs(r.left, group)) break;
        r.groups.push_back(group);
      }
    }
  }

  CLMR& engine;
};

struct GroupsCase {
  const char* name;
  const char* groups;  // the table's joker groups, as RulesTable takes them
  void (*refile)(CLMR&) = nullptr;  // filings beyond the catalogue's
};

// Groups filed as the maps allow but the catalogue never files them: under
// one of their tiles only, under a tile they do not hold, with a tile
// twice, and a pung of three codes, so that no walk may count on a group
// being filed under each of its tiles, nor on a code counted out having
// nothing left to take.
void odd_filings(CLMR& engine) {
  engine.add_one_group(engine.chows, 0x26, {0x28, 0x29, 0x31});
  engine.add_one_group(engine.pungs, 0x51, {0x51, 0x53});
  engine.add_one_group(engine.pungs, 0x53, {0x41, 0x41});
  engine.add_one_group(engine.pungs, 0x53, {0x42, 0x42});
  engine.add_one_group(engine.chows, 0x17, {0x15, 0x16, 0x17, 0x18});
  engine.add_one_group(engine.chows, 0x26, {0x21, 0x22, 0x23});
  engine.add_one_group(engine.chows, 0x12, {0x11, 0x11, 0x12});
  engine.add_one_group(engine.chows, 0x33, {0x32, 0x33, 0x34});
  engine.del_one_group(engine.chows, 0x32, {0x32, 0x33, 0x34});
  engine.add_one_group(engine.pungs, 0x14, {0x13, 0x14, 0x15});
  engine.add_one_group(engine.pungs, 0x41, {0x42, 0x42});
}

// Hands on which those filings tell the walks apart: a code counted out by
// a lower code's group before its own groups, which do not hold it, are
// tried.
const std::vector<MAHS> kOddHands = {
    {0x24, 0x25, 0x26, 0x28, 0x29, 0x31},
    {0x41, 0x41, 0x42, 0x42, 0x51, 0x51, 0x51, 0x51, 0x53},
    {0x41, 0x41, 0x41, 0x41, 0x51, 0x51, 0x51, 0x53},
};

// Hands of the seeded shapes, and dense one-suit hands, each again after
// itself, so that codes are held up to eight times.
std::vector<MAHS> doubled(SeededHands& source, std::size_t count, std::size_t size) {
  std::vector<MAHS> out = source.hands(count, size, 0, 0x53);
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(source.hand(SeededHands::Shape::ONE_SUIT, size, 0, 0x53));
  for (MAHS& hand : out) {
    const MAHS once = hand;
    hand.insert(hand.end(), once.begin(), once.end());
  }
  return out;
}

class RobotReadingDifferentialTest : public ::testing::TestWithParam<GroupsCase> {};

TEST_P(RobotReadingDifferentialTest, CountedReadingsMatchTheListReadings) {
  RulesTable table{GetParam().groups};
  CLMR& engine = *table.mr->getgrd();
  if (GetParam().refile != nullptr) GetParam().refile(engine);
  ListReadings lists(engine);
  SeededHands source(41);
  for (const std::size_t size : {1u, 2u, 5u, 8u, 11u, 13u, 14u}) {
    std::vector<MAHS> hands = source.hands(400, size, 4, 0x53);
    for (MAHS& hand : doubled(source, 40, size)) hands.push_back(std::move(hand));
    hands.insert(hands.end(), kOddHands.begin(), kOddHands.end());
    for (const MAHS& hand : hands) {
      const auto read = [&](auto op) {
        Reading r{{{0x77}}, {0x99}};  // groups are appended to, left replaced
        EXPECT_TRUE((engine.*op)(hand, r.groups, r.left));
        r.groups.erase(r.groups.begin());
        return r;
      };
      const std::string shown = CMahBaseFunc::mahs_s(hand);
      ASSERT_EQ(read(&CLMR::sepchow), lists.chows_first(hand)) << shown;
      ASSERT_EQ(read(&CLMR::seppung), lists.pungs_first(hand)) << shown;
      ASSERT_EQ(read(&CLMR::sepsubchow), lists.partial_chows(hand)) << shown;
      ASSERT_EQ(read(&CLMR::sepsubpung), lists.partial_pungs(hand)) << shown;
      Reading best{{{0x77}}, {}};
      ASSERT_TRUE(engine.sepchowpung(hand, best.groups, best.left));
      ASSERT_EQ(best, lists.better(hand)) << shown;
    }
  }
}

// The choices drawn from one seed by the engine and by the same steps on
// the list readings pick the same tiles.
TEST_P(RobotReadingDifferentialTest, DiscardAndClaimChoicesMatchTheListReadings) {
  RulesTable table{GetParam().groups};
  CLMR& engine = *table.mr->getgrd();
  if (GetParam().refile != nullptr) GetParam().refile(engine);
  ListReadings lists(engine);
  const auto draw_from = [](const MAHS& primary, const MAHS& fallback, SeededChance& chance) {
    const MAHS& list = primary.empty() ? fallback : primary;
    return list[static_cast<unsigned long>(chance.draw()) % list.size()];
  };
  SeededHands source(43);
  for (const std::size_t size : {2u, 5u, 8u, 11u, 14u}) {
    std::vector<MAHS> hands = source.hands(600, size, 4, 0x53);
    for (MAHS& hand : doubled(source, 40, size)) hands.push_back(std::move(hand));
    hands.insert(hands.end(), kOddHands.begin(), kOddHands.end());
    for (const MAHS& hand : hands) {
      const std::string shown = CMahBaseFunc::mahs_s(hand);
      const Reading a = lists.chows_first(hand);
      const Reading b = lists.pungs_first(hand);
      bool expected_found = false;
      unsigned char expected = 0;
      {
        SeededChance chance(static_cast<long>(hand.size() * 131 + hand.front()));
        if (a.groups.size() != b.groups.size()) {
          const MAHS& left = a.groups.size() > b.groups.size() ? a.left : b.left;
          if (!left.empty()) {
            const Reading pc = lists.partial_chows(left);
            const Reading pp = lists.partial_pungs(left);
            expected = pp.groups.size() < pc.groups.size() ? draw_from(pc.left, left, chance)
                                                           : draw_from(pp.left, left, chance);
            expected_found = true;
          }
        } else if (!a.left.empty()) {
          const Reading pca = lists.partial_chows(a.left);
          const Reading pcb = b.left.empty() ? Reading{} : lists.partial_chows(b.left);
          const Reading ppa = lists.partial_pungs(a.left);
          const Reading ppb = b.left.empty() ? Reading{} : lists.partial_pungs(b.left);
          const bool chow_b = pcb.left.size() < pca.left.size();
          const bool pung_b = ppb.left.size() < ppa.left.size();
          const Reading& pc = chow_b ? pcb : pca;
          const Reading& pp = pung_b ? ppb : ppa;
          expected = pp.groups.size() < pc.groups.size()
                         ? draw_from(pc.left, chow_b ? b.left : a.left, chance)
                         : draw_from(pp.left, pung_b ? b.left : a.left, chance);
          expected_found = true;
        }
      }
      SeededChance chance(static_cast<long>(hand.size() * 131 + hand.front()));
      unsigned char chosen = 0;
      ASSERT_EQ(engine.get_ai_auto_play(hand, chosen), expected_found) << shown;
      if (expected_found) {
        ASSERT_EQ(chosen, expected) << shown;
      }

      const MAHS left = lists.better(hand).left;
      for (const unsigned char discard : {hand.front(), hand.back()}) {
        COMBS got, want;
        engine.get_ai_auto_chow(hand, discard, 1, got);
        engine.testchow(left, discard, 1, want);
        ASSERT_EQ(got, want) << shown;
        engine.get_ai_auto_pung(hand, discard, 2, got);
        engine.testpung(left, discard, 2, want);
        ASSERT_EQ(got, want) << shown;
      }
    }
  }
}

// Without joker groups, with the groups a table with the joker 0x53 and
// the substitute tile adds, and with odd filings on top of those.
INSTANTIATE_TEST_SUITE_P(Groups, RobotReadingDifferentialTest,
                         ::testing::Values(GroupsCase{"plain", ";"},
                                           GroupsCase{"jokers", "83;83"},
                                           GroupsCase{"odd", "83;83", odd_filings}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
