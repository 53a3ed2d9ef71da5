#pragma once
// The table's codes as the client logic reads them from the server's
// messages (game step ids, end kinds) and passes them to the table's views
// (display modes and hint areas). The turn states are TACTIONDATA's.

namespace tablecode {

// Game step ids; 0 no game, on the client side only.
enum : int {
  STEP_NONE = 0,
  STEP_START = 1,
  STEP_SPECIFY = 3,
  STEP_FIRST_DICE = 4,
  STEP_SECOND_DICE = 5,
  STEP_FIRST_TAKE = 6,
  STEP_FIRST_REPLACE = 9,
  STEP_PLAY = 10,
  STEP_END = 12,
};

// How a game ended (msgEndGame).
enum : unsigned char {
  END_ON_DISCARD = 2,
  END_DRAWN = 5,
  END_READY_AT_DRAWN = 6,
};

// Presentations of a player view (event 316).
enum : unsigned char {
  PLAYER_REDRAW = 0,
  PLAYER_FIRST_DEAL = 1,
  PLAYER_SORTED = 2,
  PLAYER_CHOW_PUNG = 3,
  PLAYER_KONG = 4,
  PLAYER_MARKS = 5,
  PLAYER_JOKERS = 6,
  PLAYER_TAKE = 7,
  PLAYER_ALL_SHOWN = 8,
  PLAYER_CLEARED = 9,
};

// Discard views (event 311).
enum : unsigned char { OUTS_SET = 0, OUTS_REFRESH = 1, OUTS_CLEAR = 2 };

// Where the tile on show goes.
enum : unsigned char {
  SHOWING_STAYS = 0,
  SHOWING_TO_CLAIMER = 1,
  SHOWING_TO_DISCARDS = 2,
  SHOWING_TO_WINNER = 3,
};

// The views a hint marks.
enum : unsigned char { AREA_PLAYER = 0, AREA_OUTS = 1 };

}  // namespace tablecode
