// The judge's action tests, powers and win forms.
#include "server/CSMahJudge.h"

#include "rules/CLMD.h"
#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/TurnState.h"

namespace {

// The server refuses a seat that has won, or that is barred from the action.
constexpr MahJudgeCore::SeatChecks kChecks{true, true};

// The turn as the generic tests read it: which seats each test can let
// act at all.
struct Turn {
  unsigned char state;
  short who;   // the seat to play
  short from;  // the seat that played last

  explicit Turn(const CMahData& md)
      : state(md.getstate(0)), who(md.get_who_play()), from(md.get_just_seat()) {}
  // The seat's own turn after a draw, a chow or a pung: the only one on
  // which it may replace a flower, kong its own tiles, declare a wait or
  // discard.
  bool own(short seat) const {
    return seat == who && (state == STATE_TOOK || state == STATE_CHOW || state == STATE_PUNG);
  }
  // A discard lies on the table to be claimed.
  bool played() const { return state == STATE_PLAYED; }
  // Its own draw, another seat's discard, kong or replacement.
  bool may_win(short seat) const {
    switch (state) {
      case STATE_TOOK: return seat == who;
      case STATE_PLAYED: return seat != from;
      case STATE_REPLACED:
      case STATE_MKONG:
      case STATE_CKONG:
      case STATE_TKONG: return seat != who;
      default: return false;
    }
  }
};

}  // namespace

class CSMahJudge::PowerPass {
 public:
  PowerPass(CSMahJudge& judge, short players) : judge(judge) {
    judge.pass_players = players;
    judge.pass_discard.reset();
  }
  ~PowerPass() {
    judge.pass_players = 0;
    judge.pass_discard.reset();
  }
  PowerPass(const PowerPass&) = delete;
  PowerPass& operator=(const PowerPass&) = delete;

 private:
  CSMahJudge& judge;
};

MahJudgeCore CSMahJudge::core() { return MahJudgeCore(*md, *mr, mf); }

// Every step of every action opens with it: the seat range is read from
// the table's record rather than through two virtual seat counts.
int CSMahJudge::opening(short seat) {
  if (pass_players > 0) return seat >= 0 && seat < pass_players ? RES_OK : RES_BAD_SEAT;
  if (!check()) return RES_NO_TABLE;
  if (!md->getgdd()->seated(seat)) return RES_BAD_SEAT;
  return RES_OK;
}

bool CSMahJudge::can_act_power(short seat, int bits) {
  return opening(seat) == RES_OK && core().has_power(seat, bits);
}

bool CSMahJudge::test_act_power(short seat, int type, COMBS& out) {
  return MahJudgeCore::test_act_power(*this, seat, type, out);
}

long CSMahJudge::claim_powers(short seat) {
  if (opening(seat) != RES_OK) return POWER_NONE;
  MahJudgeCore::SlotsOf<CSMahJudge> slots(*this);
  if (pass_players == 0) return core().claim_powers(seat, slots, kChecks);
  if (!pass_discard) pass_discard = core().discard(slots);
  return core().claim_powers(seat, *pass_discard, kChecks);
}

MAH_JUDGE_CORE_TESTS(CSMahJudge, opening, kChecks)

int CSMahJudge::judgeckong(short seat) {
  if (const int code = opening(seat)) return code;
  if (const int code = core().judgeownkong(seat, md->get_can_ckong(), md->get_ckong_lmting(seat),
                                           md->get_ckong_after(), kChecks))
    return code;
  // Asked for the seat in turn after every action: the tiles are read
  // where they lie.
  const TPLAYERMAHDATA* player = md->getgdd()->find_player(seat);
  if (player == nullptr || player->hands.empty()) return RES_NO_MELD;
  if (!player->danfang.empty())
    return mr->canckong(player->hands, player->danfang.front()) ? RES_OK : RES_NO_MELD;
  // After a chow or pung nothing is held apart: the first hand tile
  // stands in for the drawn one.
  MAHS& hands = scratch.hands;
  hands.assign(player->hands.begin() + 1, player->hands.end());
  return mr->canckong(hands, player->hands.front()) ? RES_OK : RES_NO_MELD;
}

