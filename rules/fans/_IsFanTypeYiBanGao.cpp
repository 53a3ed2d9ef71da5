/*
 * Counts pairs of equal chows among the unfixed chows that are still free, also matching them
 * against fixed ones.
 */
#include "rules/FanTypes.h"

#include "rules/fans/FanPatternScans.h"

short _IsFanTypeYiBanGao::operator()(short, bool) {
  fanrules::ChowLists lists(*getmf());
  if (lists.unfixed.empty()) return 0;
  short found = 0;
  lists.scan([&lists, &found](const TCOMB& comb) {
    const unsigned char mah = fanrules::first_tile(comb);
    if (!fanrules::is_free_chow(lists, comb)) return true;
    const short fixed = lists.fixed_count(mah);
    const short free = lists.unfixed_count(mah);
    if (fixed == 0) {
      // Both chows of a concealed pair can add here, so a total of 2 is halved to 1 below.
      if (free == 2) ++found;
    } else if (fixed + free == 2) {
      ++found;
      lists.commit(lists.chows_of(mah));
    }
    return true;
  });
  if (found == 4) return 1;
  return found % 2 == 1 ? found : static_cast<short>(found / 2);
}
