// The win tests, the ready searches and the powers of both judges against
// a straightforward search, on seeded hands of every shape with 0 to 4
// jokers under the ruleset's groups: the shortcuts of the fast paths must
// not change a single answer, nor the order of the answers.
//
// The straightforward search tries, at the lowest tile left, every pair
// and every filed group that holds it, completing either with jokers, and
// remembers the counts it has seen; it knows nothing of the rule object's
// own searches. The full decomposition (sep_hu_stands) is checked too, on
// a slice of the hands, since it builds every reading.

#include "client/CCMahJudgeEx.h"
#include "rules/CMahBaseFunc.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/MahJudgeCore.h"
#include "server/CSMahJudgeEx.h"
#include "tests/rules/RulesTable.h"
#include "tests/rules/SeededHands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// 110,000 hands in the normal build; under the sanitizers, whose run is
// many times slower, 5,500.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kHandsPerRow = 500;
#else
constexpr std::size_t kHandsPerRow = 10000;
#endif
// One hand in so many also gets the full decomposition and the powers.
constexpr std::size_t kFullEvery = 16;

// The table's jokers ("jokers;instds") and how many of the joker a hand
// holds: none on a table without jokers, where the suit tables decide;
// the joker a dragon, whose substitute adds no chow; the joker a number,
// whose substitute's chows span two suits.
struct Row {
  const char* jokers;
  unsigned char joker;
  int held;
};
const Row kRows[] = {{";", 0x53, 0},     {"83;83", 0x53, 0}, {"83;83", 0x53, 1}, {"83;83", 0x53, 2},
                     {"83;83", 0x53, 3}, {"83;83", 0x53, 4}, {"22;83", 0x16, 0}, {"22;83", 0x16, 1},
                     {"22;83", 0x16, 2}, {"22;83", 0x16, 3}, {"22;83", 0x16, 4}};

class Straightforward {
 public:
  Straightforward(CMahRule& rule, const TJOKERDATA& jokers, std::vector<short> types)
      : rule(rule), jokers(jokers), types(std::move(types)) {
    CLMR* grd = rule.getgrd();
    for (const MAHGROUPMAP* map : {&grd->chows, &grd->pungs}) {
      for (const auto& [mah, filed] : *map) {
        for (const MAHS& group : filed) {
          MAHS sorted = group;
          std::sort(sorted.begin(), sorted.end());
          if (std::find(groups.begin(), groups.end(), sorted) == groups.end()) groups.push_back(sorted);
        }
      }
    }
    MAHS all;
    rule.get_all_mahs(all);
    for (const unsigned char mah : all) {
      if (std::find(kinds.begin(), kinds.end(), mah) == kinds.end()) kinds.push_back(mah);
    }
    // The counts are kept by place in the ascending codes.
    codes = kinds;
    std::sort(codes.begin(), codes.end());
    place.fill(-1);
    for (std::size_t i = 0; i < codes.size(); ++i) place[codes[i]] = static_cast<int>(i);
    for (const MAHS& group : groups) {
      std::vector<int> at;
      for (const unsigned char mah : group) at.push_back(place[mah]);
      placed.push_back(at);
    }
  }

  bool wins(const MAHS& hand) {
    return std::any_of(types.begin(), types.end(), [&](short type) { return wins(type, hand); });
  }

  bool wins(short type, const MAHS& hand) {
    Counts counts(codes.size(), 0);
    int jokercnt = 0;
    bool known = true;
    for (const unsigned char mah : hand) {
      if (rule.isjoker(mah, jokers)) {
        ++jokercnt;
      } else if (place[mah] < 0) {
        known = false;
      } else {
        ++counts[place[mah]];
      }
    }
    if (type == HAND_2N) {
      if (hand.size() != 14) return false;
      int odd = 0;
      for (const char c : counts) odd += c % 2;
      return known && odd <= jokercnt;
    }
    if (type != HAND_3N2 || !known) return false;
    // What a count has answered holds for every hand of this rule object.
    if (memo.size() > 1000000) memo.clear();
    return hand.size() % 3 == 2 && sets(counts, jokercnt, true);
  }

  // Every kind, in the order given, with which the hand wins.
  MAHS waits(const MAHS& hand, const MAHS& order) {
    MAHS out;
    for (const unsigned char mah : order) {
      MAHS with = hand;
      with.push_back(mah);
      if (wins(with)) out.push_back(mah);
    }
    return out;
  }

  // The distinct tiles, in the order given, whose discard leaves a wait.
  MAHS ready_discards(const MAHS& tiles, const MAHS& order) {
    MAHS out;
    for (const unsigned char out_tile : order) {
      if (std::find(tiles.begin(), tiles.end(), out_tile) == tiles.end()) continue;
      MAHS rest = tiles;
      rest.erase(std::find(rest.begin(), rest.end(), out_tile));
      if (!waits_first(rest).empty()) out.push_back(out_tile);
    }
    return out;
  }

  MAHS waits_first(const MAHS& hand) {
    for (const unsigned char mah : kinds) {
      MAHS with = hand;
      with.push_back(mah);
      if (wins(with)) return {mah};
    }
    return {};
  }

