#pragma once
// A user at a table as the host describes him to the game logic. The host
// owns the object; the logic holds it through RefPtr<IUser> (see RefCount).
// Texts are the host's, valid while the user lives.
//
// A user whose getState() is 5 is a looker; every other user at the table is
// a player with a seat 0 to 3. A user is identified by the pair
// (getBrandID, getNumberID).

#include "server/RefCount.h"

#include <string>

class IUser : public RefCount {
 public:
  ~IUser() override = default;

  virtual unsigned int getBrandID() const = 0;
  virtual unsigned int getNumberID() const = 0;
  virtual const char* getPTNumberID() const = 0;
  virtual const char* getNickName() const = 0;
  virtual unsigned char getSex() const = 0;
  virtual int getVipID() const = 0;
  virtual long long getBankRich() const = 0;
  virtual int getRight() const = 0;
  virtual int getCharm() const = 0;
  virtual int getContribution() const = 0;
  virtual int getAttribute(int) const = 0;
  virtual int getYuanBao() const = 0;
  virtual unsigned int getFamily() const = 0;
  virtual short getFamilyDatePower() const = 0;
  virtual unsigned int getFaceID() const = 0;
  virtual int getCountProps() const = 0;
  virtual int getTimeProps() const = 0;
  virtual long long getPlayTypeScore() const = 0;
  virtual long long getGameRich() const = 0;
  virtual long long getGameScore() const = 0;
  virtual long long getGameDou() const = 0;
  virtual int getGameExp() const = 0;
  virtual int getWin() const = 0;
  virtual int getLose() const = 0;
  virtual int getDraw() const = 0;
  virtual int getEscape() const = 0;
  virtual int getIntValue(const std::string&) const = 0;
  virtual const char* getStrValue(const std::string&) const = 0;
  virtual int getGameInfo(int) const = 0;
  // 5 for a looker.
  virtual short getState() const = 0;
  virtual short getSeat() const = 0;
  virtual int isClientEntered() const = 0;
  virtual unsigned int getIP() const = 0;
  // May be null.
  virtual const char* getIPName() const = 0;
  virtual short getNetSpeed() const = 0;
  virtual int getClientType() const = 0;
  virtual int getHardWareFlag() const = 0;
  virtual int getLeftBreakCount() const = 0;
  // Nonzero for a robot.
  virtual int isRobot() const = 0;
  virtual unsigned char isAnonymity() const = 0;
  virtual const char* getLuaString() const = 0;
};
