#pragma once
// The client's keeper of one table's rules state. It owns the game's table
// data, rule object and fan engine and replays on them every action the
// table server announces, so that the client's copy of the game stays equal
// to the server's. It decides nothing: the server's judge grants the action
// powers and the course of the game; the client applies an action in two
// steps (step 2 moves the tiles, step 3 records the turn) through the rules
// core's replayed moves, because other seats' hands hold face-down
// placeholders.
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
#include "rules/MahJudgeSlots.h"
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
  // not be made. Called again, it first releases the objects it made.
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
  MAH_JUDGE_TEST_SLOTS

  // The melds behind the buttons, into out (cleared first): 0 without the
  // power, else 1. testkong lists kongs on a discard, concealed kongs and
  // added kongs, in that order, and always answers 1. test_twait_outs
  // lists the distinct tiles (ascending) whose discard leaves a ready hand;
  // testtwait the lowest tile the standing tiles (without the set-aside
  // tile) win on, at most one tile.
  MAH_JUDGE_MELD_SLOTS(int)

  // Win and ready tests.
  MAH_JUDGE_WIN_FORM_SLOTS

  // Match, round and hand resets; nothing without table data.
  virtual void resetju();
  virtual void resetquan();
  virtual void resetpan();
  virtual void initpan();
  // The client computes no powers: 1, nothing changed.
  virtual int make_act_power();

  // The rule object's groups from the table data's catalogues, and the
  // changes the game's jokers make to them; false without the judge.
  MAH_JUDGE_GROUP_SLOTS

  virtual void startgame();
  virtual void endgame();

  // Composites: step 2, then step 3 when it succeeds; replace, take and
  // play sort the seat's hand after a successful step 3.
  // cancel: the seat passes, passed flag on, powers 0. mahjong records the
  // seat's win by the latest turn state and scores it.
  MAH_JUDGE_ACTION_SLOTS(const TCOMB&)
  // Ready declaration and confirmation; own is set for the local seat,
  // whose play limits and winning tiles the client can compute.
  virtual int twait(short seat, bool own);
  // Scores a ready seat at a drawn end with its best winning tile.
  virtual int huwait(short seat);
  virtual int hu_all_wait();
  virtual int waiting(short seat, bool own);

  // The steps: 1 tests, 2 moves the tiles, 3 records the turn.
  MAH_JUDGE_STEP_SLOTS

  // Liable payers: the seat's melds taken from `from` reaching exactly the
  // table's threshold enter `from` in the seat's list (countchengbao) and
  // the seat in `from`'s list (countfchengbao); orderhand sorts the seat's
  // standing tiles with the game's joker data.
  MAH_JUDGE_LIABLE_SLOTS

  // changebanker: 1 when the dealer changes after the hand that just ended.
  // countfan: the fan engine's best decomposition of the seat's winning
  // hand. drawn ends the hand drawn: end type 5, hu type 5 for every seat
  // without a win. nextplaying: the next seat without a win, the seat itself
  // when every other has won. gethuas: the flowers among the seat's standing
  // and set-aside tiles.
  MAH_JUDGE_END_SLOTS(int, const)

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
  // One change of the groups for the jokers; true whenever the judge
  // exists, also when the table's switch leaves the groups as they are.
  bool joker_step(MahJudgeCore::JokerStep step);
  // Removes the tiles the meld took from the hand and lays the meld down.
  int finishclaim(short seat, const TCOMB& comb, unsigned char state);

 private:
  // Gives the three objects and the pool reference back.
  void release();
  // The ready searches of the seat's tiles, in this judge's order.
  bool has_ready_discard(const MAHS& stands);
  MAHS ready_discards(const MAHS& stands);
  unsigned char first_wait(const MAHS& hand);

  CMahData* md = nullptr;
  CMahRule* mr = nullptr;
  CMahFan* mf = nullptr;
  bool pool_held = false;
  // The ready searches' set-up, kept while the table's jokers, hand types
  // and groups stay as they are.
  KeptSearch searches{ReadySearch::Order::ASCENDING};
};
