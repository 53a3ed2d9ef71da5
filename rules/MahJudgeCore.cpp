/*
 * Applies the table's rules over three borrowed objects: the table data, the rule object and a fan
 * engine that may be null. The judge tests read the state at index 0 and answer the code of the
 * first check that fails, so the order of checks decides which refusal a caller sees. An allowed
 * action then goes through its step 2 method, which moves tiles, and its step 3 method, which
 * records the state, the seat to play and cleared passes; step 2 must come first because it still
 * reads the previous state. Claims on a discard run off one table of member pointers, and the memo
 * overloads near the end reuse earlier win tests while a seat's tiles stay the same.
 */
#include "rules/MahJudgeCore.h"

#include "rules/CLMD.h"
#include "rules/CLMR.h"
#include "rules/CMahBaseFunc.h"
#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/HandType.h"
#include "rules/HuType.h"
#include "rules/MahJokerGroups.h"
#include "rules/TurnState.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The claim tests read a seat's hand after every action: read where it
// lies, an empty hand for a seat without a record.
const MAHS& claim_hand(const CMahData& md, short seat) {
  // Static because the function returns a reference, which must outlive the call.
  static const MAHS none;
  const TPLAYERMAHDATA* player = md.getgdd()->find_player(seat);
  return player != nullptr ? player->hands : none;
}

// The rows stand in the order of the enum Claim: claim_rule indexes them by it, and Discard::open
// and kSeatBars share the same index. Only the chow row is restricted to the next seat.
const MahJudgeCore::ClaimRule kClaims[] = {
    {POWER_CHOW, &CMahData::get_can_chow, &CMahData::get_chow_lmting, &CMahData::is_chow_lmt,
     &CMahData::can_chow_joker, &CMahRule::canchow, &CMahRule::testchow, true, &CLMR::Claims::chow},
    {POWER_PUNG, &CMahData::get_can_pung, &CMahData::get_pung_lmting, &CMahData::is_pung_lmt,
     &CMahData::can_joker_pung, &CMahRule::canpung, &CMahRule::testpung, false, &CLMR::Claims::pung},
    {POWER_MKONG, &CMahData::get_can_mkong, &CMahData::get_mkong_lmting, &CMahData::is_kong_lmt,
     &CMahData::can_joker_mkong, &CMahRule::canmkong, &CMahRule::testmkong, false, &CLMR::Claims::mkong},
};

// Each claim's bar and barred tiles in the seat's record, by Claim: the
// claim powers of every seat are made after every discard, and a seat
// with a record inside the table is read in place rather than through
// the accessors.
struct SeatBars {
  bool TPLAYERMAHDATA::*barred;
  MAHS TPLAYERMAHDATA::*limits;
};
constexpr SeatBars kSeatBars[] = {
    {&TPLAYERMAHDATA::chow_lmting, &TPLAYERMAHDATA::chow_lmts},
    {&TPLAYERMAHDATA::pung_lmting, &TPLAYERMAHDATA::pung_lmts},
    {&TPLAYERMAHDATA::mkong_lmting, &TPLAYERMAHDATA::kong_lmts},
};
// This checks the number of rows only. Their order must be kept by hand, or one claim would be
// tested against another claim's bar.
static_assert(std::size(kSeatBars) == std::size(kClaims));

}  // namespace

const MahJudgeCore::ClaimRule& MahJudgeCore::claim_rule(Claim claim) { return kClaims[claim]; }

TJOKERDATA MahJudgeCore::jokerdata() const {
  TJOKERDATA jokers;
  md.get_joker_data(jokers);
  return jokers;
}

// Judge tests.

