/*
 * Clears the ruleset's extra counters and votes, replaces the base draw at the desc end, and
 * defines the base factory so it builds this subclass.
 */
#include "rules/CMahDataEx.h"

#include <algorithm>
#include <iterator>

CMahDataEx::~CMahDataEx() = default;

void CMahDataEx::initMahDataEx() {
  std::fill(std::begin(kong_runs), std::end(kong_runs), 0);
  // Zero would name a real seat.
  hu_seat = -1;
}

void CMahDataEx::initMahJieSanData() {
  std::fill(std::begin(jiesan_asks), std::end(jiesan_asks), 0);
  std::fill(std::begin(jiesan_votes), std::end(jiesan_votes), 0);
  jiesan_done = 0;
}

void CMahDataEx::initAllWinLost() {
  std::fill(std::begin(all_win_lost), std::end(all_win_lost), 0);
}

void CMahDataEx::initAllWinLost(short seat) {
  if (seat >= 0 && seat < static_cast<short>(std::size(all_win_lost))) all_win_lost[seat] = 0;
}

unsigned char CMahDataEx::takedesc() {
  bool skipped = false;
  // Bounded like the base walk, so a ring of blocked places cannot loop.
  for (int step = 0; step < get_wall_all() && (isopen(getdesc()) || isinvld(getdesc())); ++step) {
    setdesc(get_next_desc(getdesc()));
    skipped = true;
  }
  const unsigned char mah = popwall();
  set_just_took(mah);
  set_just_index(getdesc());
  setdesc(get_next_desc(getdesc()));
  // With nothing skipped, the draw lands one place further: desc 10 records 11 and ends at 12,
  // just as when 10 is blocked and 11 free.
  if (!skipped) {
    set_just_index(getdesc());
    setdesc(get_next_desc(getdesc()));
  }
  return mah;
}

CMahData* CMahData::create_mah_data() { return (new CMahDataEx)->oncreate(); }
