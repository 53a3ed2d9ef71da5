#pragma once
// The fan engine of one table: the ruleset's fan table (id, name, points,
// in evaluation and priority order), the relations that say which fans may
// be scored together, and the decomposition under test with its group
// counts, which the fan evaluators read. Given a seat it decomposes the
// seat's winning hand in every way the table allows, evaluates the table's
// fans on each decomposition and keeps the one that scores most.
//
// The engine does not own its table data and rule object; it owns the
// evaluators of its table, taken from the evaluator pool (which must be up,
// rules/CMFTRecycMng.h) and given back when it goes. Made by the factory
// hook, which answers this ruleset's subclass:
//
//   init_mft_recyc();
//   CMahFan* mf = CMahFan::create_mah_fan();
//   mf->init(md, mr);
//   mf->addfan(14, "七对", 2);
//   COMBS groups;
//   std::vector<TFANCNT> fans;
//   mf->countfan(seat, groups, fans);
//   CMahFan::release_mah_fan(mf);
//   done_mft_recyc();
//
// Every operation but reset, add_fan_func and cancon is virtual, declared
// in slot order. Group keys are tile lists in the text form of
// CMahBaseFunc::mahs_s ("17'18'19").

#include "rules/CLMR.h"
#include "rules/CMahBaseFunc.h"
#include "rules/TFANCNT.h"
#include "rules/TFANDEF.h"
#include "rules/TSEPHAND.h"

#include <map>
#include <string>
#include <vector>

class CMahData;
class CMahRule;
class _IsFanType;

typedef std::vector<TFANCNT> FANCNTS;

class CMahFan : public CMahBaseFunc {
 public:
  CMahFan();
  CMahFan(const CMahFan&) = delete;
  CMahFan& operator=(const CMahFan&) = delete;

  // Gives every evaluator of the table back to the pool (deletes one the
  // pool refuses).
  virtual ~CMahFan();
  // Called by the factory right after construction; answers the object.
  virtual CMahFan* oncreate();
  virtual bool init(CMahData* md, CMahRule* mr);
  virtual CMahData* getmd();
  virtual CMahRule* getmr();

  // The fan table. addfan always appends the id to the order; the first
  // name, points and evaluator of an id stay. A fan whose id has no
  // evaluator stays in the table and is asked of is_extend_fan_type.
  virtual bool addfan(long id, const std::string& name, long point);
  // Empty / 0 for an id not in the table.
  virtual std::string get_ft_name(long id);
  virtual int get_ft_point(long id);

  // Relations. Mode 0 (coexistence list): b may join a found a only when
  // the coexistence entry of a with b is non-zero; any other mode
  // (replacement list): unless the replacement entry is non-zero. The mode
  // of a fan is its own, else the default. Entries are set both ways.
  virtual bool set_fan_fan_flag(int flag);
  virtual int get_fan_fan_flag();
  virtual bool set_fan_fan_flag(long id, int flag);
  virtual int get_fan_fan_flag(long id);
  virtual bool add_fan_fan_con(long a, long b, short v);
  virtual bool add_fan_fan_rep(long a, long b, short v);
  virtual bool can_fan_fan_con(long a, long b);
  // Point mode: 0 adds points, non-zero multiplies them.
  virtual bool set_fan_flag(int flag);
  virtual int get_fan_flag();

  // Does some decomposition of the seat's winning hand reach min_fan?
  virtual bool reach_min_fan(short seat);
  // The best decomposition's groups (without the laid-down melds) and fans;
  // ties go to the later one. With no decomposition both stay as passed.
  virtual bool countfan(short seat, COMBS& combs, FANCNTS& fans);
  // Does fan id apply to some decomposition, whatever the table and its
  // relations say? Leaves the decomposition it applied on under test.
  virtual bool isfan(short seat, long id);
  // Every decomposition of the seat's winning hand, its groups of no seat
  // given the seat; false when there is none.
  virtual bool sep_hu_stands(short seat, SEPHANDS& out);
  // Hook for hand types outside 1-8; none here.
  virtual bool sep_to_extend_septype(short seat, short type, SEPHANDS& out);
  // Sum mode: the sum of point × count; product mode: the product.
  virtual int count_fan_point(const FANCNTS& fans);
  // Hook for fans without an evaluator; 0 here.
  virtual short is_extend_fan_type(long id);
  // A fresh evaluator of the id on the decomposition under test, trial
  // false; 0 when the id has none.
  virtual short is_fan_type(long id);

