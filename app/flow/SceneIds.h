#pragma once
// The ids of the program's scenes, as the scene flow, "SceneData.xml" and
// the screens name them.

namespace sceneid {

enum : int {
  MAIN_GROUP = 1,  // the lobby of the main group
  MAIN = 2,        // the lobby
  HELP = 4,
  REGISTER = 5,
  ACTIVITY = 6,
  SET = 7,
  PRIZES = 8,
  SITE = 9,
  TV_LOBBY = 10,
  STORE = 11,
  LOADING = 12,
  ONLINE_TABLE = 13,
  CONSOLE_TABLE = 14,  // the single-player table
  SPLASH = 15,
  FROM_BACKGROUND = 16,  // the "from" of a change made on the return from the background
  USERINFO = 17,
  BANKINFO = 18,
  SETSOUND = 19,
  RESDOWN = 20,
};

}  // namespace sceneid
