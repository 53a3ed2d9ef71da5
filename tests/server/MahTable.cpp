/*
 * Builds a table with four seated users, starts a hand, and moves the fake clock one second per
 * table tick until logic.hands rises above the count Start saved.
 */
#include "tests/server/MahTable.h"

#include "server/FrameworkRecords.h"

MahTable::MahTable(long seed, std::array<bool, 4> robots, const std::string& rule)
    : clock(100000 + seed * 7919), chance(seed) {
  table.Create(logic, rule);
  for (short seat = 0; seat < 4; ++seat) {
    SeatUser& user = table.AddPlayer(1, static_cast<unsigned int>(seat + 1), seat,
                                     "seat" + std::to_string(seat));
    user.robot = robots[seat] ? 1 : 0;
    table.Enter(user);
    m_users[seat] = &user;
  }
}

void MahTable::Start() {
  m_handsAtStart = logic.hands;
  for (SeatUser* user : m_users) table.Post(*user, msgPlayerStart{});
}

void MahTable::Tick() {
  clock.advance(1);
  table.Tick();
}

int MahTable::RunHand(int maxTicks) {
  for (int tick = 0; tick < maxTicks; ++tick) {
    if (logic.hands > m_handsAtStart) return tick;
    Tick();
  }
  // A hand that ends during the last tick is caught here: with maxTicks 1 and the result in that
  // tick, this gives 1, not -1.
  return logic.hands > m_handsAtStart ? maxTicks : -1;
}
