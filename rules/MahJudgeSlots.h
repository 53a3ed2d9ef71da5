#pragma once
// The virtual slots that the table server's judge and the client's judge
// declare alike, one list a run of slots. Each judge expands the lists where
// the runs stand in its own slot order, so that its table of virtual calls
// keeps that order; the slots where the two judges differ (their answer
// types, their arguments) stay written in each judge's header.
//
//   class CSMahJudge : public CMahBaseFunc {
//    public:
//     MAH_JUDGE_TEST_SLOTS
//     ...
//   };

#include "rules/MahJudgeCore.h"

#include <vector>

class CMahData;
class CMahFan;
class CMahRule;

// The judge tests of every action: result codes; they never change the
// game.
#define MAH_JUDGE_TEST_SLOTS            \
  virtual int judgehu(short seat);      \
  virtual int judgereplace(short seat); \
  virtual int judgeplay(short seat);    \
  virtual int judgechow(short seat);    \
  virtual int judgepung(short seat);    \
  virtual int judgekong(short seat);    \
  virtual int judgeckong(short seat);   \
  virtual int judgemkong(short seat);   \
  virtual int judgetkong(short seat);   \
  virtual int judgewait(short seat);    \
  virtual int judgetwait(short seat);   \
  virtual int judgecwait(short seat);   \
  virtual int judgepwait(short seat);

// The melds behind the buttons, into out (cleared first), each answered as
// the judge's Answer type; then the ready searches: the tiles whose discard
// leaves a ready hand, and the tile the standing tiles win on.
#define MAH_JUDGE_MELD_SLOTS(Answer)                  \
  virtual Answer testchow(short seat, COMBS& out);    \
  virtual Answer testpung(short seat, COMBS& out);    \
  virtual Answer testmkong(short seat, COMBS& out);   \
  virtual Answer testckong(short seat, COMBS& out);   \
  virtual Answer testtkong(short seat, COMBS& out);   \
  virtual Answer testkong(short seat, COMBS& out);    \
  virtual int test_twait_outs(short seat, MAHS& out); \
  virtual int testtwait(short seat, MAHS& out);

// The win forms and the ready test.
#define MAH_JUDGE_WIN_FORM_SLOTS         \
  virtual bool iscaidiao(short seat);    \
  virtual bool fixhu(short seat);        \
  virtual bool is_fix_3n2(short seat);   \
  virtual bool is_fix_2n(short seat);    \
  virtual bool is_fix_buda(short seat);  \
  virtual bool is_fix_13yao(short seat); \
  virtual bool fix_min_fan(short seat);  \
  virtual bool fixtwait(short seat);

// The rule object's groups from the table data's catalogues, and the
// changes the game's jokers make to them.
#define MAH_JUDGE_GROUP_SLOTS       \
  virtual bool initgroups();        \
  virtual bool init_joker_groups(); \
  virtual bool init_joker_chows();  \
  virtual bool init_joker_pungs();  \
  virtual bool init_joker_mkongs(); \
  virtual bool init_joker_ckongs(); \
  virtual bool init_joker_tkongs(); \
  virtual bool init_instd_chows();

