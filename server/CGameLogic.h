#pragma once
// The game logic of this mahjong table, as the module's export and the
// single-player host create it: the base logic's rounds with the server
// mahjong logic behind the switch. It reads the ruleset's table options
// into itself, the judge and the table data, sets the base score and the
// tax of each game, turns a hand's win and loss into score changes and
// tallies, settles a player who runs away, and handles the robot level,
// test, disband-vote and speech messages.
//
//   CGameLogic logic;
//   logic.onCreate(table, "BasePlayTypeScore='1';TaxPercent='10';");
//   // then the host drives it through IGameLogic
//
// A TaxPercent, BasePercent or FanAwardBasePercent of 0 makes its quotient
// 0 (no tax, the base score at its floor of 1, no fan award).

#include "server/CBaseLogic.h"
#include "server/CSMahLogicSwitch.h"

#include <string>

class CGameLogic : public CBaseLogic, public CSMahLogicSwitch {
 public:
  CGameLogic();
  ~CGameLogic() override = default;

  // The base logic's onCreate, the mahjong logic with its options, then
  // this table's options. 0.
  int onCreate(ITable* table, const std::string& rule) override;
  int OnTimer() override;
  // Only a message box of 339 bytes on a table where chat is allowed.
  int OnMessageBox(RefPtr<IUser> user, char* record, int length) override;
  // The mahjong logic first, then OnGameLogicMsg, whose result it returns.
  int OnGamePacket(RefPtr<IUser> user, unsigned short type, char* body, int length) override;
  int OnEnterGame(RefPtr<IUser> user, bool isLooker) override;
  int OnPlayerStart(RefPtr<IUser> user) override;
  int OnStartGame() override;
  int OnEndGame() override;
  int OnLookerExit(RefPtr<IUser>) override { return 0; }
  int OnExitNormal(RefPtr<IUser> user) override;
  // The escape tally, the end of the game, then the mahjong logic's exit.
  int OnExitForc(RefPtr<IUser> user) override;
  int GetMaxPlayers() override { return 4; }
  int GetMinPlayers() override { return 4; }
  void GetPlayerShowItems(unsigned char* kinds, unsigned char* values,
                          unsigned char& count) override;
  // The hand's score changes, results and tallies; 0 without table data.
  int OnWinLostResult() override;
  int OnLookerWatchAllowTypeChange(RefPtr<IUser>, signed char) override { return 0; }
  int OnPlayerWatchAllowTypeChange(RefPtr<IUser>, unsigned char) override { return 0; }
  int GetWaitLastReadyTime() override { return 10; }

  CBaseLogic* GetLpBaseLogic() override { return this; }
  short GetMaxPlayerCount() override { return 4; }

  // x to the power n in 64 bits; 1 for n of 0 or below.
  static long long StdPow(long long x, long long n);
  // The tax of one player in this game.
  long long GetTax();
  // The base score and the tax of the game about to start.
  void InitBasePlayTypeScore();
  // msgGameUrl with the help address to the user, to everybody when null.
  void SendUrl(RefPtr<IUser> user);
  // 554, 1025, 1032 and 1034; 0 for every other type.
  int OnGameLogicMsg(RefPtr<IUser> user, unsigned short type, const char* body, int length);
  int OnRobotLevel(RefPtr<IUser> user, const char* body, int length);
  int OnMsgTest(RefPtr<IUser> user, const char* body, int length);
  int OnMsgReqJieSan(RefPtr<IUser> user, const char* body, int length);
  int OnMsgSpeak(RefPtr<IUser> user, const char* body, int length);

  long long GetGameTax() const { return m_nGameTax; }

  // The table options, by their rule keys.
  int BasePlayTypeScore = 0;
  int BasePlayTypeScoreMaxValue = 0;
  int BasePlayTypeScoreStartValue = 0;
  int BasePlayTypeScoreMaxDw = 0;
  int EscapeTimes = 0;
  int BasePercent = 100;
  int TaxPercent = 10;
  int CanSitMinScoreNum = 100;
  int MaxFanAwardNum = 10000;
  int HaveFanAward = 1;
  int FanAwardBasePercent = 10;
  int EscapeBeiShu = 4;
  int BeiShuSongQuan = 4;
  int Tax = 0;
  bool IsShowJF = false;
  int BaseScoreJF = 100;
  bool IsMatchRoom = false;
  std::string HELPURL;

 private:
  void ReadOptions(const std::string& rule);
  // Option value of key, or dflt when it is missing or empty.
  int Option(const std::string& rule, const char* key, int dflt);
  // The result tile of the hand, after the ruleset's scoring of it.
  unsigned char ScoreHand(long long pow);
  void SendHint(RefPtr<IUser> user, const char* text);

  long long m_nGameTax = 0;
};
