#pragma once
// A game logic for the mahjong table's tests: the base logic with the
// server mahjong logic behind a CSMahLogicSwitch, forwarding every table
// event as the game logic does, and ending each hand with EndGame on
// cleared tallies (no scoring). A hand runs on the fake host with it:
//
//   FakeTable table;
//   MahTestLogic logic;
//   table.Create(logic, "");
//   for (short s = 0; s < 4; ++s) table.Post(table.Sit(1, s + 1, s, "p"), msgPlayerStart{});
//   table.Tick();                               // the mahjong logic's clocks
//   EXPECT_EQ(logic.hands, 1);                  // after the result step

#include "server/CBaseLogic.h"
#include "server/CSMahLogicSwitch.h"

class MahTestLogic : public CBaseLogic, public CSMahLogicSwitch {
 public:
  // Hands that reached their result.
  int hands = 0;

  // The base logic's onCreate, the mahjong logic, then its options.
  int onCreate(ITable* table, const std::string& rule) override;
  int OnTimer() override;
  int OnGamePacket(RefPtr<IUser> user, unsigned short type, char* body, int length) override;
  int OnEnterGame(RefPtr<IUser> user, bool isLooker) override;
  int OnPlayerStart(RefPtr<IUser> user) override;
  int OnStartGame() override;
  int OnEndGame() override;
  int OnLookerExit(RefPtr<IUser>) override { return 0; }
  int OnExitNormal(RefPtr<IUser> user) override;
  int OnExitForc(RefPtr<IUser> user) override;
  // EndGame with one cleared tally per seated player.
  int OnWinLostResult() override;
  int OnLookerWatchAllowTypeChange(RefPtr<IUser>, signed char) override { return 0; }
  int OnPlayerWatchAllowTypeChange(RefPtr<IUser>, unsigned char) override { return 0; }
  int GetMaxPlayers() override { return 4; }
  int GetMinPlayers() override { return 4; }
  void GetPlayerShowItems(unsigned char*, unsigned char*, unsigned char& count) override {
    count = 0;
  }

  CBaseLogic* GetLpBaseLogic() override { return this; }
  short GetMaxPlayerCount() override { return 4; }
};
