/*
 * Pays 1 to a seat other than the banker with no draws yet.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"

short _IsFanTypeDiHu3::operator()(short, bool) {
  const CMahData& md = *getmd();
  const short seat = getseat();
  return md.counttooks(seat) == 0 && seat != md.getbanker() ? 1 : 0;
}
