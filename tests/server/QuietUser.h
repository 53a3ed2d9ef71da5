/*
 * Supplies a neutral answer for each getter of the user interface, so that a fake can be made by
 * overriding just the few getters its case depends on. The answers are constants: there is no
 * state, and nothing has to be set up before a call. Passing another interface as Base lays the
 * same defaults over it.
 */
#pragma once
// The user interface with every getter answering 0 or an empty text (no
// IP place name), over any interface that derives from IUser: fakes of
// the tests override only what their cases set.
//
//   struct Seated : QuietUser<> { short getSeat() const override { return 2; } };

#include "server/IUser.h"

#include <string>

// Base has to declare each getter below as virtual with the same signature, or override stops the
// build when the template is used. A pure virtual function that Base adds beyond these stays open,
// and the derived fake must define it before it can be created.
template <class Base = IUser>
struct QuietUser : Base {
  // Both ids are 0 by default, so two fakes that override neither cannot be told apart by id.
  unsigned int getBrandID() const override { return 0; }
  unsigned int getNumberID() const override { return 0; }
  // The empty texts are string literals, so the returned pointers stay valid even after the fake
  // is gone.
  const char* getPTNumberID() const override { return ""; }
  const char* getNickName() const override { return ""; }
  unsigned char getSex() const override { return 0; }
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
  long long getPlayTypeScore() const override { return 0; }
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
  short getState() const override { return 0; }
  // Seat 0 is also a real seat at the table, so fakes that share one need their own getSeat.
  short getSeat() const override { return 0; }
  int isClientEntered() const override { return 0; }
  unsigned int getIP() const override { return 0; }
  // Unlike the other texts this is null, not empty, so a caller has to test it before reading.
  const char* getIPName() const override { return nullptr; }
  short getNetSpeed() const override { return 0; }
  int getClientType() const override { return 0; }
  int getHardWareFlag() const override { return 0; }
  int getLeftBreakCount() const override { return 0; }
  int isRobot() const override { return 0; }
  unsigned char isAnonymity() const override { return 0; }
  const char* getLuaString() const override { return ""; }
};
