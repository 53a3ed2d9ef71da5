#pragma once
// How the jokers of a hand change the rule object's groups, as both judges
// (the table server's and the client's) set a hand up: the groups a joker
// may not stand in are taken out, and the chows an instd tile completes in
// the joker's place are filed. The switches that say whether a step applies
// are the judges' to test; these only carry the steps out.
//
//   if (!md->can_joker_pung()) MahJokerGroups::del_joker_melds(*md, *mr, 3, &CMahRule::delpung);

#include "rules/CLMR.h"
#include "rules/MahTile.h"

#include <cstddef>

class CMahData;
class CMahRule;

class MahJokerGroups {
 public:
  // Deletes every chow through a joker: the number chows through its rank
  // (deleting one that runs off the suit changes nothing), the wind triples
  // holding it, the dragon chow.
  static void del_joker_chows(CMahData& md, CMahRule& mr);
  // Deletes, for every joker, the group of `size` copies of it with `del`
  // (a pung, or one of the kongs).
  static void del_joker_melds(CMahData& md, CMahRule& mr, std::size_t size,
                              bool (CMahRule::*del)(const MAHS&));
  // Files, for every instd tile and joker, the chows through the joker's
  // rank with the instd tile in its place: only those whose other two tiles
  // lie in the joker's suit, and the wind triples when honours may chow.
  static void add_instd_chows(CMahData& md, CMahRule& mr);
};
