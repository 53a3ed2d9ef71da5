#pragma once
// The table's codes as the client logic passes them to the table's views
// (display modes and hint areas) and hears them back (the tile views'
// commands). The turn states are TACTIONDATA's, the hu and end types
// rules/HuType.h's, the game step ids server/GameSteps.h's.

namespace tablecode {

// Presentations of a player view (event 316, PlayerMahUI::SetMahs), named
// by when the logic sends them.
enum : unsigned char {
  PLAYER_REDRAW = 0,
  PLAYER_FIRST_DEAL = 1,
  PLAYER_SORTED = 2,
  PLAYER_CHOW_PUNG = 3,  // the hand's last tile goes apart when none is
  PLAYER_KONG = 4,
  PLAYER_MARKS = 5,      // only the disabled marks change
  PLAYER_JOKERS = 6,
  PLAYER_TAKE = 7,
  PLAYER_ALL_SHOWN = 8,  // refused by the view while a deal or a sort runs
  PLAYER_CLEARED = 9,
};

// Discard views (event 311, OutMahUI::SetMahs).
enum : unsigned char { OUTS_SET = 0, OUTS_REFRESH = 1, OUTS_CLEAR = 2 };

// Where the tile on show goes.
enum : unsigned char {
  SHOWING_STAYS = 0,
  SHOWING_TO_CLAIMER = 1,
  SHOWING_TO_DISCARDS = 2,
  SHOWING_TO_WINNER = 3,
};

// Child commands of the table screen beyond the toolkit's and the small
// widgets' own (GUI/Source/GuiCommand.h, GUI/Source/WidgetCodes.h): the
// trust panel, and the commands the tile views send up to the client logic.
enum : unsigned {
  CMD_TRUST_PANEL = 37,      // the trust panel was touched
  CMD_COMB_ITEM = 1531,      // a meld list item: w 33, 36 or 35, l its meld view's handle
  CMD_OUT_MAH = 1544,        // a tile let go to be discarded: w how, l the tile
  CMD_DEAL_SHOWN = 1549,     // the local view's first deal is shown
  CMD_SORTED_SHOWN = 1550,   // the local view's sorted hand is shown
  CMD_MAH_CHOSEN = 1551,     // a hand tile chosen (w 1) or put back (w 0), l the tile
};

// How a tile was let go (CMD_OUT_MAH's w): by a key, by a second press on
// the chosen tile, by dragging it away.
enum : unsigned char { OUT_BY_KEY = 0, OUT_TOUCHED_AGAIN = 1, OUT_DRAGGED = 2 };

// The single-player task's saved state ("KW_DATA_CONSOLETASK"): open, done
// (the prize offered), prize taken; and the games it asks for.
enum : int { TASK_OPEN = 0, TASK_DONE = 1, TASK_TAKEN = 2 };
inline constexpr int TASK_GAMES = 10;

// The views a hint marks.
enum : unsigned char { AREA_PLAYER = 0, AREA_OUTS = 1 };

}  // namespace tablecode