int MahJudgeCore::judgehu(short seat, Judge& judge, SeatChecks checks) {
  // A passed seat stays refused until finish_turn clears the passes, that is until the next action
  // is recorded.
  if (md.iscancel(seat)) return RES_CANCELLED;
  if (md.gethulmting(seat)) return RES_SWITCHED_OFF;
  if (md.is_just_waiting(seat)) return RES_BAD_STATE;
  if (checks.won && md.get_hu_idx(seat) != 0) return RES_HAVE_HU;
  const unsigned char state = md.getstate(0);
  bool robbed = false;
  switch (state) {
    case STATE_TOOK:
      // On a draw only the seat whose turn it is can win.
      if (seat != md.get_who_play()) return RES_BAD_WHO;
      break;
    case STATE_PLAYED: {
      if (!md.candiscard()) return RES_RULESET;
      // play3 has already moved the turn to the next playing seat, so the discarder is recognised
      // by the seat recorded with the discard, not by who is to play.
      if (seat == md.get_just_seat()) return RES_BAD_WHO;
      const unsigned char mah = md.get_just_played();
      if (md.is_hu_lmt(seat, mah)) return RES_LIMITED;
      if (md.get_have_joker() && md.isjoker(mah)) return RES_JOKER;
      if (judge.iscaidiao(seat)) return RES_CAIDIAO;
      break;
    }
    case STATE_MKONG: robbed = md.can_rob_mkong(); break;
    case STATE_CKONG: robbed = md.can_rob_ckong(); break;
    case STATE_TKONG: robbed = md.can_rob_tkong(); break;
    // A replaced flower can be robbed without asking a table switch, unlike the three kongs above.
    case STATE_REPLACED: robbed = true; break;
    default: return RES_BAD_STATE;
  }
  // Only STATE_TOOK and STATE_PLAYED also get past the switch, so neither may have a value between
  // STATE_MKONG and STATE_TKONG. After a kong or a replaced flower the turn is still with the seat
  // that made it, which is why get_who_play names the one seat that cannot rob it.
  if (state == STATE_REPLACED || (state >= STATE_MKONG && state <= STATE_TKONG)) {
    if (!robbed) return RES_RULESET;
    if (seat == md.get_who_play()) return RES_BAD_WHO;
    if (judge.iscaidiao(seat)) return RES_CAIDIAO;
  }
  if (!judge.fixhu(seat)) return RES_NO_HU;
  // A minimum of 0 or 1 asks for no fan count: the winning form alone is enough.
  if (md.get_min_fan() >= 2 && !judge.fix_min_fan(seat)) return RES_MIN_FAN;
  return RES_OK;
}

int MahJudgeCore::judgereplace(short seat, SeatChecks checks) {
  if (mr.get_hua_num() == 0) return RES_SWITCHED_OFF;
  if (md.iscancel(seat)) return RES_CANCELLED;
  if (seat != md.get_who_play()) return RES_BAD_WHO;
  if (checks.won && md.get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md.getstate(0) != STATE_TOOK) return RES_BAD_STATE;
  MAHS stands;
  md.getstands(seat, stands);
  return mr.havehua(stands) ? RES_OK : RES_NOT_HELD;
}

int MahJudgeCore::judgeplay(short seat, SeatChecks checks) {
  if (checks.won && md.get_hu_idx(seat) != 0) return RES_HAVE_HU;
  const unsigned char state = md.getstate(0);
  if (state != STATE_TOOK && state != STATE_CHOW && state != STATE_PUNG) return RES_BAD_STATE;
  if (seat != md.get_who_play()) return RES_BAD_WHO;
  // take2 leaves a drawn tile held apart, so after a draw exactly one is expected. After a chow or
  // a pung nothing was drawn, and the test is skipped.
  if (state == STATE_TOOK && md.countdanfang(seat) != 1) return RES_NO_DANFANG;
  return RES_OK;
}

int MahJudgeCore::judgetwait(short seat, Judge& judge, SeatChecks checks) {
  if (!md.get_can_twait()) return RES_SWITCHED_OFF;
  if (md.iscancel(seat)) return RES_CANCELLED;
  if (checks.won && md.get_hu_idx(seat) != 0) return RES_HAVE_HU;
  // A wait that is declared but not yet in force answers RES_BAD_STATE; it becomes RES_WAITING
  // once play3 has put it in force with the discard.
  if (md.is_just_waiting(seat)) return RES_BAD_STATE;
  if (md.iswaiting(seat)) return RES_WAITING;
  if (md.getstate(0) != STATE_TOOK) return RES_BAD_STATE;
  if (seat != md.get_who_play()) return RES_BAD_WHO;
  return judge.fixtwait(seat) ? RES_OK : RES_NO_HU;
}

int MahJudgeCore::judgeclaim(short seat, Claim claim, Judge& judge, SeatChecks checks) {
  const ClaimRule& rule = claim_rule(claim);
  if (!(md.*rule.on)()) return RES_SWITCHED_OFF;
  if (md.iscancel(seat)) return RES_CANCELLED;
  if (checks.barred && (md.*rule.barred)(seat)) return RES_SWITCHED_OFF;
  if (checks.won && md.get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md.iswaiting(seat)) return RES_WAITING;
  if (md.getstate(0) != STATE_PLAYED) return RES_BAD_STATE;
  const short from = md.get_just_seat();
  // If seat 1 discards and the next playing seat is 2, only seat 2 may chow, while seats 0, 2 and
  // 3 may pung or kong.
  if (rule.next_only ? seat != judge.nextplaying(from) : seat == from) return RES_BAD_WHO;
  const unsigned char mah = md.get_just_played();
  if ((md.*rule.limit)(seat, mah)) return RES_LIMITED;
  // A discarded joker needs the claim's own joker switch; other tiles go straight to the meld
  // test.
  if (md.isjoker(mah) && !(md.*rule.joker)()) return RES_JOKER;
  const MAHS& hands = claim_hand(md, seat);
  return (mr.*rule.can)(hands, mah) ? RES_OK : RES_NO_MELD;
}

