#pragma once
// The ready searches behind the rules core's wait tests, and what the
// judges keep of them between calls: a search is made for one table's
// jokers, hand types and groups, and answers through per-suit tables
// where the hand allows, through a count of the hand where it does not.
//
//   ReadySearch search(md, mr, ReadySearch::Order::ASCENDING);
//   const unsigned char wait = search.first_wait(hand);  // MAH_NONE for none

#include "rules/CLMR.h"
#include "rules/MahTile.h"
#include "rules/TJOKERDATA.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class CMahData;
class CMahRule;
class MahJudgeCore;
class MahSuitTable;

// The ready searches. Tiles are tried in the order given (the server's
// rule order, the client's ascending codes); the answers do not depend
// on the shortcuts taken.
class ReadySearch {
 public:
  enum class Order { RULE, ASCENDING };
  ReadySearch(const CMahData& md, CMahRule& mr, Order order);
  // The first tile, in the search's order, with which the hand wins;
  // 0 when none.
  unsigned char first_wait(const MAHS& hand);
  // The same for a hand already in the rule object's order.
  unsigned char first_wait_ordered(const MAHS& ordered);
  // Every tile, in the search's order, with which the hand wins.
  MAHS waits(const MAHS& hand);
  // Does the ordered tiles without one `out` wait on some tile?
  bool waits_without(const MAHS& ordered, unsigned char out);
  // The distinct tiles of `tiles` whose discard leaves a wait, in the
  // order's sequence.
  MAHS ready_discards(const MAHS& tiles, Order order);
  // Does some discard of `tiles` leave a wait?
  bool has_ready_discard(const MAHS& tiles, Order order);

  // Does every hand type of the table read as a standard or a pairs
  // hand? Only then do the counted answers below stand for the win test
  // of a whole hand.
  bool plain_types() const { return plain; }
  // A hand counted once, so that each tile asked about after it is only
  // added to the counts.
  struct Counted {
    unsigned char counts[256];  // every tile by code, jokers too
    // A jokerless hand counted by suit for the suit tables: each
    // candidate then changes one suit's count, and only that suit is
    // looked up anew.
    struct BySuit {
      std::array<int, 16> key{};
      std::array<int, 16> size{};
      unsigned present = 0;  // a bit for each suit held
      int odd = 0;           // kinds held an odd number of times
      int tiles = 0;
    } by_suit;
    bool counted = false;    // by_suit holds the hand
    bool by_counts = false;  // held holds it, jokers apart
    CLMR::CountedHand held;
    int odd = 0;  // plain kinds held an odd number of times
  };
  void count(const MAHS& ordered, Counted& hand);
  // Does the counted hand (in the rule object's order) win with the tile
  // added?
  bool wins_adding(Counted& hand, const MAHS& ordered, unsigned char mah);

 private:
  // Hands each distinct tile of `tiles` whose discard leaves a wait, in
  // the order's sequence, to `found` until it answers false.
  template <class Found>
  void each_ready_discard(const MAHS& tiles, Order order, Found found);
  // Does the hand with the tile put in its place win?
  bool wins_with(const MAHS& hand, unsigned char mah);
  void put_in_order(MAHS& tiles, unsigned char mah) const;
  // Hands each winning tile of the ordered hand, in the search's order,
  // to `found` until it answers false.
  template <class Found>
  void each_wait(const MAHS& ordered, Found found);
  // The same past the wild joker, for the hand counted.
  template <class Found>
  void each_counted_wait(Counted& hand, const MAHS& ordered, Found found);
  // Does the counted hand without one `out` wait on some tile? Only for a
  // hand counted apart from the suit tables (by_counts).
  bool waits_without(Counted& hand, unsigned char out);

