#pragma once
// A player at a test's table frame window: the fields the client logic
// reads are set by the test (or by the headless table from the server's
// records); every other getter answers 0 or an empty text.

#include "client/IPLAYER.h"

#include <string>

class FakePlayer : public GCFW::IPLAYER {
 public:
  FakePlayer() = default;
  FakePlayer(short seat, short state = 0)
      : seat(seat), state(state), numberId(100 + seat), nickname("p" + std::to_string(seat)) {}

  // Kept alive by the window that holds it, whatever its count says.
  void OnDestroy() override {}

  unsigned int getBrandID() const override { return brandId; }
  unsigned int getNumberID() const override { return numberId; }
  const char* getPTNumberID() const override { return ""; }
  const char* getNickName() const override { return nickname.c_str(); }
  unsigned char getSex() const override { return male ? '1' : '0'; }
  int getVipID() const override { return 0; }
  long long getBankRich() const override { return 0; }
  int getRight() const override { return 0; }
  int getCharm() const override { return 0; }
  int getContribution() const override { return 0; }
  int getAttribute(int) const override { return 0; }
  int getYuanBao() const override { return 0; }
  unsigned int getFamily() const override { return 0; }
  short getFamilyDatePower() const override { return 0; }
  unsigned int getFaceID() const override { return 0; }
  int getCountProps() const override { return 0; }
  int getTimeProps() const override { return 0; }
  long long getPlayTypeScore() const override { return score; }
  long long getGameRich() const override { return 0; }
  long long getGameScore() const override { return 0; }
  long long getGameDou() const override { return 0; }
  int getGameExp() const override { return 0; }
  int getWin() const override { return 0; }
  int getLose() const override { return 0; }
  int getDraw() const override { return 0; }
  int getEscape() const override { return 0; }
  int getIntValue(const std::string&) const override { return 0; }
  const char* getStrValue(const std::string&) const override { return ""; }
  int getGameInfo(int) const override { return 0; }
  short getState() const override { return state; }
  short getSeat() const override { return seat; }
  int isClientEntered() const override { return 0; }
  unsigned int getIP() const override { return 0; }
  const char* getIPName() const override { return ""; }
  short getNetSpeed() const override { return 0; }
  int getClientType() const override { return 0; }
  int getHardWareFlag() const override { return 0; }
  int getLeftBreakCount() const override { return 0; }
  int isRobot() const override { return 0; }
  unsigned char isAnonymity() const override { return 0; }
  const char* getLuaString() const override { return ""; }

  std::string GetTitleMoney() const override { return {}; }
  std::string GetTitleScore() const override { return {}; }
  std::string GetTitleExp() const override { return {}; }
  int GetRoundCount() const override { return 0; }
  bool IsMale() const override { return male; }
  bool IsFemale() const override { return !male; }
  int GetPlayState() const override { return playState; }
  float GetWinPro() const override { return 0; }
  float GetLosePro() const override { return 0; }
  float GetDrawPro() const override { return 0; }
  float GetEscapePro() const override { return 0; }

  short seat = 0;
  short state = 0;
  unsigned int numberId = 0;
  unsigned int brandId = 1;
  std::string nickname;
  long long score = 0;
  int playState = 0;
  bool male = true;
};