  // The decomposition under test.
  virtual short getseat();
  virtual short get_sep_type();
  // The fixed melds, then the unfixed ones.
  virtual bool getcombs(COMBS& out);
  virtual bool setfixes(const COMBS& combs);
  virtual bool getfixes(COMBS& out);
  virtual COMBS& getfixes();
  // Replaces the whole list; the group counts stay as they were.
  virtual bool setunfixes(const COMBS& combs);
  virtual bool getunfixes(COMBS& out);
  virtual COMBS& getunfixes();
  // Melds of both lists whose valmahs are exactly these tiles; joker
  // groups (kinds 10 and 11) are not counted.
  virtual short get_comb_cnt(const MAHS& mahs);
  // Does every wanted group match a meld, each meld serving once? A meld
  // matches when its valmahs are the group's tiles in the same order.
  // testunfixs lets a meld of jokers stand in for a group no meld matches
  // (as a copy with the group as valmahs) when the table has jokers, and
  // answers the melds used; testcombs first uses up the fixed melds, which
  // it does not answer. On failure out is empty.
  virtual bool testcombs(const MAHGROUPS& groups, COMBS& out);
  virtual bool testfixs(const MAHGROUPS& groups);
  virtual bool testunfixs(const MAHGROUPS& groups, COMBS& out);
  // Recounts the groups and the joker groups of both lists.
  virtual bool flesh_comb_cnt();
  // Melds of this kind in both lists.
  virtual short get_comb_cnt(short kind);
  virtual short countcombs();
  // [t, t+1, t+2]; 0 unless t is a suited tile of rank 1 to 7.
  virtual short get_chow_cnt(unsigned char mah);
  virtual short get_pung_cnt(unsigned char mah);
  virtual short get_kong_cnt(unsigned char mah);
  virtual short get_dbl_cnt(unsigned char mah);
  // The distinct counted tile lists, in the order of their keys.
  virtual bool get_comb_groups(MAHGROUPS& out);
  virtual short get_jokcmb_cnt();
  virtual short get_jokdbl_cnt();
  // The counters over a given meld list; every kind counts.
  virtual short get_comb_cnt_ex(const COMBS& melds, const MAHS& mahs);
  virtual short get_chow_cnt(const COMBS& melds, unsigned char mah);
  // Appends the unfixed melds whose valmahs are [t, t+1, t+2] (any tile),
  // or only the n-th of them (from 0), if there is one.
  virtual bool get_chowcombs(COMBS& out, unsigned char mah);
  virtual bool get_chowcombs(COMBS& out, unsigned char mah, short n);

  // "id,count;id,count" and "name,points,count;...".
  virtual bool fancnts_s(const FANCNTS& fans, std::string& out);
  virtual bool fancnts_fanstr(const FANCNTS& fans, std::string& out);

  // Makes d of the seat the decomposition under test: no fixed melds; the
  // seat's laid-down melds, then d's groups, unfixed.
  virtual bool initvar(short seat, const TSEPHAND& d);
  // The table's fans on the decomposition under test, in table order, each
  // only if it may join those found before it.
  virtual bool testfan(FANCNTS& fans, long& points);
  // Do the fans found, in table order, reach min_fan? Stops at once.
  virtual bool testmin();
  // Whether the spare word is set; nothing sets it.
  virtual bool check();
  virtual int getgrd();

  // Relations, modes and the decomposition under test back to their start;
  // the table and its evaluators stay.
  void reset();
  // Enters an evaluator (taking it over) under the id, giving back the one
  // it replaces; false for null.
  bool add_fan_func(long id, _IsFanType* f);
  // May fan id join the fans found?
  bool cancon(long id, const FANCNTS& found);

  // The ruleset's engine (CMahFanEx) after oncreate.
  static CMahFan* create_mah_fan();
  // Destroys an engine; null is allowed.
  static void release_mah_fan(CMahFan* mf);

 private:
  typedef std::map<int, std::map<int, short>> RELATIONS;

  void count_meld(const TCOMB& comb);
  // Uses up the first unfixed meld matching the group, else a meld of
  // jokers standing in for it, appending what it used to out.
  bool take_unfixed(COMBS& unfixed, const MAHS& group, COMBS& out);
  bool is_chow_start(unsigned char mah);
  // points after a fan of this many counts in the current point mode.
  long add_points(long points, int id, short count);

  CMahData* md = nullptr;
  CMahRule* mr = nullptr;
  std::vector<int> fan_ids;
  std::map<int, TFANDEF> fan_defs;
  std::map<int, _IsFanType*> fan_funcs;
  int fan_fan_flag = 0;
  std::map<int, int> fan_fan_flags;
  RELATIONS fan_cons;
  RELATIONS fan_reps;
  int fan_flag = 0;
  int min_fan = 1;
  short seat = 0;
  short sep_type = 0;
  COMBS fixes;
  COMBS unfixes;
  std::map<std::string, short> comb_cnts;
  short jokcmb_cnt = 0;
  short jokdbl_cnt = 0;
  int grd = 0;
};
