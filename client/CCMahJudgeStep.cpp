// The client judge's actions and their steps, the win record and the liable
// payer.
#include "client/CCMahJudge.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"
#include "rules/HuType.h"

// Step 2's error code returns before step 3 can record a turn, and the sort waits until both steps
// have succeeded. take and play follow the same order.
int CCMahJudge::replace(short seat, unsigned char mah) {
  if (const int r = replace2(seat, mah)) return r;
  const int r = replace3(seat, mah);
  if (r == RES_OK) orderhand(seat);
  return r;
}

int CCMahJudge::take(short seat, unsigned char mah) {
  if (const int r = take2(seat, mah)) return r;
  const int r = take3(seat, mah);
  if (r == RES_OK) orderhand(seat);
  return r;
}

int CCMahJudge::play(short seat, unsigned char mah) {
  if (const int r = play2(seat, mah)) return r;
  const int r = play3(seat, mah);
  if (r == RES_OK) orderhand(seat);
  return r;
}

// Each step reads a temporary copy of the meld, so a step that changes the list comb refers into
// does not alter the meld it is working from. The four other claims do the same.
int CCMahJudge::chow(short seat, const TCOMB& comb) {
  if (const int r = chow2(seat, TCOMB(comb))) return r;
  return chow3(seat, TCOMB(comb));
}

int CCMahJudge::pung(short seat, const TCOMB& comb) {
  if (const int r = pung2(seat, TCOMB(comb))) return r;
  return pung3(seat, TCOMB(comb));
}

int CCMahJudge::mkong(short seat, const TCOMB& comb) {
  if (const int r = mkong2(seat, TCOMB(comb))) return r;
  return mkong3(seat, TCOMB(comb));
}

int CCMahJudge::ckong(short seat, const TCOMB& comb) {
  if (const int r = ckong2(seat, TCOMB(comb))) return r;
  return ckong3(seat, TCOMB(comb));
}

int CCMahJudge::tkong(short seat, const TCOMB& comb) {
  if (const int r = tkong2(seat, TCOMB(comb))) return r;
  return tkong3(seat, TCOMB(comb));
}

// The latest state picks the win type, and the seat that pays is noted with setdiscard unless the
// win is self-drawn. Example: seat 2 adds a kong and seat 0 wins on it, so the type is
// HU_ROB_KONG, setdiscard gets (0, 2) and seat 2's tkong is counted as invalid.
int CCMahJudge::mahjong(short seat) {
  if (const int r = seatguard(seat)) return r;
  const short turn = md->get_who_play();
  unsigned char hutype = HU_NONE;
  switch (md->getstate(0)) {
    case STATE_TOOK: hutype = HU_SELF_DRAWN; break;
    case STATE_PLAYED:
      // A seat that wins right after its own play counts as self-drawn, and no discarder is set.
      if (seat == md->get_just_seat()) {
        hutype = HU_SELF_DRAWN;
      } else {
        hutype = HU_DISCARD;
        md->setdiscard(seat, md->get_just_seat());
      }
      break;
    case STATE_MKONG:
      hutype = HU_ROB_KONG;
      md->setdiscard(seat, turn);
      md->add_invld_mkong(turn, 1);
      break;
    case STATE_CKONG:
      hutype = HU_ROB_KONG;
      md->setdiscard(seat, turn);
      md->add_invld_ckong(turn, 1);
      break;
    case STATE_TKONG:
      hutype = HU_ROB_KONG;
      md->setdiscard(seat, turn);
      md->add_invld_tkong(turn, 1);
      break;
    case STATE_REPLACED:
      hutype = HU_ROB_FLOWER;
      md->setdiscard(seat, turn);
      break;
    // Any other state leaves before the first write below, so a refused win records nothing.
    default: return RES_BAD_STATE;
  }
  // The win type is stored before count_win scores the seat; the hand's end type follows once the
  // scoring is done.
  md->set_hu_type(seat, hutype);
  MahJudgeCore::SlotsOf<CCMahJudge> slots(*this);
  core().count_win(seat, slots);
  md->set_end_type(hutype);
  return RES_OK;
}

