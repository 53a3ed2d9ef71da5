#pragma once
// The rules that both judges (the table server's and the client's) apply,
// written once over one table: its data model, rule object and fan engine.
// It answers the shared JudgeResult codes; only the hand set-up and the
// liable-payer lists write to the table. The judges keep their own slots
// and differences and call it:
//   - the judge tests of every action, in their order of checks; the
//     server also refuses a seat that has won or is barred from the action
//     (SeatChecks), the client leaves that to the server;
//   - the claims on a discard, driven by one row per claim (ClaimRule);
//   - the win forms and the ready searches;
//   - the first-step checks that a draw and a discard share;
//   - the groups of a hand, the order of a hand, the liable payers.
// What a judge may override (the win and ready tests, the next seat) it
// hands in as a Judge, so that an override is still called.
//
//   MahJudgeCore core(*md, *mr, mf);
//   MahJudgeCore::SlotsOf<CSMahJudge> slots(*this);
//   const int code = core.judgeclaim(seat, MahJudgeCore::CHOW, slots, {true, true});

#include "rules/ActionPower.h"
#include "rules/CLMR.h"
#include "rules/JudgeResult.h"
#include "rules/MahTile.h"
#include "rules/TCOMB.h"
#include "rules/TJOKERDATA.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class CMahData;
class CMahFan;
class CMahRule;
class MahSuitTable;

class MahJudgeCore {
 public:
  // The judge's slots that the tests consult.
  class Judge {
   public:
    virtual bool fixhu(short seat) = 0;
    virtual bool iscaidiao(short seat) = 0;
    virtual bool fix_min_fan(short seat) = 0;
    virtual bool fixtwait(short seat) = 0;
    virtual short nextplaying(short seat) = 0;
    virtual int testtwait(short seat, MAHS& waits) = 0;
    virtual void countchengbao(short seat, short from) = 0;
    virtual void countfchengbao(short from, short seat) = 0;

   protected:
    ~Judge() = default;
  };
  // A judge's own slots as the Judge the tests consult.
  template <class J>
  class SlotsOf final : public Judge {
   public:
    explicit SlotsOf(J& judge) : judge(judge) {}
    bool fixhu(short seat) override { return judge.fixhu(seat); }
    bool iscaidiao(short seat) override { return judge.iscaidiao(seat); }
    bool fix_min_fan(short seat) override { return judge.fix_min_fan(seat); }
    bool fixtwait(short seat) override { return judge.fixtwait(seat); }
    short nextplaying(short seat) override { return judge.nextplaying(seat); }
    int testtwait(short seat, MAHS& waits) override { return judge.testtwait(seat, waits); }
    void countchengbao(short seat, short from) override { judge.countchengbao(seat, from); }
    void countfchengbao(short from, short seat) override { judge.countfchengbao(from, seat); }

   private:
    J& judge;
  };

  // The checks only the server makes: a seat that has already won, and a
  // seat barred from the action (its *_lmting flag), are refused.
  struct SeatChecks {
    bool won;
    bool barred;
  };

  // The claims on a discard.
  enum Claim { CHOW, PUNG, MKONG };

  // What differs between the claims: one row each.
  struct ClaimRule {
    long power;
    bool (CMahData::*on)() const;
    bool (CMahData::*barred)(short);
    bool (CMahData::*limit)(short, unsigned char);
    bool (CMahData::*joker)() const;  // may the discard be a joker?
    bool (CMahRule::*can)(const MAHS&, unsigned char);
    bool (CMahRule::*offers)(const MAHS&, unsigned char, short, COMBS&);
    bool next_only;  // only the next playing seat after the discarder
    bool CLMR::Claims::*asked;  // its test among the rule object's claims at once
  };
  static const ClaimRule& claim_rule(Claim claim);

  MahJudgeCore(CMahData& md, CMahRule& mr, CMahFan* mf) : md(md), mr(mr), mf(mf) {}

