#include "rules/FanTypes.h"

#include "rules/fans/FanScansB.h"

#include <algorithm>
#include <iterator>

short _IsFanTypeLvYiSe::operator()(short, bool) {
  static constexpr MAHS::value_type kGreens[] = {0x22, 0x23, 0x24, 0x26, 0x28, 0x52};
  if (getmf()->get_sep_type() != 1) return 0;
  return fanrules::every_tile(*getmf(),
                              [](unsigned char mah) {
                                return std::find(std::begin(kGreens), std::end(kGreens), mah) !=
                                       std::end(kGreens);
                              })
             ? 1
             : 0;
}
