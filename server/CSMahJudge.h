#pragma once
// The rules arbiter of one table on the server side. It owns the table's
// data model, rule object and fan engine; it prepares each hand (wall,
// shuffle, dice, banker, the break of the wall, the deal, the opened tile
// and the jokers), answers whether a seat may act, and carries the actions
// out on the data model. It sends nothing and keeps no timers: the server
// mahjong logic calls it at each step of the game.
//
//   CSMahJudge* judge = CSMahJudge::create_mah_judge();   // a CSMahJudgeEx
//   judge->startgame();
//   judge->chip(4);
//   judge->initfirst();
//   judge->takefirst();
//   if (judge->play(seat, tile) != 0) { /* refused, nothing changed */ }
//   CSMahJudge::release_mah_judge(judge);
//
// Judge and step operations answer a JudgeResult: RES_OK when possible or
// done, else the first check that refused. Every action runs in three steps (check,
// tiles, record) and changes nothing when one of them refuses.
//
// Every operation but check, checkseat, checkcomb and the factory is
// virtual, in slot order.

#include "rules/ActionPower.h"
#include "rules/CMahBaseFunc.h"
#include "rules/JudgeResult.h"
#include "rules/MahJudgeCore.h"
#include "rules/MahJudgeSlots.h"
#include "rules/TFANCNT.h"
#include "rules/TurnState.h"

#include <optional>
#include <vector>

class CMahData;
class CMahFan;
class CMahRule;

class CSMahJudge : public CMahBaseFunc {
 public:
  // The shared result codes and power bits, under the judge's own name too.
  using enum JudgeResult;
  using enum ActionPower;

  CSMahJudge() = default;
  CSMahJudge(const CSMahJudge&) = delete;
  CSMahJudge& operator=(const CSMahJudge&) = delete;

  // Releases the data model, the rule object and the fan engine, then the
  // reference on the evaluator pool.
  virtual ~CSMahJudge();
  // Makes and configures the three objects and resets set, circle and hand.
  virtual CSMahJudge* oncreate();
  virtual bool set_max_player(short n);
  // 4 without a table.
  virtual short get_max_player();

  // Powers and action tests.
  virtual bool can_act_power(short seat, int bits);
  // Type 4 chows, 8 pungs, 32 exposed, 64 concealed, 128 added kongs, 224
  // all kongs; false for any other type.
  virtual bool test_act_power(short seat, int type, COMBS& out);
  MAH_JUDGE_TEST_SLOTS
  // Whether judgehu answers RES_OK, as the powers need it: a judge that
  // refuses wins on top of judgehu may ask its refusals first.
  virtual bool hu_power(short seat);
  // The chow, pung and exposed kong powers: the bits whose judgechow,
  // judgepung and judgemkong answer RES_OK, found together. A judge that
  // refuses claims on top of those three refuses them here too.
  virtual long claim_powers(short seat);
  // The melds the seat could form now; false (and empty) without the power.
  // test_twait_outs: the distinct standing tiles whose discard leaves a
  // waiting hand; testtwait: the first tile, in the rule's order, that the
  // hand tiles wait on.
  MAH_JUDGE_MELD_SLOTS(bool)

  // Win forms.
  MAH_JUDGE_WIN_FORM_SLOTS

  // Set-up of a set, a circle and a hand.
  virtual bool resetju();
  virtual bool resetquan();
  virtual bool resetpan();
  virtual bool initpan();
  virtual bool mixmah();

  // Recomputes and stores every seat's power mask. A seat's test is asked
  // only on the turns where the generic test can answer RES_OK (its own
  // turn, a discard, a kong or a replacement by another seat): a judge's
  // own tests may refuse more than the generic ones, never allow more.
  virtual bool make_act_power();

  MAH_JUDGE_GROUP_SLOTS
  virtual bool startgame();
  virtual bool initfirst();
  virtual bool takefirst();
  virtual bool initopens();
  virtual bool initjokers();
  virtual bool endgame();
  virtual bool chip(long type);

  // Actions: each runs its three steps, then recomputes the powers.
  // mahjong records the win of a seat marked with set_just_hu.
  MAH_JUDGE_ACTION_SLOTS(TCOMB)
  // Declares a wait: the seat may then discard only a tile that keeps one.
  virtual int twait(short seat);
  // Scores a waiting seat at a drawn hand on its best wait.
  virtual int huwait(short seat);
  virtual int hu_all_wait();
  // Step 1 checks and only reads; step 2 moves the tiles; step 3 records.
  MAH_JUDGE_STEP_SLOTS
  // Liable payers: records from as the seat's liable seat (and the seat as
  // a seat that from fed) when the seat's melds taken from from reach the
  // threshold exactly.
  MAH_JUDGE_LIABLE_SLOTS

  // changebanker: whether the banker changes after the hand. nextplaying:
  // the next seat that has not won, or the seat itself when all others have.
  MAH_JUDGE_END_SLOTS(bool)
  virtual void setclient(bool client);
  virtual bool isclient();

  // A meld record of a request is well formed: the tile counts of its
  // kind, and its outside tiles among its tiles. Kinds outside 1 to 5 pass.
  static bool checkcomb(const TCOMB& comb);

  // Both the data model and the rule object exist.
  bool check() const { return md != nullptr && mr != nullptr; }
  // 0 <= seat < get_max_player().
  bool checkseat(short seat);

  // The ruleset's judge (CSMahJudgeEx) after oncreate.
  static CSMahJudge* create_mah_judge();
  // Destroys a judge; null is allowed.
  static void release_mah_judge(CSMahJudge* judge);

 protected:
  // The banker of a new hand: a drawn seat for the first hand, the first
  // winner when the banker changes, else the same banker one level up.
  void choose_banker(int first_level);
  // The per-hand data of every seat back to its start.
  void reset_seats();
  // The seat's melds of kinds 1, 2, 3 and 5 taken from the seat from.
  short count_melds_from(short seat, short from);

 private:
  // The common opening of every judge and step: 1 without a table, 2 for a
  // bad seat, else 0.
  int opening(short seat);
  // The rules core over this judge's table.
  MahJudgeCore core();
  int judgeclaim(short seat, MahJudgeCore::Claim claim);
  int claim1(short seat, const TCOMB& comb, int judged, unsigned char kind);
  int claim3(short seat, const TCOMB& comb, unsigned char state);
  // Takes the tile out of the seat's standing tiles, merging the held-apart
  // tile into the hand when it was not the tile itself.
  int take_out_stand(short seat, unsigned char mah);
  // The ready searches of the seat's tiles, in this judge's order.
  bool has_ready_discard(const MAHS& stands);
  MAHS ready_discards(const MAHS& stands);
  unsigned char first_wait(const MAHS& hand);

  // The seat count while make_act_power runs, 0 otherwise: the table does
  // not change while the powers are made, so the seat range of every test
  // asked meanwhile is read once.
  class PowerPass;
  short pass_players = 0;
  // The discard's share of the claim powers, read at the pass's first
  // claim.
  std::optional<MahJudgeCore::Discard> pass_discard;

  CMahData* md = nullptr;
  CMahRule* mr = nullptr;
  CMahFan* mf = nullptr;
  bool client = false;
  // The win tests of each seat's hand, asked again after every action.
  WinMemo wins;
  // Working lists of the kong tests, which read the seat's tiles after
  // every action.
  struct {
    MAHS hands;
    MAHS stands;
  } scratch;
  // Whether oncreate took a reference on the evaluator pool.
  bool pooled = false;
};