  CMahRule& mr;
  TJOKERDATA jokers;
  std::vector<short> types;  // the hand types that can make a ready hand
  // The place of each tile code in the rule object's hand order, -1 for
  // a code outside the tile set.
  std::array<short, 256> rank;
  struct Kind {
    unsigned char mah;
    // A kind that is not always tried is a lone one when the hand neither
    // holds it nor any partner it has in a filed chow.
    bool always;
    // Its partners: partners[first, last) of the search.
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    // No joker, and its suit decided from a table.
    bool tabled = false;
    bool joker = false;
  };
  typedef Counted::BySuit BySuit;
  // The answer of wins_with from the hand counted once, any jokers
  // counted apart; `odd` the plain kinds held an odd number of times.
  bool wins_counted(CLMR::CountedHand& held, const Kind& kind, int odd);
  // The answer of wins_with for the kind, from the counted hand.
  bool decide(Counted& hand, const MAHS& ordered, const Kind& kind);
  Counted mine;  // the hand of each_wait
  Counted whole;  // the hand of each_ready_discard, less one tile at a time
  bool count_by_suit(const MAHS& ordered, BySuit& by_suit);
  // The answer of wins_with for a tabled kind held fewer than four times.
  bool wins_by_suit(const BySuit& by_suit, unsigned char mah, int held) const;
  // A plain tile of a suit decided from a table.
  bool tabled(unsigned char mah) const { return on_table[mah]; }
  std::bitset<256> on_table;
  CLMR* grd = nullptr;
  bool with_3n2 = false;
  bool with_2n = false;
  // Held, as a search kept aside outlives the rule object's hold on them.
  std::array<std::shared_ptr<MahSuitTable>, 16> tables{};
  // The kinds with their partners, made at the first search that gets
  // past the wild joker.
  const std::vector<Kind>& tried_kinds();
  MAHS distinct;  // the tile kinds in the search's order
  bool plain = false;
  std::vector<Kind> kinds;
  MAHS partners;  // every kind's partners, one kind after the other
  std::array<short, 256> kind_at;  // each code's place in kinds, -1 for none
  // A joker of the table when every type is a standard or a pairs hand:
  // where it does not win, no tile does.
  unsigned char wild = 0;
  Kind wild_kind{};
  // Working lists, kept between searches so that they are not made anew.
  MAHS rest;
  MAHS tiles;
  MAHS ordered_tiles;
  MAHS tiles_out;
};
// A ready search kept between calls, made again when the table's jokers,
// hand types or the rule object's tiles and groups are not those it was
// made under. A judge keeps one for each order it searches in. The
// searches of the last few tables are kept too: a game's groups and
// jokers go back to those of the start of the game before.
class KeptSearch {
 public:
  explicit KeptSearch(ReadySearch::Order order) : order(order) {}
  // The search for the table as it is now; `remade`, when given, tells
  // whether it is not the one handed out last.
  ReadySearch& of(const CMahData& md, CMahRule& mr, bool* remade = nullptr);
  // The search last handed out, and what it was made under.
  ReadySearch& last() { return *made.front().search; }
  const TJOKERDATA& jokers() const { return made.front().jokers; }
  const std::vector<short>& types() const { return made.front().types; }

 private:
  static constexpr std::size_t kKept = 3;
  struct Made {
    const CMahRule* rule = nullptr;
    TJOKERDATA jokers;
    std::vector<short> types;
    std::uint64_t changes = 0;
    std::unique_ptr<ReadySearch> search;
  };
  ReadySearch::Order order;
  std::vector<Made> made;  // the one last handed out first
};
// The win tests of each seat's hand, kept until the hand, the jokers,
// the hand types or the rule object's tiles and groups change: after a
// discard, whether it completes a seat's hand is looked up once that
// hand has been counted, and asked again it is remembered. A judge
// keeps one for its table.
class WinMemo {
 public:
  // While held, the search is checked against the table at its first use
  // only: for a run of tests over a table that does not change meanwhile,
  // as when every seat's powers are made.
  class Hold {
   public:
    explicit Hold(WinMemo& memo) : memo(memo) {
      memo.held = true;
      memo.checked = false;
    }
    ~Hold() { memo.held = false; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    WinMemo& memo;
  };

 private:
  friend class MahJudgeCore;
  struct Seat {
    MAHS hand;  // the win tiles less the last, as the table gave them
    MAHS ordered;
    ReadySearch::Counted counted;
    std::bitset<256> known;  // the last tiles answered, and their answers
    std::bitset<256> wins;
    MAHS caidiao_hand;
    bool caidiao_known = false;
    bool caidiao = false;
    bool caidiao_melds = false;
    bool caidiao_zi = false;
  };
  // The search in the rule object's order, made again (and every seat's
  // entry dropped) when the table's jokers, hand types or groups are not
  // those it was made under.
  ReadySearch& search_of(const CMahData& md, CMahRule& mr);
  // The seat's entry, after search_of.
  Seat& seat_of(const CMahData& md, CMahRule& mr, short seat);

  KeptSearch kept{ReadySearch::Order::RULE};
  bool held = false;
  bool checked = false;  // the search checked since the memo was held
  bool plain = false;  // every hand type a standard or a pairs hand
  std::vector<Seat> seats;
  MAHS tiles;  // a working list
};
