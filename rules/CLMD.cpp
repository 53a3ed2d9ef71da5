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

// The seats of a table are few and asked about after every action: their
// entries, which never move once made, are remembered by number.
TPLAYERMAHDATA* CLMD::look_up(short seat) {
  const auto it = players.find(seat);
  if (it == players.end()) return nullptr;
  if (seat >= 0 && seat < kNearSeats) near_seats[seat] = &it->second;
  return &it->second;
}

const TPLAYERMAHDATA* CLMD::look_up(short seat) const {
  const auto it = players.find(seat);
  return it == players.end() ? nullptr : &it->second;
}

TPLAYERMAHDATA& CLMD::make_new(short seat) {
  if (TPLAYERMAHDATA* const player = look_up(seat)) return *player;
  TPLAYERMAHDATA& player = players[seat];
  if (seat >= 0 && seat < kNearSeats) near_seats[seat] = &player;
  return player;
}

std::map<short, int> CLMD::ActPowers::as_map() const {
  std::map<short, int> out;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (words[at].held) out.emplace(static_cast<short>(at), words[at].bits);
  }
  return out;
}
