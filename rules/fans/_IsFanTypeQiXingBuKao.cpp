/*
 * Extends _IsFanTypeBuKao: that fan must score first, then the seat's winning hand must hold each
 * of the seven honour tiles at least once.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"

#include <algorithm>

short _IsFanTypeQiXingBuKao::operator()(short seat, bool) {
  static constexpr MAHS::value_type kHonours[] = {0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53};
  _IsFanTypeBuKao bukao;
  // The helper is bound to the same CMahFan before it is called.
  bukao.init(getmf());
  if (bukao(seat, true) == 0) return 0;
  MAHS hand;
  getmd()->get_hu_stands(getseat(), hand);
  return std::all_of(
             std::begin(kHonours), std::end(kHonours),
             [&hand](unsigned char mah) { return std::find(hand.begin(), hand.end(), mah) != hand.end(); })
             ? 1
             : 0;
}
