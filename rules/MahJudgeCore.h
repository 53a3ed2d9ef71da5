#pragma once
// The rules that both judges (the table server's and the client's) apply,
// written once over one table: its data model, rule object and fan engine.
// It answers the shared JudgeResult codes. The judges keep their own slots
// and differences and call it:
//   - the judge tests of every action, in their order of checks; the
//     server also refuses a seat that has won or is barred from the action
//     (SeatChecks), the client leaves that to the server;
//   - the claims on a discard, driven by one row per claim (ClaimRule);
//   - the win forms, and the ready searches over rules/ReadySearch.h;
//   - the first-step checks that a draw and a discard share;
//   - the steps that carry an action out: the tiles moved and the turn
//     recorded, the server's moves and the client's replayed ones told
//     apart by Moves;
//   - a hand's groups and order, its buttons' melds, a pass, a win, the liable payers.
// What a judge may override (the win and ready tests, the next seat, the
// liable payers, the fans, the drawn end's score) it hands in as a Judge,
// so that an override is still called.
//
//   MahJudgeCore core(*md, *mr, mf);
//   MahJudgeCore::SlotsOf<CSMahJudge> slots(*this);
//   const int code = core.judgeclaim(seat, MahJudgeCore::CHOW, slots, {true, true});

#include "rules/ActionPower.h"
#include "rules/CLMR.h"
#include "rules/CMahBaseFunc.h"
#include "rules/JudgeResult.h"
#include "rules/MahTile.h"
#include "rules/ReadySearch.h"
#include "rules/TCOMB.h"
#include "rules/TFANCNT.h"
#include "rules/TJOKERDATA.h"

#include <array>
#include <vector>

class CMahData;
class CMahFan;
class CMahRule;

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
    virtual bool countfan(short seat, COMBS& combs, std::vector<TFANCNT>& fans) = 0;
    virtual int huwait(short seat) = 0;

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
    bool countfan(short seat, COMBS& combs, std::vector<TFANCNT>& fans) override {
      return judge.countfan(seat, combs, fans);
    }
    int huwait(short seat) override { return judge.huwait(seat); }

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

  // The meld test behind one power bit through the judge's own slots, into
  // out (cleared first); the judge's "no" for any other bit.
  template <class J>
  static auto test_act_power(J& judge, short seat, long bit, COMBS& out) {
    out.clear();
    switch (bit) {
      case POWER_CHOW: return judge.testchow(seat, out);
      case POWER_PUNG: return judge.testpung(seat, out);
      case POWER_MKONG: return judge.testmkong(seat, out);
      case POWER_CKONG: return judge.testckong(seat, out);
      case POWER_TKONG: return judge.testtkong(seat, out);
      case POWER_KONG: return judge.testkong(seat, out);
      default: return decltype(judge.testchow(seat, out)){};
    }
  }

  // The melds behind the button of one power (a claim on the discard now
  // on the table, a concealed or an added kong), listed into out; nothing
  // for any other power.
  void offers(short seat, long power, COMBS& out);
  // The same through the judge's own can_act_power, into out (cleared
  // first): whether the seat has the power.
  template <class J>
  static bool test_offers(J& judge, short seat, long power, COMBS& out) {
    out.clear();
    if (!judge.can_act_power(seat, power)) return false;
    MahJudgeCore(*judge.getmd(), *judge.getmr(), judge.getmf()).offers(seat, power, out);
    return true;
  }
  // Kongs on a discard, concealed kongs and added kongs, in that order,
  // through the judge's own tests, into out (cleared first).
  template <class J>
  static void kong_offers(J& judge, short seat, COMBS& out) {
    out.clear();
    COMBS part;
    judge.testmkong(seat, part);
    CMahBaseFunc::addcombs(out, part);
    judge.testckong(seat, part);
    CMahBaseFunc::addcombs(out, part);
    judge.testtkong(seat, part);
    CMahBaseFunc::addcombs(out, part);
  }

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
  // Every step in order through the judge's own slots, which it may
  // override one by one.
  template <class J>
  static void init_joker_groups(J& judge) {
    judge.init_joker_chows();
    judge.init_joker_pungs();
    judge.init_joker_mkongs();
    judge.init_joker_ckongs();
    judge.init_joker_tkongs();
    judge.init_instd_chows();
  }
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

  // The seat passes: its passed flag on, its powers none.
  void cancel(short seat);

  // The seat's win as recorded: its melds with the groups the fans were
  // counted on, the fans and their points.
  void record_win(short seat, const COMBS& groups, const std::vector<TFANCNT>& fans, int points);
  // The fans of the seat's winning hand counted through the judge's own
  // countfan and recorded as its win.
  void count_win(short seat, Judge& judge);
  // A ready seat at a drawn end scored on its best winning tile through the
  // judge's own countfan: strictly better only, so that of equal tiles the
  // first stays.
  void huwait(short seat, Judge& judge);
  // Every ready seat of the table scored through the judge's own huwait.
  void hu_all_wait(short players, Judge& judge);

  // The hand's turn, wall and dice back to their start.
  static void resetpan(CMahData& md);

  // First steps that only read the turn.
  int take1();
  // The turn, the seat and the play limits, before the tile is looked for.
  int play1(short seat, unsigned char mah);

  // fixhu and iscaidiao answered through the memo.
  bool fixhu(short seat, WinMemo& memo);
  bool iscaidiao(short seat, WinMemo& memo);
  // The ready searches in the rule object's order, on the memo's search.
  MAHS ready_discards(const MAHS& tiles, WinMemo& memo);
  bool has_ready_discard(const MAHS& tiles, WinMemo& memo);
  unsigned char first_wait(const MAHS& hand, WinMemo& memo);

  // The ready searches (rules/ReadySearch.h).
  // The distinct tiles of `tiles` whose discard leaves a wait, in the
  // rule object's hand order or ascending.
  MAHS ready_discards(const MAHS& tiles, ReadySearch::Order order);
  // Does some discard of `tiles` leave a wait?
  bool has_ready_discard(const MAHS& tiles, ReadySearch::Order order);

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