  // Judge tests.
  int judgehu(short seat, Judge& judge, SeatChecks checks);
  int judgereplace(short seat, SeatChecks checks);
  int judgeplay(short seat, SeatChecks checks);
  int judgetwait(short seat, Judge& judge, SeatChecks checks);
  int judgeclaim(short seat, Claim claim, Judge& judge, SeatChecks checks);
  // The powers of the three claims that judgeclaim answers RES_OK, as a
  // mask: the seat's own checks made once and its hand read once for all
  // three, as the powers are remade after every action.
  long claim_powers(short seat, Judge& judge, SeatChecks checks);
  // What the claims on the discard now on the table share for every seat:
  // the discarder, the tile, the next playing seat after the discarder and
  // which claims the table allows on the tile.
  struct Discard {
    short from = 0;
    unsigned char mah = 0;
    short next = 0;
    std::array<bool, 3> open{};  // by Claim
  };
  Discard discard(Judge& judge);
  // claim_powers on the discard read once for every seat.
  long claim_powers(short seat, const Discard& discard, SeatChecks checks);
  // The same through the table data's accessors, for a seat without a
  // record inside the table.
  long claim_powers_asked(short seat, const Discard& discard, SeatChecks checks);
  static long claim_mask(const CLMR::Claims& can);
  // The checks a concealed or added kong opens with, up to the seat's
  // turn: on, not passed, not barred, not won, not waiting, right after a
  // draw (or a chow or pung when after allows), the seat's turn. The meld
  // test that follows is each judge's own.
  int judgeownkong(short seat, bool on, bool barred, bool after, SeatChecks checks);

  // The melds a claim could form on the discard now on the table.
  void claim_offers(short seat, Claim claim, COMBS& out);
  void ckong_offers(short seat, COMBS& out);
  void tkong_offers(short seat, COMBS& out);

  // Win forms. fixhu asks only whether the fan engine would find a
  // decomposition of the winning hand; false without a fan engine.
  bool fixhu(short seat);
  bool is_fix_3n2(short seat);
  bool is_fix_2n(short seat);
  bool iscaidiao(short seat);

  // The rule object's groups from the table data's catalogues.
  void initgroups();
  // The changes the game's jokers make to the groups, in the order they
  // are made; each applies only when the table's switch asks for it, and
  // answers whether it did.
  enum JokerStep {
    JOKER_CHOWS,
    JOKER_PUNGS,
    JOKER_MKONGS,
    JOKER_CKONGS,
    JOKER_TKONGS,
    INSTD_CHOWS
  };
  bool joker_step(JokerStep step);
  // Every step in order.
  void init_joker_groups();
  // Sorts the seat's standing tiles in the rule object's order.
  void orderhand(short seat);
  // The seat's melds taken from `from` (chows, pungs, kongs on a discard
  // and the added kongs made of them).
  short count_melds_from(short seat, short from);
  // Liable payers: when those melds reach the table's threshold exactly,
  // `from` enters the seat's list (countchengbao) or the seat enters the
  // list of `from` (countfchengbao).
  void countchengbao(short seat, short from);
  void countfchengbao(short from, short seat);

  // The seat's own power word holds one of the bits.
  bool has_power(short seat, long bits);

  // How a judge moves the tiles. The server moves only tiles that are
  // there. The client replays the server's moves on hands it partly cannot
  // see (the other seats' hands hold face-down placeholders): a tile that
  // is not in the hand takes the hand's last tile, an added kong goes
  // through without a pung the client knows of, and the drawn tile is
  // recorded with the draw, as the client has no wall that records it.
  enum class Moves { HELD, REPLAYED };

  // Step 2 of the actions: the tiles. Each answers RES_OK, or its refusal
  // with nothing changed.
  // A draw: a tile held apart joins the hand, and the new tile is held
  // apart when the hand then counts one more than a multiple of three; a
  // discard nobody claimed goes to the table.
  int take2(short seat, unsigned char mah);
  // A discard or a flower put aside: the tile leaves the standing tiles,
  // and a tile held apart that is not the one joins the hand.
  int take_out(short seat, unsigned char mah, Moves moves);
  // A chow, pung or kong on a discard: the meld's tiles but the claimed
  // one leave the hand, and the meld is laid down.
  int layclaim(short seat, const TCOMB& comb, Moves moves);
  // A concealed kong: its four tiles leave the standing tiles.
  int ckong2(short seat, const TCOMB& comb, Moves moves);
  // An added kong: its tile leaves the standing tiles and the pung of that
  // tile becomes the kong.
  int tkong2(short seat, const TCOMB& comb, Moves moves);