long MahJudgeCore::claim_powers(short seat, Judge& judge, SeatChecks checks) {
  return claim_powers(seat, discard(judge), checks);
}

MahJudgeCore::Discard MahJudgeCore::discard(Judge& judge) {
  Discard discard;
  discard.from = md.get_just_seat();
  discard.mah = md.get_just_played();
  const bool joker = md.isjoker(discard.mah);
  for (std::size_t claim = 0; claim < std::size(kClaims); ++claim) {
    const ClaimRule& rule = kClaims[claim];
    // Folds two of judgeclaim's checks into one flag. Their order does not matter here, as a mask
    // of powers carries no refusal code.
    discard.open[claim] = (md.*rule.on)() && (!joker || (md.*rule.joker)());
  }
  // The next seat matters to the chow alone. With the chow closed the judge is not asked, and the
  // discarder's own seat fills the field without being read.
  discard.next = discard.open[CHOW] ? judge.nextplaying(discard.from) : discard.from;
  return discard;
}

long MahJudgeCore::claim_powers(short seat, const Discard& discard, SeatChecks checks) {
  const CLMD& data = *md.getgdd();
  const MAHS& states = data.action.states;
  // The states are read in place here, so an empty list has to be ruled out before front().
  if (states.empty() || states.front() != STATE_PLAYED) return POWER_NONE;
  // The accessors of the bars make a record for a seat that has none.
  const TPLAYERMAHDATA* const player = data.seated(seat) ? data.find_player(seat) : nullptr;
  if (player == nullptr) return claim_powers_asked(seat, discard, checks);
  if (player->cancel || (checks.won && player->hu_idx != 0) || player->waiting) return POWER_NONE;
  // The cheap tests gather the claims still possible into one set, and the rule object then
  // examines the hand once for all of them. When none is left the hand is not examined at all.
  CLMR::Claims asked;
  bool any = false;
  for (std::size_t claim = 0; claim < std::size(kClaims); ++claim) {
    const ClaimRule& rule = kClaims[claim];
    const SeatBars& bars = kSeatBars[claim];
    if (!discard.open[claim] || (checks.barred && player->*bars.barred)) continue;
    if (rule.next_only ? seat != discard.next : seat == discard.from) continue;
    // The same limit that judgeclaim asks through rule.limit, read from the seat's own list. A
    // change to either path has to be made in the other, or buttons and judgements would disagree.
    if (CMahBaseFunc::is_sub_mah(player->*bars.limits, discard.mah)) continue;
    asked.*rule.asked = true;
    any = true;
  }
  return any ? claim_mask(mr.canclaims(player->hands, discard.mah, asked)) : POWER_NONE;
}

long MahJudgeCore::claim_powers_asked(short seat, const Discard& discard, SeatChecks checks) {
  // The state is not tested here: claim_powers has already made sure that a discard is on the
  // table, and another caller would have to do the same.
  if (md.iscancel(seat) || (checks.won && md.get_hu_idx(seat) != 0) || md.iswaiting(seat))
    return POWER_NONE;
  CLMR::Claims asked;
  bool any = false;
  for (std::size_t claim = 0; claim < std::size(kClaims); ++claim) {
    const ClaimRule& rule = kClaims[claim];
    if (!discard.open[claim] || (checks.barred && (md.*rule.barred)(seat))) continue;
    if (rule.next_only ? seat != discard.next : seat == discard.from) continue;
    if ((md.*rule.limit)(seat, discard.mah)) continue;
    asked.*rule.asked = true;
    any = true;
  }
  if (!any) return POWER_NONE;
  return claim_mask(mr.canclaims(claim_hand(md, seat), discard.mah, asked));
}

long MahJudgeCore::claim_mask(const CLMR::Claims& can) {
  long mask = POWER_NONE;
  for (const ClaimRule& rule : kClaims) {
    // The flags that carried the question also carry the answer, so a hand that can chow and pung
    // gives POWER_CHOW | POWER_PUNG.
    if (can.*rule.asked) mask |= rule.power;
  }
  return mask;
}

int MahJudgeCore::judgeownkong(short seat, bool on, bool barred, bool after,
                               SeatChecks checks) {
  if (!on) return RES_SWITCHED_OFF;
  if (md.iscancel(seat)) return RES_CANCELLED;
  if (checks.barred && barred) return RES_SWITCHED_OFF;
  if (checks.won && md.get_hu_idx(seat) != 0) return RES_HAVE_HU;
  if (md.iswaiting(seat)) return RES_WAITING;
  const unsigned char state = md.getstate(0);
  // A kong from one's own tiles normally follows a draw. With `after` set, a seat that has just
  // chowed or punged may also make one before it discards.
  if (state != STATE_TOOK && !(after && (state == STATE_CHOW || state == STATE_PUNG)))
    return RES_BAD_STATE;
  if (seat != md.get_who_play()) return RES_BAD_WHO;
  return RES_OK;
}

// Meld lists.

