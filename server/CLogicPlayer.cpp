/*
 * Lends out player records from a list of sleeping ones, and decides from a record's watch type
 * and looker list who may watch that player. The list owns a record while it sleeps; in use, only
 * the raw pointer handed out keeps hold of it, so a record that is not recycled is lost to the
 * pool.
 */
#include "server/CLogicPlayer.h"

#include <algorithm>

std::list<std::unique_ptr<CLogicPlayer>> CLogicPlayer::ms_listSleepLogicPlayers;

CLogicPlayer* CLogicPlayer::GetOneLogicPlayer() {
  std::unique_ptr<CLogicPlayer> player;
  if (ms_listSleepLogicPlayers.empty()) {
    player = std::make_unique<CLogicPlayer>();
  } else {
    player = std::move(ms_listSleepLogicPlayers.front());
    ms_listSleepLogicPlayers.pop_front();
  }
  player->reset();
  return player.release();
}

void CLogicPlayer::RecycleOneLogicPlayer(CLogicPlayer* player) {
  if (!player) return;
  // A sleeping record holds no user: the lookers it let watch may be gone
  // before the pool is cleared.
  player->reset();
  // The list takes ownership here: recycling the same pointer twice would give it two owners.
  ms_listSleepLogicPlayers.emplace_back(player);
}

void CLogicPlayer::ClearSleepLogicPlayers() { ms_listSleepLogicPlayers.clear(); }

void CLogicPlayer::reset() {
  CFrameworkPlayer::reset();
  m_nWatchAllowType = WATCH_ASK;
  m_vecWatchLookers.clear();
}

bool CLogicPlayer::SetWatchAllowType(unsigned char type) {
  if (type > WATCH_ALL) return false;
  m_nWatchAllowType = type;
  return true;
}

// The type outranks the list: under WATCH_NOBODY an appended looker is refused, yet his entry
// counts again once the type is back to WATCH_ASK.
bool CLogicPlayer::IsWatchLooker(const RefPtr<IUser>& user) const {
  if (!user) return false;
  if (m_nWatchAllowType == WATCH_ALL) return true;
  if (m_nWatchAllowType == WATCH_NOBODY) return false;
  return std::find(m_vecWatchLookers.begin(), m_vecWatchLookers.end(), user) !=
         m_vecWatchLookers.end();
}

// Duplicates are kept, so a user appended twice needs two removals.
bool CLogicPlayer::AppendWatchLooker(const RefPtr<IUser>& user) {
  if (!user || user->getSeat() != m_PlayerData.Seat) return false;
  m_vecWatchLookers.push_back(user);
  return true;
}

bool CLogicPlayer::RemoveWatchLooker(const RefPtr<IUser>& user) {
  if (!user) return false;
  const auto found = std::find(m_vecWatchLookers.begin(), m_vecWatchLookers.end(), user);
  if (found == m_vecWatchLookers.end()) return false;
  m_vecWatchLookers.erase(found);
  return true;
}
