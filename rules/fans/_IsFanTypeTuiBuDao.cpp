#include "rules/FanTypes.h"

#include "rules/fans/FanMeldScans.h"

// The tiles that look the same upside down.
short _IsFanTypeTuiBuDao::operator()(short, bool) {
  return fanrules::tiles_among(*getmf(), {0x31, 0x32, 0x33, 0x34, 0x35, 0x38, 0x39, 0x22, 0x24, 0x25, 0x26,
                                          0x28, 0x29, 0x53})
             ? 1
             : 0;
}
