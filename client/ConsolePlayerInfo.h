#pragma once
// The single-player statistics of one seat; its text form and its store
// in the settings come with the per-user values.

struct ConsolePlayerInfo {
  short nSeat = 0;
  long long llCoin = 10000;  // a new record starts with 10000
  long long llWin = 0;
  long long llLose = 0;
  long long llDraw = 0;
  long long llOther = 0;  // counted into the games played, never incremented
  long long llTotal = 0;  // sum of all results, score x 100
  long long llWinScore = 0;
  long long llLoseScore = 0;
};
