#pragma once
// Everything the table data keeps about one seat. A new record is empty:
// every list empty, every flag false, every number 0.

#include "rules/MahTile.h"
#include "rules/TCOMB.h"
#include "rules/TFANCNT.h"

#include <string>
#include <vector>

struct TPLAYERMAHDATA {
  COMBS combs;          // melds laid down, in order
  MAHS hands;           // standing tiles, without the held-apart tile
  MAHS danfang;         // the held-apart tile (the one just drawn)
  MAHS flowers;         // flowers set aside
  MAHS playeds;         // every tile played this hand, in order
  MAHS tooks;           // every tile drawn from the wall this hand, in order
  MAHS outs;            // discards still lying on the table
  bool cancel = false;  // passed on the current chance to act
  bool just_waiting = false;
  bool waiting = false;
  MAHS waits;  // the tiles the seat waits on
  bool just_hu = false;
  unsigned char hu_type = 0;  // a HuType: how the seat's hand ended
  unsigned char hu_idx = 0;   // place in the order of winners, 1 first; 0 none
  short discard = 0;          // the seat whose tile this seat won on
  COMBS hu_combs;
  std::vector<TFANCNT> hu_fancnts;
  int hu_ftpoint = 0;
  int win_lost = 0;       // won (positive) or lost (negative) this hand
  bool hulmting = false;  // barred from winning now
  bool ckong_lmting = false;
  bool mkong_lmting = false;
  bool tkong_lmting = false;
  bool pung_lmting = false;
  bool chow_lmting = false;
  MAHS hu_lmts;  // tiles the seat may not win on
  MAHS kong_lmts;
  MAHS pung_lmts;
  MAHS chow_lmts;
  MAHS play_lmts;
  bool update_play_lmt = false;  // play_lmts changed since the clients were told
  MAHS played_jokers;
  unsigned char invld_mkong = 0;  // kongs on a discard that no longer count
  unsigned char invld_ckong = 0;
  unsigned char invld_tkong = 0;  // e.g. an added kong robbed by a win
  unsigned char invld_lkong = 0;  // melds of kind 8
  std::vector<short> cbseats;     // liable payers: seats this one took melds from
  std::vector<short> fcbseats;    // seats this one gave melds to
  bool trust = false;
  std::string name;
  short ante = 0;
};
