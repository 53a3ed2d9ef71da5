#pragma once
// The rule object of one mahjong variant: which tiles exist and their
// suits, which groups make a chow, a pung or each kind of kong, the claim
// tests, the hand decomposition, the count-array win tests and the robot's
// play choice. It is a facade over the engine it owns (CLMR): most
// operations forward to the engine's operation of the same name. A ruleset
// derives from it; every operation is virtual.
//
//   CMahRule rule;
//   for (unsigned char suit = 1; suit <= 5; ++suit) rule.add_by_suit(suit);
//   rule.addchow({0x11, 0x12, 0x13});
//   COMBS melds;
//   rule.testchow({0x12, 0x13}, 0x11, 2, melds);   // one chow from seat 2
//
// Count arrays hold MAH_COUNT_SIZE counters indexed by the tile code;
// group buffers hold MAH_GROUP_SIZE counters of one suit in rank order.

#include "rules/CLMR.h"
#include "rules/CMahBaseFunc.h"

#include <memory>
#include <string>

constexpr int MAH_GROUP_SIZE = 12;

class CMahRule : public CMahBaseFunc {
 public:
  CMahRule();
  virtual ~CMahRule();

  CMahRule(const CMahRule&) = delete;
  CMahRule& operator=(const CMahRule&) = delete;

  // Called by the factory right after construction; nothing here.
  virtual void oncreate();
  virtual void set_max_player(short count);
  virtual short get_max_player();
  // Empties the tile set and the meld sets; the settings stay.
  virtual void reset();

  // Tile set.
  virtual bool add(unsigned char suit, unsigned char mah, int count);
  virtual bool add_from_to(unsigned char suit, unsigned char first, unsigned char last, int count);
  virtual bool add_by_suit(unsigned char suit);
  virtual bool del(unsigned char mah, int count);
  // Least number of jokers that make a joker hand.
  virtual void set_min_csh_cnt(unsigned char count);
  virtual unsigned char get_min_csh_cnt();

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
  // The clear and then the add of each group, for a kind's whole list filed
  // again; the same list as the kind was last filed from takes back the
  // changes since (see CLMR::refile).
  virtual bool refilechows(const MAHGROUPS& groups);
  virtual bool refilepungs(const MAHGROUPS& groups);
  virtual bool refilemkongs(const MAHGROUPS& groups);
  virtual bool refileckongs(const MAHGROUPS& groups);
  virtual bool refiletkongs(const MAHGROUPS& groups);

  // Suits: 1 characters, 2 bamboos, 3 dots, 4 winds, 5 dragons, 6 flowers;
  // getsuit gives the first suit whose list holds the tile, 0 for none.
  virtual unsigned char getsuit(unsigned char mah);
  virtual bool iswan(unsigned char mah);
  virtual bool istiao(unsigned char mah);
  virtual bool istong(unsigned char mah);
  virtual bool isfeng(unsigned char mah);
  virtual bool isjian(unsigned char mah);
  virtual bool ishua(unsigned char mah);
  virtual bool isxu(unsigned char mah);
  virtual bool iszi(unsigned char mah);
  // The ranks one to nine of the number suits, by fixed code.
  virtual bool isyao(unsigned char mah);
  virtual bool iser(unsigned char mah);
  virtual bool issan(unsigned char mah);
  virtual bool issi(unsigned char mah);
  virtual bool iswu(unsigned char mah);
  virtual bool isliu(unsigned char mah);
  virtual bool isqi(unsigned char mah);
  virtual bool isba(unsigned char mah);
  virtual bool isjiu(unsigned char mah);
  virtual bool isfirst(unsigned char mah);
  virtual bool islast(unsigned char mah);
  virtual bool ismah(unsigned char mah);
  virtual bool isjoker(unsigned char mah, const TJOKERDATA& jokers);
  virtual bool isinstd(unsigned char mah, const TJOKERDATA& jokers);
  // What the tile counts as: MAH_JOKER_VAL for a joker, the first joker for
  // an instd tile, else itself; itself whenever there are no jokers.
  virtual unsigned char mahval(unsigned char mah, const TJOKERDATA& jokers);
  // First / last tile of the suit's list; 0 for none.
  virtual unsigned char suitfirst(unsigned char suit);
  virtual unsigned char suitlast(unsigned char suit);
  virtual int get_hua_num();
  virtual bool havewan(const MAHS& mahs);
  virtual bool havetiao(const MAHS& mahs);
  virtual bool havetong(const MAHS& mahs);
  virtual bool havefeng(const MAHS& mahs);
  virtual bool havejian(const MAHS& mahs);
  virtual bool havehua(const MAHS& mahs);
  virtual bool havexu(const MAHS& mahs);
  virtual bool havezi(const MAHS& mahs);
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
  // The list of suit 1-6; any other suit gives get_all_mahs.
  virtual bool getmahs(unsigned char suit, MAHS& out);
  virtual bool get_all_mahs(MAHS& out);