int CSMahJudge::judgetkong(short seat) {
  if (const int code = opening(seat)) return code;
  if (const int code = core().judgeownkong(seat, md->get_can_tkong(), md->get_tkong_lmting(seat),
                                           md->get_tkong_after(), kChecks))
    return code;
  // Asked for the seat in turn after every action: the melds are read
  // where they lie rather than copied.
  const TPLAYERMAHDATA* player = md->getgdd()->find_player(seat);
  if (player == nullptr || player->hands.empty()) return RES_NO_MELD;
  MAHS& stands = scratch.stands;
  md->getstands(seat, stands);
  return mr->cantkong(player->combs, stands) ? RES_OK : RES_NO_MELD;
}

bool CSMahJudge::hu_power(short seat) { return judgehu(seat) == RES_OK; }

bool CSMahJudge::make_act_power() {
  if (!check()) return false;
  const short players = get_max_player();
  const PowerPass pass(*this, players);
  const WinMemo::Hold held(wins);
  const Turn turn(*md);
  for (short seat = 0; seat < players; ++seat) {
    const bool own = turn.own(seat);
    long mask = POWER_NONE;
    if (turn.may_win(seat) && hu_power(seat)) mask |= POWER_HU;
    if (own && judgereplace(seat) == RES_OK) mask |= POWER_REPLACE;
    if (turn.played()) mask |= claim_powers(seat);
    if (own && judgeckong(seat) == RES_OK) mask |= POWER_CKONG;
    if (own && judgetkong(seat) == RES_OK) mask |= POWER_TKONG;
    if (own && judgetwait(seat) == RES_OK) mask |= POWER_TWAIT;
    if (judgecwait(seat) == RES_OK) mask |= POWER_CWAIT;
    if (judgepwait(seat) == RES_OK)
      mask |= POWER_PWAIT | POWER_CANCEL;
    else if (mask != 0)
      mask |= POWER_CANCEL;
    if (own && judgeplay(seat) == RES_OK) mask |= POWER_PLAY;
    md->set_act_power(seat, mask);
  }
  return true;
}

// Meld lists.

MAH_JUDGE_OFFER_TESTS(CSMahJudge, bool)

bool CSMahJudge::testkong(short seat, COMBS& out) {
  MahJudgeCore::kong_offers(*this, seat, out);
  return can_act_power(seat, POWER_KONG);
}

// Win forms.

bool CSMahJudge::fixhu(short seat) { return opening(seat) == RES_OK && core().fixhu(seat, wins); }
bool CSMahJudge::is_fix_3n2(short seat) { return opening(seat) == RES_OK && core().is_fix_3n2(seat); }
bool CSMahJudge::is_fix_2n(short seat) { return opening(seat) == RES_OK && core().is_fix_2n(seat); }
bool CSMahJudge::is_fix_buda(short) { return false; }
bool CSMahJudge::is_fix_13yao(short) { return false; }
bool CSMahJudge::iscaidiao(short seat) {
  return opening(seat) == RES_OK && core().iscaidiao(seat, wins);
}

bool CSMahJudge::fix_min_fan(short seat) {
  return check() && count_fan_point(seat) >= md->get_min_fan();
}

// The ready searches try tiles in the rule object's order.

bool CSMahJudge::has_ready_discard(const MAHS& stands) { return core().has_ready_discard(stands, wins); }
MAHS CSMahJudge::ready_discards(const MAHS& stands) { return core().ready_discards(stands, wins); }
unsigned char CSMahJudge::first_wait(const MAHS& hand) { return core().first_wait(hand, wins); }

MAH_JUDGE_READY_SEARCHES(CSMahJudge, opening)

bool CSMahJudge::countfan(short seat, COMBS& combs, std::vector<TFANCNT>& fans) {
  if (opening(seat) != RES_OK || mf == nullptr) return false;
  return mf->countfan(seat, combs, fans);
}

int CSMahJudge::count_fan_point(short seat) {
  COMBS combs;
  std::vector<TFANCNT> fans;
  if (!countfan(seat, combs, fans)) return 0;
  return mf->count_fan_point(fans);
}
