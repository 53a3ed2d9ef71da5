/*
 * Answers the IUser interface straight from public fields, which outside code fills in and changes
 * directly, with no setters or range checks in between. Getters with no field behind them give
 * fixed answers, 0 or null in nearly every case. Text is returned as a pointer into the object's
 * own strings, so it is valid only while the user lives and until that field is assigned again.
 */
#pragma once
// A user of the single-player table: the human player or a robot, with the
// statistics of the identity it was given. Deleted when the last reference
// goes.

#include "server/IUser.h"

#include <string>
#include <vector>

// Final: the host reads seat and state from the fields themselves, which is
// right only while no subclass answers the getters otherwise.
class CPlayer final : public IUser {
 public:
  // Based on short, so a value assigns straight to state and compares with what getState returns;
  // 2 and 3 have no name here.
  enum : short { STATE_NONE = 0, STATE_SEATED = 1, STATE_PLAYING = 4, STATE_LOOKER = 5 };

  unsigned int brandID = 1;
  unsigned int numberID = 1;
  std::string ptNumberID;
  std::string nickName = "tester";
  int vipID = 0;
  long long bankRich = 0;
  int right = 0;
  int charm = 0;
  int contribution = 0;
  int attribute = 0;
  int yuanBao = 0;
  int family = 0;
  short familyDatePower = 0;
  int faceID = 0;
  unsigned char sex = 0;
  std::vector<int> countProps;
  std::vector<int> timeProps;
  long long playTypeScore = 100;
  long long gameRich = 100;
  long long gameScore = 100;
  long long gameDou = 0;
  int gameExp = 100;
  int win = 0;
  int lose = 0;
  int draw = 0;
  int escape = 0;
  short state = STATE_NONE;
  // 0 is a real seat as well as the default, so whether the user sits at the table has to be read
  // from state.
  short seat = 0;
  bool relink = false;
  bool robot = false;
  std::string luaString;

  unsigned int getBrandID() const override { return brandID; }
  unsigned int getNumberID() const override { return numberID; }
  const char* getPTNumberID() const override { return ptNumberID.c_str(); }
  const char* getNickName() const override { return nickName.c_str(); }
  unsigned char getSex() const override { return sex; }
  int getVipID() const override { return vipID; }
  long long getBankRich() const override { return bankRich; }
  int getRight() const override { return right; }
  int getCharm() const override { return charm; }
  int getContribution() const override { return contribution; }
  // The index is ignored: whichever attribute is asked for, the same field answers.
  int getAttribute(int) const override { return attribute; }
  int getYuanBao() const override { return yuanBao; }
  // A negative field wraps in the cast: a family of -1 comes back as 4294967295. getFaceID does
  // the same.
  unsigned int getFamily() const override { return static_cast<unsigned int>(family); }
  short getFamilyDatePower() const override { return familyDatePower; }
  unsigned int getFaceID() const override { return static_cast<unsigned int>(faceID); }
  // Fixed at 0, as is getTimeProps: filling the two props vectors does not change what a caller of
  // IUser sees.
  int getCountProps() const override { return 0; }
  int getTimeProps() const override { return 0; }
  long long getPlayTypeScore() const override { return playTypeScore; }
  long long getGameRich() const override { return gameRich; }
  long long getGameScore() const override { return gameScore; }
  long long getGameDou() const override { return gameDou; }
  int getGameExp() const override { return gameExp; }
  int getWin() const override { return win; }
  int getLose() const override { return lose; }
  int getDraw() const override { return draw; }
  int getEscape() const override { return escape; }
  int getIntValue(const std::string&) const override { return 0; }
  // Null for every key, not an empty string, so test the result before using it as text; getIPName
  // answers the same way.
  const char* getStrValue(const std::string&) const override { return nullptr; }
  int getGameInfo(int) const override { return 0; }
  short getState() const override { return state; }
  short getSeat() const override { return seat; }
  int isClientEntered() const override { return 0; }
  unsigned int getIP() const override { return 0; }
  const char* getIPName() const override { return nullptr; }
  short getNetSpeed() const override { return 0; }
  int getClientType() const override { return 0; }
  int getHardWareFlag() const override { return 0; }
  // The count never runs down: one break is left at every call.
  int getLeftBreakCount() const override { return 1; }
  int isRobot() const override { return robot ? 1 : 0; }
  unsigned char isAnonymity() const override { return 0; }
  const char* getLuaString() const override { return luaString.c_str(); }

  // A looker carries the seat he watches, since CLogicPlayer admits only one whose seat equals the
  // player's, so state alone tells the two apart.
  bool IsLooker() const { return state == STATE_LOOKER; }
};
