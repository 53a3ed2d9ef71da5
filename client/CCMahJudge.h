#pragma once
// The client's keeper of one table's rules state. It owns the game's table
// data, rule object and fan engine and replays on them every action the
// table server announces, so that the client's copy of the game stays equal
// to the server's. It decides nothing: the server's judge grants the action
// powers and the course of the game; the client applies an action in two
// steps (step 2 moves the tiles, step 3 records the turn) and removes tiles
// with the table data's forced removal, because other seats' hands hold
// face-down placeholders.
//
//   CCMahJudge* mj = CCMahJudge::create_mah_judge();
//   init_mah_cfg(...);                 // the client logic configures it
//   mj->startgame();
//   mj->take(seat, 0x15);              // RES_OK, else the refusing check
//   CCMahJudge::release_mah_judge(mj);
//
// Operations answer the shared JudgeResult codes; the client's own readings
// of them: RES_BAD_STATE also for a pending or missing ready declaration,
// RES_WAITING for a seat already ready.
//
// Every operation but check, checkseat and checkcomb is virtual, declared
// in slot order.

#include "rules/ActionPower.h"
#include "rules/CMahBaseFunc.h"
#include "rules/CMahFan.h"
#include "rules/JudgeResult.h"
#include "rules/MahJudgeCore.h"
#include "rules/TurnState.h"

class CMahData;
class CMahRule;

class CCMahJudge : public CMahBaseFunc {
 public:
  // The shared power bits, under the judge's own name too.
  using enum ActionPower;

  CCMahJudge() = default;
  CCMahJudge(const CCMahJudge&) = delete;
  CCMahJudge& operator=(const CCMahJudge&) = delete;

  // Releases the three objects, then the judge's reference on the
  // fan-evaluator pool.
  virtual ~CCMahJudge();
  // Makes the three objects through the rules engine's factories, binds the
  // fan engine and resets the match counters; false when an object could
  // not be made.
  virtual bool oncreate();
  // On the table data and the rule object; nothing without them.
  virtual void set_max_player(short n);
  // 4 while the judge is not created.
  virtual short get_max_player() const;

  // Powers: can_act_power tests the seat's word for any of the bits;
  // test_act_power runs the meld test behind one power (4, 8, 32, 64, 128,
  // 224) into out, cleared first, and answers 0 for any other bit.
  virtual bool can_act_power(short seat, long bits) const;
  virtual int test_act_power(short seat, long bit, COMBS& out);

  // Judge tests: result codes; they never change the game.
  virtual int judgehu(short seat);
  virtual int judgereplace(short seat);
  virtual int judgeplay(short seat);
  virtual int judgechow(short seat);
  virtual int judgepung(short seat);
  virtual int judgekong(short seat);
  virtual int judgeckong(short seat);
  virtual int judgemkong(short seat);
  virtual int judgetkong(short seat);
  virtual int judgewait(short seat);
  virtual int judgetwait(short seat);
  virtual int judgecwait(short seat);
  virtual int judgepwait(short seat);

  // The melds behind the buttons, into out (cleared first): 0 without the
  // power, else 1. testkong lists kongs on a discard, concealed kongs and
  // added kongs, in that order, and always answers 1.
  virtual int testchow(short seat, COMBS& out);
  virtual int testpung(short seat, COMBS& out);
  virtual int testmkong(short seat, COMBS& out);
  virtual int testckong(short seat, COMBS& out);
  virtual int testtkong(short seat, COMBS& out);
  virtual int testkong(short seat, COMBS& out);
  // The distinct tiles (ascending) whose discard leaves a ready hand.
  virtual int test_twait_outs(short seat, MAHS& outs);
  // The lowest tile the standing tiles (without the set-aside tile) win on;
  // at most one tile.
  virtual int testtwait(short seat, MAHS& waits);

  // Win and ready tests.
  virtual bool iscaidiao(short seat);
  virtual bool fixhu(short seat);
  virtual bool is_fix_3n2(short seat);
  virtual bool is_fix_2n(short seat);
  virtual bool is_fix_buda(short seat);
  virtual bool is_fix_13yao(short seat);
  virtual bool fix_min_fan(short seat);
  virtual bool fixtwait(short seat);

  // Match, round and hand resets; nothing without table data.
  virtual void resetju();
  virtual void resetquan();
  virtual void resetpan();
  virtual void initpan();
  // The client computes no powers: 1, nothing changed.
  virtual int make_act_power();

  // The rule object's groups from the table data's catalogues, and the
  // changes the game's jokers make to them; false without the judge.
  virtual bool initgroups();
  virtual bool init_joker_groups();
  virtual bool init_joker_chows();
  virtual bool init_joker_pungs();
  virtual bool init_joker_mkongs();
  virtual bool init_joker_ckongs();
  virtual bool init_joker_tkongs();
  virtual bool init_instd_chows();

  virtual void startgame();
  virtual void endgame();

