/*
 * Pays 1 to a seat other than the banker that wins on a draw, its first of the game.
 */
#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/TACTIONDATA.h"

short _IsFanTypeDiHu2::operator()(short, bool) {
  const CMahData& md = *getmd();
  const short seat = getseat();
  return md.getstate(0) == TACTIONDATA::STATE_TOOK && seat != md.getbanker() &&
                 md.counttooks(seat) == 1
             ? 1
             : 0;
}
