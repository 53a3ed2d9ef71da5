#pragma once
// The end-of-game report for one player, handed to the host as an array
// (ITable::reportGameEnd). The logic clears each record and fills the fields
// below; the host's own fields behind them stay cleared.

struct TALLY {
  unsigned int BrandID;
  unsigned int NumberID;
  int Result;               // 0 none (game dissolved), 1 win, 2 lose, 3 draw, 4 escape
  long long ScoreChange;    // what the host adds to the play-type score
  long long Tax;            // taken from this player in this game
  char Remark[128];         // e.g. "FANS=%d"
  long long PointsChange;   // change of the points score (JF)
};
