#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/fans/FanMeldScans.h"

short _IsFanTypeMenFengKe::operator()(short, bool) {
  const short seat = getseat();
  const short banker = getmd()->getbanker();
  // East for the banker, then round the table after it.
  unsigned char wind = 0x41;
  if (seat > banker) wind = static_cast<unsigned char>(0x41 + (seat - banker));
  if (seat < banker) wind = static_cast<unsigned char>(0x45 + (seat - banker));
  return fanrules::leads_pung(*getmf(), wind) ? 1 : 0;
}