void MahJudgeCore::offers(short seat, long power, COMBS& out) {
  MAHS tiles;
  if (power == POWER_CKONG) {
    md.getstands(seat, tiles);
    mr.testckong(tiles, seat, out);
  } else if (power == POWER_TKONG) {
    COMBS melds;
    md.getcombs(seat, melds);
    md.getstands(seat, tiles);
    mr.testtkong(melds, tiles, out);
  } else {
    for (const Claim claim : {CHOW, PUNG, MKONG}) {
      // Compared for equality, so `power` must be a single bit; a mask of two claims matches no
      // row and lists nothing.
      if (claim_rule(claim).power != power) continue;
      md.gethands(seat, tiles);
      (mr.*claim_rule(claim).offers)(tiles, md.get_just_played(), md.get_just_seat(), out);
    }
  }
}

// Win forms.

void MahJudgeCore::counts_of(const MAHS& mahs, unsigned char (&counts)[MAH_COUNT_SIZE],
                             unsigned char& jokercnt) {
  // Cleared first, so that the counts hold this hand alone. Jokers are returned in their own
  // count, which the win tests take as a separate argument.
  std::fill(std::begin(counts), std::end(counts), 0);
  jokercnt = 0;
  mr.format_each_count(mahs, jokerdata(), counts, jokercnt);
}

bool MahJudgeCore::fixhu(short seat) {
  if (mf == nullptr) return false;
  MAHS mahs;
  md.get_hu_stands(seat, mahs);
  const TJOKERDATA jokers = jokerdata();
  mr.ordermahs(mahs, jokers);
  std::vector<short> types;
  md.get_sep_types(types);
  for (const short type : types) {
    // The types in this range are tested by the rule object from the tiles alone. Any other type
    // needs the fan engine, which works from the seat. The range depends on the order of the
    // HandType values.
    if (type >= HAND_3N2 && type <= HAND_13YAO) {
      if (mr.has_sep_hu_stands(type, mahs, jokers)) return true;
      continue;
    }
    SEPHANDS found;
    // The engine's yes counts only when it also hands back at least one decomposition.
    if (mf->sep_to_extend_septype(seat, type, found) && !found.empty()) return true;
  }
  return false;
}

bool MahJudgeCore::is_fix_3n2(short seat) {
  MAHS mahs;
  md.get_hu_stands(seat, mahs);
  unsigned char counts[MAH_COUNT_SIZE];
  unsigned char jokercnt = 0;
  counts_of(mahs, counts, jokercnt);
  return md.get_zi_chow() ? mr.HuTest_3n2Ex(counts, jokercnt) : mr.HuTest_3n2(counts, jokercnt);
}

bool MahJudgeCore::is_fix_2n(short seat) {
  // The form of pairs needs the whole hand standing, so one laid meld rules it out before any tile
  // is counted.
  if (md.countcombs(seat) != 0) return false;
  MAHS mahs;
  md.get_hu_stands(seat, mahs);
  unsigned char counts[MAH_COUNT_SIZE];
  unsigned char jokercnt = 0;
  counts_of(mahs, counts, jokercnt);
  return mr.HuTest_2n(counts, jokercnt);
}

bool MahJudgeCore::iscaidiao(short seat) {
  MAHS hands;
  md.gethands(seat, hands);
  unsigned char counts[MAH_COUNT_SIZE];
  unsigned char jokercnt = 0;
  counts_of(hands, counts, jokercnt);
  // Without a joker the hand cannot be in this form. With one joker among 13 tiles, the other 12
  // must make four complete groups; any further tile then pairs with the joker, so the hand waits
  // on everything. With two jokers, rest is 1 and that joker still helps to complete the groups.
  if (jokercnt == 0) return false;
  // One joker set aside as half of the pair: the rest must be complete.
  const int rest = jokercnt - 1;
  if (md.get_zi_chow() ? mr.HuTest_3nEx(counts, rest) : mr.HuTest_3n(counts, rest)) return true;
  // The same idea for pairs: with one joker of 13 tiles set aside, the other 12 must be six pairs,
  // and no meld may be laid.
  return md.countcombs(seat) == 0 && mr.HuTest_2n(counts, rest);
}

// The hand.

void MahJudgeCore::initgroups() {
  // Every game files the same catalogues again: one working list, kept.
  thread_local MAHGROUPS groups;
  md.getchows(groups);
  mr.refilechows(groups);
  md.getpungs(groups);
  mr.refilepungs(groups);
  md.getkongs(groups);
  // One catalogue of kongs is filed three times, because joker_step later deletes from each kind
  // under its own switch.
  mr.refilemkongs(groups);
  mr.refileckongs(groups);
  mr.refiletkongs(groups);
}