  // Composites: step 2, then step 3 when it succeeds; replace, take and
  // play sort the seat's hand after a successful step 3.
  virtual int replace(short seat, unsigned char mah);
  virtual int take(short seat, unsigned char mah);
  virtual int play(short seat, unsigned char mah);
  virtual int chow(short seat, const TCOMB& comb);
  virtual int pung(short seat, const TCOMB& comb);
  virtual int mkong(short seat, const TCOMB& comb);
  virtual int ckong(short seat, const TCOMB& comb);
  virtual int tkong(short seat, const TCOMB& comb);
  // The seat passes: passed flag on, powers 0.
  virtual int cancel(short seat);
  // Records the seat's win by the latest turn state and scores it.
  virtual int mahjong(short seat);
  // Ready declaration and confirmation; own is set for the local seat,
  // whose play limits and winning tiles the client can compute.
  virtual int twait(short seat, bool own);
  // Scores a ready seat at a drawn end with its best winning tile.
  virtual int huwait(short seat);
  virtual int hu_all_wait();
  virtual int waiting(short seat, bool own);

  // The steps: 1 tests, 2 moves the tiles, 3 records the turn.
  virtual int replace1(short seat, unsigned char mah);
  virtual int replace2(short seat, unsigned char mah);
  virtual int replace3(short seat, unsigned char mah);
  virtual int take1(short seat, unsigned char mah);
  virtual int take2(short seat, unsigned char mah);
  virtual int take3(short seat, unsigned char mah);
  virtual int play1(short seat, unsigned char mah);
  virtual int play2(short seat, unsigned char mah);
  virtual int play3(short seat, unsigned char mah);
  virtual int chow1(short seat, const TCOMB& comb);
  virtual int chow2(short seat, const TCOMB& comb);
  virtual int chow3(short seat, const TCOMB& comb);
  virtual int pung1(short seat, const TCOMB& comb);
  virtual int pung2(short seat, const TCOMB& comb);
  virtual int pung3(short seat, const TCOMB& comb);
  virtual int mkong1(short seat, const TCOMB& comb);
  virtual int mkong2(short seat, const TCOMB& comb);
  virtual int mkong3(short seat, const TCOMB& comb);
  virtual int ckong1(short seat, const TCOMB& comb);
  virtual int ckong2(short seat, const TCOMB& comb);
  virtual int ckong3(short seat, const TCOMB& comb);
  virtual int tkong1(short seat, const TCOMB& comb);
  virtual int tkong2(short seat, const TCOMB& comb);
  virtual int tkong3(short seat, const TCOMB& comb);

  // Liable payers: the seat's melds taken from `from` reaching exactly the
  // table's threshold enter `from` in the seat's list (countchengbao) and
  // the seat in `from`'s list (countfchengbao).
  virtual void countchengbao(short seat, short from);
  virtual void countfchengbao(short from, short seat);
  // Sorts the seat's standing tiles with the game's joker data.
  virtual void orderhand(short seat);
  // 1 when the dealer changes after the hand that just ended.
  virtual int changebanker();
  // The fan engine's best decomposition of the seat's winning hand.
  virtual bool countfan(short seat, COMBS& combs, FANCNTS& fans);
  virtual int count_fan_point(short seat);
  virtual bool isdrawn();
  // Ends the hand drawn: end type 5, hu type 5 for every seat without a win.
  virtual int drawn();
  virtual short nextseat(short seat);
  // The next seat without a win; the seat itself when every other has won.
  virtual short nextplaying(short seat);
  virtual unsigned char next_quan_feng(unsigned char wind);
  // The flowers among the seat's standing and set-aside tiles.
  virtual int gethuas(short seat, MAHS& out);
  virtual CMahData* getmd() const;
  virtual CMahRule* getmr() const;
  virtual CMahFan* getmf() const;

  // The ruleset's judge (CCMahJudgeEx) after oncreate.
  static CCMahJudge* create_mah_judge();
  // Destroys a judge; null is allowed.
  static void release_mah_judge(CCMahJudge* mj);

  // Table data and rule object exist.
  bool check() const;
  // 0 <= seat < get_max_player().
  bool checkseat(short seat) const;
  // False only for a kong on a discard without its outside tile.
  static bool checkcomb(const TCOMB& comb);

 protected:
  // The guard every seat operation opens with: 1 without the judge, 2 for
  // a bad seat, else 0.
  int seatguard(short seat) const;
  // Standing tiles plus the set-aside tile.
  MAHS stands(short seat) const;
  TJOKERDATA jokerdata() const;
  // The rules core over this judge's table.
  MahJudgeCore core() const;
  int judgeclaim(short seat, MahJudgeCore::Claim claim);
  // The melds that the claim offers the seat, when it has the power.
  int testclaim(short seat, MahJudgeCore::Claim claim, COMBS& out);
  // One change of the groups for the jokers; true whenever the judge
  // exists, also when the table's switch leaves the groups as they are.
  bool joker_step(MahJudgeCore::JokerStep step);
  // Removes the tiles the meld took from the hand and lays the meld down.
  int layclaim(short seat, const TCOMB& comb);
  int finishclaim(short seat, const TCOMB& comb, unsigned char state);

 private:
  // Gives back the table data, rule object, fan engine and pool reference.
  void release_objects();

  CMahData* md = nullptr;
  CMahRule* mr = nullptr;
  CMahFan* mf = nullptr;
  bool pool_held = false;
  // The ready searches' set-up, kept while the table's jokers, hand types
  // and groups stay as they are.
  MahJudgeCore::KeptSearch searches{MahJudgeCore::Order::ASCENDING};
};