// The steps of every action: 1 checks and only reads, 2 moves the tiles,
// 3 records the turn.
#define MAH_JUDGE_STEP_SLOTS                           \
  virtual int replace1(short seat, unsigned char mah); \
  virtual int replace2(short seat, unsigned char mah); \
  virtual int replace3(short seat, unsigned char mah); \
  virtual int take1(short seat, unsigned char mah);    \
  virtual int take2(short seat, unsigned char mah);    \
  virtual int take3(short seat, unsigned char mah);    \
  virtual int play1(short seat, unsigned char mah);    \
  virtual int play2(short seat, unsigned char mah);    \
  virtual int play3(short seat, unsigned char mah);    \
  virtual int chow1(short seat, const TCOMB& comb);    \
  virtual int chow2(short seat, const TCOMB& comb);    \
  virtual int chow3(short seat, const TCOMB& comb);    \
  virtual int pung1(short seat, const TCOMB& comb);    \
  virtual int pung2(short seat, const TCOMB& comb);    \
  virtual int pung3(short seat, const TCOMB& comb);    \
  virtual int mkong1(short seat, const TCOMB& comb);   \
  virtual int mkong2(short seat, const TCOMB& comb);   \
  virtual int mkong3(short seat, const TCOMB& comb);   \
  virtual int ckong1(short seat, const TCOMB& comb);   \
  virtual int ckong2(short seat, const TCOMB& comb);   \
  virtual int ckong3(short seat, const TCOMB& comb);   \
  virtual int tkong1(short seat, const TCOMB& comb);   \
  virtual int tkong2(short seat, const TCOMB& comb);   \
  virtual int tkong3(short seat, const TCOMB& comb);

// The liable payers: the seat's melds taken from `from` reaching exactly
// the table's threshold enter `from` in the seat's list (countchengbao) and
// the seat in `from`'s list (countfchengbao); then the hand's sort.
#define MAH_JUDGE_LIABLE_SLOTS                         \
  virtual void countchengbao(short seat, short from);  \
  virtual void countfchengbao(short from, short seat); \
  virtual void orderhand(short seat);

// The composite actions: a tile drawn, replaced or played, a meld laid
// down (its record taken as Comb), a pass and a win.
#define MAH_JUDGE_ACTION_SLOTS(Comb)                  \
  virtual int replace(short seat, unsigned char mah); \
  virtual int take(short seat, unsigned char mah);    \
  virtual int play(short seat, unsigned char mah);    \
  virtual int chow(short seat, Comb comb);            \
  virtual int pung(short seat, Comb comb);            \
  virtual int mkong(short seat, Comb comb);           \
  virtual int ckong(short seat, Comb comb);           \
  virtual int tkong(short seat, Comb comb);           \
  virtual int cancel(short seat);                     \
  virtual int mahjong(short seat);

// The hand's end and the judge's objects; Answer is the judge's answer of
// a slot that tells done or not, and the object getters take the judge's
// qualifier (const, or nothing).
#define MAH_JUDGE_END_SLOTS(Answer, ...)                                       \
  virtual Answer changebanker();                                               \
  virtual bool countfan(short seat, COMBS& combs, std::vector<TFANCNT>& fans); \
  virtual int count_fan_point(short seat);                                     \
  virtual bool isdrawn();                                                      \
  virtual Answer drawn();                                                      \
  virtual short nextseat(short seat);                                          \
  virtual short nextplaying(short seat);                                       \
  virtual unsigned char next_quan_feng(unsigned char mah);                     \
  virtual Answer gethuas(short seat, MAHS& out);                               \
  virtual CMahData* getmd() __VA_ARGS__;                                       \
  virtual CMahRule* getmr() __VA_ARGS__;                                       \
  virtual CMahFan* getmf() __VA_ARGS__;

// The definitions that both judges give alike, each over the judge's own
// members: its seat guard (0, else the refusing code), its core(), its seat
// checks and its moves (MahJudgeCore::SeatChecks and Moves).