bool MahJudgeCore::joker_step(JokerStep step) {
  switch (step) {
    case JOKER_CHOWS:
      // The chows go only when both switches are off. can_chow_joker is also the switch that lets
      // a discarded joker be chowed, and that claim needs these groups.
      if (md.can_joker_chow() || md.can_chow_joker()) return false;
      MahJokerGroups::del_joker_chows(md, mr);
      return true;
    case JOKER_PUNGS:
      if (md.can_joker_pung()) return false;
      MahJokerGroups::del_joker_melds(md, mr, 3, &CMahRule::delpung);
      return true;
    case JOKER_MKONGS:
      if (md.can_joker_mkong()) return false;
      MahJokerGroups::del_joker_melds(md, mr, 4, &CMahRule::delmkong);
      return true;
    case JOKER_CKONGS:
      if (md.can_joker_ckong()) return false;
      MahJokerGroups::del_joker_melds(md, mr, 4, &CMahRule::delckong);
      return true;
    case JOKER_TKONGS:
      if (md.can_joker_tkong()) return false;
      MahJokerGroups::del_joker_melds(md, mr, 4, &CMahRule::deltkong);
      return true;
    case INSTD_CHOWS:
      if (!md.get_have_instd()) return false;
      MahJokerGroups::add_instd_chows(md, mr);
      return true;
  }
  return false;
}

void MahJudgeCore::init_joker_groups() {
  // The answers are dropped on purpose: a step that the table's switches leave out is not a
  // failure.
  for (const JokerStep step :
       {JOKER_CHOWS, JOKER_PUNGS, JOKER_MKONGS, JOKER_CKONGS, JOKER_TKONGS, INSTD_CHOWS})
    joker_step(step);
}

void MahJudgeCore::orderhand(short seat) {
  MAHS hands;
  // The hand is sorted on a local list, so it has to be stored again afterwards.
  md.gethands(seat, hands);
  mr.ordermahs(hands, jokerdata());
  md.sethands(seat, hands);
}

short MahJudgeCore::count_melds_from(short seat, short from) {
  // Read where they lie: asked after every claim, a copy would cost more
  // than the count.
  const TPLAYERMAHDATA* player = md.getgdd()->find_player(seat);
  // A seat without a record has laid no melds, and asking must not create the record.
  if (player == nullptr) return 0;
  const COMBS& combs = player->combs;
  return static_cast<short>(std::count_if(combs.begin(), combs.end(), [&](const TCOMB& comb) {
    // Concealed kongs are left out, as no seat gave a tile to them. An added kong keeps the seat
    // of the pung it grew from, so turning one into the other leaves the count unchanged.
    const bool taken = comb.kind == TCOMB::KIND_CHOW || comb.kind == TCOMB::KIND_PUNG ||
                       comb.kind == TCOMB::KIND_MKONG || comb.kind == TCOMB::KIND_TKONG;
    return taken && comb.seat == from;
  }));
}

void MahJudgeCore::countchengbao(short seat, short from) {
  // The test is for equality: with a threshold of 3, the third meld enters `from`, while a fourth
  // does nothing. The second condition keeps a repeated call at the same count from entering the
  // seat twice.
  if (count_melds_from(seat, from) == md.getchengbao() && !md.iscbseat(seat, from))
    md.addcbseat(seat, from);
}

void MahJudgeCore::countfchengbao(short from, short seat) {
  // The count is still of the melds `seat` took from `from`, but the list belongs to `from`, so
  // the arguments of the list calls are the other way round from countchengbao.
  if (count_melds_from(seat, from) == md.getfchengbao() && !md.isfcbseat(from, seat))
    md.addfcbseat(from, seat);
}

bool MahJudgeCore::has_power(short seat, long bits) {
  int word = 0;
  md.get_act_power(seat, word);
  // Any one of the given bits is enough, not all of them.
  return (word & bits) != 0;
}

// The steps that carry an action out.

bool MahJudgeCore::take_from(MAHS& hand, const MAHS& tiles, Moves moves) {
  return moves == Moves::REPLAYED ? CMahBaseFunc::del_mahs_forc(hand, tiles)
                                  : CMahBaseFunc::delmahs(hand, tiles);
}

bool MahJudgeCore::take_from(MAHS& hand, unsigned char mah, Moves moves) {
  return moves == Moves::REPLAYED ? CMahBaseFunc::del_mah_forc(hand, mah)
                                  : CMahBaseFunc::delmah(hand, mah);
}

void MahJudgeCore::lay_unclaimed_discard() {
  // A discard stays pending until the next draw. If it was claimed, claim3 has recorded another
  // state, and the tile, now part of a meld, must not go to the table as well.
  if (md.getstate(0) != STATE_PLAYED) return;
  md.addout(md.get_just_seat(), md.get_just_played());
  md.add_all_played(md.get_just_played());
}

