// The count-array win tests of the rule object. They follow their steps
// exactly, the greedy spending of jokers included: the judges' answers
// depend on it.
#include "rules/CMahRule.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <initializer_list>

namespace {

// Tile codes carry the suit in the high four bits and the rank in the low four. The number suits
// 1-3 give their ranks 1 and 9 here, and suits 4 and 5 give all seven honours.
constexpr unsigned char kOrphans[] = {0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 0x41,
                                      0x42, 0x43, 0x44, 0x51, 0x52, 0x53};
constexpr unsigned char kHonours[] = {0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53};
// Positions 0-8 are the ranks of a suit; those behind them stay 0, so a chow
// running off the suit's end asks for jokers.
constexpr int kLastRank = 8;

bool among(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A refusal leaves jokers untouched, so the count can't go below zero here.
bool spend(int& jokers, int need) {
  if (jokers < need) return false;
  jokers -= need;
  return true;
}

struct Kinds {
  int ones = 0, twos = 0, threes = 0, fours = 0;
};

// Tallies how many positions hold exactly one, two, three or four tiles. Positions with 0 or more
// than 4 are ignored.
Kinds count_kinds(const unsigned char* group, int size) {
  Kinds kinds;
  for (int i = 0; i < size; ++i) {
    switch (group[i]) {
      case 1: ++kinds.ones; break;
      case 2: ++kinds.twos; break;
      case 3: ++kinds.threes; break;
      case 4: ++kinds.fours; break;
      default: break;
    }
  }
  return kinds;
}

int group_total(const unsigned char* group, int size) {
  int total = 0;
  for (int i = 0; i < size; ++i) total += group[i];
  return total;
}

// Pads with zeros up to MAH_GROUP_SIZE, because the group checks copy that many bytes and read
// every rank whatever the size passed in.
void copy_group(const unsigned char* group, int size, unsigned char (&out)[MAH_GROUP_SIZE]) {
  std::memset(out, 0, sizeof out);
  std::memcpy(out, group, static_cast<std::size_t>(std::clamp(size, 0, MAH_GROUP_SIZE)));
}

}  // namespace

// Jokers go to jokercnt and never into counts, so the tests can add the two without counting a
// tile twice. Codes that are no tile, or lie beyond the array, are dropped silently, and the
// answer is true even then.
bool CMahRule::format_each_count(MAHS mahs, const TJOKERDATA& jokers,
                                 unsigned char (&counts)[MAH_COUNT_SIZE],
                                 unsigned char& jokercnt) {
  std::memset(counts, 0, sizeof counts);
  jokercnt = 0;
  for (const unsigned char mah : mahs) {
    if (!ismah(mah)) continue;
    if (isjoker(mah, jokers)) {
      ++jokercnt;
      continue;
    }
    // An instd tile counts under the first joker, which may be any code
    // that arrived from outside.
    const unsigned char value = mahval(mah, jokers);
    if (value < MAH_COUNT_SIZE) ++counts[value];
  }
  return true;
}

unsigned char CMahRule::GetCardNum(unsigned char mah) { return mah & 0x0F; }

int CMahRule::GetCardCount(const unsigned char (&counts)[MAH_COUNT_SIZE]) {
  int total = 0;
  for (unsigned char suit = 1; suit <= 5; ++suit) {
    // The bound keeps the walk inside the array whatever suitlast answers, and a first tile of 0
    // ends it before it starts. The other walks over a suit in these tests use the same guards.
    const int last = std::min<int>(suitlast(suit), MAH_COUNT_SIZE - 1);
    for (int mah = suitfirst(suit); mah != 0 && mah <= last; ++mah) total += counts[mah];
  }
  return total;
}

// Writes from position at onwards and returns the next free position, so that a second suit can be
// appended behind the first. Tiles that no longer fit are left out.
int CMahRule::fill_group(const unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char suit,
                         unsigned char* group, int at) {
  const int last = std::min<int>(suitlast(suit), MAH_COUNT_SIZE - 1);
  for (int mah = suitfirst(suit); mah != 0 && mah <= last && at < MAH_GROUP_SIZE; ++mah) {
    group[at++] = counts[mah];
  }
  return at;
}

// Only totals of 3n+2 can be groups of three and a pair, so 13 tiles and 1 joker go on while 13
// alone fail. Without jokers an exact backtracking search decides, otherwise the greedy joker
// steps. The search changes its counts while it runs, hence the copy.
bool CMahRule::HuTest_3n2(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  const int n = jokers + GetCardCount(counts);
  if (n <= 1 || n % 3 != 2) return false;
  unsigned char copy[MAH_COUNT_SIZE];
  std::memcpy(copy, counts, sizeof copy);
  return jokers == 0 ? HuTest_3n2_NoCaiShen(copy, 0) : HuTest_3n2_CaiShen(copy, jokers);
}

bool CMahRule::HuTest_3n2Ex(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  const int n = jokers + GetCardCount(counts);
  if (n <= 1 || n % 3 != 2) return false;
  unsigned char copy[MAH_COUNT_SIZE];
  std::memcpy(copy, counts, sizeof copy);
  return jokers == 0 ? HuTest_3n2_NoCaiShenEx(copy, 0) : HuTest_3n2_CaiShenEx(copy, jokers);
}

bool CMahRule::HuTest_3n2_NoCaiShen(unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char pair) {
  return nocaishen(counts, pair, false);
}

bool CMahRule::HuTest_3n2_NoCaiShenEx(unsigned char (&counts)[MAH_COUNT_SIZE],
                                      unsigned char pair) {
  return nocaishen(counts, pair, true);
}

// Takes the lowest tile held out of the hand in each way it can be used: pung, pair, or start of a
// chow. No lower tile is left, so it can't be the middle or end of one. Each way recurses on the
// smaller hand, and pair turns from 0 to 1 once the pair is taken.
bool CMahRule::nocaishen(unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char pair,
                         bool zichow) {
  // The lowest tile held, suit by suit.
  int b = 0;
  unsigned char suit = 1;
  for (; suit <= 5 && b == 0; ++suit) {
    const int last = std::min<int>(suitlast(suit), MAH_COUNT_SIZE - 1);
    for (int mah = suitfirst(suit); mah != 0 && mah <= last; ++mah) {
      if (counts[mah] != 0) {
        b = mah;
        break;
      }
    }
  }
  // An empty hand wins without a look at pair: the callers let in only 3n+2 tiles, and taking
  // threes alone can't use those up.
  if (b == 0) return true;
  // The loop's own increment ran once more after the tile was found, so this steps back to its
  // suit.
  --suit;

  const auto recurse = [&](unsigned char next_pair) {
    return zichow ? HuTest_3n2_NoCaiShenEx(counts, next_pair)
                  : HuTest_3n2_NoCaiShen(counts, next_pair);
  };
  // Tiles are put back after the recursion whether it won or not, so the next way starts from the
  // same counts. The check sees each tile singly and would pass {b, b, b} with one b held, which
  // is why the calls for pungs and pairs compare the count first.
  const auto take = [&](std::initializer_list<int> tiles, unsigned char next_pair) {
    for (const int mah : tiles) {
      if (mah >= MAH_COUNT_SIZE || counts[mah] == 0) return false;
    }
    for (const int mah : tiles) --counts[mah];
    const bool won = recurse(next_pair);
    for (const int mah : tiles) ++counts[mah];
    return won;
  };

  if (counts[b] >= 3 && take({b, b, b}, pair)) return true;
  if (pair == 0 && counts[b] >= 2 && take({b, b}, 1)) return true;

  const int rank = GetCardNum(static_cast<unsigned char>(b));
  if (suit >= 1 && suit <= 3) return rank != 8 && rank != 9 && take({b, b + 1, b + 2}, pair);
  if (!zichow) return false;
  // The four winds give the triples 1-2-3, 1-2-4, 1-3-4 and 2-3-4. Three of them start at rank 1
  // and one at rank 2, so a lowest wind of rank 3 or 4 can't start any.
  if (suit == 4) {
    if (rank == 1) {
      return take({b, b + 1, b + 2}, pair) || take({b, b + 1, b + 3}, pair) ||
             take({b, b + 2, b + 3}, pair);
    }
    return rank == 2 && take({b, b + 1, b + 2}, pair);
  }
  return suit == 5 && rank == 1 && take({b, b + 1, b + 2}, pair);
}

// Walks the honours, then suits 1 to 3, with jokers and pair as running state: each check deducts
// what it spends and sets pair when it makes one. A choice made for one suit isn't revisited if a
// later suit fails.
bool CMahRule::caishen_steps(const unsigned char (&counts)[MAH_COUNT_SIZE], int& jokers,
                             int& pair, bool zichow) {
  unsigned char group[MAH_GROUP_SIZE] = {};
  if (zichow) {
    fill_group(counts, 4, group, 0);
    if (!CheckODoubleNoOrderGroupEx(group, MAH_GROUP_SIZE, jokers, pair)) return false;
    std::memset(group, 0, sizeof group);
    fill_group(counts, 5, group, 0);
    if (!CheckODoubleNoOrderGroupEx(group, MAH_GROUP_SIZE, jokers, pair)) return false;
  } else {
    // The inner call runs first and tells where the dragons start. Winds and dragons may share one
    // group because only equal tiles combine here. With honour chows they must stay apart.
    fill_group(counts, 5, group, fill_group(counts, 4, group, 0));
    if (!CheckODoubleNoOrderGroup(group, MAH_GROUP_SIZE, jokers, pair)) return false;
  }
  for (unsigned char suit = 1; suit <= 3; ++suit) {
    std::memset(group, 0, sizeof group);
    fill_group(counts, suit, group, 0);
    const bool fits = pair < 1 ? CheckOneDoubleOrderGroup(group, MAH_GROUP_SIZE, jokers, pair)
                               : CheckNoDoubleOrderGroup(group, MAH_GROUP_SIZE, jokers, pair);
    if (!fits) return false;
  }
  return true;
}

bool CMahRule::HuTest_3n2_CaiShen(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  int pair = 0;
  if (!caishen_steps(counts, jokers, pair, false)) return false;
  // Jokers left over must form groups by themselves: threes if the pair exists, otherwise one pair
  // and threes. With no pair made, 2 or 5 left win and 3 don't.
  return (pair > 0 && jokers % 3 == 0) || (pair < 1 && jokers % 3 == 2);
}

bool CMahRule::HuTest_3n2_CaiShenEx(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  int pair = 0;
  if (!caishen_steps(counts, jokers, pair, true)) return false;
  return (pair > 0 && jokers % 3 == 0) || (pair < 1 && jokers % 3 == 2);
}

bool CMahRule::HuTest_3n(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  if ((jokers + GetCardCount(counts)) % 3 != 0) return false;
  // Starting with the pair marked as taken stops the checks from making one, so only groups of
  // three are accepted.
  int pair = 1;
  return caishen_steps(counts, jokers, pair, false) && pair > 0 && jokers % 3 == 0;
}

bool CMahRule::HuTest_3nEx(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  if ((jokers + GetCardCount(counts)) % 3 != 0) return false;
  int pair = 1;
  return caishen_steps(counts, jokers, pair, true) && pair > 0 && jokers % 3 == 0;
}

bool CMahRule::HuTest_2n(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  if ((jokers + GetCardCount(counts)) % 2 != 0) return false;
  int odd = 0;
  for (unsigned char suit = 1; suit <= 5; ++suit) {
    const int last = std::min<int>(suitlast(suit), MAH_COUNT_SIZE - 1);
    for (int mah = suitfirst(suit); mah != 0 && mah <= last; ++mah) odd += counts[mah] % 2;
  }
  // Each tile kind with an odd count needs a joker. As the total is even, jokers beyond those are
  // even in number and pair among themselves: 3 jokers and 1 odd kind leave 2. Four of a kind
  // count as two pairs.
  return jokers >= odd;
}

bool CMahRule::HuTest_BuDa(const unsigned char (&counts)[MAH_COUNT_SIZE]) {
  for (unsigned char suit = 1; suit <= 5; ++suit) {
    const int first = suitfirst(suit);
    const int last = std::min<int>(suitlast(suit), MAH_COUNT_SIZE - 1);
    for (int mah = first; mah != 0 && mah <= last; ++mah) {
      if (counts[mah] > 1) return false;
      if (suit > 3 || counts[mah] == 0) continue;
      for (const int near : {mah - 2, mah - 1, mah + 1, mah + 2}) {
        // Number tiles must lie at least three ranks apart: 0x11 with 0x13 fails, with 0x14 it
        // passes. The limits first and last keep a neighbouring suit's tiles out of the
        // comparison.
        if (near >= first && near <= last && counts[near] != 0) return false;
      }
    }
  }
  return true;
}

bool CMahRule::HuTest_13Yao(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers) {
  int total = jokers;
  int doubled = 0;
  for (const unsigned char mah : kOrphans) {
    total += counts[mah];
    if (counts[mah] > 2) return false;
    if (counts[mah] == 2) ++doubled;
  }
  // Only orphans and jokers are added up, so in a hand of 14 any other tile leaves the total
  // short. Eleven single orphans, one doubled and one joker make 14 and pass; two doubled kinds
  // can't leave room for all thirteen.
  return total == 14 && doubled <= 1;
}

bool CMahRule::hutest_bukao(const MAHS& mahs, const TJOKERDATA& jokers) {
  MAHS plain;
  MAHS jokertiles;
  sepjokers(mahs, jokers, plain, jokertiles);
  for (const auto& pattern : CLMR::KNITTED) {
    // Room for nine pattern tiles and the seven honours, 16 in all. The inner copy returns the
    // position where the honours begin, so a pattern must have exactly nine tiles.
    unsigned char tiles[9 + std::size(kHonours)];
    std::copy(std::begin(kHonours), std::end(kHonours),
              std::copy(std::begin(pattern), std::end(pattern), tiles));
    const MAHS candidate(std::begin(tiles), std::end(tiles));
    if (is_sub_mahs(candidate, plain)) return true;
  }
  return false;
}

bool CMahRule::CheckODoubleNoOrderGroup(const unsigned char* group, int size, int& jokers,
                                        int& pair) {
  if (jokers < 0) return false;
  const Kinds k = count_kinds(group, size);
  if (k.ones + k.twos + k.threes + k.fours == 0) return true;
  // A single needs two jokers for a pung, a pair one, a quad is a pung and
  // a single.
  const int plain = 2 * k.ones + k.twos + 2 * k.fours;
  // The cheapest cost if one kind also supplies the pair. That saves one joker on a single, a pair
  // or a quad, while breaking up a pung costs two more. One single and one pair give plain 2+1 = 3
  // and paired 2.
  int paired = INT_MAX;
  if (k.ones > 0) paired = std::min(paired, 2 * k.ones - 1 + k.twos + 2 * k.fours);
  if (k.twos > 0) paired = std::min(paired, 2 * k.ones + k.twos - 1 + 2 * k.fours);
  if (k.threes > 0) paired = std::min(paired, 2 + 2 * k.ones + k.twos + 2 * k.fours);
  if (k.fours > 0) paired = std::min(paired, 1 + 2 * k.ones + k.twos + 2 * k.fours - 2);
  if (jokers < plain && jokers < paired) return false;
  if (paired < plain) {
    jokers -= paired;
    // With a pair already made, one more joker turns this second pair into a pung, which brings
    // the cost back to plain: a lone single pays 1+1 = 2.
    if (pair == 1 && !spend(jokers, 1)) return false;
    pair = 1;
  } else {
    jokers -= plain;
  }
  return true;
}

bool CMahRule::CheckODoubleNoOrderGroupEx(const unsigned char* group, int size, int& jokers,
                                          int& pair) {
  if (jokers < 0) return false;
  Kinds k = count_kinds(group, size);
  // Three kinds held equally often form chows among themselves, so only the remainder matters.
  // Three winds held once each leave w at 0, which costs no joker and leaves pair as it was.
  k.ones %= 3;
  k.twos %= 3;
  k.threes %= 3;
  k.fours %= 3;
  const int w = k.ones + 2 * k.twos + 3 * k.threes + 4 * k.fours;
  if (w == 0) return true;

  if (pair != 0) {
    // Normally the jokers round w up to a multiple of three: a quad has w = 4 and takes 2. A
    // single beside a pair has w = 3 but forms no group, so it takes three: one completes a chow,
    // two join the tile left.
    const bool three = (k.ones == 1 && k.twos == 1) || (k.twos == 1 && k.fours == 1);
    return spend(jokers, three ? 3 : (3 - w % 3) % 3);
  }
  if (k.ones == 2) {
    if (!spend(jokers, among(w, {2, 4, 7, 10}) ? 1 : 0)) return false;
    if (!among(w, {2, 6, 9})) pair = 1;
    return true;
  }
  if (k.ones == 1) {
    // The total stands for the mix of kinds. A lone single (w = 1) takes one joker and becomes the
    // pair; a single beside a pair (w = 3) takes two to complete the single, and the pair stays.
    const int need = among(w, {8, 9, 11, 12}) ? 0 : among(w, {3, 6}) ? 2 : 1;
    if (!spend(jokers, need)) return false;
    if (!among(w, {5, 9, 12})) pair = 1;
    return true;
  }
  int need = 0;
  if (among(w, {4, 7, 10, 13, 16})) {
    need = 1;
  } else if (w == 6) {
    // Equal totals can come from different mixes: six is two pungs, which cost nothing and make no
    // pair, or a pair and a quad, which cost two jokers and make one.
    need = k.twos == 1 ? 2 : 0;
  } else if (w == 8) {
    need = k.fours == 2 ? 1 : 0;
  } else if (w == 9) {
    need = k.twos == 1 && k.threes == 1 && k.fours == 1 ? 2 : 0;
  }
  if (!spend(jokers, need)) return false;
  if (among(w, {3, 12, 15})) {
    pair = 0;
  } else if (w == 6) {
    pair = k.threes == 2 ? 0 : 1;
  } else if (w == 8) {
    pair = k.fours == 2 ? 0 : 1;
  } else {
    pair = 1;
  }
  return true;
}

bool CMahRule::CheckOneDoubleOrderGroup(const unsigned char* group, int size, int& jokers,
                                        int& pair) {
  if (jokers < 0) return false;
  const int total = group_total(group, size);
  if (total == 0) return true;
  // Tries the smallest number of jokers first and keeps the first that fits. With 4 tiles, k = 0
  // leaves a remainder of 1 and is skipped, k = 1 is tried with a pair, and k = 2 as groups of
  // three only.
  for (int k = 0; k <= jokers; ++k) {
    unsigned char copy[MAH_GROUP_SIZE];
    copy_group(group, size, copy);
    if ((k + total) % 3 == 0 && CheckThreeCardGroup(copy, k, 0)) {
      jokers -= k;
      return true;
    }
    if ((k + total) % 3 == 2 && CheckDoubleThreeCardGroup(copy, k, 0)) {
      jokers -= k;
      pair = 1;
      return true;
    }
  }
  return false;
}

bool CMahRule::CheckNoDoubleOrderGroup(const unsigned char* group, int size, int& jokers,
                                       int& /*pair*/) {
  if (jokers < 0) return false;
  const int total = group_total(group, size);
  if (total == 0) return true;
  // Starts at the jokers that round the tiles up to a multiple of three: 4 tiles try 2, then 5,
  // then 8.
  for (int k = (3 - total % 3) % 3; k <= jokers; k += 3) {
    unsigned char copy[MAH_GROUP_SIZE];
    copy_group(group, size, copy);
    if (CheckThreeCardGroup(copy, k, 0)) {
      jokers -= k;
      return true;
    }
  }
  return false;
}

// Clears the ranks from left to right, counting jokers in used. It eats the group it is given,
// also when it fails, so callers pass a copy.
bool CMahRule::CheckThreeCardGroup(unsigned char* group, int budget, int start) {
  if (budget < 0) return false;
  int used = 0;
  // A chow from position j: each missing tile is a joker.
  const auto chow_from = [&](int j) {
    // A rank past the end counts as missing, so an 8 and a 9 cost one joker, which in effect
    // stands for the 7.
    for (int at = j + 1; at <= j + 2; ++at) {
      if (at <= kLastRank && group[at] != 0) {
        --group[at];
      } else {
        ++used;
      }
    }
    return used <= budget;
  };
  for (int j = start; j <= kLastRank; ++j) {
    switch (group[j]) {
      case 1:
      case 4:
        group[j] = 0;
        if (!chow_from(j)) return false;
        break;
      case 3:
        group[j] = 0;
        break;
      // Two tiles are the only branching case. With 2-2-2 and no budget the pung fails at once,
      // then the first chow leaves 1-1-1 and the recursion from the same rank takes the second.
      case 2: {
        unsigned char copy[MAH_GROUP_SIZE];
        std::memcpy(copy, group, sizeof copy);
        copy[j] = 0;  // a pung with one joker
        if (CheckThreeCardGroup(copy, budget - used - 1, j + 1)) return true;
        group[j] = 1;  // two chows from here
        if (!chow_from(j)) return false;
        return CheckThreeCardGroup(group, budget - used, j);
      }
      default:
        break;
    }
    if (used > budget) return false;
  }
  return true;
}

// Tries each rank as the pair and hands the rest to CheckThreeCardGroup, from rank 0 again since
// lower ranks are still uncleared. A pair of two jokers isn't tried here; the closing test of the
// 3n+2 hands accepts it.
bool CMahRule::CheckDoubleThreeCardGroup(const unsigned char* group, int budget, int start) {
  if (budget < 0) return false;
  for (int i = start; i <= kLastRank; ++i) {
    unsigned char copy[MAH_GROUP_SIZE];
    const auto pair_leaves = [&](unsigned char left, int cost) {
      std::memcpy(copy, group, sizeof copy);
      copy[i] = left;
      return CheckThreeCardGroup(copy, budget - cost, 0);
    };
    switch (group[i]) {
      case 1:
        if (pair_leaves(0, 1)) return true;
        break;
      case 2:
        if (pair_leaves(0, 0)) return true;
        break;
      case 3:
        if (pair_leaves(1, 0)) return true;
        break;
      case 4:
        // A quad can give up two tiles for the pair, or just one with a joker beside it, which
        // keeps a whole pung.
        if (pair_leaves(2, 0) || pair_leaves(3, 1)) return true;
        break;
      default:
        break;
    }
  }
  return false;
}