  // Claim tests (see CLMR).
  virtual bool canchow(const MAHS& hand, unsigned char mah);
  virtual bool canpung(const MAHS& hand, unsigned char mah);
  virtual bool canmkong(const MAHS& hand, unsigned char mah);
  CLMR::Claims canclaims(const MAHS& hand, unsigned char mah, CLMR::Claims asked) {
    return grd->canclaims(hand, mah, asked);
  }
  virtual bool canckong(const MAHS& hand, unsigned char mah);
  virtual bool cantkong(const COMBS& melds, const MAHS& hand);
  virtual bool testchow(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool testpung(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool testmkong(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool testckong(const MAHS& hand, short seat, COMBS& out);
  virtual bool testtkong(const COMBS& melds, const MAHS& hand, COMBS& out);

  // Robot play choice (see CLMR).
  virtual bool get_ai_auto_play(const MAHS& hand, unsigned char& out);
  virtual bool get_ai_auto_chow(const MAHS& hand, unsigned char mah, short seat, COMBS& out);
  virtual bool get_ai_auto_pung(const MAHS& hand, unsigned char mah, short seat, COMBS& out);

  // Decomposition (see CLMR).
  virtual bool sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers, SEPHANDS& out);
  virtual bool sepjokers(const MAHS& mahs, const TJOKERDATA& jokers, MAHS& plain, MAHS& jokertiles);
  virtual bool sepdbls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out);
  virtual bool sepzhls(const MAHS& mahs, const TJOKERDATA& jokers, COMBS& out);

  // Count-array win tests. Counts tiles of the tile set by mahval, jokers
  // apart; values from MAH_COUNT_SIZE up are not counted.
  virtual bool format_each_count(MAHS mahs, const TJOKERDATA& jokers,
                                 unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char& jokercnt);
  // Jokers first, in the order of the joker list, then the rest ascending,
  // an instd tile sorting as the last joker.
  virtual bool ordermahs(MAHS& mahs, const TJOKERDATA& jokers);
  // The rule object's logging hook; does nothing here.
  virtual void gmrlog(const std::string& text);
  // Knitted not-touching hand.
  virtual bool hutest_bukao(const MAHS& mahs, const TJOKERDATA& jokers);
  // The rank: the low four bits.
  virtual unsigned char GetCardNum(unsigned char mah);
  // The tiles of suits 1-5.
  virtual int GetCardCount(const unsigned char (&counts)[MAH_COUNT_SIZE]);
  // Groups of three only, the pair already placed; Ex with honour chows.
  virtual bool HuTest_3n(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  virtual bool HuTest_3nEx(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  // One pair and groups of three; Ex with honour chows.
  virtual bool HuTest_3n2(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  virtual bool HuTest_3n2_NoCaiShen(unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char pair);
  virtual bool HuTest_3n2_CaiShen(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  virtual bool HuTest_3n2Ex(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  virtual bool HuTest_3n2_NoCaiShenEx(unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char pair);
  virtual bool HuTest_3n2_CaiShenEx(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  // Pairs only.
  virtual bool HuTest_2n(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  // Not touching; jokers do not take part.
  virtual bool HuTest_BuDa(const unsigned char (&counts)[MAH_COUNT_SIZE]);
  virtual bool HuTest_13Yao(const unsigned char (&counts)[MAH_COUNT_SIZE], int jokers);
  // The group steps of the joker-counting tests. A false answer may leave
  // the jokers partly spent.
  virtual bool CheckODoubleNoOrderGroupEx(const unsigned char* group, int size, int& jokers,
                                          int& pair);
  virtual bool CheckODoubleNoOrderGroup(const unsigned char* group, int size, int& jokers,
                                        int& pair);
  virtual bool CheckOneDoubleOrderGroup(const unsigned char* group, int size, int& jokers,
                                        int& pair);
  virtual bool CheckNoDoubleOrderGroup(const unsigned char* group, int size, int& jokers,
                                       int& pair);
  // These two take a buffer of MAH_GROUP_SIZE counters.
  virtual bool CheckThreeCardGroup(unsigned char* group, int budget, int start);
  virtual bool CheckDoubleThreeCardGroup(const unsigned char* group, int budget, int start);

  // True while the engine exists.
  virtual bool check();
  virtual CLMR* getgrd();

  // The ruleset's rule object (CMahRuleEx) after oncreate.
  static CMahRule* create_mah_rule();
  // Destroys a rule object; null is allowed.
  static void release_mah_rule(CMahRule* mr);

  // True exactly when sep_hu_stands of the same arguments finds a
  // decomposition; builds none, for callers that need only the answer.
  bool has_sep_hu_stands(short type, const MAHS& mahs, const TJOKERDATA& jokers);

 private:
  bool caishen_steps(const unsigned char (&counts)[MAH_COUNT_SIZE], int& jokers, int& pair,
                     bool zichow);
  bool nocaishen(unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char pair, bool zichow);
  int fill_group(const unsigned char (&counts)[MAH_COUNT_SIZE], unsigned char suit,
                 unsigned char* group, int at);

  std::unique_ptr<CLMR> grd;
};
