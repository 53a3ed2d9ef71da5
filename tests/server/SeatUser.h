/*
 * Lets a test play the part of a user without a real connection. The test sets the fields it cares
 * about and hands the object to the code under test, which sees it through the IUser getters.
 * These read the fields at the moment of the call and cache nothing, so a change made in the
 * middle of a test shows at the next call. A few getters have no field behind them and answer a
 * constant 0 or an empty text.
 */
#pragma once
// A user of the fake table host: every getter answers a field that a test
// may set. Numeric fields start at distinct values so that a record filled
// from the wrong getter shows. The host owns it; OnDestroy deletes nothing.

#include "server/IUser.h"

#include <string>

struct SeatUser : IUser {
  // Brand and number together identify a user in the logs, and both start at 0, so a test with
  // several users has to set them to tell the users apart.
  unsigned int brand = 0;
  unsigned int number = 0;
  std::string nick;
  std::string ptNumber = "PT";
  // Set to false, it makes getIPName answer a null pointer, which is a different case from an
  // empty ipName.
  bool hasIPName = true;
  std::string ipName = "IP";
  short state = 1;  // 5: a looker
  short seat = 0;
  int clientEntered = 2;
  unsigned char sex = 1;
  int vip = 2;
  long long bankRich = 3;
  int right = 4;
  int charm = 5;
  int contribution = 6;
  int yuanBao = 7;
  unsigned int family = 8;
  short familyDatePower = 9;
  unsigned int faceID = 10;
  long long playTypeScore = 11;
  long long gameRich = 12;
  long long gameScore = 13;
  long long gameDou = 14;
  int gameExp = 15;
  // Neighbouring values keep a mix-up visible: a record that took its losses from getDraw would
  // hold 18 instead of 17.
  int win = 16;
  int lose = 17;
  int draw = 18;
  int escape = 19;
  unsigned int ip = 20;
  short netSpeed = 21;
  int clientType = 22;
  int hardWareFlag = 23;
  int leftBreakCount = 24;
  // Starts at 0, so a user counts as a human until a test says otherwise.
  int robot = 0;
  unsigned char anonymity = 25;

  // Has to stay empty: the host owns the object, and deleting it here would destroy it twice.
  void OnDestroy() override {}

  unsigned int getBrandID() const override { return brand; }
  unsigned int getNumberID() const override { return number; }
  const char* getPTNumberID() const override { return ptNumber.c_str(); }
  // The pointer leads into the string field, so it holds until the test changes that field or the
  // user is destroyed. The other text getters backed by a field work the same way.
  const char* getNickName() const override { return nick.c_str(); }
  unsigned char getSex() const override { return sex; }
  int getVipID() const override { return vip; }
  long long getBankRich() const override { return bankRich; }
  int getRight() const override { return right; }
  int getCharm() const override { return charm; }
  int getContribution() const override { return contribution; }
  // The index is ignored; whichever attribute is asked for, the answer is 0.
  int getAttribute(int) const override { return 0; }
  int getYuanBao() const override { return yuanBao; }
  unsigned int getFamily() const override { return family; }
  short getFamilyDatePower() const override { return familyDatePower; }
  unsigned int getFaceID() const override { return faceID; }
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
  // The key is ignored. The literal lives as long as the program, so this pointer does not depend
  // on the object.
  const char* getStrValue(const std::string&) const override { return ""; }
  int getGameInfo(int) const override { return 0; }
  short getState() const override { return state; }
  short getSeat() const override { return seat; }
  int isClientEntered() const override { return clientEntered; }
  unsigned int getIP() const override { return ip; }
  const char* getIPName() const override { return hasIPName ? ipName.c_str() : nullptr; }
  short getNetSpeed() const override { return netSpeed; }
  int getClientType() const override { return clientType; }
  int getHardWareFlag() const override { return hardWareFlag; }
  int getLeftBreakCount() const override { return leftBreakCount; }
  int isRobot() const override { return robot; }
  unsigned char isAnonymity() const override { return anonymity; }
  const char* getLuaString() const override { return ""; }

  // "brand-number", as the fake host's call log names users.
  std::string Name() const { return std::to_string(brand) + "-" + std::to_string(number); }
};
