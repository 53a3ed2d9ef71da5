#include "rules/CLMD.h"

CLMD::CLMD()
    : pan(0), quan(0), ju(0), first_banker(0), quan_feng(0x41), banker(0), lao_zhuang(0),
      base_score(1) {
  action.max_state = 30;
  reset();
}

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
