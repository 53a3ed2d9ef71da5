#include "rules/FanTypes.h"

#include "rules/fans/FanScansB.h"

#include <algorithm>
#include <iterator>

short _IsFanTypeTuiBuDao::operator()(short, bool) {
  // The tiles that look the same upside down.
  static constexpr MAHS::value_type kSymmetric[] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x38, 0x39,
                                                    0x22, 0x24, 0x25, 0x26, 0x28, 0x29, 0x53};
  return fanrules::every_tile(*getmf(),
                              [](unsigned char mah) {
                                return std::find(std::begin(kSymmetric), std::end(kSymmetric), mah) !=
                                       std::end(kSymmetric);
                              })
             ? 1
             : 0;
}
