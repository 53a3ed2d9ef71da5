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

int CCMahJudge::judgehu(short seat) {
  if (const int r = seatguard(seat)) return r;
  MahJudgeCore::SlotsOf<CCMahJudge> slots(*this);
  return core().judgehu(seat, slots, kChecks);
}

int CCMahJudge::judgereplace(short seat) {
  if (const int r = seatguard(seat)) return r;
  return core().judgereplace(seat, kChecks);
}

int CCMahJudge::judgeplay(short seat) {
  if (const int r = seatguard(seat)) return r;
  return core().judgeplay(seat, kChecks);
}

int CCMahJudge::judgeclaim(short seat, MahJudgeCore::Claim claim) {
  if (const int r = seatguard(seat)) return r;
  MahJudgeCore::SlotsOf<CCMahJudge> slots(*this);
  return core().judgeclaim(seat, claim, slots, kChecks);
}

int CCMahJudge::judgechow(short seat) { return judgeclaim(seat, MahJudgeCore::CHOW); }
int CCMahJudge::judgepung(short seat) { return judgeclaim(seat, MahJudgeCore::PUNG); }
int CCMahJudge::judgemkong(short seat) { return judgeclaim(seat, MahJudgeCore::MKONG); }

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

int CCMahJudge::judgekong(short) { return RES_SWITCHED_OFF; }
int CCMahJudge::judgewait(short) { return RES_SWITCHED_OFF; }

int CCMahJudge::judgetwait(short seat) {
  if (const int r = seatguard(seat)) return r;
  MahJudgeCore::SlotsOf<CCMahJudge> slots(*this);
  return core().judgetwait(seat, slots, kChecks);
}

int CCMahJudge::judgecwait(short) { return RES_SWITCHED_OFF; }
int CCMahJudge::judgepwait(short) { return RES_SWITCHED_OFF; }

// Meld lists.

int CCMahJudge::testchow(short seat, COMBS& out) {
  return MahJudgeCore::test_offers(*this, seat, POWER_CHOW, out);
}
int CCMahJudge::testpung(short seat, COMBS& out) {
  return MahJudgeCore::test_offers(*this, seat, POWER_PUNG, out);
}
int CCMahJudge::testmkong(short seat, COMBS& out) {
  return MahJudgeCore::test_offers(*this, seat, POWER_MKONG, out);
}
int CCMahJudge::testckong(short seat, COMBS& out) {
  return MahJudgeCore::test_offers(*this, seat, POWER_CKONG, out);
}
int CCMahJudge::testtkong(short seat, COMBS& out) {
  return MahJudgeCore::test_offers(*this, seat, POWER_TKONG, out);
}

int CCMahJudge::testkong(short seat, COMBS& out) {
  MahJudgeCore::kong_offers(*this, seat, out);
  return 1;
}

// The ready searches try tiles in ascending order.

namespace {
constexpr ReadySearch::Order kAscending = ReadySearch::Order::ASCENDING;
}  // namespace

int CCMahJudge::test_twait_outs(short seat, MAHS& outs) {
  outs.clear();
  if (seatguard(seat) != RES_OK) return RES_OK;
  outs = searches.of(*md, *mr).ready_discards(stands(seat), kAscending);
  return RES_OK;
}

int CCMahJudge::testtwait(short seat, MAHS& waits) {
  waits.clear();
  if (seatguard(seat) != RES_OK) return RES_OK;
  MAHS hand;
  md->gethands(seat, hand);
  if (const unsigned char wait = searches.of(*md, *mr).first_wait(hand)) waits.push_back(wait);
  return RES_OK;
}

bool CCMahJudge::fixtwait(short seat) {
  if (seatguard(seat) != RES_OK) return false;
  return searches.of(*md, *mr).has_ready_discard(stands(seat), kAscending);
}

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
