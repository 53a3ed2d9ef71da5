/*
 * The meld tiles must include all four listed tiles, and brought_wind must hold as well.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeRuanSiXi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanrules::contains_each(fanrules::meld_tiles(mf), {0x41, 0x42, 0x43, 0x44}) &&
                 fanrules::brought_wind(mf)
             ? 1
             : 0;
}
