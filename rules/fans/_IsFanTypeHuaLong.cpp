/*
 * Pays 1 when the hand holds 1-2-3, 4-5-6 and 7-8-9 spread over three suits. Each table row names
 * the first tiles of three chows, with the suit in the high digit and the rank in the low one; six
 * rows cover each way to share out the suits.
 */
#include "rules/FanTypes.h"

#include "rules/CMahFan.h"
#include "rules/HandType.h"

#include <algorithm>
#include <array>

short _IsFanTypeHuaLong::operator()(short, bool) {
  // The three runs 1-2-3, 4-5-6 and 7-8-9, each in another suit.
  static constexpr std::array<std::array<unsigned char, 3>, 6> kDragons = {{{0x11, 0x24, 0x37},
                                                                            {0x11, 0x34, 0x27},
                                                                            {0x21, 0x14, 0x37},
                                                                            {0x21, 0x34, 0x17},
                                                                            {0x31, 0x24, 0x17},
                                                                            {0x31, 0x14, 0x27}}};
  CMahFan* mf = getmf();
  if (mf->get_sep_type() != HAND_3N2) return 0;
  for (const auto& dragon : kDragons) {
    // Row one needs chows starting at 0x11, 0x24 and 0x37.
    if (std::all_of(dragon.begin(), dragon.end(),
                    [mf](unsigned char mah) { return mf->get_chow_cnt(mah) > 0; })) {
      return 1;
    }
  }
  return 0;
}