void MahJudgeCore::start_waiting(short seat, Judge& judge) {
  md.set_just_waiting(seat, false);
  md.setwaiting(seat, true);
  MAHS stands;
  md.getstands(seat, stands);
  // play1 checks a discard against these limits, so they are taken from what stands after the
  // discard has left the hand. Earlier, the discarded tile would be among them.
  md.set_play_lmts(seat, stands);
  MAHS waits;
  judge.testtwait(seat, waits);
  // Kept for a drawn end, where huwait scores the seat on these tiles.
  md.setwaits(seat, waits);
}

void MahJudgeCore::finish_turn(short seat, unsigned char state) {
  md.addstate(state);
  md.set_who_play(seat);
  // A pass answers one action only. Left standing, it would make the judge tests refuse the seat
  // with RES_CANCELLED on the next one.
  md.clear_all_cancel();
}

// Step 2 changes the seat's tiles where they lie: a draw and a discard
// come after every turn.

int MahJudgeCore::take2(short seat, unsigned char mah) {
  TPLAYERMAHDATA& player = md.getgdd()->make_player(seat);
  MAHS& hands = player.hands;
  CMahBaseFunc::addmahs(hands, player.danfang);
  player.danfang.clear();
  // The size is taken after the earlier drawn tile has joined. A hand of 13 gives 13 % 3 = 1 and
  // the new tile is held apart; with 12 tiles the remainder is 0 and it goes straight into the
  // hand, as does a tile for a hand of 14.
  if (hands.size() % 3 == 1) {
    player.danfang.assign(1, mah);
  } else {
    hands.push_back(mah);
  }
  // This reads the previous state, so take2 has to run before take3 records STATE_TOOK.
  lay_unclaimed_discard();
  return RES_OK;
}

int MahJudgeCore::take_out(short seat, unsigned char mah, Moves moves) {
  TPLAYERMAHDATA* const player = md.getgdd()->find_player(seat);
  if (player == nullptr) return RES_NOT_HELD;
  MAHS& danfang = player->danfang;
  // The tile held apart is tried first: discarding the tile just drawn leaves the hand as it is,
  // even when the hand holds another of its kind.
  if (danfang.size() == 1 && danfang.front() == mah) {
    danfang.clear();
    return RES_OK;
  }
  // The removal comes before the tile held apart is merged, so a refusal leaves both lists
  // untouched.
  if (!take_from(player->hands, mah, moves)) return RES_NOT_HELD;
  CMahBaseFunc::addmahs(player->hands, danfang);
  danfang.clear();
  return RES_OK;
}

int MahJudgeCore::layclaim(short seat, const TCOMB& comb, Moves moves) {
  MAHS own = comb.mahs;
  // What remains is what the seat itself must supply: for a chow of 3-4-5 on a claimed 4, the 3
  // and the 5. A claimed tile that is not part of the meld is refused.
  if (!CMahBaseFunc::delmahs(own, comb.outmahs)) return RES_BAD_SEAT;
  if (!take_from(md.getgdd()->make_player(seat).hands, own, moves)) return RES_NOT_HELD;
  md.addcomb(seat, comb);
  return RES_OK;
}

int MahJudgeCore::ckong2(short seat, const TCOMB& comb, Moves moves) {
  if (comb.mahs.empty()) return RES_BAD_SEAT;
  TPLAYERMAHDATA& player = md.getgdd()->make_player(seat);
  MAHS& danfang = player.danfang;
  // The tile held apart, when it is the kong's, is one of the four.
  const bool aside = danfang.size() == 1 && danfang.front() == comb.mahs.front();
  MAHS own = comb.mahs;
  // With the tile held apart counted in, three tiles leave the hand; otherwise all four do, and
  // the tile held apart joins the hand. Either way nothing stays apart, which is why danfang is
  // cleared below.
  if (aside) own.erase(own.begin());
  if (!take_from(player.hands, own, moves)) return RES_NOT_HELD;
  if (!aside) CMahBaseFunc::addmahs(player.hands, danfang);
  danfang.clear();
  md.addcomb(seat, comb);
  return RES_OK;
}

int MahJudgeCore::tkong2(short seat, const TCOMB& comb, Moves moves) {
  if (comb.mahs.empty()) return RES_BAD_SEAT;
  const unsigned char added = comb.mahs.front();
  TPLAYERMAHDATA& player = md.getgdd()->make_player(seat);
  // The pung is known by its first tile, which has to equal the first tile of the kong.
  const auto pung = std::find_if(player.combs.begin(), player.combs.end(), [added](const TCOMB& c) {
    return c.kind == TCOMB::KIND_PUNG && !c.mahs.empty() && c.mahs.front() == added;
  });
  const bool found = pung != player.combs.end();
  // Refused before any tile moves, so nothing has to be put back.
  if (!found && moves == Moves::HELD) return RES_BAD_SEAT;
  MAHS& danfang = player.danfang;
  if (danfang.size() != 1 || danfang.front() != added) {
    if (!take_from(player.hands, added, moves)) return RES_NOT_HELD;
    CMahBaseFunc::addmahs(player.hands, danfang);
  }
  danfang.clear();
  if (found) {
    // The pung is changed where it lies instead of being laid anew: it keeps its place and the
    // seat it was taken from, which count_melds_from relies on.
    pung->kind = TCOMB::KIND_TKONG;
    pung->mahs.push_back(added);
    pung->valmahs.push_back(added);
    pung->outmahs = comb.outmahs;
  }
  return RES_OK;
}

