#include "rules/CLMD.h"

// The game numbers and the action record take their starting values from
// their initialisers, before reset sets the settings and the wall.
CLMD::CLMD() { reset(); }

void CLMD::reset() {
  max_player = 4;
  wall_nums.clear();
#define CLMD_SETTING_DEFAULT(type, field, setter, getter, dflt) field = dflt;
  CMAHDATA_SETTINGS(CLMD_SETTING_DEFAULT)
#undef CLMD_SETTING_DEFAULT

  wall_all = 136;
  asc = 0;
  desc = 1;
  first_asc = 0;
  first_desc = 1;
  first_seat = 0;
  will_chip_seat = 0;
  walls.clear();
  opens.clear();
  invlds.clear();
  result.clear();
  game_step_id = 0;
  sub_step_id = 0;
  game_step_time = 0;
}

TPLAYERMAHDATA* CLMD::find_player(short seat) {
  const auto it = players.find(seat);
  return it == players.end() ? nullptr : &it->second;
}

const TPLAYERMAHDATA* CLMD::find_player(short seat) const {
  const auto it = players.find(seat);
  return it == players.end() ? nullptr : &it->second;
}

TPLAYERMAHDATA& CLMD::make_player(short seat) { return players[seat]; }
