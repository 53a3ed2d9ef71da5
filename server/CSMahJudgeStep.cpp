// The judge's action steps, the win record and the liable payer.
#include "server/CSMahJudge.h"

#include "rules/CLMD.h"
#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/HuType.h"


namespace {

// The tiles of the meld that come from the hand: all but its outside tiles.
bool hand_part(const TCOMB& comb, MAHS& out) {
  // A pung of 5 5 5 with one outside 5 leaves 5 5 to come from the hand.
  out = comb.mahs;
  return CMahBaseFunc::delmahs(out, comb.outmahs);
}

}  // namespace

// A concealed kong returns early because it has no outside tiles to compare. Unknown kinds pass,
// so the step 1 methods must compare the kind themselves before they rely on this answer.
bool CSMahJudge::checkcomb(const TCOMB& comb) {
  const std::size_t mahs = comb.mahs.size();
  const std::size_t outs = comb.outmahs.size();
  switch (comb.kind) {
    case TCOMB::KIND_CKONG: return outs == 0 && mahs == 4 && comb.valmahs.size() == 4;
    case TCOMB::KIND_MKONG:
      if (outs != 1 || mahs != 4) return false;
      break;
    case TCOMB::KIND_TKONG:
      if (outs != 3 || mahs != 4) return false;
      break;
    case TCOMB::KIND_CHOW:
    case TCOMB::KIND_PUNG:
      if (outs != 1 || mahs != 3) return false;
      break;
    default: return true;
  }
  return comb.valmahs.size() == mahs && is_sub_mahs(comb.mahs, comb.outmahs);
}

// Step 1.

int CSMahJudge::replace1(short seat, unsigned char mah) {
  // The held test comes last, so RES_NOT_HELD tells the caller that the seat may replace a tile,
  // just not this one.
  if (const int code = opening(seat)) return code;
  if (const int code = judgereplace(seat)) return code;
  return md->havestand(seat, mah) ? RES_OK : RES_NOT_HELD;
}

int CSMahJudge::play1(short seat, unsigned char mah) {
  if (const int code = opening(seat)) return code;
  if (const int code = core().play1(seat, mah)) return code;
  return md->havestand(seat, mah) ? RES_OK : RES_NOT_HELD;
}

// The request must also be one of the melds the rule object offers the
// seat: a well-formed record of the right kind could otherwise lay down
// any tiles of the hand as a meld.
namespace {

// Compares tiles only; the callers have already checked kind, seat and outside tiles. An empty
// offer list refuses.
bool offered(const COMBS& offers, const TCOMB& comb) {
  for (const TCOMB& offer : offers) {
    if (CMahBaseFunc::mahsequalex(offer.mahs, comb.mahs)) return true;
  }
  return false;
}

}  // namespace

// Narrows a claim in stages: the judge's answer, the shape of the record, the tiles in the hand,
// then the rule object's offers. judged has to be looked at first, since it carries the no-table
// answer and the lines below use md freely.
int CSMahJudge::claim1(short seat, const TCOMB& comb, int judged, unsigned char kind) {
  if (judged != 0) return judged;
  // The outside tile and the seat must match the latest discard on the table, so a request made
  // for an earlier discard is refused.
  if (comb.kind != kind || !checkcomb(comb) || comb.outmahs.empty() || comb.outmahs.front() != md->get_just_played() ||
      comb.seat != md->get_just_seat())
    return RES_BAD_SEAT;
  MAHS rest;
  if (!hand_part(comb, rest)) return RES_BAD_SEAT;
  // For a chow of 3 4 5 on a discarded 4, the seat must hold 3 and 5.
  if (!md->havestands(seat, rest)) return RES_NOT_HELD;
  MAHS hands;
  md->gethands(seat, hands);
  COMBS offers;
  const unsigned char mah = md->get_just_played();
  const short from = md->get_just_seat();
  switch (comb.kind) {
    case TCOMB::KIND_CHOW: mr->testchow(hands, mah, from, offers); break;
    case TCOMB::KIND_PUNG: mr->testpung(hands, mah, from, offers); break;
    // The kind was compared with the caller's above, so only an exposed kong gets here.
    default: mr->testmkong(hands, mah, from, offers); break;
  }
  return offered(offers, comb) ? RES_OK : RES_BAD_SEAT;
}

// judgechow is virtual and is asked before claim1 runs, so a ruleset's refusals stop the claim
// too. pung1 and mkong1 work the same way.
int CSMahJudge::chow1(short seat, const TCOMB& comb) {
  return claim1(seat, comb, judgechow(seat), TCOMB::KIND_CHOW);
}

int CSMahJudge::pung1(short seat, const TCOMB& comb) {
  return claim1(seat, comb, judgepung(seat), TCOMB::KIND_PUNG);
}

int CSMahJudge::mkong1(short seat, const TCOMB& comb) {
  return claim1(seat, comb, judgemkong(seat), TCOMB::KIND_MKONG);
}

