#pragma once
// A player at the table as the table frame window keeps it: the server
// framework's user, with the framework's titles, ratios, sex and play
// state on top. The window owns its players; callers hold the pointers
// only while the window answers them.
//
// Texts answered by the getters stay valid until the next call of the same
// getter on any player: callers copy them at once.

#include "server/IUser.h"

#include <string>

namespace GCFW {

class IPLAYER : public IUser {
 public:
  enum : short { STATE_LOOKER = 5 };
  enum : int { PLAY_STATE_READY = 2 };

  // The title of the first threshold not below the player's game money,
  // game score or experience; the maximum title past the last one.
  virtual std::string GetTitleMoney() const = 0;
  virtual std::string GetTitleScore() const = 0;
  virtual std::string GetTitleExp() const = 0;
  // Wins, losses and draws.
  virtual int GetRoundCount() const = 0;
  virtual bool IsMale() const = 0;
  virtual bool IsFemale() const = 0;
  // 2 has pressed start.
  virtual int GetPlayState() const = 0;
  // Shares of the finished games; 0 without any.
  virtual float GetWinPro() const = 0;
  virtual float GetLosePro() const = 0;
  virtual float GetDrawPro() const = 0;
  // Escapes among all games, escapes counted.
  virtual float GetEscapePro() const = 0;
};

}  // namespace GCFW
