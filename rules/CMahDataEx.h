#pragma once
// This ruleset's table data: the generic model plus each seat's winnings
// across hands, the kongs of its current run (read by the kong-draw fans),
// the disband vote and the seat of a waiting win. The ruleset's server
// logic keeps these fields; the judge resets the per-hand ones at each
// hand's set-up. It also draws from the back of the wall its own way.

#include "rules/CMahData.h"

class CMahDataEx : public CMahData {
 public:
  ~CMahDataEx() override;

  // The per-hand reset: no kong runs, no waiting win.
  void initMahDataEx();
  // No disband asked or agreed.
  void initMahJieSanData();
  void initAllWinLost();
  void initAllWinLost(short seat);

  // A tile from the back of the wall: passes opened and invalid places
  // (at most once round the ring), takes the tile, and passes two places,
  // or only the one taken after a skip.
  unsigned char takedesc() override;

  int all_win_lost[4] = {};
  int kong_runs[4] = {};
  int jiesan_asks[4] = {};
  int jiesan_votes[4] = {};
  unsigned char jiesan_done = 0;
  int hu_seat = 0;
};