void MahJudgeCore::replace3(short seat, unsigned char mah) {
  md.set_just_replaced(mah);
  md.addflower(seat, mah);
  // The turn stays with the same seat, and judgehu counts on this to tell who may not rob the
  // flower.
  finish_turn(seat, STATE_REPLACED);
}

void MahJudgeCore::take3(short seat, unsigned char mah, Moves moves) {
  md.addtook(seat, mah);
  finish_turn(seat, STATE_TOOK);
  if (moves == Moves::REPLAYED) md.set_just_took(mah);
}

void MahJudgeCore::play3(short seat, unsigned char mah, Judge& judge) {
  md.set_just_played(mah);
  md.set_just_seat(seat);
  md.addplayed(seat, mah);
  // The next seat is worked out from the current turn before finish_turn overwrites it.
  finish_turn(judge.nextplaying(md.get_who_play()), STATE_PLAYED);
  if (md.isjoker(mah)) {
    md.add_played_joker(seat, mah);
  } else {
    // Any other discard breaks the run, so the list holds only the jokers the seat has played in
    // succession.
    md.clear_played_jokers(seat);
  }
  // Comes after the discard is recorded, since the waits are worked out on the hand without it.
  if (md.is_just_waiting(seat)) start_waiting(seat, judge);
}

void MahJudgeCore::claim3(short seat, const TCOMB& comb, unsigned char state, unsigned char kong,
                          Judge& judge) {
  // Zero leaves the last konged tile as recorded, so a chow or a pung does not erase it.
  if (kong != 0) md.set_just_kong(kong);
  finish_turn(seat, state);
  // A kong of the seat's own tiles takes nothing from anybody.
  if (state == STATE_CKONG || state == STATE_TKONG) return;
  // Both go through the judge so that its overrides run, and only after the meld is laid, because
  // they count the seat's melds including this one.
  judge.countchengbao(seat, comb.seat);
  judge.countfchengbao(comb.seat, seat);
}

void MahJudgeCore::cancel(short seat) {
  md.setcancel(seat, true);
  md.set_act_power(seat, POWER_NONE);
}

// The win recorded.

void MahJudgeCore::record_win(short seat, const COMBS& groups, const std::vector<TFANCNT>& fans,
                              int points) {
  COMBS hu_combs;
  md.getcombs(seat, hu_combs);
  // The laid melds come first, followed by the groups found in the standing tiles.
  CMahBaseFunc::addcombs(hu_combs, groups);
  md.set_hu_combs(seat, hu_combs);
  md.set_hu_fancnts(seat, fans);
  md.set_hu_ftpoint(seat, points);
}

void MahJudgeCore::count_win(short seat, Judge& judge) {
  COMBS groups;
  std::vector<TFANCNT> fans;
  judge.countfan(seat, groups, fans);
  // Without a fan engine the win is still recorded, with 0 points.
  record_win(seat, groups, fans, mf != nullptr ? mf->count_fan_point(fans) : 0);
}

void MahJudgeCore::huwait(short seat, Judge& judge) {
  MAHS waits;
  md.getwaits(seat, waits);
  struct Best {
    COMBS groups;
    std::vector<TFANCNT> fans;
    int points = 0;
  };
  std::optional<Best> best;
  for (const unsigned char wait : waits) {
    // Each wait in turn is set as the tile held apart, so that countfan scores the hand as if it
    // had been drawn.
    md.setdanfang(seat, wait);
    Best tried;
    judge.countfan(seat, tried.groups, tried.fans);
    tried.points = mf != nullptr ? mf->count_fan_point(tried.fans) : 0;
    // The first wait is taken whatever it scores, even 0. With points 8, 12 and 12, the second
    // wait replaces the first and the third does not replace the second.
    if (!best || tried.points > best->points) best = std::move(tried);
  }
  md.set_hu_type(seat, HU_WAIT_DRAWN);
  // A seat with no recorded waits still gets a win record, with no groups, no fans and 0 points.
  if (!best) best.emplace();
  record_win(seat, best->groups, best->fans, best->points);
}

void MahJudgeCore::hu_all_wait(short players, Judge& judge) {
  for (short seat = 0; seat < players; ++seat) {
    if (md.iswaiting(seat)) judge.huwait(seat);
  }
}

