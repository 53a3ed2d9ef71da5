#pragma once
// The description of the single-player server that runs inside the app:
// how many seats its table has, the game logic it plays and the rule string
// of its one table.

#include "server/IGameLogic.h"

#include <string>

class IConsoleServer {
 public:
  IConsoleServer() = delete;

  static int GetMaxPlayerCount() { return 4; }
  static int GetMinPlayerCount() { return 4; }
  // A new game logic; the caller owns it.
  static IGameLogic* CreateGameLogic();
  static void GetGameRule(std::string& rule);
};
