#pragma once
// The single-player statistics of one seat, kept in the settings store as
// text: the nine fields in order joined by "'", for example
// 2'10000'0'0'0'0'0'0'0 for a new record of seat 2.

#include <string>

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

  // The games counted: won, lost, drawn and other.
  long long Games() const { return llWin + llLose + llDraw + llOther; }

  // The record's text form.
  static std::string ToString(const ConsolePlayerInfo& record);
  // Stores the text form under the key as a text setting and as a storage
  // copy; nothing for a null record.
  static void saveConsoleData(const std::string& key, const ConsolePlayerInfo* record);
  // Fills the record from a text of exactly nine pieces, each read as a
  // decimal number; an empty text, more or fewer pieces or a null record
  // change nothing.
  static void GetPlayerInfoByString(const std::string& text, ConsolePlayerInfo* record);
};
