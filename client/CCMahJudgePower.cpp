// The client judge's action tests, meld lists, win forms and ready searches,
// through the rules core; the client computes no powers.
#include "client/CCMahJudge.h"

#include "rules/CMahData.h"
#include "rules/CMahRule.h"

namespace {

// The server alone refuses a seat that has won or is barred from the action.
constexpr MahJudgeCore::SeatChecks kChecks{false, false};

}  // namespace

MahJudgeCore CCMahJudge::core() const { return MahJudgeCore(*md, *mr, mf); }

bool CCMahJudge::can_act_power(short seat, long bits) const {
  return check() && checkseat(seat) && core().has_power(seat, bits);
}

int CCMahJudge::test_act_power(short seat, long bit, COMBS& out) {
  return MahJudgeCore::test_act_power(*this, seat, bit, out);
}

int CCMahJudge::make_act_power() { return 1; }

// Judge tests.

MAH_JUDGE_CORE_TESTS(CCMahJudge, seatguard, kChecks)

// Both own kongs follow the kong-after-a-claim switch of the concealed kong.
int CCMahJudge::judgeckong(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (const int r =
          core().judgeownkong(seat, md->get_can_ckong(), false, md->get_ckong_after(), kChecks))
    return r;
  MAHS hand, danfang;
  md->gethands(seat, hand);
  md->getdanfang(seat, danfang);
  if (danfang.size() != 1 || !mr->canckong(hand, danfang.front())) return RES_NO_MELD;
  return RES_OK;
}

int CCMahJudge::judgetkong(short seat) {
  if (const int r = seatguard(seat)) return r;
  if (const int r =
          core().judgeownkong(seat, md->get_can_tkong(), false, md->get_ckong_after(), kChecks))
    return r;
  COMBS melds;
  md->getcombs(seat, melds);
  return mr->cantkong(melds, stands(seat)) ? RES_OK : RES_NO_MELD;
}

// Meld lists.

MAH_JUDGE_OFFER_TESTS(CCMahJudge, int)

int CCMahJudge::testkong(short seat, COMBS& out) {
  MahJudgeCore::kong_offers(*this, seat, out);
  return 1;
}

// The ready searches try tiles in ascending order.

namespace {
constexpr ReadySearch::Order kAscending = ReadySearch::Order::ASCENDING;
}  // namespace

bool CCMahJudge::has_ready_discard(const MAHS& stands) {
  return searches.of(*md, *mr).has_ready_discard(stands, kAscending);
}

MAHS CCMahJudge::ready_discards(const MAHS& stands) {
  return searches.of(*md, *mr).ready_discards(stands, kAscending);
}

unsigned char CCMahJudge::first_wait(const MAHS& hand) { return searches.of(*md, *mr).first_wait(hand); }

MAH_JUDGE_READY_SEARCHES(CCMahJudge, seatguard)

// Win forms.

bool CCMahJudge::iscaidiao(short seat) {
  return seatguard(seat) == RES_OK && core().iscaidiao(seat);
}
bool CCMahJudge::fixhu(short seat) { return seatguard(seat) == RES_OK && core().fixhu(seat); }
bool CCMahJudge::is_fix_3n2(short seat) {
  return seatguard(seat) == RES_OK && core().is_fix_3n2(seat);
}
bool CCMahJudge::is_fix_2n(short seat) {
  return seatguard(seat) == RES_OK && core().is_fix_2n(seat);
}
bool CCMahJudge::is_fix_buda(short) { return false; }
bool CCMahJudge::is_fix_13yao(short) { return false; }
bool CCMahJudge::fix_min_fan(short) { return true; }

bool CCMahJudge::countfan(short seat, COMBS& combs, FANCNTS& fans) {
  return mf != nullptr && check() && mf->countfan(seat, combs, fans);
}

int CCMahJudge::count_fan_point(short seat) {
  COMBS combs;
  FANCNTS fans;
  countfan(seat, combs, fans);
  return mf != nullptr ? mf->count_fan_point(fans) : 0;
}