void MahJudgeCore::resetpan(CMahData& md) {
  md.clearchips();
  md.clearstates();
  md.clearwalls();
  md.setasc(0);
  md.setdesc(1);
  md.set_first_asc(0);
  md.set_first_desc(1);
  md.set_first_seat(0);
  md.clearopens();
  md.clearinvlds();
  for (short seat = 0; seat < md.get_max_player(); ++seat) md.settrust(seat, false);
  md.clear_all_playeds();
  md.clear_joker_data();
  md.set_who_play(0);
  md.set_just_replaced(0);
  md.set_just_played(0);
  md.set_just_seat(0);
  md.set_just_took(0);
  md.set_just_kong(0);
  md.set_just_index(0);
}

// First steps.

int MahJudgeCore::take1() {
  const unsigned char state = md.getstate(0);
  // After a chow or a pung the seat owes a discard, so no draw may follow. Whose turn it is is not
  // checked here.
  return state == STATE_CHOW || state == STATE_PUNG ? RES_BAD_STATE : RES_OK;
}

int MahJudgeCore::play1(short seat, unsigned char mah) {
  const unsigned char state = md.getstate(0);
  if (state != STATE_TOOK && state != STATE_CHOW && state != STATE_PUNG) return RES_BAD_STATE;
  if (seat != md.get_who_play()) return RES_BAD_WHO;
  // An empty list of limits bars nothing, so it is tested for before the tile is looked up.
  if (md.count_play_lmts(seat) > 0 && md.is_play_lmt(seat, mah)) return RES_LIMITED;
  return RES_OK;
}

MAHS MahJudgeCore::ready_discards(const MAHS& tiles, ReadySearch::Order order) {
  return ReadySearch(md, mr, order).ready_discards(tiles, order);
}

bool MahJudgeCore::has_ready_discard(const MAHS& tiles, ReadySearch::Order order) {
  return ReadySearch(md, mr, order).has_ready_discard(tiles, order);
}

MAHS MahJudgeCore::ready_discards(const MAHS& tiles, WinMemo& memo) {
  // The memo's search takes the place of building a new ReadySearch for each call.
  return memo.search_of(md, mr).ready_discards(tiles, ReadySearch::Order::RULE);
}

bool MahJudgeCore::has_ready_discard(const MAHS& tiles, WinMemo& memo) {
  return memo.search_of(md, mr).has_ready_discard(tiles, ReadySearch::Order::RULE);
}

unsigned char MahJudgeCore::first_wait(const MAHS& hand, WinMemo& memo) {
  return memo.search_of(md, mr).first_wait(hand);
}

bool MahJudgeCore::fixhu(short seat, WinMemo& memo) {
  if (mf == nullptr) return false;
  WinMemo::Seat& entry = memo.seat_of(md, mr, seat);
  if (!memo.plain) return fixhu(seat);
  // A seat the table holds nothing for leaves the list as it was.
  MAHS& tiles = memo.tiles;
  tiles.clear();
  md.get_hu_stands(seat, tiles);
  if (tiles.empty()) return fixhu(seat);
  const unsigned char last = tiles.back();
  // The hand is split into its last tile and the rest. While the rest stays the same, only the
  // last tile varies from one question to the next, so the counting is done once for many tiles.
  tiles.pop_back();
  // The lists are compared in the order they were read, so entry.hand keeps that order and a
  // separate copy is sorted. The same tiles in another order only cause a recount, not a wrong
  // answer.
  if (tiles != entry.hand) {
    entry.hand = tiles;
    entry.ordered = tiles;
    mr.ordermahs(entry.ordered, memo.kept.jokers());
    memo.kept.last().count(entry.ordered, entry.counted);
    // Every stored answer belongs to the former hand and has to go with it.
    entry.known.reset();
  }
  // Answers are kept by the value of the last tile, so asking about the same tile again on the
  // same hand costs a lookup.
  if (!entry.known[last]) {
    entry.known[last] = true;
    entry.wins[last] = memo.kept.last().wins_adding(entry.counted, entry.ordered, last);
  }
  return entry.wins[last];
}

bool MahJudgeCore::iscaidiao(short seat, WinMemo& memo) {
  WinMemo::Seat& entry = memo.seat_of(md, mr, seat);
  MAHS& tiles = memo.tiles;
  tiles.clear();
  md.gethands(seat, tiles);
  const bool melds = md.countcombs(seat) != 0;
  const bool zi = md.get_zi_chow();
  // The key covers what iscaidiao reads of the seat and the switch for honour chows. Whether there
  // are melds is enough, as their number does not enter the test. The known flag is needed because
  // a fresh entry could otherwise match an empty hand.
  if (!entry.caidiao_known || melds != entry.caidiao_melds || zi != entry.caidiao_zi ||
      tiles != entry.caidiao_hand) {
    entry.caidiao_hand = tiles;
    entry.caidiao_melds = melds;
    entry.caidiao_zi = zi;
    entry.caidiao = iscaidiao(seat);
    entry.caidiao_known = true;
  }
  return entry.caidiao;
}