// No discard is involved, so all four tiles must be among the standing tiles, and the offers are
// drawn from those as well.
int CSMahJudge::ckong1(short seat, const TCOMB& comb) {
  if (const int code = judgeckong(seat)) return code;
  if (comb.kind != TCOMB::KIND_CKONG || !checkcomb(comb)) return RES_BAD_SEAT;
  if (!md->havestands(seat, comb.mahs)) return RES_NOT_HELD;
  MAHS stands;
  md->getstands(seat, stands);
  COMBS offers;
  mr->testckong(stands, seat, offers);
  return offered(offers, comb) ? RES_OK : RES_BAD_SEAT;
}

// Here outmahs holds the three tiles of the pung already laid down, and the remaining tile is the
// one to add. Instead of asking the rule object for offers, it looks for that pung among the
// seat's melds.
int CSMahJudge::tkong1(short seat, const TCOMB& comb) {
  if (const int code = judgetkong(seat)) return code;
  const MAHS& pung_mahs = comb.outmahs;
  // All seven entries must be one tile, such as mahs 7 7 7 7 with outmahs 7 7 7.
  if (comb.kind != TCOMB::KIND_TKONG || !checkcomb(comb) || pung_mahs.size() != 3 ||
      !mahsequalex(comb.mahs, MAHS(4, pung_mahs[0])) ||
      pung_mahs[1] != pung_mahs[0] || pung_mahs[2] != pung_mahs[0])
    return RES_BAD_SEAT;
  // Rebuilds the pung in the form pung1 accepts: three tiles, one of them from outside. comb.seat
  // must therefore name the seat the pung was taken from, not the seat that played last.
  TCOMB pung;
  pung.mahs = pung_mahs;
  pung.valmahs = pung_mahs;
  pung.outmahs = {pung_mahs[0]};
  pung.seat = comb.seat;
  pung.kind = TCOMB::KIND_PUNG;
  if (!md->havecomb(seat, pung)) return RES_BAD_SEAT;
  MAHS rest;
  if (!hand_part(comb, rest)) return RES_BAD_SEAT;
  return md->havestands(seat, rest) ? RES_OK : RES_NOT_HELD;
}

// Steps 2 and 3.

namespace {

// The server moves only tiles that are there.
constexpr MahJudgeCore::Moves kMoves = MahJudgeCore::Moves::HELD;

}  // namespace

// Checks the seat again because a step 2 is a public operation and may be called with no step 1
// before it.
int CSMahJudge::take_out_stand(short seat, unsigned char mah) {
  if (const int code = opening(seat)) return code;
  return core().take_out(seat, mah, kMoves);
}

int CSMahJudge::replace2(short seat, unsigned char mah) { return take_out_stand(seat, mah); }

MAH_JUDGE_CORE_STEPS(CSMahJudge, opening, kMoves)

// A kong's tile is the first of its tiles.
int CSMahJudge::claim3(short seat, const TCOMB& comb, unsigned char state) {
  if (const int code = opening(seat)) return code;
  // Chows and pungs keep MAH_NONE. A kong without tiles is refused before anything is recorded.
  unsigned char tile = MAH_NONE;
  if (state == STATE_MKONG || state == STATE_CKONG || state == STATE_TKONG) {
    if (comb.mahs.empty()) return RES_BAD_SEAT;
    tile = comb.mahs.front();
  }
  MahJudgeCore::SlotsOf<CSMahJudge> slots(*this);
  core().claim3(seat, comb, state, tile, slots);
  return RES_OK;
}

// These steps differ only in the state they pass, and the state decides who may act next: after a
// chow or pung the seat to play gets its own-turn tests, after a kong the other seats get their
// win test.
int CSMahJudge::chow3(short seat, const TCOMB& comb) { return claim3(seat, comb, STATE_CHOW); }
int CSMahJudge::pung3(short seat, const TCOMB& comb) { return claim3(seat, comb, STATE_PUNG); }
int CSMahJudge::mkong3(short seat, const TCOMB& comb) { return claim3(seat, comb, STATE_MKONG); }
int CSMahJudge::ckong3(short seat, const TCOMB& comb) { return claim3(seat, comb, STATE_CKONG); }
int CSMahJudge::tkong3(short seat, const TCOMB& comb) { return claim3(seat, comb, STATE_TKONG); }

// The actions.

namespace {

// Stops at the first non-zero code, so a refusal in step 1 leaves the table untouched. Calls
// through member pointers still dispatch virtually, so a derived judge's step is the one that
// runs. The powers come last because they are worked out from the state that step 3 records.
template <class Arg, class Step1, class Step2, class Step3>
int run_steps(CSMahJudge& judge, short seat, const Arg& arg, Step1 s1, Step2 s2, Step3 s3) {
  if (const int code = (judge.*s1)(seat, arg)) return code;
  if (const int code = (judge.*s2)(seat, arg)) return code;
  if (const int code = (judge.*s3)(seat, arg)) return code;
  judge.make_act_power();
  return RES_OK;
}

}  // namespace

int CSMahJudge::replace(short seat, unsigned char mah) {
  return run_steps(*this, seat, mah, &CSMahJudge::replace1, &CSMahJudge::replace2,
                   &CSMahJudge::replace3);
}

