#pragma once
// The answers of both judges' tests and steps. 0 means possible or done;
// any other code names the first check that refused, and a refused step
// has changed nothing.

enum JudgeResult : int {
  RES_OK = 0,
  RES_NO_TABLE = 1,       // the judge has no table data or rule object
  RES_BAD_SEAT = 2,       // a seat outside the table, or a malformed meld
  RES_SWITCHED_OFF = 3,   // the action is switched off, or the seat is barred
  RES_CANCELLED = 4,      // the seat has passed
  RES_BAD_STATE = 5,      // the turn state does not allow it
  RES_BAD_WHO = 6,        // not this seat's turn
  RES_WAITING = 7,        // the seat has already declared a wait
  RES_NOT_HELD = 8,       // the tiles are not in the hand
  RES_LIMITED = 9,        // the tile is limited for this seat
  RES_NO_MELD = 10,       // no such meld can be made
  RES_JOKER = 11,         // a joker may not be used this way
  RES_CAIDIAO = 12,       // a single joker waiting as half of the pair
  RES_NO_HU = 13,         // no win, or no wait
  RES_MIN_FAN = 14,       // below the table's minimum fan
  RES_NO_DANFANG = 16,    // no drawn tile held apart
  RES_NO_TWAIT = 17,      // no discard leaves a wait
  RES_NOT_HU = 18,        // the seat is not marked as winning
  RES_RULESET = 19,       // refused by a rule of the ruleset
  RES_HAVE_HU = 20,       // the seat has already won
};
