#pragma once
// The ids of the game's steps, as msgGameStep carries them (StepID) and the
// table data keeps them (game_step_id); 0 is no game. The server walks them
// in this order; a ruleset may leave some out.

enum GameStep : long {
  STEP_NONE = 0,
  STEP_START_GAME = 1,
  STEP_SPECF_MAH = 3,     // the tiles may be chosen before the deal
  STEP_THROW_CHIP1 = 4,   // the first throw of the dice
  STEP_THROW_CHIP2 = 5,   // the second throw of the dice
  STEP_TAKE_FIRST = 6,    // the deal
  STEP_THROW_CHIP3 = 7,   // the throw for the jokers
  STEP_OPEN_MAH = 8,      // the jokers shown
  STEP_FIRST_REPLACE = 9, // the flowers of the deal replaced
  STEP_PLAY_MAH = 10,
  STEP_WIN_LOST = 11,
  STEP_END_GAME = 12,
};
