#pragma once
// The engine of a rule object: the tile set by suit, the allowed groups of
// each meld kind, the claim tests, the hand decomposition and the robot's
// play choice. It is made and owned by its CMahRule, and asks that rule
// object whenever it needs jokers, counts or count tests, so a ruleset's
// subclass of CMahRule changes them for the engine too.
//
// A group is a tile list. Each map files a group under every distinct tile
// it holds, at most once under each, in the order the groups were added;
// two groups are the same when they hold the same tiles in any order.

#include "rules/CMahBaseFunc.h"
#include "rules/MahSuitTable.h"
#include "rules/TSEPFOREST.h"
#include "rules/TSEPHAND.h"
#include "rules/TSEPTREE.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CMahRule;

typedef std::vector<MAHS> MAHGROUPS;
typedef std::map<unsigned char, MAHGROUPS> MAHGROUPMAP;

class CLMR : public CMahBaseFunc {
 public:
  explicit CLMR(CMahRule* owner);
  virtual ~CLMR();

  CLMR(const CLMR&) = delete;
  CLMR& operator=(const CLMR&) = delete;

  // The six knitted patterns: 1-4-7 of one number suit, 2-5-8 of a second,
  // 3-6-9 of the third.
  static constexpr unsigned char KNITTED[6][9] = {
      {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39},
      {0x11, 0x14, 0x17, 0x32, 0x35, 0x38, 0x23, 0x26, 0x29},
      {0x21, 0x24, 0x27, 0x12, 0x15, 0x18, 0x33, 0x36, 0x39},
      {0x21, 0x24, 0x27, 0x32, 0x35, 0x38, 0x13, 0x16, 0x19},
      {0x31, 0x34, 0x37, 0x12, 0x15, 0x18, 0x23, 0x26, 0x29},
      {0x31, 0x34, 0x37, 0x22, 0x25, 0x28, 0x13, 0x16, 0x19},
  };

  // Decomposition. The hand comes in the order CMahRule::ordermahs gives.
  // Every reading is kept, repeated ones too, in depth-first order: roots in
  // candidate order, then at each level chows before pungs, each in filing
  // order.

