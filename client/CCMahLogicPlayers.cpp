// CCMahLogic: the framework's player events: name plates, ready marks and
// the table cleared for the local player's start.

#include "client/CCMahLogic.h"

// Null when check() fails or the framework does not know the id, so the handlers need one pointer
// test; a non-null answer also means getfw() was usable.
GCFW::IPLAYER* CCMahLogic::EventPlayer(long long userId) {
  GCFW::IPLAYER* player = nullptr;
  if (!check() || !getfw()->GetPlayerData(userId, player)) return nullptr;
  return player;
}

short CCMahLogic::LocalOf(const GCFW::IPLAYER& player) {
  return GetLocalBySeat(static_cast<unsigned char>(player.getSeat()));
}

namespace {

bool IsLooker(const GCFW::IPLAYER& player) {
  return player.getState() == GCFW::IPLAYER::STATE_LOOKER;
}

}  // namespace

int CCMahLogic::OnPlayerData(long long userId, const char*) {
  GCFW::IPLAYER* player = EventPlayer(userId);
  // This only sets the ready mark; a player in another state leaves it as it was, and
  // OnPlayerLeave is what takes it off.
  if (player != nullptr && !IsLooker(*player) &&
      player->GetPlayState() == GCFW::IPLAYER::PLAY_STATE_READY)
    ShowPlayerReady(LocalOf(*player), 1);
  return 0;
}

int CCMahLogic::OnPlayerEnter(long long userId, unsigned char) {
  GCFW::IPLAYER* player = EventPlayer(userId);
  if (player != nullptr && !IsLooker(*player)) ShowPlayerName(LocalOf(*player), 1);
  return 0;
}

int CCMahLogic::OnPlayerLeave(long long userId, const std::string&) {
  GCFW::IPLAYER* player = EventPlayer(userId);
  if (player == nullptr || IsLooker(*player)) return 0;
  // The local seat is worked out while the player can still be looked up, then serves both resets.
  const short local = LocalOf(*player);
  ShowPlayerName(local, 0);
  ShowPlayerReady(local, 0);
  KillClock(get_max_player());
  return 0;
}

int CCMahLogic::OnPlayerStart(long long userId, const char*) {
  GCFW::IPLAYER* player = EventPlayer(userId);
  GCFW::IPLAYER* self = nullptr;
  // Players are compared by pointer, which identifies them because the framework owns one object
  // for each. Another player's start leaves the table alone.
  if (player != nullptr && getfw()->GetSelfPlayer(self) && self == player) ClearTable();
  return 0;
}