  MAHS kinds;  // the tile set's kinds in its own order

 private:
  typedef std::string Counts;  // by place

  bool sets(const Counts& counts, int jokercnt, bool pair_open) {
    const int size = static_cast<int>(counts.size());
    int low = 0;
    while (low < size && counts[low] == 0) ++low;
    if (low == size) {
      const int left = jokercnt - (pair_open ? 2 : 0);
      return left >= 0 && left % 3 == 0;
    }
    std::string key = counts;
    key.push_back(static_cast<char>(jokercnt));
    key.push_back(pair_open ? 1 : 0);
    if (const auto known = memo.find(key); known != memo.end()) return known->second;
    bool found = false;
    const auto take = [&](const std::vector<int>& part, int with_jokers, bool pair_after) {
      if (found || with_jokers > jokercnt) return;
      Counts rest = counts;
      for (const int at : part) {
        if (rest[at]-- == 0) return;
      }
      found = sets(rest, jokercnt - with_jokers, pair_after);
    };
    if (pair_open) {
      take({low, low}, 0, false);
      take({low}, 1, false);
    }
    for (const std::vector<int>& group : placed) {
      if (std::find(group.begin(), group.end(), low) == group.end()) continue;
      // Every choice of the group's tiles to leave to jokers, the lowest
      // tile always taken.
      const int n = static_cast<int>(group.size());
      for (int mask = 0; mask < (1 << n); ++mask) {
        std::vector<int> part;
        bool has_low = false;
        for (int i = 0; i < n; ++i) {
          if ((mask & (1 << i)) == 0) continue;
          part.push_back(group[i]);
          has_low = has_low || group[i] == low;
        }
        if (has_low) take(part, n - static_cast<int>(part.size()), pair_open);
      }
    }
    memo.emplace(std::move(key), found);
    return found;
  }

  CMahRule& rule;
  TJOKERDATA jokers;
  std::vector<short> types;
  std::vector<MAHS> groups;
  MAHS codes;
  std::array<int, 256> place;
  std::vector<std::vector<int>> placed;  // the groups by place
  std::unordered_map<std::string, bool> memo;
};

// A judge whose ready searches are the straightforward ones: its powers
// are what the judge's must be.
template <class Base>
class ReferenceJudge : public Base {
 public:
  bool fixtwait(short seat) override {
    MAHS stands;
    this->getmd()->getstands(seat, stands);
    return !reference->ready_discards(stands, reference->kinds).empty();
  }
  int testtwait(short seat, MAHS& out) override {
    MAHS hands;
    this->getmd()->gethands(seat, hands);
    out = reference->waits_first(hands);
    return RES_OK;
  }
  Straightforward* reference = nullptr;
};

// A judge on a table of its own, configured as the game has it, with the
// straightforward search over that table's rule object.
template <class Judge>
struct Seat {
  Judge* judge;
  RulesTable table;
  Straightforward reference;

  Seat(Judge* made, const char* jokers)
      : judge(made),
        table(dynamic_cast<CMahDataEx&>(*judge->getmd()), dynamic_cast<CMahRuleEx&>(*judge->getmr()),
              dynamic_cast<CMahFanEx&>(*judge->getmf()), jokers),
        reference(*judge->getmr(), jokerdata(), types()) {}
  ~Seat() { delete judge; }

  TJOKERDATA jokerdata() const {
    TJOKERDATA data;
    judge->getmd()->get_joker_data(data);
    return data;
  }
  std::vector<short> types() const {
    std::vector<short> out;
    judge->getmd()->get_sep_types(out);
    return out;
  }
  // Seat 0 holds the hand's first 13 tiles and has drawn the last one.
  void deal(const MAHS& hand) {
    table.seat(0, CMahBaseFunc::mahs_s(MAHS(hand.begin(), hand.end() - 1)), "",
               CMahBaseFunc::mahs_s(MAHS(hand.end() - 1, hand.end())));
    table.turn("3", 0, 3, hand.back());
  }
};

template <class Judge>
Judge* made(Judge* judge) {
  judge->oncreate();
  return judge;
}

class SearchDifferentialTest : public ::testing::TestWithParam<Row> {
 protected:
  SearchDifferentialTest()
      : server(made(new CSMahJudgeEx), GetParam().jokers),
        client(made(new CCMahJudgeEx), GetParam().jokers),
        server_reference(made(new ReferenceJudge<CSMahJudgeEx>), GetParam().jokers),
        client_reference(made(new ReferenceJudge<CCMahJudgeEx>), GetParam().jokers) {
    server_reference.judge->reference = &server_reference.reference;
    client_reference.judge->reference = &client_reference.reference;
  }

  Seat<CSMahJudgeEx> server;
  Seat<CCMahJudgeEx> client;
  Seat<ReferenceJudge<CSMahJudgeEx>> server_reference;
  Seat<ReferenceJudge<CCMahJudgeEx>> client_reference;
};

MAHS ascending(MAHS mahs) {
  std::sort(mahs.begin(), mahs.end());
  mahs.erase(std::unique(mahs.begin(), mahs.end()), mahs.end());
  return mahs;
}

