#pragma once
// The game logic of one table, as its host drives it: the host creates it,
// calls onCreate once with its table and rule string, reports every user who
// comes and goes, hands over every packet and ticks it about once a second.
// One host thread calls it at a time.

#include "server/ITable.h"
#include "server/IUser.h"
#include "server/RefPtr.h"

#include <string>

class IGameLogic {
 public:
  virtual ~IGameLogic() = default;

  // The logic keeps the table and reads its options from the rule string.
  virtual int onCreate(ITable* table, const std::string& rule) = 0;
  virtual int onDestory() = 0;
  virtual int onReset(const std::string&) = 0;
  virtual int onUpdateUserInfo(RefPtr<IUser>, int) = 0;
  // Nonzero admits the user to the seat.
  virtual int onTestPlayerEnter(RefPtr<IUser>, short seat, bool relink, std::string& reason) = 0;
  // Nonzero admits the user as a looker.
  virtual int onTestSeeerEnter(RefPtr<IUser>, short seat, std::string& reason) = 0;
  // relink: the user comes back to a seat he held.
  virtual int onUserEntered(RefPtr<IUser>, bool relink) = 0;
  virtual int onUserWillLeave(RefPtr<IUser>, int, int) = 0;
  virtual int onUserEnterFailed(RefPtr<IUser>) { return 0; }
  // seconds: how long the seat is held.
  virtual int onUserWireBreak(RefPtr<IUser>, [[maybe_unused]] int seconds) { return 0; }
  virtual int onReciveGameCommand(RefPtr<IUser>, int, const std::string&) = 0;
  virtual int onReciveServerCommand(RefPtr<IUser>, int command, const std::string& args) = 0;
  // One table packet from the user.
  virtual int onSocketMessage(RefPtr<IUser>, short type, const char* body,
                              unsigned short length) = 0;
  virtual int OnTimer() = 0;
};
