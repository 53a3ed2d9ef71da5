/*
 * Seats four players around the logic once the table exists with its rule, and writes a finished
 * hand straight into the mahjong data.
 */
#include "tests/server/GameTable.h"

GameTable::GameTable(const std::string& rule, std::array<long long, 4> scores) {
  table.Create(logic, rule);
  for (short seat = 0; seat < 4; ++seat) {
    m_users[seat] = &table.Sit(1, static_cast<unsigned int>(seat + 1), seat,
                               "seat" + std::to_string(seat));
    m_users[seat]->playTypeScore = scores[seat];
  }
}

void GameTable::SetHand(std::array<int, 4> winLost, short winner, int fanPoints) {
  md().set_end_type(0);
  for (short seat = 0; seat < 4; ++seat) {
    md().set_win_lost(seat, winLost[seat]);
    // A winner of -1 matches no seat, so a drawn hand marks nobody.
    md().set_hu_idx(seat, seat == winner ? 1 : 0);
    md().set_hu_ftpoint(seat, seat == winner ? fanPoints : 0);
  }
}
