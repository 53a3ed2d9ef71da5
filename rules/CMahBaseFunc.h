#pragma once
// The list operations and text forms that every rules class, judge and
// logic has at hand. A tile list or meld list is a multiset with an order:
// removals take the first occurrence from the front, survivors keep their
// order, and an operation removing several items works on a copy and writes
// back only when every removal succeeds. All operations are static; lists
// are taken by reference and only those named as output change.

#include "rules/CBaseFunc.h"
#include "rules/MahTile.h"
#include "rules/TCOMB.h"
#include "rules/TJOKERDATA.h"

#include <string>

class CMahBaseFunc : public CBaseFunc {
 public:
  // Tile lists.
  static bool addmah(MAHS& mahs, unsigned char mah);
  static bool addmahs(MAHS& mahs, const MAHS& more);
  // False, list unchanged, when the tile is absent.
  static bool delmah(MAHS& mahs, unsigned char mah);
  // All or nothing.
  static bool delmahs(MAHS& mahs, const MAHS& gone);
  // For hands of hidden tiles: removes the tile, or the last tile when it is
  // absent; false only on an empty list.
  static bool del_mah_forc(MAHS& mahs, unsigned char mah);
  // del_mah_forc for each tile; all or nothing.
  static bool del_mahs_forc(MAHS& mahs, const MAHS& gone);
  static bool is_sub_mah(const MAHS& mahs, unsigned char mah);
  // Multiset inclusion; false for an empty second list.
  static bool is_sub_mahs(const MAHS& mahs, const MAHS& part);
  // The distinct values, ascending.
  static bool somes_ones(const MAHS& mahs, MAHS& out);
  // Tiles of the first list, in its order, matched one to one in the second.
  static bool intermahs(const MAHS& first, const MAHS& second, MAHS& out);
  // The first list without the tiles of intermahs(first, second).
  static bool subtrmahs(const MAHS& first, const MAHS& second, MAHS& out);
  // Every tile of the list whose value occurs in values.
  static bool findmahs(const MAHS& mahs, const MAHS& values, MAHS& out);
  // Every copy of the tile.
  static bool findmah(const MAHS& mahs, unsigned char mah, MAHS& out);
  static int countmah(const MAHS& mahs, unsigned char mah);
  static bool sortmahs(const MAHS& mahs, MAHS& out);
  // Same tiles in the same order.
  static bool mahsequal(const MAHS& a, const MAHS& b);
  // Same multiset.
  static bool mahsequalex(const MAHS& a, const MAHS& b);

  // Meld lists, compared with TCOMB::operator==.
  static bool addcomb(COMBS& combs, const TCOMB& comb);
  static bool addcombs(COMBS& combs, const COMBS& more);
  static bool delcomb(COMBS& combs, const TCOMB& comb);
  static bool delcombs(COMBS& combs, const COMBS& gone);
  static bool is_sub_comb(const COMBS& combs, const TCOMB& comb);
  static bool is_sub_combs(const COMBS& combs, const COMBS& part);

  // Text forms. Readers never fail loudly: a malformed text leaves its
  // object as it was (a new record inside a list).
  // Tile codes in decimal joined by "'": 0x11 0x12 gives "17'18".
  static std::string mahs_s(const MAHS& mahs);
  static void s_mahs(const std::string& text, MAHS& out);
  // "mahs.outmahs.seat.kind"; valmahs is not written and reads as mahs.
  static std::string comb_s(const TCOMB& comb);
  static void s_comb(const std::string& text, TCOMB& out);
  // Meld texts joined by ",".
  static std::string combs_s(const COMBS& combs);
  static void s_combs(const std::string& text, COMBS& out);
  // "jokers;instds", each list's codes joined by ",".
  static std::string jokerdata_s(const TJOKERDATA& data);
  static void s_jokerdata(const std::string& text, TJOKERDATA& out);
};