  // Step 3: the turn recorded.
  void replace3(short seat, unsigned char mah);
  void take3(short seat, unsigned char mah, Moves moves);
  // The discard; a declared wait takes effect with it.
  void play3(short seat, unsigned char mah, Judge& judge);
  // A claim or a kong in `state`, the seat to play next; `kong` is the
  // tile konged (MAH_NONE for a chow or a pung). A meld taken from another seat
  // counts for the liable payers.
  void claim3(short seat, const TCOMB& comb, unsigned char state, unsigned char kong,
              Judge& judge);

  // The hand's turn, wall and dice back to their start.
  static void resetpan(CMahData& md);

  // First steps that only read the turn.
  int take1();
  // The turn, the seat and the play limits, before the tile is looked for.
  int play1(short seat, unsigned char mah);

  // The ready searches. Tiles are tried in the order given (the server's
  // rule order, the client's ascending codes); the answers do not depend
  // on the shortcuts taken.
  enum class Order { RULE, ASCENDING };
  class ReadySearch {
   public:
    ReadySearch(MahJudgeCore& core, Order order);
    // The first tile, in the search's order, with which the hand wins;
    // 0 when none.
    unsigned char first_wait(const MAHS& hand);
    // The same for a hand already in the rule object's order.
    unsigned char first_wait_ordered(const MAHS& ordered);
    // Every tile, in the search's order, with which the hand wins.
    MAHS waits(const MAHS& hand);
    // Does the ordered tiles without one `out` wait on some tile?
    bool waits_without(const MAHS& ordered, unsigned char out);
    // Hands each distinct tile of `tiles` whose discard leaves a wait, in
    // the order's sequence, to `found` until it answers false.
    template <class Found>
    void each_ready_discard(const MAHS& tiles, Order order, Found found);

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
    explicit KeptSearch(Order order) : order(order) {}
    // The search for the table as it is now; `remade`, when given, tells
    // whether it is not the one handed out last.
    ReadySearch& of(MahJudgeCore& core, bool* remade = nullptr);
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
    Order order;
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
    ReadySearch& search_of(MahJudgeCore& core);
    // The seat's entry, after search_of.
    Seat& seat_of(MahJudgeCore& core, short seat);

    KeptSearch kept{Order::RULE};
    bool held = false;
    bool checked = false;  // the search checked since the memo was held
    bool plain = false;  // every hand type a standard or a pairs hand
    std::vector<Seat> seats;
    MAHS tiles;  // a working list
  };
  // fixhu and iscaidiao answered through the memo.
  bool fixhu(short seat, WinMemo& memo);
  bool iscaidiao(short seat, WinMemo& memo);
  // The ready searches in the rule object's order, on the memo's search.
  MAHS ready_discards(const MAHS& tiles, WinMemo& memo);
  bool has_ready_discard(const MAHS& tiles, WinMemo& memo);
  unsigned char first_wait(const MAHS& hand, WinMemo& memo);

  // The distinct tiles of `tiles` whose discard leaves a wait, in the
  // rule object's hand order or ascending.
  MAHS ready_discards(const MAHS& tiles, Order order);
  MAHS ready_discards(const MAHS& tiles, Order order, ReadySearch& search);
  // Does some discard of `tiles` leave a wait?
  bool has_ready_discard(const MAHS& tiles, Order order);
  bool has_ready_discard(const MAHS& tiles, Order order, ReadySearch& search);

 private:
  // The one way tiles leave a hand in step 2: all of them or none.
  static bool take_from(MAHS& hand, const MAHS& tiles, Moves moves);
  static bool take_from(MAHS& hand, unsigned char mah, Moves moves);
  void lay_unclaimed_discard();
  void start_waiting(short seat, Judge& judge);
  // The turn moves to the seat in `state`; nobody has passed on it yet.
  void finish_turn(short seat, unsigned char state);
  // The seat's tiles counted as the rule object counts them.
  void counts_of(const MAHS& mahs, unsigned char (&counts)[MAH_COUNT_SIZE],
                 unsigned char& jokercnt);
  TJOKERDATA jokerdata() const;

  CMahData& md;
  CMahRule& mr;
  CMahFan* mf;
};
