#pragma once
// The table framework that plays games in rounds: the list of logic
// players in order of arrival, the start of a game when every player is
// ready (or all but one, and he was waited for), the end of a game with its
// tallies, who left during a game, and which lookers may watch which
// player. A game logic derives from it and supplies the game:
//
//   class CGameLogic : public CBaseLogic {
//     int OnGamePacket(RefPtr<IUser>, unsigned short, char*, int) override;
//     int OnEnterGame(RefPtr<IUser>, bool isLooker) override;
//     int OnStartGame() override;     // deal
//     int OnEndGame() override;
//     int GetMaxPlayers() override { return 4; }
//     ...
//   };
//   // at the end of a hand:  EndGame(tallies, count);
//
// WaitLastReadyType (rule string): 0 wait for the last player silently,
// 1 wait and then make him ready, 2 wait and then remove him, 3 never wait.

#include "server/CFrameworkLogic.h"
#include "server/CLogicPlayer.h"

#include <ctime>
#include <vector>

class CBaseLogic : public CFrameworkLogic {
 public:
  CBaseLogic();
  // Gives every record back to the pool, then empties the pool that all
  // tables share.
  ~CBaseLogic() override;

  // The framework's onCreate, the version lines once per process, and
  // WaitLastReadyType.
  int onCreate(ITable* table, const std::string& rule) override;
  // Ends the wait for the last player when its time is up.
  int OnTimer() override;

  int OnQueryAction(RefPtr<IUser> user, char* record, int length) override;
  int OnReplyAction(RefPtr<IUser> user, char* record, int length) override;
  int OnReplyActionSetup(RefPtr<IUser> user, char* record, int length) override;
  CFrameworkPlayer* GetFrameworkPlayer(short seat) override;
  CFrameworkPlayer* GetFrameworkPlayer(unsigned int brand, unsigned int number) override;
  // 1 when the seated user (brand, number) has a record, 0 without him.
  int AppendLogicPlayer(unsigned int brand, unsigned int number) override;
  int RemoveLogicPlayer(unsigned int brand, unsigned int number) override;
  int UpdateLogicPlayer(unsigned int brand, unsigned int number) override;
  bool IsLogicPlayer(unsigned int brand, unsigned int number) override;
  int GetLogicPlayerCountByPlayState(unsigned char state) override;
  int GetLogicPlayerCount() override;
  // Starts a game when every logic player is ready (1), or begins the wait
  // for the last one; 0 otherwise.
  int TestStartGame() override;
  // Sets the forced-exit flag for a player.
  int OnExitForc(RefPtr<IUser> user) override;
  // Reports the user's end with the tally and holds his seat.
  int EscapePlayer(RefPtr<IUser> user, TALLY& tally) override;
  // Arranges the players, reports the tallies, refreshes everybody, calls
  // OnEndGame and sends msgEnding. 1.
  int EndGame(TALLY* tallies, int count) override;

  virtual int ExchangeSeat(short seatA, short seatB);
  virtual int OnWinLostResult() { return 1; }
  // The next looker after cursor (from the first when null) at the seat.
  virtual RefPtr<IUser> GetNextLookerAtSeat(short seat, RefPtr<IUser> cursor);
  virtual RefPtr<IUser> GetNextLookerAtPlayer(unsigned int brand, unsigned int number,
                                              RefPtr<IUser> cursor);
  virtual int SetWatchAllowType(short seat, unsigned char type);
  virtual int SetWatchAllowType(unsigned int brand, unsigned int number, unsigned char type);
  virtual int SetWatchAllowType(RefPtr<IUser> user, unsigned char type);
  virtual unsigned char GetWatchAllowType(short seat);
  virtual unsigned char GetWatchAllowType(unsigned int brand, unsigned int number);
  virtual unsigned char GetWatchAllowType(RefPtr<IUser> user);
  virtual int AppendWatchLooker(RefPtr<IUser> looker);
  virtual int RemoveWatchLooker(RefPtr<IUser> looker);
  virtual int IsWatchLooker(RefPtr<IUser> looker);
  virtual int OnLookerWatchAllowTypeChange(RefPtr<IUser> looker, signed char allowed) = 0;
  virtual int OnPlayerWatchAllowTypeChange(RefPtr<IUser> player, unsigned char type) = 0;
  virtual int GetPlayerCountByPlayState(unsigned char state);
  virtual int OnWaitLastReady(RefPtr<IUser> user);
  virtual int GetWaitLastReadyTime() { return 60; }
  virtual int GetWaitReadyTimeForEndGame() { return 60; }
  // Ready on the player's behalf; 0 for a null user or a looker.
  virtual int AutoPlayerReady(RefPtr<IUser> user);

  CLogicPlayer* GetLogicPlayer(unsigned int brand, unsigned int number);
  CLogicPlayer* GetLogicPlayer(short seat);

  // Clears the wait for the last player and the forced-exit flag.
  void Reset();

  signed char GetWaitLastReadyType() const { return m_nWaitLastReadyType; }
  bool IsWaitingLastReady() const { return m_bWaiting; }
  int GetForcedExit() const { return m_nForcedExit; }

 protected:
  // In order of arrival; a few, walked on every look-up.
  std::vector<CLogicPlayer*> m_listLogicPlayers;
  signed char m_nWaitLastReadyType = 0;
  bool m_bWaiting = false;
  std::time_t m_tWaitStart = 0;
  unsigned int m_nWaitBrandID = 0;
  unsigned int m_nWaitNumberID = 0;
  int m_nForcedExit = 0;
};
