#pragma once
// A small game logic on CBaseLogic for the framework's tests: it supplies
// the slots a real game logic supplies and records each call as a line
// ("OnEnterGame 1-1 0", "OnStartGame"), so tests read what the framework
// asked of the game. Four seats, four players to start, unless set.

#include "server/CBaseLogic.h"

#include <string>
#include <vector>

class TestLogic : public CBaseLogic {
 public:
  std::vector<std::string> calls;
  int maxPlayers = 4;
  int minPlayers = 4;
  int gamePacketResult = 1;
  int canPlayerLeave = 1;
  int canExitEarly = 0;

  // The base logic's onCreate; then, as a game logic does, WaitLastReadyType
  // read again so that 3 (never wait) takes effect.
  int onCreate(ITable* table, const std::string& rule) override;
  int OnGamePacket(RefPtr<IUser> user, unsigned short type, char* body, int length) override;
  int OnEnterGame(RefPtr<IUser> user, bool isLooker) override;
  int OnPlayerStart(RefPtr<IUser> user) override;
  int OnStartGame() override;
  int OnEndGame() override;
  int CanPlayerLeave(unsigned int, unsigned int) override { return canPlayerLeave; }
  int OnLookerExit(RefPtr<IUser> user) override;
  int OnExitNormal(RefPtr<IUser> user) override;
  int OnExitForc(RefPtr<IUser> user) override;
  int CanExitEarly(unsigned int, unsigned int) override { return canExitEarly; }
  void OnExitEarly(RefPtr<IUser> user) override;
  int OnLookerWatchAllowTypeChange(RefPtr<IUser> looker, signed char allowed) override;
  int OnPlayerWatchAllowTypeChange(RefPtr<IUser> player, unsigned char type) override;
  int GetMaxPlayers() override { return maxPlayers; }
  int GetMinPlayers() override { return minPlayers; }
  // Two items: kinds 1, 2 with values 3, 4.
  void GetPlayerShowItems(unsigned char* kinds, unsigned char* values,
                          unsigned char& count) override;

  // The calls recorded whose line starts with prefix.
  std::vector<std::string> Calls(const std::string& prefix) const;
};