// The judge tests that the core answers whole, the claims through
// judgeclaim, and the declarations this ruleset leaves off.
#define MAH_JUDGE_CORE_TESTS(Judge, guard, checks)                                    \
  int Judge::judgehu(short seat) {                                                    \
    if (const int code = guard(seat)) return code;                                    \
    MahJudgeCore::SlotsOf<Judge> slots(*this);                                        \
    return core().judgehu(seat, slots, checks);                                       \
  }                                                                                   \
  int Judge::judgereplace(short seat) {                                               \
    if (const int code = guard(seat)) return code;                                    \
    return core().judgereplace(seat, checks);                                         \
  }                                                                                   \
  int Judge::judgeplay(short seat) {                                                  \
    if (const int code = guard(seat)) return code;                                    \
    return core().judgeplay(seat, checks);                                            \
  }                                                                                   \
  int Judge::judgetwait(short seat) {                                                 \
    if (const int code = guard(seat)) return code;                                    \
    MahJudgeCore::SlotsOf<Judge> slots(*this);                                        \
    return core().judgetwait(seat, slots, checks);                                    \
  }                                                                                   \
  int Judge::judgeclaim(short seat, MahJudgeCore::Claim claim) {                      \
    if (const int code = guard(seat)) return code;                                    \
    MahJudgeCore::SlotsOf<Judge> slots(*this);                                        \
    return core().judgeclaim(seat, claim, slots, checks);                             \
  }                                                                                   \
  int Judge::judgechow(short seat) { return judgeclaim(seat, MahJudgeCore::CHOW); }   \
  int Judge::judgepung(short seat) { return judgeclaim(seat, MahJudgeCore::PUNG); }   \
  int Judge::judgemkong(short seat) { return judgeclaim(seat, MahJudgeCore::MKONG); } \
  int Judge::judgekong(short) { return RES_SWITCHED_OFF; }                            \
  int Judge::judgewait(short) { return RES_SWITCHED_OFF; }                            \
  int Judge::judgecwait(short) { return RES_SWITCHED_OFF; }                           \
  int Judge::judgepwait(short) { return RES_SWITCHED_OFF; }

// The meld lists behind one power each, answered as the judge's Answer.
#define MAH_JUDGE_OFFER_TESTS(Judge, Answer)                         \
  Answer Judge::testchow(short seat, COMBS& out) {                   \
    return MahJudgeCore::test_offers(*this, seat, POWER_CHOW, out);  \
  }                                                                  \
  Answer Judge::testpung(short seat, COMBS& out) {                   \
    return MahJudgeCore::test_offers(*this, seat, POWER_PUNG, out);  \
  }                                                                  \
  Answer Judge::testmkong(short seat, COMBS& out) {                  \
    return MahJudgeCore::test_offers(*this, seat, POWER_MKONG, out); \
  }                                                                  \
  Answer Judge::testckong(short seat, COMBS& out) {                  \
    return MahJudgeCore::test_offers(*this, seat, POWER_CKONG, out); \
  }                                                                  \
  Answer Judge::testtkong(short seat, COMBS& out) {                  \
    return MahJudgeCore::test_offers(*this, seat, POWER_TKONG, out); \
  }

// The steps that the core carries out whole: a draw's, a discard's moves
// and record, a replacement's record, and step 2 of the melds (the claims
// lay their meld down, the own kongs move their tiles).
#define MAH_JUDGE_CORE_STEPS(Judge, guard, moves)      \
  int Judge::take1(short seat, unsigned char) {        \
    if (const int code = guard(seat)) return code;     \
    return core().take1();                             \
  }                                                    \
  int Judge::take2(short seat, unsigned char mah) {    \
    if (const int code = guard(seat)) return code;     \
    return core().take2(seat, mah);                    \
  }                                                    \
  int Judge::take3(short seat, unsigned char mah) {    \
    if (const int code = guard(seat)) return code;     \
    core().take3(seat, mah, moves);                    \
    return RES_OK;                                     \
  }                                                    \
  int Judge::play2(short seat, unsigned char mah) {    \
    if (const int code = guard(seat)) return code;     \
    return core().take_out(seat, mah, moves);          \
  }                                                    \
  int Judge::play3(short seat, unsigned char mah) {    \
    if (const int code = guard(seat)) return code;     \
    MahJudgeCore::SlotsOf<Judge> slots(*this);         \
    core().play3(seat, mah, slots);                    \
    return RES_OK;                                     \
  }                                                    \
  int Judge::replace3(short seat, unsigned char mah) { \
    if (const int code = guard(seat)) return code;     \
    core().replace3(seat, mah);                        \
    return RES_OK;                                     \
  }                                                    \
  int Judge::chow2(short seat, const TCOMB& comb) {    \
    if (const int code = guard(seat)) return code;     \
    return core().layclaim(seat, comb, moves);         \
  }                                                    \
  int Judge::pung2(short seat, const TCOMB& comb) {    \
    if (const int code = guard(seat)) return code;     \
    return core().layclaim(seat, comb, moves);         \
  }                                                    \
  int Judge::mkong2(short seat, const TCOMB& comb) {   \
    if (const int code = guard(seat)) return code;     \
    return core().layclaim(seat, comb, moves);         \
  }                                                    \
  int Judge::ckong2(short seat, const TCOMB& comb) {   \
    if (const int code = guard(seat)) return code;     \
    return core().ckong2(seat, comb, moves);           \
  }                                                    \
  int Judge::tkong2(short seat, const TCOMB& comb) {   \
    if (const int code = guard(seat)) return code;     \
    return core().tkong2(seat, comb, moves);           \
  }

