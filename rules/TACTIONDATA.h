#pragma once
// The action record of the table: the state list and the last tiles of the
// turn.

#include "rules/MahTile.h"

struct TACTIONDATA {
  // State codes, pushed by the judge and the server steps.
  enum : unsigned char {
    STATE_REPLACED = 1,  // a flower replaced
    STATE_PLAYED = 2,
    STATE_TOOK = 3,  // a tile drawn
    STATE_CHOW = 4,
    STATE_PUNG = 5,
    STATE_MKONG = 6,  // kong on a discard
    STATE_CKONG = 7,  // concealed kong
    STATE_TKONG = 8,  // kong added to a pung
    STATE_HU = 9,     // a win
  };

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
