#pragma once
// The turn states that the table data's state list records, most recent
// first: what the last action of the game was.

enum TurnState : unsigned char {
  STATE_NONE = 0,      // nothing recorded (also what a read past the list gives)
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