// A seat's pass, its liable payers and its hand's sort.
#define MAH_JUDGE_SEAT_RECORDS(Judge, guard)           \
  int Judge::cancel(short seat) {                      \
    if (const int code = guard(seat)) return code;     \
    core().cancel(seat);                               \
    return RES_OK;                                     \
  }                                                    \
  void Judge::countchengbao(short seat, short from) {  \
    if (check()) core().countchengbao(seat, from);     \
  }                                                    \
  void Judge::countfchengbao(short from, short seat) { \
    if (check()) core().countfchengbao(from, seat);    \
  }                                                    \
  void Judge::orderhand(short seat) {                  \
    if (guard(seat) == RES_OK) core().orderhand(seat); \
  }

// The scores of the ready seats at a drawn end, one seat's or every
// seat's; without a table every seat's answers the judge's no_table.
#define MAH_JUDGE_WAIT_SCORES(Judge, guard, no_table) \
  int Judge::huwait(short seat) {                     \
    if (const int code = guard(seat)) return code;    \
    if (!md->iswaiting(seat)) return RES_BAD_STATE;   \
    MahJudgeCore::SlotsOf<Judge> slots(*this);        \
    core().huwait(seat, slots);                       \
    return RES_OK;                                    \
  }                                                   \
  int Judge::hu_all_wait() {                          \
    if (!check()) return no_table;                    \
    MahJudgeCore::SlotsOf<Judge> slots(*this);        \
    core().hu_all_wait(get_max_player(), slots);      \
    return RES_OK;                                    \
  }

// The ready tests and searches over the seat's tiles, each through the
// judge's own search (its has_ready_discard, ready_discards and first_wait,
// which try the tiles in the judge's order).
#define MAH_JUDGE_READY_SEARCHES(Judge, guard)                             \
  bool Judge::fixtwait(short seat) {                                       \
    if (guard(seat) != RES_OK) return false;                               \
    MAHS stands;                                                           \
    md->getstands(seat, stands);                                           \
    return has_ready_discard(stands);                                      \
  }                                                                        \
  int Judge::test_twait_outs(short seat, MAHS& out) {                      \
    out.clear();                                                           \
    if (guard(seat) != RES_OK) return RES_OK;                              \
    MAHS stands;                                                           \
    md->getstands(seat, stands);                                           \
    out = ready_discards(stands);                                          \
    return RES_OK;                                                         \
  }                                                                        \
  int Judge::testtwait(short seat, MAHS& out) {                            \
    out.clear();                                                           \
    if (guard(seat) != RES_OK) return RES_OK;                              \
    MAHS hands;                                                            \
    md->gethands(seat, hands);                                             \
    if (const unsigned char wait = first_wait(hands)) out.push_back(wait); \
    return RES_OK;                                                         \
  }