// For the local seat the ready discards are computed first, and RES_NO_TWAIT returns before limits
// or flag change. Another seat gets the flag alone, because its hand may hold placeholders that
// cannot be searched.
int CCMahJudge::twait(short seat, bool own) {
  if (const int r = seatguard(seat)) return r;
  if (own) {
    MAHS outs;
    test_twait_outs(seat, outs);
    if (outs.empty()) return RES_NO_TWAIT;
    // The limits start as the whole hand with the set-aside tile, and the ready discards are then
    // taken out of them.
    MAHS limits = stands(seat);
    delmahs(limits, outs);
    md->set_play_lmts(seat, limits);
  }
  md->set_just_waiting(seat, true);
  return RES_OK;
}

MAH_JUDGE_WAIT_SCORES(CCMahJudge, seatguard, RES_NO_TABLE)

int CCMahJudge::waiting(short seat, bool own) {
  if (const int r = seatguard(seat)) return r;
  // The pending declaration gives way to the confirmed one, so the two flags are not both left
  // set.
  md->set_just_waiting(seat, false);
  md->setwaiting(seat, true);
  if (own) {
    // Here the limits take in the whole hand, while twait left the ready discards out.
    md->set_play_lmts(seat, stands(seat));
    MAHS waits;
    testtwait(seat, waits);
    md->setwaits(seat, waits);
  }
  return RES_OK;
}

namespace {

// The client replays the server's moves on hands that hold placeholders.
constexpr MahJudgeCore::Moves kMoves = MahJudgeCore::Moves::REPLAYED;

}  // namespace

int CCMahJudge::replace1(short seat, unsigned char) { return judgereplace(seat); }
// A replaced tile leaves the hand by the same step as a played one; only step 3 tells the two
// apart.
int CCMahJudge::replace2(short seat, unsigned char mah) { return play2(seat, mah); }

int CCMahJudge::play1(short seat, unsigned char mah) {
  if (const int r = seatguard(seat)) return r;
  return core().play1(seat, mah);
}

// A meld that fails checkcomb answers RES_BAD_SEAT although the seat itself may be fine.
int CCMahJudge::chow1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgechow(seat) : RES_BAD_SEAT;
}
int CCMahJudge::pung1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgepung(seat) : RES_BAD_SEAT;
}
int CCMahJudge::mkong1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgemkong(seat) : RES_BAD_SEAT;
}
int CCMahJudge::ckong1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgeckong(seat) : RES_BAD_SEAT;
}
int CCMahJudge::tkong1(short seat, const TCOMB& comb) {
  return checkcomb(comb) ? judgetkong(seat) : RES_BAD_SEAT;
}

MAH_JUDGE_CORE_STEPS(CCMahJudge, seatguard, kMoves)

// The kong tile of a kong on a discard is the claimed discard.
int CCMahJudge::finishclaim(short seat, const TCOMB& comb, unsigned char state) {
  if (const int r = seatguard(seat)) return r;
  // The tile passed to claim3 is the outside tile for a kong on a discard and the first meld tile
  // for the other kongs. Chow, pung and an empty list pass MAH_NONE.
  const MAHS& konged = state == STATE_MKONG ? comb.outmahs : comb.mahs;
  const bool kong = state == STATE_MKONG || state == STATE_CKONG || state == STATE_TKONG;
  unsigned char tile = MAH_NONE;
  if (kong && !konged.empty()) tile = konged.front();
  MahJudgeCore::SlotsOf<CCMahJudge> slots(*this);
  core().claim3(seat, comb, state, tile, slots);
  return RES_OK;
}

int CCMahJudge::chow3(short seat, const TCOMB& comb) { return finishclaim(seat, comb, STATE_CHOW); }
int CCMahJudge::pung3(short seat, const TCOMB& comb) { return finishclaim(seat, comb, STATE_PUNG); }
int CCMahJudge::mkong3(short seat, const TCOMB& comb) {
  return finishclaim(seat, comb, STATE_MKONG);
}
int CCMahJudge::ckong3(short seat, const TCOMB& comb) {
  return finishclaim(seat, comb, STATE_CKONG);
}
int CCMahJudge::tkong3(short seat, const TCOMB& comb) {
  return finishclaim(seat, comb, STATE_TKONG);
}

MAH_JUDGE_SEAT_RECORDS(CCMahJudge, seatguard)