  // Splits the hand, order kept, into plain tiles and joker tiles.
  virtual bool sepjokers(const MAHS& mahs, const TJOKERDATA& jokers, MAHS& plain, MAHS& jokertiles);
  // The candidate pairs: natural pairs, then each plain tile with the first
  // joker, then two jokers (kinds 9 and 11).
  virtual bool sepdbls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out);
  // The chow then pung groups filed under the tile that the plain tiles,
  // helped by the joker tiles, can fill (kinds 6 and 7).
  virtual bool sepcombs(unsigned char mah, const MAHS& plain, const MAHS& jokertiles, COMBS& out);
  // The knitted nine-tile groups the hand can fill (kind 12); true when any.
  virtual bool sepzhls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out);
  // The decompositions of the hand as the given type 1-8; true when any.
  virtual bool sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers, SEPHANDS& out);
  // Appends the forest of the type when it has a tree; true when appended.
  virtual bool sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers,
                             SEPFORESTS& out);
  virtual bool sepforests_sephands(const SEPFORESTS& forests, SEPHANDS& out);
  virtual bool sepforest_sephands(const TSEPFOREST& forest, SEPHANDS& out);
  // Appends one reading for every leaf under the node; the path (the groups
  // above the node) is the same again on return.
  virtual bool septree_sephands(const TSEPTREE& node, short type, COMBS& path, SEPHANDS& out);
  // The type builders: each appends its trees; true when the list is not
  // empty.
  virtual bool sep_to_3n2(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_2n(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_2n1(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_buda(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_bukao(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_zuhelong(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_caishenhui(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  virtual bool sep_to_13yao(const MAHS& mahs, const TJOKERDATA& jokers, SEPTREES& trees);
  // The recursive steps: groups of three, pairs. Both lists are working
  // copies the step may change; the readings go below the parent.
  virtual bool sep_to_3n(MAHS& plain, MAHS& jokertiles, TSEPTREE& parent);
  virtual bool sep_to_2n(MAHS& plain, MAHS& jokertiles, TSEPTREE& parent);

  // Tile set.
  virtual unsigned char getsuit(unsigned char mah);
  virtual bool iswan(unsigned char mah);
  virtual bool istiao(unsigned char mah);
  virtual bool istong(unsigned char mah);
  virtual bool isfeng(unsigned char mah);
  virtual bool isjian(unsigned char mah);
  virtual bool ishua(unsigned char mah);
  virtual bool isfirst(unsigned char mah);
  virtual bool islast(unsigned char mah);
  virtual unsigned char suitfirst(unsigned char suit);
  virtual unsigned char suitlast(unsigned char suit);
  virtual int get_hua_num();
  virtual bool findwans(const MAHS& mahs, MAHS& out);
  virtual bool findtiaos(const MAHS& mahs, MAHS& out);
  virtual bool findtongs(const MAHS& mahs, MAHS& out);
  virtual bool findfengs(const MAHS& mahs, MAHS& out);
  virtual bool findjians(const MAHS& mahs, MAHS& out);
  virtual bool findhuas(const MAHS& mahs, MAHS& out);
  virtual bool findxus(const MAHS& mahs, MAHS& out);
  virtual bool findzis(const MAHS& mahs, MAHS& out);
  virtual bool getwans(MAHS& out);
  virtual bool gettiaos(MAHS& out);
  virtual bool gettongs(MAHS& out);
  virtual bool getfengs(MAHS& out);
  virtual bool getjians(MAHS& out);
  virtual bool gethuas(MAHS& out);
  virtual bool getxus(MAHS& out);
  virtual bool getzis(MAHS& out);
  virtual bool get_all_mahs(MAHS& out);
  // Appends count copies of the tile to the list of suit 1-6.
  virtual bool add(unsigned char suit, unsigned char mah, int count);
  virtual bool add_from_to(unsigned char suit, unsigned char first, unsigned char last, int count);
  // The full suit: 1-5 four copies of each tile, 6 the eight flowers once.
  virtual bool add_by_suit(unsigned char suit);
  // Removes count copies from the tile's suit; all or nothing.
  virtual bool del(unsigned char mah, int count);

  // Meld sets.
  virtual bool clearchows();
  virtual bool clearpungs();
  virtual bool clearmkongs();
  virtual bool clearckongs();
  virtual bool cleartkongs();
  virtual bool addchows(const MAHGROUPS& groups);
  virtual bool addpungs(const MAHGROUPS& groups);
  virtual bool addmkongs(const MAHGROUPS& groups);
  virtual bool addckongs(const MAHGROUPS& groups);
  virtual bool addtkongs(const MAHGROUPS& groups);
  // False for an empty group.
  virtual bool addchow(const MAHS& group);
  virtual bool addpung(const MAHS& group);
  virtual bool addmkong(const MAHS& group);
  virtual bool addckong(const MAHS& group);
  virtual bool addtkong(const MAHS& group);
  virtual bool delchow(const MAHS& group);
  virtual bool delpung(const MAHS& group);
  virtual bool delmkong(const MAHS& group);
  virtual bool delckong(const MAHS& group);
  virtual bool deltkong(const MAHS& group);
  // The map cleared and the groups added, as clear then add of each. When
  // they are the groups the map was last filed from this way, the changes
  // made to it since are taken back instead, one by one: every game files
  // the same groups again after its jokers took some out.
  bool refile(MAHGROUPMAP& groups, const MAHGROUPS& from);
  // Files the group under the tile unless an equal group is there.
  virtual bool add_one_group(MAHGROUPMAP& groups, unsigned char mah, const MAHS& group);
  // False when the tile has no equal group.
  virtual bool del_one_group(MAHGROUPMAP& groups, unsigned char mah, const MAHS& group);

  // Claim tests.
  virtual bool canchow(const MAHS& hand, unsigned char mah);
  virtual bool canpung(const MAHS& hand, unsigned char mah);
  virtual bool canmkong(const MAHS& hand, unsigned char mah);
  // canchow, canpung and canmkong on one hand at once: the judge asks all
  // three of every seat after every discard, so the hand is counted once
  // for them. A test not asked answers false.
  struct Claims {
    bool chow = false;
    bool pung = false;
    bool mkong = false;
  };
  Claims canclaims(const MAHS& hand, unsigned char mah, Claims asked);
  virtual bool canckong(const MAHS& hand, unsigned char mah);
  virtual bool cantkong(const COMBS& melds, const MAHS& hand);
  virtual bool testchow(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool testpung(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool testmkong(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  // Appends; a group filed under several tiles of the hand comes once for
  // each of them.
  virtual bool testckong(const MAHS& hand, short seat, COMBS& out);
  virtual bool testtkong(const COMBS& melds, const MAHS& hand, COMBS& out);

  // Robot play choice.
  // The tile to discard, drawn through MahChance among what the hand's
  // groups leave over; false, out untouched, when nothing is left over.
  virtual bool get_ai_auto_play(const MAHS& hand, unsigned char& out);
  // The chows / pungs the tiles left over by sepchowpung make with the
  // discard; complete groups are never broken for a claim.
  virtual bool get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  // Greedy groupings: each appends its groups, replaces left and answers
  // false, touching nothing, for no tiles.
  virtual bool sepchow(const MAHS& mahs, MAHGROUPS& groups, MAHS& left);
  virtual bool seppung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left);
  // The better of sepchow and seppung; clears groups first.
  virtual bool sepchowpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left);
  virtual bool sepsubchow(const MAHS& mahs, MAHGROUPS& groups, MAHS& left);
  virtual bool sepsubpung(const MAHS& mahs, MAHGROUPS& groups, MAHS& left);

  // True exactly when sep_hu_stands of the same arguments finds a
  // decomposition, without building any; for callers that need only the
  // answer, such as the search for a waiting hand. It takes the rule
  // object's isjoker to depend on the tile and the joker data alone.
  bool has_sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers);
  // The table of the suit (a tile code's high half-byte) over the groups
  // filed within it, for a search of jokerless hands that wants it; null
  // when some chow or pung group spans two suits, holds a rank outside 1-9
  // or has other than three tiles: then only the whole search answers.
  // Holding it keeps the table alive.
  std::shared_ptr<MahSuitTable> suit_table(unsigned char suit);

  // A hand counted for the existence query of the standard hand, so that
  // a search can vary one tile without counting the hand again.
  struct CountedHand {
    unsigned char counts[256];  // plain tiles by code
    unsigned char kinds[256];   // their distinct codes, ascending
    int nkinds = 0;
    int plain = 0;
    int jokers = 0;
    // One tile more or less; a plain tile keeps the codes ascending.
    void add(unsigned char mah, bool joker);
    void remove(unsigned char mah, bool joker);
  };
  void count_hand(const MAHS& mahs, const TJOKERDATA& jokers, CountedHand& hand);
  // Are all the chow and pung groups of three tiles? Only then does the
  // counted query below answer for has_sep_hu_stands of the standard hand.
  bool counted_groups();
  // has_sep_hu_stands of the standard hand on the counted tiles; the
  // counts are the same again on return.
  bool exists_3n2(CountedHand& hand);

  // The tile set by suit 1-6, one entry for every tile of a full wall.
  // Change them only through add, del and the owner's reset: they keep
  // getsuit's table of codes up to date.
  MAHS wans, tiaos, tongs, fengs, jians, huas;
  // The groups of each meld kind (see the class comment). Change them only
  // through the operations above: they keep the existence query's copy of
  // the chows and pungs up to date.
  MAHGROUPMAP chows, pungs, mkongs, ckongs, tkongs;
  short max_player = 4;
  unsigned char min_csh_cnt = 3;
  // Moves with every change of the tile set or of the groups, so that
  // answers kept from before can be told stale. It comes back to an
  // earlier value only when the tile set and every map hold again just
  // what they held then (the same tiles, the same groups filed in the same
  // order), so an answer kept with its value stands for that state.
  std::uint64_t changes = 0;
  CMahRule* mr;  // the owner

  // The chow and pung groups as the robot's readings walk them: under each
  // tile code, in filing order, each group and its rest (the group less its
  // first copy of that code), all in one pool of tiles. Made again when
  // `changes` has moved since; the lists are the readings' working space,
  // kept so that a choice allocates nothing once they have grown.
  struct RobotGroups {
    struct Filed {
      std::uint32_t at;       // the group in the pool
      std::uint32_t rest_at;  // its rest in the pool
      std::uint16_t size;
      std::uint16_t rest_size;
      // The group's tiles, when three different codes, or the one code of
      // the group and of the rest when each holds only copies of it: then
      // a take is a look at its counts, not a try tile by tile.
      enum Shape : unsigned char { OTHER, THREE, SAME };
      Shape shape;
      Shape rest_shape;  // SAME or OTHER
      unsigned char tiles[3];
    };
    struct Kind {
      std::array<std::uint32_t, 257> from{};  // a code's entries: [from[c], from[c + 1])
      std::vector<Filed> filed;
    };
    std::uint64_t made = 0;
    bool valid = false;
    Kind chows, pungs;
    std::vector<unsigned char> pool;
    // The same chow walks cut to what can still take tiles while no code is
    // held more than four times: a group filed under a lower code it holds
    // was taken there until it failed, and a partial pair taken until it
    // failed cannot be taken again. `leads` holds the chow entries left;
    // under each code, `pair_with` the codes of its partial chows, each
    // once, in the order of their first try.
    Kind leads;
    // Under each code, how many copies of it its pung takes, or 0 for no
    // pung; `plain_pungs` when no code has any other pung, so that a pung
    // walk is a look at each count.
    bool plain_pungs = false;
    std::array<unsigned char, 256> pung_need{};
    std::array<std::uint32_t, 257> pair_from{};
    std::vector<unsigned char> pair_with;
    std::vector<std::uint64_t> keys;  // each chow entry's tiles sorted, while filing
    MAHS left_a, left_b;
    // What the claims' reading left of the last few hands: a robot's hand
    // is read for every discard it may claim, for a pung and again for a
    // chow, and changes only on its own turns. An entry stands while
    // `made` is the groups' state it was read in.
    struct Kept {
      std::uint64_t made = 0;
      MAHS hand;
      MAHS left;
    };
    static constexpr std::size_t kKept = 4;
    std::array<Kept, kKept> kept;
    std::size_t kept_next = 0;  // the entry a new hand replaces
  };

 protected:
  friend class CMahRule;

  // Candidate groups of the existence query: under each tile code its chow
  // then pung groups, and the other codes those groups hold; taken from the
  // maps when first needed and dropped whenever either map changes through
  // the operations above.
  struct FastGroups {
    bool three_only = true;  // every chow and pung group has three tiles
    std::array<std::vector<std::array<unsigned char, 3>>, 256> under;
    std::array<MAHS, 256> near;
    bool by_suit = true;  // every group within one suit, ranks 1-9
    std::array<std::vector<MahSuitTable::Group>, 16> suit_groups;
    std::array<std::shared_ptr<MahSuitTable>, 16> suit_tables;
    MAHGROUPMAP made_chows, made_pungs;  // the groups these were made from
    std::uint64_t made_at = 0;  // `changes` when they were made or taken back
  };
  // How many sets of candidates are kept besides the one in use.
  static constexpr std::size_t kSpareFast = 4;

  static const MAHGROUPS& filed_under(const MAHGROUPMAP& groups, unsigned char mah);
  RobotGroups& robot_groups();
  // The robot's readings on counts: each answers how many groups it found
  // (listing them when `groups` is not null) and sets the tiles left when
  // `left` is not null.
  std::size_t greedy(const MAHS& mahs, bool chows_first, MAHGROUPS* groups, MAHS& left);
  std::size_t partial_chows(const MAHS& mahs, MAHGROUPS* groups, MAHS* left);
  std::size_t partial_pungs(const MAHS& mahs, MAHGROUPS* groups, MAHS* left);
  // sepchowpung's choice between the two greedy readings: the tiles it
  // leaves, in the working space until the next reading.
  const MAHS& better_reading(const MAHS& mahs, MAHGROUPS* groups);
  // The same tiles of a hand read before in the same state of the groups.
  const MAHS& kept_reading(const MAHS& hand);
  MAHS* suitlist(unsigned char suit);
  bool can_claim(const MAHGROUPMAP& groups, const MAHS& hand, unsigned char mah) const;
  bool test_claim(const MAHGROUPMAP& groups, const MAHS& hand, unsigned char mah, short seat,
                  unsigned char kind, COMBS& out) const;
  bool add_group(MAHGROUPMAP& groups, const MAHS& group);
  void clear_filed(MAHGROUPMAP& groups);
  bool del_group(MAHGROUPMAP& groups, const MAHS& group);
  bool add_root(const TCOMB& comb, const MAHS& rest, const TJOKERDATA& jokers, bool pairs,
                SEPTREES& trees);
  FastGroups& fast_groups();
  // Sets the candidates in use aside once the chow or pung groups change.
  void drop_fast();
  // The groups of a claim filed under each tile code, each as what the
  // hand must hold besides the claimed tile (the whole group for a
  // concealed kong): its (tile, copies) pairs, a group's run ended by a
  // pair of no copies, a group that needs nothing left out. A tile's rests
  // are taken from the map when first asked and dropped whenever the
  // groups filed under that tile change through the operations above: a
  // game's jokers take out and put back the groups of a few tiles only.
  // None when a group holds more copies of a tile than a count can tell.
  typedef std::vector<std::array<unsigned char, 2>> Rests;
  struct ClaimRests {
    std::array<Rests, 256> under;
    std::bitset<256> made;
  };
  enum { CLAIM_CHOWS, CLAIM_PUNGS, CLAIM_MKONGS, CLAIM_CKONGS, CLAIM_KINDS };
  // A tile's rests of one kind of claim, made when not yet made; asked for
  // every seat after every discard, so a made one is no call.
  const Rests* claim_rests(int kind, unsigned char mah) {
    const std::unique_ptr<ClaimRests>& table = rests[static_cast<std::size_t>(kind)];
    return table && table->made[mah] ? &table->under[mah] : make_rests(kind, mah);
  }
  const Rests* make_rests(int kind, unsigned char mah);
  // The tables of the groups filed under the tile (every tile for -1) of
  // one of the maps are dropped.
  void rests_changed(const MAHGROUPMAP& groups, int mah);
  static int jokers_needed(const FastGroups& groups, const CountedHand& hand, int from,
                           int jokers);
  const std::bitset<256>& joker_table(const TJOKERDATA& jokers);
  bool exists_3n2(const MAHS& mahs, const TJOKERDATA& jokers);
  bool exists_3n(const FastGroups& groups, CountedHand& hand, int plain, int jokers, int from);
  // sep_to_3n's subtree for plain and joker tiles that have a reading, the
  // plain ones also counted in `hand`: a branch without a reading is told
  // by the counted query and never built.
  void grow_3n(const FastGroups& groups, CountedHand& hand, const MAHS& plain,
               const MAHS& jokertiles, TSEPTREE& parent);

  // The state of one map against its last whole filing (refile): the list
  // it was filed from and how to take back each change made since.
  struct Filing {
    struct Undo {
      unsigned char mah;
      bool added;        // else a group taken out at `at`
      bool made_entry;   // the addition made the tile's entry
      std::uint32_t at;
      MAHS group;
    };
    bool kept = false;  // from, id and undo describe the map
    std::uint64_t id = 0;
    MAHGROUPS from;
    std::vector<Undo> undo;
  };
  // Beyond this many changes a map is no longer taken back but filed anew.
  static constexpr std::size_t kMaxUndo = 256;
  // The states last seen with every map as its filing left it: their
  // tile set and filings, and the value of `changes` each was given.
  struct KnownState {
    std::array<std::uint64_t, 6> key;
    std::uint64_t changes;
  };
  static constexpr std::size_t kKnownStates = 8;
  Filing* filing_of(const MAHGROUPMAP& groups);
  // After every change: `changes` for the state now.
  void changed();
  void tiles_changed();
  // Keeps how to take the change back while the map is kept.
  void note(const MAHGROUPMAP& groups, Filing::Undo undo);
  // False when the map no longer fits the change to take back.
  bool undo_one(MAHGROUPMAP& groups, Filing::Undo& undo);
  std::uint64_t serial = 0;  // the last value handed out
  std::uint64_t tiles_id = 0;
  std::array<Filing, 5> filings;  // chows, pungs, mkongs, ckongs, tkongs
  std::vector<KnownState> known_states;  // the most recent first

  std::unique_ptr<FastGroups> fast;
  std::vector<std::unique_ptr<FastGroups>> spare_fast;  // the most recently set aside first
  // Entries and group lists of cleared maps, ready to be filled again.
  std::vector<MAHGROUPMAP::node_type> spare_entries;
  std::vector<MAHS> spare_lists;
  RobotGroups robot;
  std::array<std::unique_ptr<ClaimRests>, CLAIM_KINDS> rests;
  // getsuit of every code, made again after the suit lists change.
  std::array<unsigned char, 256> suit_index{};
  bool suit_index_valid = false;
  // isjoker of every code for the joker data last asked about.
  TJOKERDATA joker_key;
  std::bitset<256> joker_bits;
  bool joker_bits_valid = false;
};