// The distinct tiles of a hand in the rule object's hand order.
MAHS rule_order(CMahRule& rule, const TJOKERDATA& jokers, MAHS mahs) {
  rule.ordermahs(mahs, jokers);
  MAHS distinct;
  for (const unsigned char mah : mahs) {
    if (std::find(distinct.begin(), distinct.end(), mah) == distinct.end()) distinct.push_back(mah);
  }
  return distinct;
}

TEST_P(SearchDifferentialTest, FastAnswersAreTheStraightforwardOnes) {
  const Row& row = GetParam();
  CMahRule& rule = *server.judge->getmr();
  const TJOKERDATA jokerdata = server.jokerdata();
  Straightforward& reference = server.reference;
  MahJudgeCore core(*server.judge->getmd(), rule, server.judge->getmf());
  ReadySearch by_rule(*server.judge->getmd(), rule, ReadySearch::Order::RULE);
  ReadySearch by_code(*server.judge->getmd(), rule, ReadySearch::Order::ASCENDING);
  const MAHS codes = ascending(reference.kinds);

  SeededHands source(static_cast<std::uint32_t>(1000 + row.joker * 8 + row.held));
  std::size_t index = 0;
  for (std::size_t n = 0; n < kHandsPerRow; ++n, ++index) {
    const MAHS hand =
        source.hand(SeededHands::kShapes[n % std::size(SeededHands::kShapes)], 14, row.held, row.joker);
    const std::string text = CMahBaseFunc::mahs_s(hand);
    MAHS ordered = hand;
    rule.ordermahs(ordered, jokerdata);

    // The win tests of the 14 tiles, and of the 11 without a group's worth.
    for (const MAHS& tiles : {ordered, MAHS(ordered.begin(), ordered.begin() + 11)}) {
      for (const short type : {short(HAND_3N2), short(HAND_2N)}) {
        const bool wins = reference.wins(type, tiles);
        ASSERT_EQ(rule.has_sep_hu_stands(type, tiles, jokerdata), wins) << type << ": " << text;
        if (index % kFullEvery == 0) {
          SEPHANDS readings;
          ASSERT_EQ(rule.sep_hu_stands(type, tiles, jokerdata, readings), wins) << type << ": " << text;
        }
      }
    }

    // The wait sets of the first 13 tiles, in both orders.
    const MAHS thirteen(hand.begin(), hand.end() - 1);
    const MAHS waits = reference.waits(thirteen, reference.kinds);
    const MAHS waits_by_code = ascending(waits);
    ASSERT_EQ(by_rule.waits(thirteen), waits) << text;
    ASSERT_EQ(by_code.waits(thirteen), waits_by_code) << text;

    // The judges' ready searches on seat 0: the server tries the rule
    // object's orders, the client ascending codes.
    const MAHS outs = reference.ready_discards(hand, ascending(hand));
    const auto ready = [&](unsigned char mah) {
      return std::find(outs.begin(), outs.end(), mah) != outs.end();
    };
    MAHS outs_by_rule = rule_order(rule, jokerdata, hand);
    std::erase_if(outs_by_rule, [&](unsigned char mah) { return !ready(mah); });
    const MAHS& outs_by_code = outs;
    const MAHS first = waits.empty() ? MAHS{} : MAHS{waits.front()};
    const MAHS first_by_code = waits.empty() ? MAHS{} : MAHS{waits_by_code.front()};
    server.deal(hand);
    client.deal(hand);
    MAHS got;
    server.judge->test_twait_outs(0, got);
    ASSERT_EQ(got, outs_by_rule) << "server: " << text;
    client.judge->test_twait_outs(0, got);
    ASSERT_EQ(got, outs_by_code) << "client: " << text;
    ASSERT_EQ(server.judge->fixtwait(0), !outs_by_rule.empty()) << text;
    ASSERT_EQ(client.judge->fixtwait(0), !outs_by_code.empty()) << text;
    server.judge->testtwait(0, got);
    ASSERT_EQ(got, first) << "server: " << text;
    client.judge->testtwait(0, got);
    ASSERT_EQ(got, first_by_code) << "client: " << text;

    if (index % kFullEvery == 0) {
      server_reference.deal(hand);
      client_reference.deal(hand);
      server.judge->make_act_power();
      server_reference.judge->make_act_power();
      client.judge->make_act_power();
      client_reference.judge->make_act_power();
      for (short s = 0; s < 4; ++s) {
        int fast = 0;
        int slow = 0;
        server.judge->getmd()->get_act_power(s, fast);
        server_reference.judge->getmd()->get_act_power(s, slow);
        ASSERT_EQ(fast, slow) << "server seat " << s << ": " << text;
        client.judge->getmd()->get_act_power(s, fast);
        client_reference.judge->getmd()->get_act_power(s, slow);
        ASSERT_EQ(fast, slow) << "client seat " << s << ": " << text;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, SearchDifferentialTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) {
                           std::string name = info.param.jokers;
                           std::replace(name.begin(), name.end(), ';', '_');
                           if (name == "_") name = "none";
                           return "jokers_" + name + "_held_" + std::to_string(info.param.held);
                         });

}  // namespace
