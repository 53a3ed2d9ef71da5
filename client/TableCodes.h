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

// How a seat won (the table data's hu type).
enum : unsigned char { HU_SELF_DRAWN = 1, HU_ON_DISCARD = 2, HU_ROB_KONG = 3 };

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

// Child commands of the table screen beyond the toolkit's own: the
// screens' buttons and scroll bars, and the tile views.
enum : unsigned {
  CMD_TRUST_PANEL = 37,      // the trust panel was touched
  CMD_CLICK = 544,           // a button was clicked
  CMD_SCROLL = 560,          // a horizontal scroll bar moved, w the position
  CMD_COMB_ITEM = 1531,      // a meld list item: w 33, 36 or 35, l its meld view's handle
  CMD_OUT_MAH = 1544,        // a tile let go to be discarded: w how, l the tile
  CMD_DEAL_SHOWN = 1549,     // the local view's first deal is shown
  CMD_SORTED_SHOWN = 1550,   // the local view's sorted hand is shown
  CMD_MAH_CHOSEN = 1551,     // a hand tile chosen (w 1) or put back (w 0), l the tile
};

// How a tile was let go (CMD_OUT_MAH's w).
enum : unsigned char { OUT_TOUCHED_AGAIN = 1, OUT_DRAGGED = 2 };

// The views a hint marks.
enum : unsigned char { AREA_PLAYER = 0, AREA_OUTS = 1 };

}  // namespace tablecode
