#include "rules/FanTypes.h"

#include "rules/CMahData.h"
#include "rules/CMahFan.h"
#include "rules/CMahRule.h"
#include "rules/fans/FanPatternScans.h"

short _IsFanTypeJiuLianBaoDeng::operator()(short, bool) {
  CMahData* md = getmd();
  CMahRule* mr = getmr();
  const short seat = getseat();
  if (getmf()->countcombs() != 5 || md->countcombs(seat) != 0) return 0;
  // No winning tile reads as 0, a tile of no suit.
  const unsigned char suit = mr->getsuit(fanrules::first_winning_tile(*getmf()));
  if (suit < 1 || suit > 3) return 0;
  MAHS hands;
  md->gethands(seat, hands);
  TJOKERDATA jokers;
  md->get_joker_data(jokers);
  unsigned char counts[MAH_COUNT_SIZE] = {};
  unsigned char jokercnt = 0;
  mr->format_each_count(hands, jokers, counts, jokercnt);
  // Three of each end rank and one of every rank between.
  for (int rank = 1; rank <= 9; ++rank) {
    const unsigned char wanted = rank == 1 || rank == 9 ? 3 : 1;
    if (counts[suit * 0x10 + rank] != wanted) return 0;
  }
  return 1;
}
