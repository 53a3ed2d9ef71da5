#pragma once
// The action record of the table: the state list and the last tiles of the
// turn.

#include "rules/MahTile.h"
#include "rules/TurnState.h"

struct TACTIONDATA {
  // The state codes, under the record's own name too.
  using enum TurnState;

  unsigned int max_state = 30;  // the most states the list keeps
  MAHS states;                  // most recent first
  unsigned char just_replaced = 0;
  unsigned char just_played = 0;
  unsigned char just_took = 0;
  unsigned char just_kong = 0;
  short just_index = 0;  // the place of the last draw
  short just_seat = 0;   // the seat that played last
  short who_play = 0;    // the seat to play
};
