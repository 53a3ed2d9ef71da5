#pragma once
// A single-player game as a mahjong player reads it, from the packets seat 0
// received: a legend of the tile codes first, then one line per packet that
// tells something (its name, the seat, the tiles in the game's own text
// form, claims and fans by name), the power and timer lines only when they
// change, the winner's whole hand at the win, and the result line explained.
// It stops at the game's score changes; what the table sends after them
// (the next deal) is left out. One list of packets, one transcript.
//
//   GameTranscript printer;
//   for (const std::string& line : printer.Print(game.sender.Received(), seed)) puts(line.c_str());

#include "server/CSMahJudge.h"
#include "tools/harness/ScriptedSender.h"

#include <memory>
#include <string>
#include <vector>

class CMahFanEx;

class GameTranscript {
 public:
  // Sets up the ruleset's fan table, for the fans' names and points.
  GameTranscript();

  std::vector<std::string> Print(const std::vector<ScriptedSender::Packet>& packets, long seed) const;

  // The tiles in the game's own text form ("17'18'19"); "-" for none.
  static std::string Tiles(const MAHS& tiles);
  // The name of a meld kind ("pung", "concealed kong").
  static std::string KindName(unsigned char kind);
  // The actions a power value allows, by name ("discard, win").
  static std::string PowerNames(unsigned power);

 private:
  // A fan by name and points ("fan <id>" when the table has no such fan).
  std::string FanName(long id) const;

  std::unique_ptr<CSMahJudge, void (*)(CSMahJudge*)> m_judge;
  CMahFanEx* m_fans = nullptr;
};
