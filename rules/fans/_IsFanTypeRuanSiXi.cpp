#include "rules/FanTypes.h"

#include "rules/fans/FanScansC.h"

short _IsFanTypeRuanSiXi::operator()(short, bool) {
  CMahFan& mf = *getmf();
  return fanscansc::contains_each(fanscansc::meld_tiles(mf), {0x41, 0x42, 0x43, 0x44}) &&
                 fanscansc::brought_wind(mf)
             ? 1
             : 0;
}