int CSMahJudge::take(short seat, unsigned char mah) {
  if (!client) return run_steps(*this, seat, mah, &CSMahJudge::take1, &CSMahJudge::take2, &CSMahJudge::take3);
  // With client set there is no check, no take3 and no make_act_power: the tile moves, the latest
  // tile and seat are noted, and the stored power masks keep their old values.
  if (const int code = take2(seat, mah)) return code;
  md->set_just_took(mah);
  md->set_who_play(seat);
  orderhand(seat);
  return RES_OK;
}

int CSMahJudge::play(short seat, unsigned char mah) {
  if (!client) return run_steps(*this, seat, mah, &CSMahJudge::play1, &CSMahJudge::play2, &CSMahJudge::play3);
  // As in take, only step 2 runs. The tile and seat noted here are the ones claim1 compares a
  // request with.
  if (const int code = play2(seat, mah)) return code;
  md->set_just_played(mah);
  md->set_just_seat(seat);
  orderhand(seat);
  return RES_OK;
}

int CSMahJudge::chow(short seat, TCOMB comb) {
  return run_steps(*this, seat, comb, &CSMahJudge::chow1, &CSMahJudge::chow2, &CSMahJudge::chow3);
}

int CSMahJudge::pung(short seat, TCOMB comb) {
  return run_steps(*this, seat, comb, &CSMahJudge::pung1, &CSMahJudge::pung2, &CSMahJudge::pung3);
}

int CSMahJudge::mkong(short seat, TCOMB comb) {
  return run_steps(*this, seat, comb, &CSMahJudge::mkong1, &CSMahJudge::mkong2,
                   &CSMahJudge::mkong3);
}

int CSMahJudge::ckong(short seat, TCOMB comb) {
  return run_steps(*this, seat, comb, &CSMahJudge::ckong1, &CSMahJudge::ckong2,
                   &CSMahJudge::ckong3);
}

int CSMahJudge::tkong(short seat, TCOMB comb) {
  return run_steps(*this, seat, comb, &CSMahJudge::tkong1, &CSMahJudge::tkong2,
                   &CSMahJudge::tkong3);
}

// Needs no power test of its own: test_twait_outs leaves the list empty when the seat lacks the
// power, and the call then refuses before changing anything.
int CSMahJudge::twait(short seat) {
  if (const int code = opening(seat)) return code;
  MAHS outs;
  test_twait_outs(seat, outs);
  if (outs.empty()) return RES_NO_TWAIT;
  MAHS stands;
  md->getstands(seat, stands);
  // What is left are the tiles the seat may no longer discard: standing tiles 2 3 4 9 with 9 as
  // the only way to wait give the limits 2 3 4.
  for (const unsigned char out : outs) delmah(stands, out);
  md->set_play_lmts(seat, stands);
  md->set_just_waiting(seat, true);
  make_act_power();
  return RES_OK;
}

// Reads the kind of win and the payer from the current state, so it must run before another action
// changes that state. It does not recompute the powers.
int CSMahJudge::mahjong(short seat) {
  if (const int code = opening(seat)) return code;
  if (!md->is_just_hu(seat)) return RES_NOT_HU;
  const unsigned char state = md->getstate(0);
  const short maker = md->get_who_play();
  switch (state) {
    case STATE_TOOK: md->set_hu_type(seat, HU_SELF_DRAWN); break;
    case STATE_PLAYED:
      md->set_hu_type(seat, HU_DISCARD);
      // On a discard the payer is the seat that played last. In the kong and replacement cases
      // below it is the seat to play, since the turn is still with the seat that made the kong or
      // replaced the tile.
      md->setdiscard(seat, md->get_just_seat());
      break;
    case STATE_MKONG:
    case STATE_CKONG:
    case STATE_TKONG:
      md->set_hu_type(seat, HU_ROB_KONG);
      md->setdiscard(seat, maker);
      // The robbed kong is also counted as invalid for its maker, under its own kind.
      if (state == STATE_MKONG) md->add_invld_mkong(maker, 1);
      if (state == STATE_CKONG) md->add_invld_ckong(maker, 1);
      if (state == STATE_TKONG) md->add_invld_tkong(maker, 1);
      break;
    case STATE_REPLACED:
      md->set_hu_type(seat, HU_ROB_FLOWER);
      md->setdiscard(seat, maker);
      break;
    // Any other state, such as a chow or pung, offers no tile to win on; returning here skips
    // count_win and leaves the end type alone.
    default: return RES_BAD_STATE;
  }
  MahJudgeCore::SlotsOf<CSMahJudge> slots(*this);
  core().count_win(seat, slots);
  // Each recorded win overwrites the end type, so with several winners the last call decides it.
  md->set_end_type(md->get_hu_type(seat));
  return RES_OK;
}

MAH_JUDGE_WAIT_SCORES(CSMahJudge, opening, RES_OK)

MAH_JUDGE_SEAT_RECORDS(CSMahJudge, opening)

// Liable payer.

short CSMahJudge::count_melds_from(short seat, short from) {
  // core() dereferences the table and the rule object, so the check must come first. Zero can thus
  // mean no table as well as no melds.
  return check() ? core().count_melds_from(seat, from) : 0;
}
