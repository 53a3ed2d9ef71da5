#pragma once
// The table as its host shows it to the game logic. The logic calls it back
// synchronously from inside the IGameLogic calls. Operations the logic of
// this program does not call still belong to the interface, so that one
// module serves every host. Texts are the host's.

#include "server/IUser.h"
#include "server/RefPtr.h"
#include "server/TALLY.h"

#include <string>

struct APPEAL;

class ITable {
 public:
  virtual ~ITable() = default;

  virtual unsigned int getGameID() const = 0;
  virtual const char* getGameName() const = 0;
  virtual unsigned int getRoomID() const = 0;
  virtual const char* getRoomName() const = 0;
  virtual int getTableID() const = 0;
  virtual const char* getTableName() const = 0;
  // 300 marks a room where a player's score cannot go below 0.
  virtual int getRoomMode() const = 0;
  virtual int getPlayType() const = 0;
  virtual const char* getPlayTypeDesc() const = 0;
  virtual bool isTypeScoreLimitAboveZero() const = 0;
  virtual int getChairs() const = 0;
  // Lookups in a key=value;... text (see RuleString).
  virtual int getLuaIntValue(const std::string& text, const std::string& key) = 0;
  virtual std::string getLuaStrValue(const std::string& text, const std::string& key) = 0;
  virtual int callExpandFuction(int, const std::string&, std::string&) = 0;
  virtual RefPtr<IUser> getUser(unsigned int brand, unsigned int number) = 0;
  // The player at the seat; null when the seat is empty.
  virtual RefPtr<IUser> getPlayer(short seat) = 0;
  // Iterates the seated players: from a null cursor the first, else the one
  // after the cursor; false at the end.
  virtual bool getNextPlayer(RefPtr<IUser>& cursor) = 0;
  // The same over the lookers.
  virtual bool getNextSeeer(RefPtr<IUser>& cursor) = 0;
  virtual int getPlayerCount() = 0;
  virtual int reportPlayerStart(RefPtr<IUser>) = 0;
  virtual int reportGameStart(long long*) = 0;
  virtual int reportPlayerEnd(RefPtr<IUser>, TALLY*) = 0;
  virtual int reportGameEnd(TALLY*, int count) = 0;
  virtual int punishUser(RefPtr<IUser>, TALLY*) = 0;
  virtual int chargeUser(RefPtr<IUser>, long long, const char*) = 0;
  virtual int calcAward(RefPtr<IUser>, const std::string&, const char*, long long&) = 0;
  virtual int reqRemoveUser(RefPtr<IUser>, int, int) = 0;
  virtual int reqEndGameTable(RefPtr<IUser>, int, int) = 0;
  virtual int reqChangeToSeeer(RefPtr<IUser>, int, std::string&) = 0;
  virtual int reqChangeToPlayer(RefPtr<IUser>, int, const std::string&, std::string&) = 0;
  // Marks a seat held (true) or free (false).
  virtual int occupySeat(short seat, bool) = 0;
  virtual bool xChangePlayerSeat(RefPtr<IUser>, RefPtr<IUser>) = 0;
  virtual int saveFP(const unsigned char*, int, APPEAL*) = 0;
  // One printf-style line of the table's debug log.
  virtual void debugString(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
  virtual int writeGameInfo(RefPtr<IUser>, int, const std::string&) = 0;
  virtual int doChangeUserToRobot(RefPtr<IUser>, int) = 0;
  virtual int doCancelUserFromRobot(RefPtr<IUser>) = 0;
  virtual int reqSendGameCommand(RefPtr<IUser>, int, const std::string&, long) = 0;
  virtual int reqDoServerCommnad(RefPtr<IUser>, int, const std::string&, long) = 0;
  // Sends one packet to one user.
  virtual int sendSocketMessage(const RefPtr<IUser>& user, short type, const char* body,
                                short length) = 0;
  virtual int getIntValue(const std::string&) = 0;
  virtual const char* getStrValue(const std::string&) = 0;
  virtual int filterWords(char*, short) = 0;
  virtual const char* getLuaString() = 0;
  virtual int canContinueGame(RefPtr<IUser>) = 0;
  // Hands a user's message text to the host.
  virtual int userFilterChatMsg(RefPtr<IUser>, char*, short) = 0;
};
