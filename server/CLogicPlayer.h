#pragma once
// The base logic's record of one player: the framework player with who may
// watch him. Records come from, and go back to, a pool that every table of
// the process shares, so that tables reuse them between games.
//
//   CLogicPlayer* player = CLogicPlayer::GetOneLogicPlayer();   // reset
//   player->SetWatchAllowType(2);                               // all may watch
//   CLogicPlayer::RecycleOneLogicPlayer(player);
//
// The pool is process-wide and unlocked: main thread only.

#include "server/CFrameworkPlayer.h"

#include <list>
#include <memory>
#include <vector>

// Final: the base logic walks its records on every look-up, and its calls
// of the record's getters inline only on a final class.
class CLogicPlayer final : public CFrameworkPlayer {
 public:
  // Watch-allow types.
  enum : unsigned char {
    WATCH_ASK = 0,  // each request is put to the player
    WATCH_NOBODY = 1,
    WATCH_ALL = 2,
  };

  CLogicPlayer() = default;

  // The first record of the pool, or a new one; reset either way. The
  // caller holds it until RecycleOneLogicPlayer.
  static CLogicPlayer* GetOneLogicPlayer();
  // Gives the record to the pool; null is ignored.
  static void RecycleOneLogicPlayer(CLogicPlayer* player);
  // Deletes every record of the pool.
  static void ClearSleepLogicPlayers();

  // The framework player's reset, watch type 0, no watching lookers.
  void reset() override;

  // A type above 2 is refused (false).
  bool SetWatchAllowType(unsigned char type);
  unsigned char GetWatchAllowType() const { return m_nWatchAllowType; }
  bool IsWatchLooker(const RefPtr<IUser>& user) const;
  // False for a null user or one at another seat.
  bool AppendWatchLooker(const RefPtr<IUser>& user);
  bool RemoveWatchLooker(const RefPtr<IUser>& user);

 private:
  unsigned char m_nWatchAllowType = WATCH_ASK;
  std::vector<RefPtr<IUser>> m_vecWatchLookers;

  static std::list<std::unique_ptr<CLogicPlayer>> ms_listSleepLogicPlayers;
};
